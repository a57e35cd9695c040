// The library's one lock type and its scoped guard.
#ifndef COMMON_BASE_CRITSECTION_H
#define COMMON_BASE_CRITSECTION_H

#include <memory>

namespace Quorix
{
namespace Common
{

// A recursive lock: the thread that holds it may enter it again, and it becomes free for other threads
// once every Enter has been matched by a Leave. Every enter waits; there is no timed or trying variant.
// Owns one heap-allocated win32 critical section for its whole life. Any thread may call it.
class CCritSection
{
public:
    CCritSection();
    ~CCritSection();

    CCritSection(const CCritSection&) = delete;
    CCritSection& operator=(const CCritSection&) = delete;

    void Enter();
    void Leave();

private:
    struct Impl;
    std::unique_ptr<Impl> m_pImpl; // owned, never null; the critical section, initialised for the object's whole life
};

// Holds a CCritSection from construction to destruction.
class CScopedLock
{
public:
    explicit CScopedLock(CCritSection& lock) : m_lock(lock) { m_lock.Enter(); }
    ~CScopedLock() { m_lock.Leave(); }

    CScopedLock(const CScopedLock&) = delete;
    CScopedLock& operator=(const CScopedLock&) = delete;

private:
    CCritSection& m_lock; // not owned, outlives the guard
};

} // namespace Common
} // namespace Quorix

#endif // COMMON_BASE_CRITSECTION_H
