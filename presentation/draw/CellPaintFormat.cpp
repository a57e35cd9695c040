// CCellPaintFormat: the default cell painter.
#include "presentation/draw/CellPaintFormat.h"

#include "presentation/draw/PaintFormatRegistry.h"

namespace Quorix
{
namespace GUI
{

namespace
{

const int kFormatVersion = 1;

ICellPaintFormat* CreateCellPaintFormat()
{
    return new CCellPaintFormat;
}

// Registered before the application runs, so stored columns can name the class.
const bool kRegistered =
    CPaintFormatRegistry::Instance().RegisterCellPaintFormat("GUI::CCellPaintFormat", &CreateCellPaintFormat);

} // namespace

int CCellPaintFormat::GetVersion() const
{
    return kFormatVersion;
}

CString CCellPaintFormat::GetClassName() const
{
    return CString("GUI::CCellPaintFormat");
}

void CCellPaintFormat::Serialize(CArchive&)
{
}

ICellPaintFormat* CCellPaintFormat::Clone() const
{
    return new CCellPaintFormat;
}

void CCellPaintFormat::Draw(const CellDrawContext&, const GridDrawContext&, int)
{
}

COLORREF CCellPaintFormat::GetBackColor(const CellDrawContext&, const GridDrawContext&, int)
{
    return 0;
}

COLORREF CCellPaintFormat::GetTextColor(const CellDrawContext&, const GridDrawContext&, int)
{
    return 0;
}

int CCellPaintFormat::GetPreferredWidth(const CellDrawContext&, const GridDrawContext&, int)
{
    return 0;
}

RECT CCellPaintFormat::GetImageRect(const CellDrawContext&, const GridDrawContext&, int)
{
    return RECT{0, 0, 0, 0};
}

RECT CCellPaintFormat::GetTextRect(const CellDrawContext&, const GridDrawContext&, int)
{
    return RECT{0, 0, 0, 0};
}

void CCellPaintFormat::DrawBackground(const CellDrawContext&, const GridDrawContext&, int)
{
}
void CCellPaintFormat::DrawRubberBand(const CellDrawContext&, const GridDrawContext&, int)
{
}
void CCellPaintFormat::DrawText(const CellDrawContext&, const GridDrawContext&, int)
{
}
void CCellPaintFormat::DrawImage(const CellDrawContext&, const GridDrawContext&, int)
{
}
void CCellPaintFormat::DrawFocusFrame(const CellDrawContext&, const GridDrawContext&, int)
{
}
void CCellPaintFormat::DrawSelectionFrame(const CellDrawContext&, const GridDrawContext&, int)
{
}
void CCellPaintFormat::DrawTreeLines(const CellDrawContext&, const GridDrawContext&, int)
{
}
void CCellPaintFormat::DrawDropMarker(const CellDrawContext&, const GridDrawContext&, int)
{
}
void CCellPaintFormat::DrawDropTarget(const CellDrawContext&, const GridDrawContext&, int)
{
}
void CCellPaintFormat::DrawVertLine(const CellDrawContext&, const GridDrawContext&, int)
{
}
void CCellPaintFormat::DrawHorzLine(const CellDrawContext&, const GridDrawContext&, int)
{
}
void CCellPaintFormat::DrawEditMarks(const CellDrawContext&, const GridDrawContext&, int)
{
}
void CCellPaintFormat::UpdateHighlight(const CellDrawContext&, const GridDrawContext&, int)
{
}

} // namespace GUI
} // namespace Quorix
