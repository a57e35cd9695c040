// CColumn: one grid column bound to a field, with its alignment and change codes.
#ifndef GRID_HEADER_COLUMN_H
#define GRID_HEADER_COLUMN_H

#include "mfc/afxobj.h"

#include <memory>
#include <string>

namespace Quorix
{
namespace Common
{
class CFormat;
}

namespace GUI
{

class ICellPaintFormat;
class IColumnPaintFormat;

// Cell text alignment of a column.
enum ColumnAlignment
{
    AlignAuto = 0, // the cell paint format decides by the value type
    AlignLeft = 1,
    AlignRight = 2,
    AlignCenter = 3
};

// Change codes a column sends its listeners. The values 2-8 and 10 are kept for further property changes;
// a header treats any code up to 10 as a property change.
enum ColumnChange
{
    ColumnWidthChanged = 1,
    ColumnVisibilityChanged = 9,
    ColumnDestroyed = 11
};

// Binds one field of the data objects (the column id is the field id) to a grid column: caption, description,
// width, alignment, cell and header image indexes, visible and editable switches. Owns its value format and
// its cell and column paint formats (each may be null: the grid's default is used). Does not own its
// listeners. Any thread may call it: a data lock guards the properties, a listener lock the listener list,
// and listeners run on the changing thread with neither lock held.
class CColumn : public CObject
{
    DECLARE_SERIAL(CColumn)

    class INotify
    {
    public:
        virtual ~INotify() {}
        virtual void OnColumnChanged(CColumn* column, int code) = 0; // code: ColumnChange
    };

    CColumn(); // id -2, empty caption, width 0, left aligned, no images or formats, visible, not editable
    // Takes ownership of the three objects. A negative width is taken as 0; no other value is checked.
    CColumn(int id, const std::string& caption, int width, int alignment, bool editable, int imageIndex,
            int headerImageIndex, Common::CFormat* format, ICellPaintFormat* cellPaintFormat,
            IColumnPaintFormat* columnPaintFormat, const std::string& description);
    // Sends ColumnDestroyed to the listeners, then deletes the formats.
    ~CColumn() override;

    int GetId() const;
    std::string GetCaption() const; // a copy, so another thread's load cannot change it under the caller
    std::string GetDescription() const;
    int GetWidth() const;                             // pixels, never negative
    int GetAlignment() const;                         // ColumnAlignment
    Common::CFormat* GetFormat() const;               // owned by the column; null: the field's default
    ICellPaintFormat* GetCellPaintFormat() const;     // owned by the column; null: the grid's default
    IColumnPaintFormat* GetColumnPaintFormat() const; // owned by the column; may be null
    int GetImageIndex() const;                        // cell image in the grid's image list; -1 none
    int GetHeaderImageIndex() const;                  // image in the header's image list; -1 none
    bool IsVisible() const;
    bool IsEditable() const;
    int GetImagePosition() const; // where the cell image goes beside the text; 0 left

    // false for a width below 1; otherwise true, and ColumnWidthChanged when the width changed.
    bool SetWidth(int width);
    // ColumnVisibilityChanged when the switch changed.
    void SetVisible(bool visible);

    // A listener is added once; null is ignored. Removing an absent listener does nothing.
    void Advise(INotify* listener);
    void Unadvise(INotify* listener);
    // Calls every listener present at the call, in the order they were added, with no lock held.
    void Notify(int code);

    // The column record. Loading reads the whole record first and changes the column only when it was read
    // whole (a record cut short, a newer version or an unknown paint-format class leave it as it was);
    // loading does not notify. An unknown value-format class is skipped and leaves the column without one.
    void Serialize(CArchive& ar) override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_pImpl; // the private record
};

} // namespace GUI
} // namespace Quorix

#endif // GRID_HEADER_COLUMN_H
