// The command line and what it opens, the recent-file list in the registry, and the entry point run as a program.
#include <gtest/gtest.h>

#include <string>

#include "ShellApp.h"

using QxTest::CShellApp;
using QxTest::ShellFixture;

namespace
{

// The recent-file tests write below HKEY_CURRENT_USER\Software under this name, and TearDown
// deletes that whole tree. It must therefore stay a name that no real application stores settings
// under.
const char kRegistryKey[] = "Quorix Tests";

TEST(CommandLineInfoTest, ParamsBecomeTheShellCommand)
{
    struct Case
    {
        const char* name;
        std::vector<const char*> args; // as ParseCommandLine hands them on: flags without their '/' or '-'
        CCommandLineInfo::ShellCommand command;
        const char* file;
        const char* printer;
        const char* port;
    };
    // Each row starts from a fresh CCommandLineInfo, so an empty string also checks that the field
    // was left alone. The /pt row passes its values in the order file, printer, driver, port.
    const Case kCases[] = {
        {"nothing: a new document", {}, CCommandLineInfo::FileNew, "", "", ""},
        {"a file opens", {"orders.qxs"}, CCommandLineInfo::FileOpen, "orders.qxs", "", ""},
        {"only the first file counts", {"a.qxs", "b.qxs"}, CCommandLineInfo::FileOpen, "a.qxs", "", ""},
        {"/p prints the file", {"/p", "a.qxs"}, CCommandLineInfo::FilePrint, "a.qxs", "", ""},
        {"/pt prints to a printer",
         {"/pt", "a.qxs", "Laser", "wineps.drv", "LPT1:"},
         CCommandLineInfo::FilePrintTo,
         "a.qxs",
         "Laser",
         "LPT1:"},
        {"flags are matched without case", {"/DDE"}, CCommandLineInfo::FileDDE, "", "", ""},
        {"/unregserver unregisters", {"-unregserver"}, CCommandLineInfo::AppUnregister, "", "", ""},
        {"unknown flags are ignored", {"/gtest_color=no"}, CCommandLineInfo::FileNew, "", "", ""},
    };
    for (const Case& c : kCases)
    {
        CCommandLineInfo info;
        // With no arguments the loop body never runs, and the constructor's defaults are what gets
        // checked.
        for (size_t i = 0; i < c.args.size(); ++i)
        {
            const char* arg = c.args[i];
            const bool bFlag = arg[0] == '/' || arg[0] == '-';
            // One leading character is stripped, so "/pt" arrives as "pt" with bFlag set, while
            // "a.qxs" arrives whole. The last argument must be marked as such, because MFC settles
            // the command there: a file name without a print flag turns FileNew into FileOpen. In
            // the /pt row only "LPT1:", at index 4 of 5, is marked last.
            info.ParseParam(bFlag ? arg + 1 : arg, bFlag, i + 1 == c.args.size());
        }
        EXPECT_EQ(c.command, info.m_nShellCommand) << c.name;
        EXPECT_STREQ(c.file, info.m_strFileName) << c.name;
        EXPECT_STREQ(c.printer, info.m_strPrinterName) << c.name;
        EXPECT_STREQ(c.port, info.m_strPortName) << c.name;
    }
    CCommandLineInfo embedded;
    // The splash screen is turned off when the last argument is handled, so this single flag is
    // passed as the last one too.
    embedded.ParseParam("Embedding", TRUE, TRUE);
    EXPECT_TRUE(embedded.m_bRunEmbedded);
    EXPECT_FALSE(embedded.m_bShowSplash);
}

// An application with the test template but no window yet.
class ShellCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The application object has to exist before AfxWinInit, which sets up the current
        // application. Close deletes it.
        m_world.m_pApp = new CShellApp;
        // The command line is empty because the tests build their own CCommandLineInfo.
        // SW_SHOWNOACTIVATE lets windows appear without taking the activation.
        AfxWinInit(GetModuleHandleA(nullptr), nullptr, const_cast<LPSTR>(""), SW_SHOWNOACTIVATE);
        // The key must be set before LoadStdProfileSettings, which reads the recent files from it.
        // The 2 caps the list at two entries, few enough for a test to push one out.
        m_world.m_pApp->SetRegistryKey(kRegistryKey);
        m_world.m_pApp->LoadStdProfileSettings(2);
        m_world.m_pApp->AddTestTemplate();
    }
    void TearDown() override
    {
        // Entries left behind would be loaded by the next test's SetUp and upset its count of
        // recent files. The result is ignored, since a test need not have written the key.
        RegDeleteTreeA(HKEY_CURRENT_USER, (std::string("Software\\") + kRegistryKey).c_str());
        m_world.Close();
    }

    // A document file holding one int, written through an archive.
    std::string WriteDocumentFile(const char* name, int nValue)
    {
        char dir[MAX_PATH];
        GetTempPathA(MAX_PATH, dir);
        // GetTempPathA returns a directory that ends in a backslash, so the name can follow
        // directly.
        const std::string path = std::string(dir) + name;
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        ar << nValue;
        // The archive is closed before the file because Close flushes its buffer into the file.
        // The single int is exactly what CShellDoc::Serialize reads back.
        ar.Close();
        file.Close();
        return path;
    }

    // Only m_pApp is filled in by SetUp. Open is not used here, because it would already create a
    // document and a window.
    ShellFixture m_world;
};

