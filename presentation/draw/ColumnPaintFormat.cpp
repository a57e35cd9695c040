// CColumnPaintFormat: the default column-header painter.
#include "presentation/draw/ColumnPaintFormat.h"

#include "presentation/draw/PaintFormatRegistry.h"

namespace Quorix
{
namespace GUI
{

namespace
{

const int kFormatVersion = 1;

IColumnPaintFormat* CreateColumnPaintFormat()
{
    return new CColumnPaintFormat;
}

// Registered before the application runs, so stored columns can name the class.
const bool kRegistered =
    CPaintFormatRegistry::Instance().RegisterColumnPaintFormat("GUI::CColumnPaintFormat", &CreateColumnPaintFormat);

} // namespace

int CColumnPaintFormat::GetVersion() const
{
    return kFormatVersion;
}

CString CColumnPaintFormat::GetClassName() const
{
    return CString("GUI::CColumnPaintFormat");
}

void CColumnPaintFormat::Serialize(CArchive&)
{
}

IColumnPaintFormat* CColumnPaintFormat::Clone() const
{
    return new CColumnPaintFormat;
}

void CColumnPaintFormat::Draw(const ColumnDrawContext&, const GridDrawContext&, int)
{
}

int CColumnPaintFormat::GetSortMarkWidth()
{
    return 12;
}

void CColumnPaintFormat::DrawFace(const ColumnDrawContext&, const GridDrawContext&, int)
{
}

void CColumnPaintFormat::DrawSortMark(const ColumnDrawContext&, const GridDrawContext&, int)
{
}

void CColumnPaintFormat::DrawCaption(const ColumnDrawContext&, const GridDrawContext&, int)
{
}

void CColumnPaintFormat::DrawImage(CImageList*, int, RECT, CDC*)
{
}

} // namespace GUI
} // namespace Quorix
