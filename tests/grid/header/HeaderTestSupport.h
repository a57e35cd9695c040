// Fixtures of the column and header tests: archive bytes, counting paint formats, a recording listener and a
// small header builder.
#ifndef TESTS_GRID_HEADER_HEADERTESTSUPPORT_H
#define TESTS_GRID_HEADER_HEADERTESTSUPPORT_H

#include "common/base/CritSection.h"
#include "grid/header/Column.h"
#include "grid/header/Header.h"
#include "presentation/draw/PaintFormats.h"
#include "support/ByteRecords.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace QxTest
{

// Everything one archive stored.
std::string StoreArchive(const std::function<void(CArchive&)>& write);
// Runs read over an archive loading bytes; the archive exception's cause, or -1 when nothing was thrown.
int LoadArchiveCause(const std::string& bytes, const std::function<void(CArchive&)>& read);
// The object's record.
std::string StoreObject(CObject& object);
// Replaces the first occurrence of what (which must be there) by a text of the same length.
std::string ReplaceSame(std::string bytes, const std::string& what, const std::string& with);

// Paint formats created and not yet deleted, of the two counting classes below.
int LivePaintFormats();

// Paint-format bases that draw nothing: the header tests care only about owning, copying and storing.
class CNoDrawCellPaintFormat : public Quorix::GUI::ICellPaintFormat
{
public:
    void Draw(const Quorix::GUI::CellDrawContext&, const Quorix::GUI::GridDrawContext&, int) override {}
    COLORREF GetBackColor(const Quorix::GUI::CellDrawContext&, const Quorix::GUI::GridDrawContext&, int) override
    {
        return 0;
    }
    COLORREF GetTextColor(const Quorix::GUI::CellDrawContext&, const Quorix::GUI::GridDrawContext&, int) override
    {
        return 0;
    }
    int GetPreferredWidth(const Quorix::GUI::CellDrawContext&, const Quorix::GUI::GridDrawContext&, int) override
    {
        return 0;
    }
    RECT GetImageRect(const Quorix::GUI::CellDrawContext&, const Quorix::GUI::GridDrawContext&, int) override
    {
        return RECT{};
    }
    RECT GetTextRect(const Quorix::GUI::CellDrawContext&, const Quorix::GUI::GridDrawContext&, int) override
    {
        return RECT{};
    }
};

class CNoDrawColumnPaintFormat : public Quorix::GUI::IColumnPaintFormat
{
public:
    void Draw(const Quorix::GUI::ColumnDrawContext&, const Quorix::GUI::GridDrawContext&, int) override {}
};

// A cell paint format with one stored int, registered as kCountingCellName; counted while alive.
class CCountingCellPaintFormat : public CNoDrawCellPaintFormat
{
public:
    explicit CCountingCellPaintFormat(int value = 0);
    ~CCountingCellPaintFormat() override;
    ICellPaintFormat* Clone() const override;
    int GetVersion() const override { return 1; }
    CString GetClassName() const override;
    void Serialize(CArchive& ar) override;
    int m_value; // stored as an int
};

// The same for column paint formats, registered as kCountingColumnName.
class CCountingColumnPaintFormat : public CNoDrawColumnPaintFormat
{
public:
    explicit CCountingColumnPaintFormat(int value = 0);
    ~CCountingColumnPaintFormat() override;
    IColumnPaintFormat* Clone() const override;
    int GetVersion() const override { return 1; }
    CString GetClassName() const override;
    void Serialize(CArchive& ar) override;
    int m_value;
};

// Keeps the interface's version 0: never stored.
class CUnversionedCellPaintFormat : public CNoDrawCellPaintFormat
{
public:
    ICellPaintFormat* Clone() const override { return new CUnversionedCellPaintFormat; }
};

extern const char kCountingCellName[];   // "Test::CCountingCellPaintFormat"
extern const char kCountingColumnName[]; // "Test::CCountingColumnPaintFormat"

// One header notification as seen by a listener.
struct HeaderEvent
{
    int columnId; // id of the column argument; -2 for null
    int code;     // HeaderChange
    DWORD threadId;
    bool operator==(const HeaderEvent& other) const { return columnId == other.columnId && code == other.code; }
};
inline HeaderEvent Ev(int columnId, int code)
{
    return HeaderEvent{columnId, code, 0};
}
std::string Describe(const std::vector<HeaderEvent>& events);

// Records every notification; may be called on any thread. An optional hook runs inside each call.
class CRecordingHeaderListener : public Quorix::GUI::CHeader::INotify
{
public:
    void OnHeaderChanged(Quorix::GUI::CHeader* header, Quorix::GUI::CColumn* column, int code) override;
    std::vector<HeaderEvent> Events();
    void Clear();
    std::function<void(Quorix::GUI::CHeader*, Quorix::GUI::CColumn*, int)> m_hook; // set before use

private:
    Quorix::Common::CCritSection m_lock; // guards m_events
    std::vector<HeaderEvent> m_events;
};

// A column spec of the header builder.
struct ColumnSpec
{
    int id;
    int width;
    bool visible;
};

// A new column with the id, caption "c<id>" and width.
Quorix::GUI::CColumn* NewColumn(int id, int width);
// Adds the columns in order; hidden ones are hidden after adding.
void FillHeader(Quorix::GUI::CHeader& header, const std::vector<ColumnSpec>& specs);
// Column ids in header order, e.g. "1 2 3".
std::string Order(const Quorix::GUI::CHeader& header);
std::string VisibleOrder(const Quorix::GUI::CHeader& header);
// Sort levels as "3+ 1-" (+ ascending, - descending).
std::string Levels(const Quorix::GUI::CHeader& header);

// Runs work on a new thread and waits for it at most deadlineMs; false when it did not finish in time.
bool RunOnOtherThread(const std::function<void()>& work, DWORD deadlineMs = 5000);

} // namespace QxTest

#endif // TESTS_GRID_HEADER_HEADERTESTSUPPORT_H
