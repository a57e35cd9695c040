// The application object and the program it runs.
//   WinMain -> AfxWinMain -> AfxWinInit -> InitInstance -> Run (or ExitInstance when InitInstance failed)
//   ProcessShellCommand -> OnFileNew / OpenDocumentFile -> the first template's OpenDocumentFile
//   Settings: SetRegistryKey picks HKCU\Software\<key>\<app>, else an ini file named after the executable.
#include "mfc/afxapp.h"
#include "mfc/afxdlgs.h"

#include <cstdlib>
#include <cstring>
#include <string>

// Keeps the application-wide state and drives the program to its exit code. The four profile
// methods choose between the registry and an ini file by whether m_pszRegistryKey is set, so
// SetRegistryKey has to run before LoadStdProfileSettings, which reads the recent files.
// ExitInstance writes that list back through the same methods. Documents are opened through the
// template list and printing through one shared pair of printer handles. The application object
// owns the templates, the recent list, the printer handles and its name strings, and releases them
// in its destructor.
IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

namespace
{

const char kRecentFileSection[] = "Recent File List";
// Filled with an index that starts at 1, so the entries are File1, File2 and so on.
const char kRecentFileEntryFormat[] = "File%d";
const char kSettingsSection[] = "Settings";
const char kPreviewPagesEntry[] = "PreviewPages";
const char kIniExtension[] = ".INI";
// Size of the stack buffers in GetProfileString, terminator included.
const DWORD kMaxProfileStringChars = 4096;

// The app's names are plain heap strings, as code that reads them as LPCTSTR expects.
LPCTSTR DupString(LPCTSTR psz)
{
    if (psz == nullptr)
        return nullptr;
    // The count includes the terminator, so the memcpy below copies it too.
    const size_t nBytes = std::strlen(psz) + 1;
    char* pCopy = static_cast<char*>(std::malloc(nBytes));
    // A failed allocation gives null, the same result as a null input. The copy must be released
    // with std::free.
    if (pCopy != nullptr)
        std::memcpy(pCopy, psz, nBytes);
    return pCopy;
}

// Copies the new string before freeing the old one, so pszNew may point into the string being
// replaced. The slot must hold null or a DupString result, because the old value goes to
// std::free.
void ReplaceString(LPCTSTR& rpsz, LPCTSTR pszNew)
{
    LPCTSTR pszCopy = DupString(pszNew);
    std::free(const_cast<char*>(rpsz));
    rpsz = pszCopy;
}

// Positions of the template list: index + 1, so null ends the iteration.
POSITION IndexToPosition(size_t nIndex)
{
    return reinterpret_cast<POSITION>(static_cast<UINT_PTR>(nIndex + 1));
}

// Null maps to 0 - 1, which wraps to the largest size_t, so callers must test for null or check
// the index against the list size.
size_t PositionToIndex(POSITION pos)
{
    return static_cast<size_t>(reinterpret_cast<UINT_PTR>(pos)) - 1;
}

// Clears the caller's variable as well, so a second call on the same handle does nothing.
void FreeGlobal(HGLOBAL& rhGlobal)
{
    if (rhGlobal != nullptr)
        GlobalFree(rhGlobal);
    rhGlobal = nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Command line

CCommandLineInfo::CCommandLineInfo()
    : m_bShowSplash(TRUE), m_bRunEmbedded(FALSE), m_bRunAutomated(FALSE), m_nShellCommand(FileNew), m_nPrintToArgs(0)
{
}

// Takes one argument at a time, with the leading dash or slash already removed from flags. Flags
// compare without regard to case and unknown ones are ignored. The first plain argument is the
// file name; later ones count only after /pt. The call with bLast set settles the final command.
void CCommandLineInfo::ParseParam(LPCTSTR pszParam, BOOL bFlag, BOOL bLast)
{
    if (pszParam == nullptr)
        return;
    if (bFlag)
    {
        if (lstrcmpiA(pszParam, "pt") == 0)
        {
            m_nShellCommand = FilePrintTo;
            // Three plain arguments may follow the file name: printer, driver and port.
            m_nPrintToArgs = 3;
        }
        else if (lstrcmpiA(pszParam, "p") == 0)
            m_nShellCommand = FilePrint;
        else if (lstrcmpiA(pszParam, "dde") == 0)
            m_nShellCommand = FileDDE;
        else if (lstrcmpiA(pszParam, "unregister") == 0 || lstrcmpiA(pszParam, "unregserver") == 0)
            m_nShellCommand = AppUnregister;
        else if (lstrcmpiA(pszParam, "embedding") == 0)
            m_bRunEmbedded = TRUE;
        else if (lstrcmpiA(pszParam, "automation") == 0)
            m_bRunAutomated = TRUE;
        else if (lstrcmpiA(pszParam, "nologo") == 0)
            m_bShowSplash = FALSE;
    }
    else if (m_strFileName.IsEmpty())
        m_strFileName = pszParam;
    else if (m_nShellCommand == FilePrintTo && m_nPrintToArgs > 0)
    {
        CString* const targets[] = {&m_strPortName, &m_strDriverName, &m_strPrinterName}; // filled from the back
        *targets[--m_nPrintToArgs] = pszParam;
    }

    if (bLast)
    {
        // A file name alone turns the default FileNew into FileOpen. A command set by a flag is
        // kept, so "/p a.txt" still prints. This waits for the last argument because a flag may
        // follow the name.
        if (m_nShellCommand == FileNew && !m_strFileName.IsEmpty())
            m_nShellCommand = FileOpen;
        if (m_bRunEmbedded || m_bRunAutomated)
            m_bShowSplash = FALSE;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Recent files

CRecentFileList::CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize)
    : m_nStart(nStart), m_nSize(nSize > 0 ? nSize : 0), m_strSectionName(lpszSection), m_strEntryFormat(lpszEntryFormat)
{
}

// Puts a path at the front, newest first. With a size of 3 and the list a, b, c, adding B gives B,
// a, c, and adding d to that gives d, B, a.
void CRecentFileList::Add(LPCTSTR lpszPathName)
{
    if (lpszPathName == nullptr || *lpszPathName == '\0' || m_nSize == 0)
        return;
    for (size_t i = 0; i < m_arrNames.size(); ++i)
    {
        // Paths differing only in case count as the same file. The old entry goes first, so no
        // duplicate remains and the new spelling wins.
        if (m_arrNames[i].CompareNoCase(lpszPathName) == 0)
        {
            m_arrNames.erase(m_arrNames.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    m_arrNames.insert(m_arrNames.begin(), CString(lpszPathName));
    if (m_arrNames.size() > static_cast<size_t>(m_nSize))
        m_arrNames.resize(static_cast<size_t>(m_nSize));
}

void CRecentFileList::Remove(int nIndex)
{
    if (nIndex >= 0 && nIndex < GetCount())
        m_arrNames.erase(m_arrNames.begin() + nIndex);
}

// Replaces the list with the stored entries. Empty or absent entries are skipped, so File1 and
// File3 without File2 load as positions 0 and 1.
void CRecentFileList::ReadList()
{
    CWinApp* pApp = AfxGetApp();
    m_arrNames.clear();
    if (pApp == nullptr)
        return;
    for (int i = 1; i <= m_nSize; ++i)
    {
        CString strEntry;
        strEntry.Format(m_strEntryFormat, i);
        const CString strName = pApp->GetProfileString(m_strSectionName, strEntry);
        if (!strName.IsEmpty())
            m_arrNames.push_back(strName);
    }
}

// Writes all m_nSize slots, not just the used ones. A null value makes WriteProfileString delete
// the entry, so a list that shrank from three names to two leaves no old File3 behind.
void CRecentFileList::WriteList()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return;
    for (int i = 1; i <= m_nSize; ++i)
    {
        CString strEntry;
        strEntry.Format(m_strEntryFormat, i);
        pApp->WriteProfileString(m_strSectionName, strEntry,
                                 i <= GetCount() ? static_cast<LPCTSTR>(m_arrNames[static_cast<size_t>(i - 1)])
                                                 : nullptr);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The application

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCTSTR lpszAppName)
    : m_pszAppName(DupString(lpszAppName)), m_pszExeName(nullptr), m_pszRegistryKey(nullptr), m_pszProfileName(nullptr),
      m_hInstance(nullptr), m_lpCmdLine(nullptr), m_nCmdShow(SW_SHOWNORMAL), m_pRecentFileList(nullptr),
      m_nNumPreviewPages(0), m_hDevMode(nullptr), m_hDevNames(nullptr)
{
    // The first application object constructed claims the module's slot; a later one leaves it
    // alone.
    AFX_MODULE_STATE* pModuleState = AfxGetModuleState();
    if (pModuleState->m_pCurrentWinApp == nullptr)
        pModuleState->m_pCurrentWinApp = this;
}

// Templates handed to AddDocTemplate are deleted here, so a template must be added only once and
// not be deleted elsewhere. The recent list is dropped without saving, which is ExitInstance's
// job.
CWinApp::~CWinApp()
{
    for (CDocTemplate* pTemplate : m_templateList)
        delete pTemplate;
    m_templateList.clear();
    delete m_pRecentFileList;
    FreeGlobal(m_hDevMode);
    FreeGlobal(m_hDevNames);
    for (LPCTSTR* ppsz : {&m_pszAppName, &m_pszExeName, &m_pszRegistryKey, &m_pszProfileName})
    {
        std::free(const_cast<char*>(*ppsz));
        *ppsz = nullptr;
    }
    AFX_MODULE_STATE* pModuleState = AfxGetModuleState();
    // Only the object that holds the slot clears it.
    if (pModuleState->m_pCurrentWinApp == this)
        pModuleState->m_pCurrentWinApp = nullptr;
}

// Returns TRUE where CWinThread returns FALSE, so an application without an override goes on to
// Run.
BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::Run()
{
    // Without a main window nothing could ever end the loop.
    if (m_pMainWnd == nullptr)
        PostQuitMessage(0);
    return CWinThread::Run();
}

// Reached from the end of the message loop and from AfxWinMain when InitInstance fails, so the
// recent files are saved on both paths. The base class supplies the exit code from the last
// message's wParam.
int CWinApp::ExitInstance()
{
    if (m_pRecentFileList != nullptr)
        m_pRecentFileList->WriteList();
    return CWinThread::ExitInstance();
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    return CWinThread::OnIdle(lCount);
}

// Derives the names from the executable's path: C:\App\Tool.exe gives the executable name Tool and
// the profile name Tool.INI. m_hInstance must be set before this runs. The application and profile
// names are filled only while null, so values set earlier survive.
void CWinApp::SetCurrentHandles()
{
    char szPath[MAX_PATH] = "";
    GetModuleFileNameA(m_hInstance, szPath, MAX_PATH);
    const char* pszBase = std::strrchr(szPath, '\\');
    pszBase = pszBase != nullptr ? pszBase + 1 : szPath;
    CString strExe(pszBase);
    const int nDot = strExe.ReverseFind('.');
    // A dot in first position is not treated as the start of an extension, so the name cannot
    // become empty here.
    if (nDot > 0)
        strExe = strExe.Left(nDot);
    ReplaceString(m_pszExeName, strExe);

    if (m_pszAppName == nullptr)
    {
        CString strTitle;
        // Without a name from the constructor, the title string resource is used, then the
        // executable name.
        ReplaceString(m_pszAppName, AfxLoadString(AFX_IDS_APP_TITLE, strTitle) ? strTitle : strExe);
    }
    if (m_pszProfileName == nullptr)
        ReplaceString(m_pszProfileName, strExe + kIniExtension);
}

// Switches the profile methods to the registry. The profile name becomes the application name,
// because it now serves as a key below the registry key instead of an ini file name; m_pszAppName
// should therefore be settled first.
void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    ReplaceString(m_pszRegistryKey, lpszRegistryKey);
    ReplaceString(m_pszProfileName, m_pszAppName);
}

void CWinApp::SetRegistryKey(UINT nIDRegistryKey)
{
    CString strKey;
    // When the string resource cannot be loaded, settings stay where they were.
    if (AfxLoadString(nIDRegistryKey, strKey))
        SetRegistryKey(strKey);
}

namespace
{

// The section's key under HKCU\Software\<key>\<profile>; null when it cannot be opened (or created).
HKEY OpenSectionKey(LPCTSTR lpszRegistryKey, LPCTSTR lpszProfile, LPCTSTR lpszSection, bool bCreate)
{
    const CString strPath = CString("Software\\") + lpszRegistryKey + "\\" +
                            (lpszProfile != nullptr ? lpszProfile : "") + "\\" + lpszSection;
    HKEY hKey = nullptr;
    // RegCreateKeyEx also creates missing parent keys, so a first write needs no setup. The plain
    // open asks for write access too, because WriteProfileString deletes values through it. The
    // caller closes the returned key.
    const LONG lResult = bCreate ? RegCreateKeyExA(HKEY_CURRENT_USER, strPath, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                                   KEY_READ | KEY_WRITE, nullptr, &hKey, nullptr)
                                 : RegOpenKeyExA(HKEY_CURRENT_USER, strPath, 0, KEY_READ | KEY_WRITE, &hKey);
    return lResult == ERROR_SUCCESS ? hKey : nullptr;
}

} // namespace

// Returns the default for a null name, a missing section or entry, or a registry value that is not
// a REG_DWORD. A negative number comes back as its unsigned pattern, so -1 reads as 0xFFFFFFFF
// until the caller converts it to int.
UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault)
{
    if (lpszSection == nullptr || lpszEntry == nullptr)
        return static_cast<UINT>(nDefault);
    if (m_pszRegistryKey == nullptr)
        return GetPrivateProfileIntA(lpszSection, lpszEntry, nDefault, m_pszProfileName);
    HKEY hKey = OpenSectionKey(m_pszRegistryKey, m_pszProfileName, lpszSection, false);
    if (hKey == nullptr)
        return static_cast<UINT>(nDefault);
    DWORD dwValue = 0;
    DWORD dwType = 0;
    DWORD cbValue = sizeof(dwValue);
    const LONG lResult =
        RegQueryValueExA(hKey, lpszEntry, nullptr, &dwType, reinterpret_cast<BYTE*>(&dwValue), &cbValue);
    RegCloseKey(hKey);
    return lResult == ERROR_SUCCESS && dwType == REG_DWORD ? dwValue : static_cast<UINT>(nDefault);
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    if (lpszSection == nullptr || lpszEntry == nullptr)
        return FALSE;
    if (m_pszRegistryKey == nullptr)
    {
        // The ini file holds text, so the number is written in decimal, which GetPrivateProfileInt
        // parses back.
        CString strValue;
        strValue.Format("%d", nValue);
        return WritePrivateProfileStringA(lpszSection, lpszEntry, strValue, m_pszProfileName);
    }
    HKEY hKey = OpenSectionKey(m_pszRegistryKey, m_pszProfileName, lpszSection, true);
    if (hKey == nullptr)
        return FALSE;
    const DWORD dwValue = static_cast<DWORD>(nValue);
    const LONG lResult =
        RegSetValueExA(hKey, lpszEntry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dwValue), sizeof(dwValue));
    RegCloseKey(hKey);
    return lResult == ERROR_SUCCESS;
}

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault)
{
    const CString strDefault(lpszDefault);
    if (lpszSection == nullptr || lpszEntry == nullptr)
        return strDefault;
    if (m_pszRegistryKey == nullptr)
    {
        char buffer[kMaxProfileStringChars] = "";
        GetPrivateProfileStringA(lpszSection, lpszEntry, strDefault, buffer, kMaxProfileStringChars, m_pszProfileName);
        return CString(buffer);
    }
    HKEY hKey = OpenSectionKey(m_pszRegistryKey, m_pszProfileName, lpszSection, false);
    if (hKey == nullptr)
        return strDefault;
    char buffer[kMaxProfileStringChars] = "";
    DWORD dwType = 0;
    // One byte is held back for the terminator added below, since registry strings need not be
    // stored with one. A value over 4095 bytes fails with ERROR_MORE_DATA and yields the default.
    DWORD cbValue = sizeof(buffer) - 1;
    const LONG lResult = RegQueryValueExA(hKey, lpszEntry, nullptr, &dwType, reinterpret_cast<BYTE*>(buffer), &cbValue);
    RegCloseKey(hKey);
    if (lResult != ERROR_SUCCESS || dwType != REG_SZ)
        return strDefault;
    // cbValue is the number of bytes read: "abc" stored with its terminator gives 4, and the extra
    // zero lands at index 4.
    buffer[cbValue < sizeof(buffer) ? cbValue : sizeof(buffer) - 1] = '\0';
    return CString(buffer);
}

// A null value deletes the entry, in the ini file as in the registry.
BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    if (lpszSection == nullptr || lpszEntry == nullptr)
        return FALSE;
    if (m_pszRegistryKey == nullptr)
        return WritePrivateProfileStringA(lpszSection, lpszEntry, lpszValue, m_pszProfileName);
    // Deleting opens the key without creating it, so removing an entry from an absent section
    // leaves no empty key behind.
    HKEY hKey = OpenSectionKey(m_pszRegistryKey, m_pszProfileName, lpszSection, lpszValue != nullptr);
    if (hKey == nullptr)
        return lpszValue == nullptr; // nothing to delete
    LONG lResult = ERROR_SUCCESS;
    if (lpszValue == nullptr)
    {
        lResult = RegDeleteValueA(hKey, lpszEntry);
        // An entry that is already absent counts as deleted.
        if (lResult == ERROR_FILE_NOT_FOUND)
            lResult = ERROR_SUCCESS;
    }
    else
        lResult = RegSetValueExA(hKey, lpszEntry, 0, REG_SZ, reinterpret_cast<const BYTE*>(lpszValue),
                                 static_cast<DWORD>(std::strlen(lpszValue) + 1));
    RegCloseKey(hKey);
    return lResult == ERROR_SUCCESS;
}

// Builds the recent list afresh and discards the previous one unsaved. With nMaxMRU 0 there is no
// list, and AddToRecentFileList and ExitInstance then skip it.
void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    delete m_pRecentFileList;
    m_pRecentFileList = nullptr;
    if (nMaxMRU != 0)
    {
        m_pRecentFileList = new CRecentFileList(ID_FILE_MRU_FILE1, kRecentFileSection, kRecentFileEntryFormat,
                                                static_cast<int>(nMaxMRU));
        m_pRecentFileList->ReadList();
    }
    m_nNumPreviewPages = GetProfileInt(kSettingsSection, kPreviewPagesEntry, 0);
}

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName)
{
    if (m_pRecentFileList != nullptr)
        m_pRecentFileList->Add(lpszPathName);
}

