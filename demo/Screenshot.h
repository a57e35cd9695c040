// "/screenshot FILE": the program saves its painted main window as a bitmap file and ends.
#ifndef DEMO_SCREENSHOT_H
#define DEMO_SCREENSHOT_H

#include "mfc/afxapp.h"

// The framework's command line with one option more: "/screenshot FILE" (or "-screenshot FILE") names the
// bitmap file; everything else is parsed as the framework parses it.
class CTavolinCommandLineInfo : public CCommandLineInfo
{
public:
    void ParseParam(LPCTSTR pszParam, BOOL bFlag, BOOL bLast) override;

    CString m_strScreenshotPath;          // empty when the option was not given
    bool m_bExpectScreenshotPath = false; // the option was seen and its file name is the next parameter
};

// Once the thread's queue has no more painting to do, copies the main window's client area from the screen
// into a 32-bit bitmap file at path, then closes the main window (exit code 0); when the file cannot be written
// the program ends with exit code 1. False when the timer could not be set.
bool ScheduleScreenshot(const CString& path);

// Writes the window's client area as its DC holds it to a 32-bit bitmap file; false on failure.
bool SaveClientArea(HWND hWnd, const char* path);

#endif
