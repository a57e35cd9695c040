// The probe program of the entry-point test: the framework's WinMain runs this application object. It opens what
// its command line names, runs the loop until its own posted ID_APP_EXIT, and encodes the way it ended in the exit
// code (100 from ExitInstance, plus 10 when Run was entered).
#include "ShellApp.h"

namespace
{

const int kExitBias = 100;
const int kRanBias = 10;

class CProbeApp : public QxTest::CShellApp
{
public:
    BOOL InitInstance() override
    {
        m_nExitBias = kExitBias;
        AddTestTemplate();
        CCommandLineInfo cmdInfo;
        ParseCommandLine(cmdInfo);
        if (!ProcessShellCommand(cmdInfo))
            return FALSE;
        m_pMainWnd->UpdateWindow();
        m_pMainWnd->PostMessage(WM_COMMAND, ID_APP_EXIT);
        return TRUE;
    }

    int ExitInstance() override { return QxTest::CShellApp::ExitInstance() + (m_bRan ? kRanBias : 0); }
};

CProbeApp theApp; // the program's application object, as every framework program has one

} // namespace