TEST_F(ShellCommandTest, ProcessShellCommandOpensWhatTheCommandLineNames)
{
    CShellApp& app = *m_world.m_pApp;
    const std::string path = WriteDocumentFile("shell-test-open.qxs", 4711);
    CCommandLineInfo info;
    // A plain argument that is also the last one makes the command FileOpen.
    info.ParseParam(path.c_str(), FALSE, TRUE);
    ASSERT_TRUE(app.ProcessShellCommand(info));
    CFrameWnd* pFrame = dynamic_cast<CFrameWnd*>(app.m_pMainWnd);
    ASSERT_NE(nullptr, pFrame);
    QxTest::CShellDoc* pDoc = dynamic_cast<QxTest::CShellDoc*>(pFrame->GetActiveDocument());
    ASSERT_NE(nullptr, pDoc);
    // The value proves that the file went through CShellDoc::Serialize and not just that a
    // document was created.
    EXPECT_EQ(4711, pDoc->m_nValue);
    // The title is the bare file name, while the path name keeps the directory.
    EXPECT_STREQ("shell-test-open.qxs", pDoc->GetTitle());
    EXPECT_STREQ(path.c_str(), pDoc->GetPathName());
    ASSERT_EQ(1, app.m_pRecentFileList->GetCount());
    EXPECT_STREQ(path.c_str(), (*app.m_pRecentFileList)[0]);
    DeleteFileA(path.c_str());
}

TEST_F(ShellCommandTest, ACommandThatCannotBeDoneFailsAndLeavesNoWindowOrDocument)
{
    struct Case
    {
        const char* name;
        const char* param;
        BOOL bFlag;
    };
    // These parameters go straight to ParseParam, so the flags are written without their leading
    // '/' or '-'.
    const Case kCases[] = {
        {"a missing file", "no-such-file.qxs", FALSE},
        {"dde", "dde", TRUE},
        {"unregistering", "unregister", TRUE},
    };
    for (const Case& c : kCases)
    {
        // The application lives through all the rows, so its log is emptied to count the documents
        // of one row at a time.
        m_world.m_pApp->m_events.clear();
        CCommandLineInfo info;
        info.ParseParam(c.param, c.bFlag, TRUE);
        EXPECT_FALSE(m_world.m_pApp->ProcessShellCommand(info)) << c.name;
        EXPECT_EQ(nullptr, m_world.m_pApp->m_pMainWnd) << c.name;
        const QxTest::EventLog& events = m_world.m_pApp->m_events;
        const size_t nMade = std::count(events.begin(), events.end(), "document constructed");
        const size_t nGone = std::count(events.begin(), events.end(), "document destroyed");
        // Equal counts also cover a command that fails before it makes a document, as zero equals
        // zero.
        EXPECT_EQ(nMade, nGone) << c.name;
    }
    CCommandLineInfo nothing;
    // FileNothing succeeds although it opens nothing, so a missing main window alone does not mean
    // failure.
    nothing.m_nShellCommand = CCommandLineInfo::FileNothing;
    EXPECT_TRUE(m_world.m_pApp->ProcessShellCommand(nothing));
    EXPECT_EQ(nullptr, m_world.m_pApp->m_pMainWnd);
}

