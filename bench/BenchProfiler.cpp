// The samples file: a line "base ADDRESS" (the program's load address), then one line per sample, the
// addresses innermost first, in hex.
#include "bench/BenchProfiler.h"

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <thread>
#include <vector>

namespace QxBench
{

namespace
{

const int kMaxFrames = 48;
const DWORD kIntervalMs = 1;

// State shared by the controlling thread and the sampler. Only `running` is atomic: `target` and
// `out` are set before the sampler starts and cleared after it has been joined.
struct Profiler
{
    HANDLE target = nullptr;
    std::FILE* out = nullptr;
    std::atomic<bool> running{false};
    std::thread sampler;
};

Profiler& State()
{
    static Profiler profiler;
    return profiler;
}

// Reads one word of this process's memory without faulting on a bad frame pointer.
bool ReadWord(std::uintptr_t address, std::uintptr_t& word)
{
    SIZE_T read = 0;
    // Frame pointers are expected on 4-byte boundaries, so a null or misaligned value ends the
    // walk before any read is tried.
    return address != 0 && (address & 3) == 0 &&
           ReadProcessMemory(GetCurrentProcess(), reinterpret_cast<const void*>(address), &word, sizeof(word), &read) !=
               FALSE &&
           read == sizeof(word);
}

void Sample(Profiler& profiler)
{
    std::vector<std::uintptr_t> frames;
    // Room for a full walk is taken up front, because push_back must not allocate while the target
    // is suspended: the target might hold the heap lock, and both threads would then wait forever.
    frames.reserve(kMaxFrames);
    while (profiler.running.load())
    {
        Sleep(kIntervalMs);
        if (SuspendThread(profiler.target) == static_cast<DWORD>(-1))
            break;
        CONTEXT context = {};
        context.ContextFlags = CONTEXT_CONTROL | CONTEXT_INTEGER;
        frames.clear();
        if (GetThreadContext(profiler.target, &context) != FALSE)
        {
            frames.push_back(context.Eip);
            std::uintptr_t frame = context.Ebp;
            while (frames.size() < kMaxFrames)
            {
                // The word at the frame pointer is the caller's frame pointer, and the word above
                // it is the return address. The stack grows downwards, so a caller's frame must
                // lie higher; a `next` that does not is a broken chain or a loop.
                std::uintptr_t next = 0;
                std::uintptr_t ret = 0;
                if (!ReadWord(frame, next) || !ReadWord(frame + sizeof(std::uintptr_t), ret) || next <= frame)
                    break;
                frames.push_back(ret);
                frame = next;
            }
        }
        // The target must run again before anything is printed, since it may have been stopped
        // while holding a lock that the C runtime's output needs.
        ResumeThread(profiler.target);
        for (size_t i = 0; i < frames.size(); ++i)
            std::fprintf(profiler.out, i == 0 ? "%lx" : " %lx", static_cast<unsigned long>(frames[i]));
        if (!frames.empty())
            std::fputc('\n', profiler.out);
    }
}

} // namespace

bool StartProfiling(const std::string& path)
{
    Profiler& profiler = State();
    if (profiler.running.load())
        return false;
    HANDLE self = nullptr;
    // GetCurrentThread returns a pudo handle that means whichever thread uses it. The sampler
    // needs a real handle, or it would suspend itself.
    if (DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &self,
                        THREAD_SUSPEND_RESUME | THREAD_GET_CONTEXT | THREAD_QUERY_INFORMATION, FALSE, 0) == FALSE)
        return false;
    profiler.out = std::fopen(path.c_str(), "w");
    if (profiler.out == nullptr)
    {
        CloseHandle(self);
        return false;
    }
    // Written before the sampler exists, so it is the first line of the file.
    std::fprintf(profiler.out, "base %lx\n", reinterpret_cast<unsigned long>(GetModuleHandleA(nullptr)));
    profiler.target = self;
    // Set before the thread starts, or the sampling loop could see false and end at once.
    profiler.running = true;
    profiler.sampler = std::thread([&profiler] { Sample(profiler); });
    return true;
}

void StopProfiling()
{
    Profiler& profiler = State();
    // The exchange lets one call do the shutdown; a call without a running profiler returns here.
    if (!profiler.running.exchange(false))
        return;
    // The sampler uses both the file and the handle until it returns, so the join comes before
    // they are closed.
    profiler.sampler.join();
    std::fclose(profiler.out);
    CloseHandle(profiler.target);
    profiler.out = nullptr;
    profiler.target = nullptr;
}

} // namespace QxBench
