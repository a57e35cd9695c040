// CCritSection over a win32 critical section (re-entrant for its owning thread by nature).
#include "common/base/CritSection.h"

#include <windows.h>

namespace Quorix
{
namespace Common
{

struct CCritSection::Impl
{
    CRITICAL_SECTION section; // initialised by the constructor, deleted by the destructor
};

CCritSection::CCritSection() : m_pImpl(new Impl)
{
    InitializeCriticalSection(&m_pImpl->section);
}

CCritSection::~CCritSection()
{
    DeleteCriticalSection(&m_pImpl->section);
}

void CCritSection::Enter()
{
    EnterCriticalSection(&m_pImpl->section);
}

void CCritSection::Leave()
{
    LeaveCriticalSection(&m_pImpl->section);
}

} // namespace Common
} // namespace Quorix
