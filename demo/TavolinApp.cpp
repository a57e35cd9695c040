// CTavolinApp: the start-up sequence and the about command.
#include "demo/TavolinApp.h"

#include "demo/AboutBox.h"
#include "demo/MainFrame.h"
#include "demo/Screenshot.h"
#include "demo/TavolinDoc.h"
#include "demo/TavolinView.h"
#include "demo/res/resource.h"

namespace
{

// Starts the program in the framework's usual sequence: settings, document template, command line,
// then the visible window. Processing the command line creates document, frame and view through
// the template, so later steps can rely on m_pMainWnd.
const char kRegistryKey[] = "Local AppWizard-Generated Applications";
const UINT kRecentFiles = 4;

} // namespace

BEGIN_MESSAGE_MAP(CTavolinApp, CWinApp)
ON_COMMAND(ID_APP_ABOUT, &CTavolinApp::OnAppAbout)
ON_COMMAND(ID_FILE_NEW, &CWinApp::OnFileNew)
ON_COMMAND(ID_FILE_OPEN, &CWinApp::OnFileOpen)
ON_COMMAND(ID_FILE_PRINT_SETUP, &CWinApp::OnFilePrintSetup)
END_MESSAGE_MAP()

BOOL CTavolinApp::InitInstance()
{
    // Must come before LoadStdProfileSettings, which reads the recent-file list from under this
    // key.
    SetRegistryKey(kRegistryKey);
    LoadStdProfileSettings(kRecentFiles);
    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CTavolinDoc), RUNTIME_CLASS(CMainFrame),
                                          RUNTIME_CLASS(CTavolinView)));
    CTavolinCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    // Needs the template registered above to create a document. Returning FALSE from InitInstance
    // ends the program.
    if (!ProcessShellCommand(cmdInfo))
        return FALSE;
    m_pMainWnd->ShowWindow(SW_SHOW);
    m_pMainWnd->UpdateWindow();
    // Scheduled last, when the window that will be copied is already shown.
    if (!cmdInfo.m_strScreenshotPath.IsEmpty() && !ScheduleScreenshot(cmdInfo.m_strScreenshotPath))
        return FALSE;
    return TRUE;
}

void CTavolinApp::OnAppAbout()
{
    CAboutBox aboutBox;
    aboutBox.DoModal();
}
