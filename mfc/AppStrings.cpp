// Resource strings: loading with the framework's built-in texts as the fallback, and splitting "\n" strings.
#include "mfc/afxres.h"
#include "mfc/afxwin.h"

namespace
{

// The size includes the terminating null, so LoadStringA delivers at most 1023 characters and cuts
// a longer entry.
const int kMaxResourceStringChars = 1024; // longest string table entry the framework reads

struct BuiltInString
{
    // AfxLoadString scans the table from the top and takes the first match, so an ID should appear
    // once.
    UINT nID;
    const char* pszText;
};

// Texts an application need not define; its own string table takes precedence.
const BuiltInString kBuiltInStrings[] = {
    {AFX_IDS_IDLEMESSAGE, "Ready"},
    {AFX_IDS_UNTITLED, "Untitled"},
    {ID_INDICATOR_EXT, "EXT"},
    {ID_INDICATOR_CAPS, "CAP"},
    {ID_INDICATOR_NUM, "NUM"},
    {ID_INDICATOR_SCRL, "SCRL"},
    {ID_INDICATOR_OVR, "OVR"},
    {ID_INDICATOR_REC, "REC"},
    {ID_VIEW_TOOLBAR, "Shows or hides the toolbar\nToolbar"},
    {ID_VIEW_STATUS_BAR, "Shows or hides the status bar\nStatus Bar"},
    {ID_APP_EXIT, "Closes the application\nExit"},
    {ID_APP_ABOUT, "Shows the program's version\nAbout"},
    {ID_FILE_NEW, "Creates a new document\nNew"},
    {ID_FILE_OPEN, "Opens a document\nOpen"},
    {ID_FILE_PRINT, "Prints the document\nPrint"},
    {ID_FILE_PRINT_SETUP, "Chooses the printer and its options\nPrint Setup"},
};

} // namespace

BOOL AfxLoadString(UINT nID, CString& rString)
{
    char buffer[kMaxResourceStringChars];
    // LoadStringA returns 0 for a missing entry, which sends the search on to the built-in texts.
    const int nLength = ::LoadStringA(AfxGetResourceHandle(), nID, buffer, kMaxResourceStringChars);
    if (nLength > 0)
    {
        rString = CString(buffer, nLength);
        return TRUE;
    }
    for (const BuiltInString& entry : kBuiltInStrings)
    {
        if (entry.nID == nID)
        {
            rString = entry.pszText;
            return TRUE;
        }
    }
    // Clears the target so that a failed load cannot leave the caller's earlier text in place.
    rString.Empty();
    return FALSE;
}

CString AfxExtractSubString(const CString& strFull, int nIndex)
{
    if (nIndex < 0)
        return CString();
    int nStart = 0;
    // Each pass skips one piece. For "Opens a document\nOpen" and index 1, the break is at 16, so
    // nStart becomes 17 and the result is "Open". Index 2 finds no second break and returns an
    // empty string.
    for (int i = 0; i < nIndex; ++i)
    {
        const int nBreak = strFull.Find('\n', nStart);
        if (nBreak < 0)
            return CString();
        nStart = nBreak + 1;
    }
    const int nEnd = strFull.Find('\n', nStart);
    // The last piece has no closing break and runs to the end of the string.
    return nEnd < 0 ? strFull.Mid(nStart) : strFull.Mid(nStart, nEnd - nStart);
}
