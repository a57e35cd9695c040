// Waiting in tests: run this thread's messages and timers until a condition holds or a deadline passes.
#ifndef TESTS_SUPPORT_PUMPUNTIL_H
#define TESTS_SUPPORT_PUMPUNTIL_H

#include <functional>

namespace QxTest
{

const unsigned kDefaultDeadlineMs = 5000;

// Dispatches posted and sent messages (and so due timers) of the calling thread until `condition` returns
// true; returns false when `deadlineMs` passed first. The condition is checked before the first wait, so a
// condition that already holds returns at once. Waits block in MsgWaitForMultipleObjects (at most 10 ms at
// a time, so conditions that no message announces are rechecked), never in Sleep.
bool PumpUntil(const std::function<bool()>& condition, unsigned deadlineMs = kDefaultDeadlineMs);

// Dispatches everything that is queued for the calling thread right now, without waiting.
void PumpPending();

// Runs work on a new thread while this thread pumps messages, so calls sent here are served; a test failure when
// the work has not finished by the default deadline (the worker is still joined).
void RunOnWorker(const std::function<void()>& work);

} // namespace QxTest

#endif
