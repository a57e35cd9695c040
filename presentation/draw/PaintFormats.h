// The four paint-format interfaces: cell, line, column and header painters that a grid or a column holds.
#ifndef PRESENTATION_DRAW_PAINTFORMATS_H
#define PRESENTATION_DRAW_PAINTFORMATS_H

#include "mfc/afxstr.h"

#include <windows.h>

class CArchive;

namespace Quorix
{
namespace GUI
{

class ICustomDraw;
struct CellDrawContext;
struct ColumnDrawContext;
struct GridDrawContext;
struct HeaderDrawContext;
struct LineDrawContext;

// A paint format turns the state a draw context carries into GDI calls; flags is the grid's PaintFlags mask.
// Formats are stateless by design: one instance serves every grid, on the grid-window thread. A format is
// stored with its column only when GetVersion is not 0; then its GetClassName is written and its Serialize
// writes and reads the rest of its record.

// Draws and measures one cell.
class ICellPaintFormat
{
public:
    virtual ~ICellPaintFormat() {}
    virtual void Draw(const CellDrawContext& cell, const GridDrawContext& grid, int flags) = 0;
    virtual COLORREF GetBackColor(const CellDrawContext& cell, const GridDrawContext& grid, int flags) = 0;
    virtual COLORREF GetTextColor(const CellDrawContext& cell, const GridDrawContext& grid, int flags) = 0;
    virtual int GetPreferredWidth(const CellDrawContext& cell, const GridDrawContext& grid, int flags) = 0;
    virtual RECT GetImageRect(const CellDrawContext& cell, const GridDrawContext& grid, int flags) = 0;
    virtual RECT GetTextRect(const CellDrawContext& cell, const GridDrawContext& grid, int flags) = 0;
    virtual ICellPaintFormat* Clone() const = 0; // a new format of the same class and settings; caller owns it
    virtual int GetVersion() const { return 0; }
    virtual CString GetClassName() const { return CString(); }
    virtual void Serialize(CArchive&) {}
};

// Walks the visible cells of one row; calls customDraw->DrawCell for each (null: the default custom draw).
class ILinePaintFormat
{
public:
    virtual ~ILinePaintFormat() {}
    virtual void Draw(const LineDrawContext& line, const GridDrawContext& grid, int flags, ICustomDraw* customDraw) = 0;
    virtual int GetVersion() const { return 0; }
    virtual CString GetClassName() const { return CString(); }
    virtual void Serialize(CArchive&) {}
};

// Draws one column header.
class IColumnPaintFormat
{
public:
    virtual ~IColumnPaintFormat() {}
    virtual void Draw(const ColumnDrawContext& column, const GridDrawContext& grid, int flags) = 0;
    virtual IColumnPaintFormat* Clone() const = 0; // a new format of the same class and settings; caller owns it
    virtual int GetVersion() const { return 0; }
    virtual CString GetClassName() const { return CString(); }
    virtual void Serialize(CArchive&) {}
};

// Walks the visible column headers of the header band; calls customDraw->DrawColumnHeader for each.
class IHeaderPaintFormat
{
public:
    virtual ~IHeaderPaintFormat() {}
    virtual void Draw(const HeaderDrawContext& header, const GridDrawContext& grid, int flags,
                      ICustomDraw* customDraw) = 0;
    virtual int GetVersion() const { return 0; }
    virtual CString GetClassName() const { return CString(); }
    virtual void Serialize(CArchive&) {}
};

} // namespace GUI
} // namespace Quorix

#endif // PRESENTATION_DRAW_PAINTFORMATS_H