// Takes ownership of the template. Order matters: the first one added serves OpenDocumentFile and
// OnFileNew.
void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    if (pTemplate == nullptr)
        return;
    pTemplate->LoadTemplate();
    m_templateList.push_back(pTemplate);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const
{
    return m_templateList.empty() ? nullptr : IndexToPosition(0);
}

// Returns the template at the position and moves the position on. With two templates the positions
// run 1, 2, null. Positions are indexes, so appending a template during the walk does not
// invalidate them.
CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& rPosition) const
{
    const size_t nIndex = PositionToIndex(rPosition);
    if (rPosition == nullptr || nIndex >= m_templateList.size())
    {
        rPosition = nullptr;
        return nullptr;
    }
    rPosition = nIndex + 1 < m_templateList.size() ? IndexToPosition(nIndex + 1) : nullptr;
    return m_templateList[nIndex];
}

// A null name is refused here; OnFileNew passes null straight to the template to get a new
// document.
CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    // NOTE: with several templates MFC picks the one whose filter matches; here the first one serves.
    if (m_templateList.empty() || lpszFileName == nullptr)
        return nullptr;
    return m_templateList.front()->OpenDocumentFile(lpszFileName);
}

void CWinApp::CloseAllDocuments(BOOL bEndSession)
{
    for (CDocTemplate* pTemplate : m_templateList)
        pTemplate->CloseAllDocuments(bEndSession);
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    // Index 0 is the program itself. With no arguments ParseParam is not called and the command
    // stays FileNew.
    for (int i = 1; i < __argc; ++i)
    {
        LPCTSTR pszParam = __argv[i];
        const BOOL bFlag = pszParam[0] == '-' || pszParam[0] == '/';
        rCmdInfo.ParseParam(bFlag ? pszParam + 1 : pszParam, bFlag, i == __argc - 1);
    }
}

