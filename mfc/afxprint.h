// Printing state handed between a view and its printing code: the print dialog with the printer and the page
// range, the current page and the printable area.
#ifndef MFC_AFXPRINT_H
#define MFC_AFXPRINT_H

#include "mfc/afxdlgs.h"

// What one print or preview job knows. The constructor creates the job's print dialog (owned, with an open page
// range 1..0xFFFF); the destructor deletes it together with the printer DC it holds.
class CPrintInfo
{
public:
    CPrintInfo();
    ~CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    // Page range of the document (min, max) and the range the user chose (from, to); 0xFFFF means open.
    void SetMinPage(UINT nMinPage);
    void SetMaxPage(UINT nMaxPage);
    UINT GetMinPage() const;
    UINT GetMaxPage() const;
    UINT GetFromPage() const; // the chosen first page, or the minimum when all pages were chosen
    UINT GetToPage() const;   // the chosen last page, or the maximum when all pages were chosen

    CPrintDialog* m_pPD;             // owned; never null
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
