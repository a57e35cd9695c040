// Dialogs: CDialog, modal (from a resource or an in-memory template) or modeless, and the print dialog over
// PrintDlg.
#ifndef MFC_AFXDLGS_H
#define MFC_AFXDLGS_H

#include "mfc/afxwin.h"

#include <commdlg.h>

// A dialog window. DoModal disables the owner, creates the dialog through the framework's creation path and runs a
// modal loop in which every message goes through the thread's pre-translation walk, so the dialog's
// PreTranslateMessage (IsDialogMessage) sees its keys: Enter clicks the default button, Escape cancels. EndDialog
// ends the loop with its result. GUI thread only.
class CDialog : public CWnd
{
    DECLARE_DYNAMIC(CDialog)

public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    explicit CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);

    // An in-memory template for DoModal (not copied: it must outlive the dialog).
    BOOL InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = nullptr);
    // The dialog's result (EndDialog's argument), or -1 when the template is missing or the dialog could not be
    // created.
    virtual INT_PTR DoModal();
    // Modeless: the window exists when TRUE is answered; DestroyWindow ends it.
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    BOOL CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = nullptr);
    void EndDialog(int nResult);

    virtual BOOL OnInitDialog(); // TRUE: the dialog manager sets the focus
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    virtual void OnOK();                 // EndDialog(IDOK)
    virtual void OnCancel();             // EndDialog(IDCANCEL)
    LPCDLGTEMPLATE FindTemplate() const; // the resource or in-memory template; null when missing

    afx_msg void OnOKCommand();
    afx_msg void OnCancelCommand();

    LPCTSTR m_lpszTemplateName;        // resource name or MAKEINTRESOURCE id; null for in-memory templates
    LPCDLGTEMPLATE m_lpDialogTemplate; // not owned; null for resource templates
    CWnd* m_pParentWnd;                // not owned; null: the main window
    INT_PTR m_nModalResult;            // EndDialog's argument; -1 before it was called
    BOOL m_bInModalLoop;               // DoModal's loop is running

    friend INT_PTR CALLBACK AfxDlgProc(HWND, UINT, WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()
};

// The print and print-setup dialog over PrintDlg. m_pd is handed to PrintDlg as it is; the DEVMODE and DEVNAMES
// handles in it belong to whoever put them there (the application's printer selection), the printer DC to the
// CPrintInfo that holds the dialog.
class CPrintDialog : public CDialog
{
    DECLARE_DYNAMIC(CPrintDialog)

public:
    explicit CPrintDialog(BOOL bPrintSetupOnly,
                          DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE |
                                          PD_NOSELECTION,
                          CWnd* pParentWnd = nullptr);

    INT_PTR DoModal() override; // IDOK or IDCANCEL (also when there is no printer)
    // The default printer's DEVMODE and DEVNAMES into m_pd without any dialog; FALSE when there is no printer.
    BOOL GetDefaults();
    HDC CreatePrinterDC(); // from m_pd's DEVNAMES and DEVMODE into m_pd.hDC; null when they are missing
    HDC GetPrinterDC() const { return m_pd.hDC; }

    PRINTDLG m_pd;
};

#endif // MFC_AFXDLGS_H