TEST_F(ShellCommandTest, RecentFilesSurviveTheApplicationInItsRegistryKey)
{
    CShellApp& app = *m_world.m_pApp;
    // The list goes from a to b, a, then to A, b, because "C:\\A.QXS" matches the first path and
    // replaces its spelling. Adding c gives c, A and drops b.
    for (const char* path : {"C:\\a.qxs", "C:\\b.qxs", "C:\\A.QXS", "C:\\c.qxs"})
        app.AddToRecentFileList(path);
    app.ExitInstance(); // writes the list

    // The list holds two, newest first; a path added again moves to the front, whatever its case.
    m_world.Close();
    // A second application object reads the list back from the registry, so nothing can come from
    // the first one's memory. The key and the size must match those in SetUp.
    CShellApp* pNext = new CShellApp;
    m_world.m_pApp = pNext;
    AfxWinInit(GetModuleHandleA(nullptr), nullptr, const_cast<LPSTR>(""), SW_SHOWNOACTIVATE);
    pNext->SetRegistryKey(kRegistryKey);
    pNext->LoadStdProfileSettings(2);
    ASSERT_NE(nullptr, pNext->m_pRecentFileList);
    ASSERT_EQ(2, pNext->m_pRecentFileList->GetCount());
    EXPECT_STREQ("C:\\c.qxs", (*pNext->m_pRecentFileList)[0]);
    EXPECT_STREQ("C:\\A.QXS", (*pNext->m_pRecentFileList)[1]);
    // Registry entries are numbered from 1, so File1 is the list's element 0.
    EXPECT_STREQ("C:\\c.qxs", pNext->GetProfileString("Recent File List", "File1"));
    EXPECT_STREQ("Shell Test Application", pNext->m_pszProfileName);
}

// The framework's entry point, run as a program of its own (the probe application links qx_mfc_entry).
TEST(EntryPointTest, TheExitCodeIsExitInstancesResult)
{
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string probe(path);
    // The probe is expected beside the test program: "C:\out\tests.exe" gives
    // "C:\out\mfc_app_probe.exe". Without a backslash, npos + 1 wraps to 0 and the bare name
    // remains.
    probe = probe.substr(0, probe.find_last_of('\\') + 1) + "mfc_app_probe.exe";

    struct Case
    {
        const char* name;
        const char* args;
        DWORD expected; // the probe's ExitInstance answers 100, plus 10 when Run was entered
    };
    // In the first row InitInstance succeeds and Run is entered, giving 100 + 10. In the others
    // ProcessShellCommand fails, InitInstance returns FALSE and the framework goes straight to
    // ExitInstance, giving 100.
    const Case kCases[] = {
        {"a new document, the loop, then ID_APP_EXIT", "", 110},
        {"a shell command that fails ends before the loop", "/dde", 100},
        {"a file that cannot be opened ends before the loop", "no-such-file.qxs", 100},
    };
    for (const Case& c : kCases)
    {
        // The quotes keep a path with spaces together as one argument. The string is not const
        // because CreateProcessA takes a writable buffer.
        std::string command = "\"" + probe + "\" " + c.args;
        STARTUPINFOA startup = {};
        startup.cb = sizeof(startup);
        // Without this flag wShowWindow would be ignored.
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_SHOWNOACTIVATE;
        PROCESS_INFORMATION process = {};
        ASSERT_TRUE(
            CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
            << c.name;
        // The wait is bounded so that a hanging probe cannot block the test run. EXPECT lets the
        // steps below still end the process and close its handles.
        EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(process.hProcess, QxTest::kProbeDeadlineMs)) << c.name;
        DWORD exitCode = 0;
        GetExitCodeProcess(process.hProcess, &exitCode);
        EXPECT_EQ(c.expected, exitCode) << c.name;
        // STILL_ACTIVE is 259, which cannot be confused with the expected 100 or 110.
        if (exitCode == STILL_ACTIVE)
            TerminateProcess(process.hProcess, 1);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
}

} // namespace
