// A hidden owner window for controls under test: records every WM_NOTIFY it receives.
#ifndef TESTS_SUPPORT_NOTIFYRECORDER_H
#define TESTS_SUPPORT_NOTIFYRECORDER_H

#include <windows.h>

#include <functional>
#include <map>
#include <vector>

namespace QxTest
{

// One WM_NOTIFY as the owner saw it.
struct NotifyRecord
{
    HWND hwndFrom;  // sender window from the record's header
    UINT_PTR idFrom; // sender control id from the record's header
    UINT code;      // notification code
    DWORD threadId; // thread the message was handled on
};

// Owns a hidden top-level window ("QxTest.NotifyRecorder") created on the constructing thread. Controls
// created as its children send their notifications to it. Use it only on the thread that created it.
class CNotifyRecorder
{
public:
    CNotifyRecorder();
    ~CNotifyRecorder();
    CNotifyRecorder(const CNotifyRecorder&) = delete;
    CNotifyRecorder& operator=(const CNotifyRecorder&) = delete;

    HWND GetHwnd() const { return m_hWnd; }
    const std::vector<NotifyRecord>& GetRecords() const { return m_records; }
    void Clear() { m_records.clear(); }
    // Number of records with `code` received so far.
    size_t Count(UINT code) const;

    // The answer the window returns for a notification code (0 when none is set).
    void SetAnswer(UINT code, LRESULT answer) { m_answers[code] = answer; }
    // Called for every notification after it was recorded, with the full record, to copy what a test needs.
    void SetInspector(std::function<void(const NMHDR*)> inspector) { m_inspector = std::move(inspector); }

private:
    static LRESULT CALLBACK WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);

    HWND m_hWnd;                             // owned, destroyed by the destructor
    std::vector<NotifyRecord> m_records;      // in arrival order
    std::map<UINT, LRESULT> m_answers;        // per notification code
    std::function<void(const NMHDR*)> m_inspector; // may be empty
};

} // namespace QxTest

#endif
