// The application object: CWinApp with its profile settings, recent-file list, document templates, command line
// (CCommandLineInfo) and the standard file and application commands; the framework's program entry point.
#ifndef MFC_AFXAPP_H
#define MFC_AFXAPP_H

#include "mfc/afxdocvw.h"
#include "mfc/afxres.h"

#include <vector>

class CDocTemplate;
class CDocument;
class CPrintDialog;

// The parsed command line. ParseParam sees each argument once, flags without their '/' or '-'.
//   (nothing)        FileNew
//   file             FileOpen, m_strFileName
//   /p file          FilePrint
//   /pt file printer driver port   FilePrintTo
//   /dde             FileDDE;   /unregister, /unregserver   AppUnregister
//   /embedding, /automation   set m_bRunEmbedded, m_bRunAutomated;   /nologo clears m_bShowSplash
// Other flags are ignored.
class CCommandLineInfo : public CObject
{
public:
    enum ShellCommand
    {
        FileNew,
        FileOpen,
        FilePrint,
        FilePrintTo,
        FileDDE,
        AppUnregister,
        FileNothing = -1,
    };

    CCommandLineInfo();
    virtual void ParseParam(LPCTSTR pszParam, BOOL bFlag, BOOL bLast);

    BOOL m_bShowSplash;
    BOOL m_bRunEmbedded;
    BOOL m_bRunAutomated;
    ShellCommand m_nShellCommand;
    CString m_strFileName;
    CString m_strPrinterName;
    CString m_strDriverName;
    CString m_strPortName;

protected:
    int m_nPrintToArgs; // printer, driver and port names still expected after /pt file
};

// The most recently used files, newest first, at most m_nSize entries; stored as entries "File1".. of one
// profile section. Paths compare without case.
class CRecentFileList
{
public:
    CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize);
    virtual ~CRecentFileList() = default;

    int GetSize() const { return m_nSize; }
    int GetCount() const { return static_cast<int>(m_arrNames.size()); }
    const CString& operator[](int nIndex) const { return m_arrNames[static_cast<size_t>(nIndex)]; }
    virtual void Add(LPCTSTR lpszPathName); // moves an existing entry to the front
    virtual void Remove(int nIndex);
    virtual void ReadList();
    virtual void WriteList();

    UINT m_nStart; // command id of the first entry's menu item

protected:
    int m_nSize;
    CString m_strSectionName;
    CString m_strEntryFormat; // printf format with one %d (from 1)
    std::vector<CString> m_arrNames;
};

// The application: the process's one CWinApp, a static object whose constructor makes it the module's application
// (AfxGetApp) and this thread's thread object. The entry point (AfxWinMain) initialises it, runs InitInstance and
// then Run, or ExitInstance at once when InitInstance fails; the process exit code is ExitInstance's result.
// Owns its document templates and the recent-file list. GUI thread only.
class CWinApp : public CWinThread
{
    DECLARE_DYNAMIC(CWinApp)

public:
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    BOOL InitInstance() override; // TRUE
    int Run() override;
    int ExitInstance() override; // writes the recent-file list; the WM_QUIT code
    BOOL OnIdle(LONG lCount) override;

    // Settings go to HKEY_CURRENT_USER\Software\<key>\<profile name>\<section> once a key is set, else to an ini
    // file named after the profile.
    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    void SetRegistryKey(UINT nIDRegistryKey);
    UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);
    CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = nullptr);
    BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue); // null value: deletes
    // The recent-file list of nMaxMRU entries (0: none), read now; the preview page count.
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    virtual void AddToRecentFileList(LPCTSTR lpszPathName);

    void AddDocTemplate(CDocTemplate* pTemplate); // takes ownership
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& rPosition) const;
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName); // through the first template; null on failure
    void CloseAllDocuments(BOOL bEndSession);

    // Reads __argv into rCmdInfo.
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    // Acts on the parsed command: FALSE when the application should end (nothing could be opened, or the command
    // has done all the work: printing, unregistering).
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);

    // Printer selection shared by all print jobs of the application; FALSE when there is no printer.
    BOOL GetPrinterDeviceDefaults(PRINTDLG* pPrintDlg);
    int DoPrintDialog(CPrintDialog* pPD);

    afx_msg void OnFileNew();        // a new document through the first template
    afx_msg void OnFileOpen();       // the open-file dialog, then OpenDocumentFile
    afx_msg void OnFilePrintSetup(); // the print-setup dialog; does nothing without a printer
    afx_msg void OnAppExit();        // closes the main window

    LPCTSTR m_pszAppName;     // owned; the name given, else string AFX_IDS_APP_TITLE, else the executable's name
    LPCTSTR m_pszExeName;     // owned; the executable's name without path and extension
    LPCTSTR m_pszRegistryKey; // owned; null until SetRegistryKey
    LPCTSTR m_pszProfileName; // owned; the application name once a key is set, else the ini file's name
    HINSTANCE m_hInstance;
    LPTSTR m_lpCmdLine;                 // not owned; the command line after the program name
    int m_nCmdShow;                     // how the main window shows first; -1 once it was used
    CRecentFileList* m_pRecentFileList; // owned; null before LoadStdProfileSettings
    UINT m_nNumPreviewPages;            // pages a print preview shows side by side; 0 the default
    HGLOBAL m_hDevMode;                 // owned; the chosen printer's DEVMODE, null until a printer was asked for
    HGLOBAL m_hDevNames;                // owned; its DEVNAMES

protected:
    void SetCurrentHandles(); // the names derived from the instance handle
    void UpdatePrinterSelection(BOOL bForceDefaults);

    std::vector<CDocTemplate*> m_templateList; // owned, in the order added

    friend BOOL AfxWinInit(HINSTANCE, HINSTANCE, LPTSTR, int);
    DECLARE_MESSAGE_MAP()
};

// Records the instance handle, command line and show state in the application object and derives its names.
// The entry point calls it; a test that constructs an application object calls it itself.
BOOL AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow);
// The framework's program: AfxWinInit, InitInstance, Run (or ExitInstance when InitInstance failed); answers the
// exit code. WinMain (in the entry-point library, qx_mfc_entry) calls it.
int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow);

#endif // MFC_AFXAPP_H
