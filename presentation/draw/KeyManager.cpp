// The default key manager.
#include "presentation/draw/KeyManager.h"

namespace Quorix
{
namespace GUI
{

CKeyManager::CKeyManager(bool autoDelete) : m_autoDelete(autoDelete)
{
}

bool CKeyManager::IsAutoDelete() const
{
    return m_autoDelete;
}

bool CKeyManager::OnKeyDown(CGrid*, UINT, UINT, UINT)
{
    return false;
}

bool CKeyManager::OnKeyUp(CGrid*, UINT, UINT, UINT)
{
    return false;
}

} // namespace GUI
} // namespace Quorix
