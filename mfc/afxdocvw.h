// Documents and views: CDocument, the document templates that create a document with its frame and view, CView
// with its print loop, and the creation context handed through window creation.
#ifndef MFC_AFXDOCVW_H
#define MFC_AFXDOCVW_H

#include "mfc/afxwin.h"

#include <vector>

class CDocTemplate;
class CDocument;
class CFrameWnd;
class CPrintInfo;
class CView;

// An opaque iteration position (GetFirstViewPosition/GetNextView); null ends the iteration.
struct AFX_POSITION_TAG;
typedef AFX_POSITION_TAG* POSITION;

// What a frame and its view need while they are created for a document: passed as CreateEx's lpCreateParams, so
// the view's OnCreate finds its document in CREATESTRUCT::lpCreateParams. Nothing in it is owned.
struct CCreateContext
{
    CRuntimeClass* m_pNewViewClass = nullptr; // the view the frame creates in OnCreateClient; null: none
    CDocument* m_pCurrentDoc = nullptr;       // the document the new view is added to; may be null
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CView* m_pLastView = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};

// A document: its title and path, its views (not owned), the template that made it (not owned). It routes
// commands to its own map and then to its template. Deletes itself when its last view goes (m_bAutoDelete).
// GUI thread only.
class CDocument : public CCmdTarget
{
    DECLARE_DYNAMIC(CDocument)

public:
    CDocument();
    ~CDocument() override; // leaves its template; its views must be gone

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCTSTR lpszTitle); // also updates the titles of the frames that show it
    const CString& GetPathName() const { return m_strPathName; }
    virtual void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE);
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    void AddView(CView* pView);    // the view's m_pDocument is set; a view already in the list is not added again
    void RemoveView(CView* pView); // may delete the document (OnChangedViewList)
    POSITION GetFirstViewPosition() const;
    CView* GetNextView(POSITION& rPosition) const; // the view at rPosition, which moves on (null at the end)
    // Calls OnUpdate of every view but pSender.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);

    virtual BOOL OnNewDocument(); // empties the document; TRUE
    // Loads the file through Serialize; FALSE (document emptied) when the file cannot be opened or read.
    virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
    // Destroys the frames that show the document, then deletes it when m_bAutoDelete.
    virtual void OnCloseDocument();
    virtual void DeleteContents();
    // NOTE: documents are never saved by the framework: a modified document may be closed without asking.
    virtual BOOL SaveModified() { return TRUE; }
    virtual void OnChangedViewList(); // the last view gone and m_bAutoDelete: OnCloseDocument
    virtual void UpdateFrameCounts(); // the frame titles follow the document's title

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    BOOL m_bAutoDelete; // TRUE: deleted when its last view goes; cleared while a template builds its frame

protected:
    CString m_strTitle;
    CString m_strPathName;          // empty for a new document
    CDocTemplate* m_pDocTemplate;   // not owned; null when no template holds the document
    std::vector<CView*> m_viewList; // not owned, in the order added
    BOOL m_bModified;

    friend class CDocTemplate;
};

// Ties a document class to its frame and view classes and to the resource id that names the frame's menu, icon,
// accelerators and the document strings. Owned by the application (AddDocTemplate). GUI thread only.
class CDocTemplate : public CCmdTarget
{
    DECLARE_DYNAMIC(CDocTemplate)

public:
    enum DocStringIndex
    {
        windowTitle, // the frame's title
        docName,     // the base of new documents' titles; empty: "Untitled"
        fileNewName,
        filterName, // open-file dialog filter text
        filterExt,  // its extension, e.g. ".qxd"
        regFileTypeId,
        regFileTypeName,
    };

    ~CDocTemplate() override;

    // nIndex's part of the template string; FALSE (rString empty) when the part is empty or missing.
    virtual BOOL GetDocString(CString& rString, enum DocStringIndex nIndex) const;
    virtual void LoadTemplate(); // reads the template string (resource nIDResource) once

    virtual void AddDocument(CDocument* pDoc);
    virtual void RemoveDocument(CDocument* pDoc);
    virtual POSITION GetFirstDocPosition() const = 0;
    virtual CDocument* GetNextDoc(POSITION& rPos) const = 0;

    // A new document of the template's class, added to the template; null when it cannot be created.
    virtual CDocument* CreateNewDocument();
    // A new frame (with its view) for pDoc, created from the template's resource; null when creation failed (the
    // frame is then gone).
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);
    virtual void SetDefaultTitle(CDocument* pDocument) = 0;
    // Null path: a new document. Null result when the document, its frame or its reading failed.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) = 0;
    virtual void CloseAllDocuments(BOOL bEndSession);

    UINT GetResourceId() const { return m_nIDResource; }

protected:
    CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass, CRuntimeClass* pViewClass);

    UINT m_nIDResource;           // menu, icon, accelerators and template string of the frame
    CRuntimeClass* m_pDocClass;   // a CDocument class with dynamic creation
    CRuntimeClass* m_pFrameClass; // a CFrameWnd class with dynamic creation
    CRuntimeClass* m_pViewClass;  // a CView class with dynamic creation
    CString m_strDocStrings;      // the template string, "\n"-separated
    BOOL m_bStringsLoaded;
};

// The template of a single-document application: one document at a time, reused by File New in the main frame.
class CSingleDocTemplate : public CDocTemplate
{
    DECLARE_DYNAMIC(CSingleDocTemplate)

public:
    CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                       CRuntimeClass* pViewClass);
    ~CSingleDocTemplate() override;

    void AddDocument(CDocument* pDoc) override; // only while it holds no document
    void RemoveDocument(CDocument* pDoc) override;
    POSITION GetFirstDocPosition() const override;
    CDocument* GetNextDoc(POSITION& rPos) const override;
    void SetDefaultTitle(CDocument* pDocument) override;
    CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) override;

protected:
    CDocument* m_pOnlyDoc; // not owned (the document deletes itself); null while there is none
};

// A child window that shows a document. Added to its document from the creation context before the derived
// OnCreate runs, removed in its destructor; a view is a heap object that deletes itself after WM_NCDESTROY.
// Routes commands to its own map, then to its document. GUI thread only.
class CView : public CWnd
{
    DECLARE_DYNAMIC(CView)

public:
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    CFrameWnd* GetParentFrame() const; // null when the view is not inside a frame

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    virtual void OnDraw(CDC* pDC) = 0;
    virtual void OnInitialUpdate();                                      // OnUpdate(null, 0, null)
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint); // invalidates the view
    // pInfo null: painting. When printing without a page count, only the first page prints.
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);

    // Printing: OnFilePrint -> OnPreparePrinting -> OnBeginPrinting -> per page OnPrepareDC, OnPrint -> OnEndPrinting.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo); // DoPreparePrinting
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo); // OnDraw
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    // Gets the printer: the default one for a direct job, else through the print dialog. FALSE without a printer
    // or when the user cancels; no message is shown.
    BOOL DoPreparePrinting(CPrintInfo* pInfo);

    afx_msg void OnFilePrint();
    // NOTE: the framework has no print preview of its own (the grid brings its own); this does nothing.
    afx_msg void OnFilePrintPreview();

protected:
    CView();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg LRESULT OnInitialUpdateMessage(WPARAM, LPARAM);
    void PostNcDestroy() override; // deletes the view

    CDocument* m_pDocument; // not owned; null while the view belongs to no document

    friend class CDocument;
    DECLARE_MESSAGE_MAP()
};

#endif // MFC_AFXDOCVW_H
