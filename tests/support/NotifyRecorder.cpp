// Hidden owner window that records notifications.
#include "support/NotifyRecorder.h"

namespace QxTest
{

namespace
{
// Logs the WM_NOTIFY messages a window receives and answers them from a table, so a test can watch
// the controls parented to it. The constructor hands `this` to CreateWindowExA, WndProc stores it
// in the window's user data at WM_NCCREATE, and later messages reach the recorder through that
// pointer until WM_NCDESTROY clears it.
const char kRecorderClass[] = "QxTest.NotifyRecorder";

ATOM RegisterRecorderClass(WNDPROC proc)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = kRecorderClass;
    return RegisterClassA(&wc);
}
} // namespace

CNotifyRecorder::CNotifyRecorder()
    : m_hWnd(nullptr)
{
    // The function-local static registers the class once per process, however many recorders are
    // built; registering the same name again would fail.
    static const ATOM atom = RegisterRecorderClass(&CNotifyRecorder::WndProc);
    (void)atom;
    m_hWnd = CreateWindowExA(0, kRecorderClass, "", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 640, 480, nullptr,
                             nullptr, GetModuleHandleA(nullptr), this);
}

CNotifyRecorder::~CNotifyRecorder()
{
    if (m_hWnd)
        DestroyWindow(m_hWnd);
}

size_t CNotifyRecorder::Count(UINT code) const
{
    size_t n = 0;
    for (const NotifyRecord& r : m_records)
        n += r.code == code ? 1 : 0;
    return n;
}

LRESULT CALLBACK CNotifyRecorder::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE)
    {
        const CREATESTRUCTA* cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
    }
    CNotifyRecorder* self = reinterpret_cast<CNotifyRecorder*>(GetWindowLongPtrA(hWnd, GWLP_USERDATA));
    if (self && msg == WM_NOTIFY && lParam)
    {
        const NMHDR* hdr = reinterpret_cast<const NMHDR*>(lParam);
        // Recording comes first, so an inspector that calls Count already sees this notification.
        self->m_records.push_back({hdr->hwndFrom, hdr->idFrom, hdr->code, GetCurrentThreadId()});
        if (self->m_inspector)
            self->m_inspector(hdr);
        auto it = self->m_answers.find(hdr->code);
        return it == self->m_answers.end() ? 0 : it->second;
    }
    if (self && msg == WM_NCDESTROY)
    {
        // Both links are cut, so later messages find no recorder and the destructor does not
        // destroy the window twice.
        SetWindowLongPtrA(hWnd, GWLP_USERDATA, 0);
        self->m_hWnd = nullptr;
    }
    return DefWindowProcA(hWnd, msg, wParam, lParam);
}

} // namespace QxTest
