// The default edit-in-place policy.
#include "presentation/edit/EditInPlace.h"

namespace Quorix
{
namespace GUI
{

CEditInPlace::CEditInPlace(bool autoDelete) : m_autoDelete(autoDelete)
{
}

bool CEditInPlace::IsAutoDelete() const
{
    return m_autoDelete;
}

} // namespace GUI
} // namespace Quorix
