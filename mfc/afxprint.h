// Printing state handed between a view and its printing code: the data members of a print job, without a dialog.
#ifndef MFC_AFXPRINT_H
#define MFC_AFXPRINT_H

#include "mfc/afxwin.h"

class CPrintDialog;

// What one print or preview job knows: its dialog, page range and current page.
// NOTE: it holds MFC's data members with their initial values and nothing more: no member creates a dialog, so
// m_pPD stays null unless the printing code sets it.
class CPrintInfo
{
public:
    CPrintInfo() = default;
    ~CPrintInfo() = default;
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    CPrintDialog* m_pPD = nullptr;   // the print dialog; not owned, null while none is set
    BOOL m_bDirect = FALSE;          // print without showing the dialog
    BOOL m_bPreview = FALSE;         // the job is a print preview
    BOOL m_bContinuePrinting = TRUE; // cleared by the printing code to stop after the current page
    UINT m_nCurPage = 1;             // page being printed, from 1
    UINT m_nNumPreviewPages = 0;     // pages shown side by side in a preview; 0 the default
    LPVOID m_lpUserData = nullptr;   // the printing code's own data, not owned
    CRect m_rectDraw;                // printable area of the current page, logical units
    CString m_strPageDesc;           // page-number format of the preview
};

#endif
