// The default custom draw.
#include "presentation/draw/CustomDraw.h"

namespace Quorix
{
namespace GUI
{

CCustomDraw::CCustomDraw(bool autoDelete) : m_autoDelete(autoDelete)
{
}

bool CCustomDraw::IsAutoDelete() const
{
    return m_autoDelete;
}

} // namespace GUI
} // namespace Quorix
