// CHeaderPaintFormat: the default walk over the header band.
#include "presentation/draw/HeaderPaintFormat.h"

#include "presentation/draw/PaintFormatRegistry.h"

namespace Quorix
{
namespace GUI
{

namespace
{

const int kFormatVersion = 1;

IHeaderPaintFormat* CreateHeaderPaintFormat()
{
    return new CHeaderPaintFormat;
}

// Registered before the application runs, so stored columns can name the class.
const bool kRegistered =
    CPaintFormatRegistry::Instance().RegisterHeaderPaintFormat("GUI::CHeaderPaintFormat", &CreateHeaderPaintFormat);

} // namespace

int CHeaderPaintFormat::GetVersion() const
{
    return kFormatVersion;
}

CString CHeaderPaintFormat::GetClassName() const
{
    return CString("GUI::CHeaderPaintFormat");
}

void CHeaderPaintFormat::Serialize(CArchive&)
{
}

void CHeaderPaintFormat::Draw(const HeaderDrawContext&, const GridDrawContext&, int, ICustomDraw*)
{
}

} // namespace GUI
} // namespace Quorix
