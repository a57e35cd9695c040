// A child control kept inside a grid cell, and its observers.
#ifndef PRESENTATION_EDIT_EMBEDDEDCONTROLADAPTER_H
#define PRESENTATION_EDIT_EMBEDDEDCONTROLADAPTER_H

#include <windows.h>

namespace Quorix
{
namespace GUI
{

// NOTE: only the observer interface exists so far; no control is embedded yet.
class CEmbeddedControlAdapter
{
public:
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
