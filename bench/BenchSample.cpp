// One sample: in process with the performance counter, or in a child process for the isolated cases.
#include "bench/BenchSample.h"

#include "bench/BenchClock.h"

#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

namespace QxBench
{

namespace
{
const double kFailed = std::numeric_limits<double>::quiet_NaN();
// A child that takes longer than this is stuck: no isolated sample needs a minute.
const DWORD kChildDeadlineMs = 120000;
const DWORD kPipeChunkBytes = 256;
const size_t kModulePathChars = MAX_PATH * 4;
const char kFigurePrefix[] = "figure ";

// Closes a handle at the end of a scope.
class CHandleGuard
{
public:
    explicit CHandleGuard(HANDLE h) : m_h(h) {}
    ~CHandleGuard() { Close(); }
    CHandleGuard(const CHandleGuard&) = delete;
    CHandleGuard& operator=(const CHandleGuard&) = delete;
    void Close()
    {
        if (m_h)
            CloseHandle(m_h);
        m_h = nullptr;
    }

private:
    HANDLE m_h; // owned; null once closed
};
} // namespace

void PumpPending()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
}

double SampleInProcess(const BenchCase& c, BenchSide side, int n)
{
    const BenchSideSpec& spec = c.Side(side);
    if (!spec.make)
        return kFailed;
    double figure = kFailed;
    try
    {
        std::unique_ptr<IBenchTrial> trial = spec.make(n);
        if (trial)
        {
            const double start = NowMs();
            const std::optional<double> own = trial->Run();
            const double elapsed = NowMs() - start;
            figure = own ? *own : elapsed;
        }
    }
    catch (...)
    {
        figure = kFailed;
    }
    PumpPending();
    return figure;
}

double SampleInChild(const BenchCase& c, BenchSide side, int n)
{
    char module[kModulePathChars];
    const DWORD length = GetModuleFileNameA(nullptr, module, sizeof(module));
    if (length == 0 || length >= sizeof(module))
        return kFailed;
    std::string commandLine =
        std::string("\"") + module + "\" --trial " + c.name + " " + SideName(side) + " " + std::to_string(n);

    SECURITY_ATTRIBUTES inherit = {sizeof(inherit), nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0))
        return kFailed;
    CHandleGuard readGuard(readEnd);
    CHandleGuard writeGuard(writeEnd);
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = writeEnd;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process))
        return kFailed;
    CHandleGuard processGuard(process.hProcess);
    CloseHandle(process.hThread);
    // Our copy of the write end must go, or reading never sees the end of the child's output.
    writeGuard.Close();

    // The child prints one short line, far less than the pipe holds, so it never blocks on a full pipe.
    if (WaitForSingleObject(process.hProcess, kChildDeadlineMs) != WAIT_OBJECT_0)
    {
        TerminateProcess(process.hProcess, 1);
        return kFailed;
    }
    std::string output;
    char chunk[kPipeChunkBytes];
    DWORD got = 0;
    while (ReadFile(readEnd, chunk, sizeof(chunk), &got, nullptr) && got > 0)
        output.append(chunk, got);
    DWORD exitCode = 1;
    GetExitCodeProcess(process.hProcess, &exitCode);
    const size_t at = output.find(kFigurePrefix);
    if (exitCode != 0 || at == std::string::npos)
        return kFailed;
    char* end = nullptr;
    const char* digits = output.c_str() + at + std::strlen(kFigurePrefix);
    const double figure = std::strtod(digits, &end);
    return end == digits ? kFailed : figure;
}

int RunChildTrial(const CBenchRegistry& registry, const char* caseName, const char* sideName, int n)
{
    const BenchCase* c = registry.Find(caseName);
    BenchSide side = BenchSide::Grid;
    if (std::strcmp(sideName, SideName(BenchSide::Baseline)) == 0)
        side = BenchSide::Baseline;
    else if (std::strcmp(sideName, SideName(BenchSide::Grid)) != 0)
        c = nullptr;
    if (!c || n <= 0 || !RunsAt(*c, side, n))
    {
        std::printf("figure failed (no such case, side or size)\n");
        return 2;
    }
    const double figure = SampleInProcess(*c, side, n);
    if (!std::isfinite(figure))
    {
        std::printf("figure failed\n");
        return 1;
    }
    std::printf("%s%.17g\n", kFigurePrefix, figure);
    std::fflush(stdout);
    return 0;
}

} // namespace QxBench
