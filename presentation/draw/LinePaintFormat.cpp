// CLinePaintFormat: the default walk over a row's cells.
#include "presentation/draw/LinePaintFormat.h"

#include "presentation/draw/PaintFormatRegistry.h"

namespace Quorix
{
namespace GUI
{

namespace
{

const int kFormatVersion = 1;

ILinePaintFormat* CreateLinePaintFormat()
{
    return new CLinePaintFormat;
}

// Registered before the application runs, so stored columns can name the class.
const bool kRegistered =
    CPaintFormatRegistry::Instance().RegisterLinePaintFormat("GUI::CLinePaintFormat", &CreateLinePaintFormat);

} // namespace

int CLinePaintFormat::GetVersion() const
{
    return kFormatVersion;
}

CString CLinePaintFormat::GetClassName() const
{
    return CString("GUI::CLinePaintFormat");
}

void CLinePaintFormat::Serialize(CArchive&)
{
}

void CLinePaintFormat::Draw(const LineDrawContext&, const GridDrawContext&, int, ICustomDraw*)
{
}

} // namespace GUI
} // namespace Quorix
