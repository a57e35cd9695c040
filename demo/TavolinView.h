// CTavolinView: the program's only view, one grid over the document's orders.
#ifndef DEMO_TAVOLINVIEW_H
#define DEMO_TAVOLINVIEW_H

#include "demo/FixedRowsFilter.h"
#include "demo/OrderCustomDraw.h"

#include "grid/window/Grid.h"
#include "mfc/afxdocvw.h"
#include "mfc/afxgdi.h"

class CTavolinDoc;

// Fills its client area with a grid showing the document's orders and the document itself, and maps the Settings
// commands onto grid operations. Owns the grid window object, the background bitmap, the custom draw and the
// filter (the grid only points to the last two and deletes its header itself). GUI thread only.
class CTavolinView : public CView
{
    DECLARE_DYNCREATE(CTavolinView)

public:
    enum
    {
        kGridId = 1000 // child id of the grid window
    };

    CTavolinView() = default;

    CTavolinDoc* GetDocument() const;
    Quorix::GUI::CGrid& GetGrid() { return m_grid; }
    COrderCustomDraw& GetCustomDraw() { return m_customDraw; }
    CFixedRowsFilter& GetFilter() { return m_filter; }

    void OnDraw(CDC* pDC) override; // draws nothing: the grid covers the view
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnExpand();
    afx_msg void OnCollapse();
    afx_msg void OnLines();
    afx_msg void OnUpdateLines(CCmdUI* pCmdUI);
    afx_msg void OnColors();
    afx_msg void OnUpdateColors(CCmdUI* pCmdUI);
    afx_msg void OnIcons();
    afx_msg void OnUpdateIcons(CCmdUI* pCmdUI);
    afx_msg void OnFixedContent();
    afx_msg void OnUpdateFixedContent(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    void AddRows(); // the orders, then the document

    Quorix::GUI::CGrid m_grid;            // its window is the view's child kGridId while the view lives
    CBitmap m_background;                 // the grid's background picture; empty until the view is created
    COrderCustomDraw m_customDraw{false}; // installed in the grid from creation to destruction
    CFixedRowsFilter m_filter{false};     // installed in the grid from creation to destruction
};

#endif