// FALSE tells the caller not to go on running, either because the command failed or because, as
// with printing, its work is done.
BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    switch (rCmdInfo.m_nShellCommand)
    {
    case CCommandLineInfo::FileNew:
        // The application's own map decides what File New does; without an entry the standard command runs.
        if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr))
            OnFileNew();
        // Success is judged by whether a main window exists, since the command handler reports no
        // result.
        return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
        return OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
        // NOTE: the printer named by /pt is not selected; the default printer prints. The application ends after.
        m_nCmdShow = SW_HIDE;
        // SendMessage returns only after the command was handled, so printing is over before FALSE
        // ends the program. CView::OnFilePrint reads the ID from the current message and skips the
        // print dialog for this one.
        if (OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr && m_pMainWnd != nullptr)
            m_pMainWnd->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
        return FALSE;
    case CCommandLineInfo::FileNothing:
        return TRUE;
    case CCommandLineInfo::FileDDE:
    case CCommandLineInfo::AppUnregister:
        return FALSE; // NOTE: neither DDE nor registration is supported
    }
    return FALSE;
}

// Fetches the default printer unless one is already selected; bForceDefaults replaces the
// selection regardless.
void CWinApp::UpdatePrinterSelection(BOOL bForceDefaults)
{
    if (m_hDevNames != nullptr && !bForceDefaults)
        return;
    PRINTDLGA pd = {};
    pd.lStructSize = sizeof(pd);
    // PD_RETURNDEFAULT fills the handles without showing a dialog and requires both to be null on
    // entry, which the zeroed structure ensures.
    pd.Flags = PD_RETURNDEFAULT;
    if (!PrintDlgA(&pd))
        return; // no printer: the selection stays as it was
    // The old handles are freed only after the query succeeded. The new ones belong to the
    // application from here on.
    FreeGlobal(m_hDevMode);
    FreeGlobal(m_hDevNames);
    m_hDevMode = pd.hDevMode;
    m_hDevNames = pd.hDevNames;
}

