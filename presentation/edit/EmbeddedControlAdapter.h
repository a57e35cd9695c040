// A child control kept inside a grid cell, and its observers.
#ifndef PRESENTATION_EDIT_EMBEDDEDCONTROLADAPTER_H
#define PRESENTATION_EDIT_EMBEDDEDCONTROLADAPTER_H

#include <windows.h>

class CWnd;

namespace Quorix
{
namespace GUI
{

struct CellDrawContext;
struct GridDrawContext;

// NOTE: only the observer interface and the row's calls exist so far; no control is embedded yet, so showing
// and hiding do nothing and no adapter is deleted by its row.
class CEmbeddedControlAdapter
{
public:
    virtual ~CEmbeddedControlAdapter() {}
    virtual void Hide() {}
    virtual void Show() {}
    virtual CWnd* GetWnd() const { return nullptr; }    // the embedded control; null none
    virtual bool IsAutoDelete() const { return false; } // true: the row holding the adapter deletes it
    virtual void Reposition(const RECT&) {}             // moves the control into the cell (client coordinates)
    virtual void Park() {}                              // moves the control off screen
    // Keeps copies of the cell's drawing state for painting over the control; always true.
    virtual bool SetContext(const CellDrawContext&, const GridDrawContext&, int) { return true; }
    virtual bool RepaintsWithCell() const { return true; } // the control is repainted whenever its cell is

    // Told of every message of the embedded control before the control sees it. The default does nothing.
    class ISink
    {
    public:
        virtual ~ISink() {}
        virtual void OnMessage(CEmbeddedControlAdapter* adapter, UINT message, WPARAM wParam, LPARAM lParam);
    };
};

inline void CEmbeddedControlAdapter::ISink::OnMessage(CEmbeddedControlAdapter*, UINT, WPARAM, LPARAM)
{
}

} // namespace GUI
} // namespace Quorix

#endif
