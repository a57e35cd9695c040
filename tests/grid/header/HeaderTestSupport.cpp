// Fixtures of the column and header tests.
#include "HeaderTestSupport.h"

#include "presentation/draw/PaintFormatRegistry.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>

namespace QxTest
{

using Quorix::GUI::CColumn;
using Quorix::GUI::CHeader;
using Quorix::GUI::CPaintFormatRegistry;

// Both the registry key used below and the result of GetClassName, so the name a format reports
// and the name it is registered under stay the same. The extern declaration in the header gives
// these constants external linkage, which a plain namespace-scope const would not have.
const char kCountingCellName[] = "Test::CCountingCellPaintFormat";
const char kCountingColumnName[] = "Test::CCountingColumnPaintFormat";

namespace
{
// A function-local static is built on its first use, so the counter is ready even if a format is
// created while other files' globals are still being initialized. It is atomic because formats may
// be created and deleted on different threads.
std::atomic<int>& LiveCount()
{
    static std::atomic<int> count(0);
    return count;
}

// Factory handed to the registry by address. The format starts with value 0, which a loading
// Serialize then overwrites.
Quorix::GUI::ICellPaintFormat* NewCountingCell()
{
    return new CCountingCellPaintFormat;
}

Quorix::GUI::IColumnPaintFormat* NewCountingColumn()
{
    return new CCountingColumnPaintFormat;
}

// The registration is a side effect of initializing this constant, so it happens during static
// initialization and no test has to call a setup function first.
const bool kCellRegistered =
    CPaintFormatRegistry::Instance().RegisterCellPaintFormat(kCountingCellName, &NewCountingCell);
const bool kColumnRegistered =
    CPaintFormatRegistry::Instance().RegisterColumnPaintFormat(kCountingColumnName, &NewCountingColumn);
} // namespace

// Hands write an archive over a memory file, then copies the whole file into a string.
std::string StoreArchive(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        // The archive buffers its output, so it has to be closed before the file's length is
        // taken; otherwise the last bytes could be absent from the result.
        ar.Close();
    }
    std::string bytes(file.GetLength(), '\0');
    // Writing left the file position at the end, where a Read would return nothing.
    file.SeekToBegin();
    // An archive that stored nothing yields an empty string, and then there is no first byte to
    // read into.
    if (!bytes.empty())
        file.Read(&bytes[0], static_cast<UINT>(bytes.size()));
    return bytes;
}

// Only CArchiveException is turned into a result; another exception type passes through to the
// caller. MFC's causes start at 0, so -1 cannot be confused with one of them.
int LoadArchiveCause(const std::string& bytes, const std::function<void(CArchive&)>& read)
{
    // CMemFile works directly on the buffer it is given and wants a writable pointer. The copy is
    // declared before the file and the archive, so it is destroyed after both.
    std::string copy = bytes;
    CMemFile file(copy.empty() ? nullptr : reinterpret_cast<BYTE*>(&copy[0]), static_cast<UINT>(copy.size()));
    CArchive ar(&file, CArchive::load);
    try
    {
        read(ar);
    }
    catch (CArchiveException* pException)
    {
        // The cause is read first because Delete frees the exception object.
        const int cause = pException->m_cause;
        pException->Delete();
        return cause;
    }
    return -1;
}

// Calls Serialize directly instead of writing the object through the archive, so the bytes hold
// just what the object itself writes, without MFC's class information in front.
std::string StoreObject(CObject& object)
{
    return StoreArchive([&](CArchive& ar) { object.Serialize(ar); });
}

std::string ReplaceSame(std::string bytes, const std::string& what, const std::string& with)
{
    const size_t at = bytes.find(what);
    // Equal lengths keep length prefixes and later offsets in the record valid. In "abcabc",
    // replacing "bc" by "xy" gives "axyabc"; unequal lengths leave the bytes unchanged.
    if (at != std::string::npos && what.size() == with.size())
        bytes.replace(at, what.size(), with);
    return bytes;
}

int LivePaintFormats()
{
    return LiveCount().load();
}

CCountingCellPaintFormat::CCountingCellPaintFormat(int value) : m_value(value)
{
    ++LiveCount();
}

CCountingCellPaintFormat::~CCountingCellPaintFormat()
{
    --LiveCount();
}

// Goes through the int constructor, so the copy carries m_value and is counted like a directly
// created format.
Quorix::GUI::ICellPaintFormat* CCountingCellPaintFormat::Clone() const
{
    return new CCountingCellPaintFormat(m_value);
}

CString CCountingCellPaintFormat::GetClassName() const
{
    return kCountingCellName;
}

void CCountingCellPaintFormat::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_value;
    else
        ar >> m_value;
}

