// Message pumping with a deadline for tests.
#include "support/PumpUntil.h"

#include <windows.h>

namespace QxTest
{

void PumpPending()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

bool PumpUntil(const std::function<bool()>& condition, unsigned deadlineMs)
{
    const DWORD start = GetTickCount();
    for (;;)
    {
        PumpPending();
        if (condition())
            return true;
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= deadlineMs)
            return condition();
        // Wakes on any new input, posted or sent message; the timeout only bounds the wait for timers.
        MsgWaitForMultipleObjectsEx(0, nullptr, deadlineMs - elapsed, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
}

} // namespace QxTest