// Lends the selected printer's handles to the caller; the application keeps the same handles and
// frees them later. No device context is made, so CView::DoPreparePrinting creates one afterwards.
BOOL CWinApp::GetPrinterDeviceDefaults(PRINTDLG* pPrintDlg)
{
    if (pPrintDlg == nullptr)
        return FALSE;
    UpdatePrinterSelection(m_hDevNames == nullptr);
    if (m_hDevNames == nullptr)
        return FALSE;
    pPrintDlg->hDevMode = m_hDevMode;
    pPrintDlg->hDevNames = m_hDevNames;
    return TRUE;
}

// Shows the dialog with the application's current selection and takes the handles back whatever
// button closed it, so the next print starts from the last choice.
int CWinApp::DoPrintDialog(CPrintDialog* pPD)
{
    if (pPD == nullptr)
        return IDCANCEL;
    UpdatePrinterSelection(FALSE);
    if (m_hDevNames == nullptr)
        return IDCANCEL; // no printer: nothing to choose from, and no dialog to say so
    pPD->m_pd.hDevMode = m_hDevMode;
    pPD->m_pd.hDevNames = m_hDevNames;
    const INT_PTR nResult = pPD->DoModal();
    // PrintDlg may have replaced the handles.
    m_hDevMode = pPD->m_pd.hDevMode;
    m_hDevNames = pPD->m_pd.hDevNames;
    return static_cast<int>(nResult);
}