// Uses the same counter as the cell class: one live cell format and one live column format make
// LivePaintFormats return 2.
CCountingColumnPaintFormat::CCountingColumnPaintFormat(int value) : m_value(value)
{
    ++LiveCount();
}

CCountingColumnPaintFormat::~CCountingColumnPaintFormat()
{
    --LiveCount();
}

Quorix::GUI::IColumnPaintFormat* CCountingColumnPaintFormat::Clone() const
{
    return new CCountingColumnPaintFormat(m_value);
}

CString CCountingColumnPaintFormat::GetClassName() const
{
    return kCountingColumnName;
}

void CCountingColumnPaintFormat::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_value;
    else
        ar >> m_value;
}

// One event of column 3 with code 1 reads "[{column 3, code 1}]" and no events read "[]". The
// thread id is left out, as it is in HeaderEvent's comparison.
std::string Describe(const std::vector<HeaderEvent>& events)
{
    std::ostringstream text;
    for (size_t i = 0; i < events.size(); ++i)
        text << (i == 0 ? "" : ", ") << "{column " << events[i].columnId << ", code " << events[i].code << "}";
    return "[" + text.str() + "]";
}

// The event is stored before the hook runs, and the lock is released in between. A hook can
// therefore call Events or Clear, and other threads can record while it is busy.
void CRecordingHeaderListener::OnHeaderChanged(CHeader* header, CColumn* column, int code)
{
    {
        Quorix::Common::CScopedLock guard(m_lock);
        m_events.push_back(HeaderEvent{column == nullptr ? -2 : column->GetId(), code, GetCurrentThreadId()});
    }
    if (m_hook)
        m_hook(header, column, code);
}

std::vector<HeaderEvent> CRecordingHeaderListener::Events()
{
    Quorix::Common::CScopedLock guard(m_lock);
    // The returned copy is made before the guard releases the lock, so the caller owns a
    // consistent snapshot.
    return m_events;
}

void CRecordingHeaderListener::Clear()
{
    Quorix::Common::CScopedLock guard(m_lock);
    m_events.clear();
}

CColumn* NewColumn(int id, int width)
{
    return new CColumn(id, "c" + std::to_string(id), width, Quorix::GUI::AlignLeft, false, -1, -1, nullptr, nullptr,
                       nullptr, "");
}

void FillHeader(CHeader& header, const std::vector<ColumnSpec>& specs)
{
    for (const ColumnSpec& spec : specs)
    {
        // HideColumn addresses the column by id, so the column has to be in the header first.
        header.AddColumn(NewColumn(spec.id, spec.width));
        if (!spec.visible)
            header.HideColumn(spec.id);
    }
}

namespace
{
// The count and the accessor must come from the same numbering. With columns 1, 2, 3 and column 2
// hidden, Order gives "1 2 3" and VisibleOrder gives "1 3".
std::string Ids(const CHeader& header, bool visibleOnly)
{
    std::string text;
    const int count = visibleOnly ? header.GetVisibleColumnCount() : header.GetColumnCount();
    for (int i = 0; i < count; ++i)
    {
        CColumn* column = visibleOnly ? header.GetVisibleColumn(i) : header.GetColumn(i);
        text += (i == 0 ? "" : " ") + std::to_string(column->GetId());
    }
    return text;
}
} // namespace

std::string Order(const CHeader& header)
{
    return Ids(header, false);
}

std::string VisibleOrder(const CHeader& header)
{
    return Ids(header, true);
}

std::string Levels(const CHeader& header)
{
    std::string text;
    for (int i = 0; i < header.GetSortLevelCount(); ++i)
    {
        const Quorix::GUI::CSortInfo level = header.GetSortInfo(i);
        text += (i == 0 ? "" : " ") + std::to_string(level.m_columnId) + (level.m_descending ? "-" : "+");
    }
    return text;
}

namespace
{
// Adapts the Win32 thread signature to a std::function. The job is not deleted here;
// RunOnOtherThread does that once it has seen the thread end.
DWORD WINAPI RunWork(LPVOID parameter)
{
    (*static_cast<std::function<void()>*>(parameter))();
    return 0;
}
} // namespace

bool RunOnOtherThread(const std::function<void()>& work, DWORD deadlineMs)
{
    // Owned by the thread's caller until the thread ends; leaked deliberately when it never ends.
    std::function<void()>* job = new std::function<void()>(work);
    HANDLE thread = CreateThread(nullptr, 0, &RunWork, job, 0, nullptr);
    if (thread == nullptr)
    {
        delete job;
        return false;
    }
    const bool finished = WaitForSingleObject(thread, deadlineMs) == WAIT_OBJECT_0;
    // Closing the handle does not stop the thread. After a timeout it may still be running the
    // job, which is why the job is deleted only when the wait succeeded.
    CloseHandle(thread);
    if (finished)
        delete job;
    return finished;
}

} // namespace QxTest