void CWinApp::OnFileNew()
{
    // NOTE: with several templates MFC asks which one; here the first one serves.
    if (!m_templateList.empty())
        m_templateList.front()->OpenDocumentFile(nullptr);
}

// Lets the user pick an existing file and opens it. Cancelling does nothing.
void CWinApp::OnFileOpen()
{
    // The filter lists the templates' document types, then every file.
    std::string filter;
    for (CDocTemplate* pTemplate : m_templateList)
    {
        CString strName;
        CString strExt;
        if (pTemplate->GetDocString(strName, CDocTemplate::filterName) &&
            pTemplate->GetDocString(strExt, CDocTemplate::filterExt))
        {
            // The dialog wants pairs of null-terminated strings, which is why std::string, able to
            // hold embedded nulls, builds the list. An extension of .txt becomes the pattern
            // *.txt. Templates lacking either string are left out.
            filter += std::string(strName) + '\0' + "*" + std::string(strExt) + '\0';
        }
    }
    // The second null marks the end of the whole list.
    filter += std::string("All Files (*.*)") + '\0' + "*.*" + '\0' + '\0';

    char szFile[MAX_PATH] = "";
    OPENFILENAMEA ofn = {};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = m_pMainWnd != nullptr ? m_pMainWnd->m_hWnd : nullptr;
    ofn.lpstrFilter = filter.c_str();
    ofn.lpstrFile = szFile;
    ofn.nMaxFile = MAX_PATH;
    ofn.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    if (GetOpenFileNameA(&ofn))
        OpenDocumentFile(szFile);
}

void CWinApp::OnFilePrintSetup()
{
    CPrintDialog dialog(TRUE);
    // The result is not needed, because DoPrintDialog has already stored the selection.
    DoPrintDialog(&dialog);
}

void CWinApp::OnAppExit()
{
    // WM_CLOSE lets the main window handle the exit as it would its own close command. Without a
    // window the loop is ended directly.
    if (m_pMainWnd != nullptr && m_pMainWnd->m_hWnd != nullptr)
        m_pMainWnd->SendMessage(WM_CLOSE);
    else
        PostQuitMessage(0);
}

// ---------------------------------------------------------------------------------------------------------------
// The program

BOOL AfxWinInit(HINSTANCE hInstance, HINSTANCE, LPTSTR lpCmdLine, int nCmdShow)
{
    AFX_MODULE_STATE* pModuleState = AfxGetModuleState();
    pModuleState->m_hCurrentInstanceHandle = hInstance;
    pModuleState->m_hCurrentResourceHandle = hInstance;
    CWinApp* pApp = AfxGetApp();
    if (pApp != nullptr)
    {
        // These fields go in before SetCurrentHandles, which reads m_hInstance to find the
        // executable's path.
        pApp->m_hInstance = hInstance;
        pApp->m_lpCmdLine = lpCmdLine;
        pApp->m_nCmdShow = nCmdShow;
        pApp->SetCurrentHandles();
    }
    return TRUE;
}

// Needs an application object that already exists, normally a global constructed before the entry
// point; without one the result is -1.
int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow)
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr || !AfxWinInit(hInstance, hPrevInstance, lpCmdLine, nCmdShow))
        return -1;
    // Nothing may leave the entry point as an exception: the exit code says the program failed.
    try
    {
        if (!pApp->InitInstance())
            return pApp->ExitInstance();
        return pApp->Run();
    }
    catch (CException* e)
    {
        // MFC exceptions are thrown as pointers, and Delete lets the object decide how it is
        // released.
        e->Delete();
    }
    catch (...)
    {
    }
    return -1;
}
