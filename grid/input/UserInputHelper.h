// Turns window messages into calls of typed input handlers.
#ifndef GRID_INPUT_USERINPUTHELPER_H
#define GRID_INPUT_USERINPUTHELPER_H

#include <windows.h>

namespace Quorix
{
namespace GUI
{

// OnMessage hands a mouse, key, size or scroll message to its handler; every handler answers whether it handled
// the message and may set the result. The defaults handle nothing. Used on the thread of the window it serves.
class CUserInputHelper
{
public:
    virtual ~CUserInputHelper() {}

    // False for messages that have no handler and when the handler answers false.
    virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

    // Mouse handlers: key flags, x and y (client coordinates, signed 16 bits).
    virtual bool OnMouseMove(UINT flags, int x, int y, LRESULT* result);
    virtual bool OnLButtonDown(UINT flags, int x, int y, LRESULT* result);
    virtual bool OnLButtonUp(UINT flags, int x, int y, LRESULT* result);
    virtual bool OnLButtonDblClk(UINT flags, int x, int y, LRESULT* result);
    virtual bool OnRButtonDown(UINT flags, int x, int y, LRESULT* result);
    virtual bool OnRButtonUp(UINT flags, int x, int y, LRESULT* result);
    virtual bool OnRButtonDblClk(UINT flags, int x, int y, LRESULT* result);
    virtual bool OnMButtonDown(UINT flags, int x, int y, LRESULT* result);
    virtual bool OnMButtonUp(UINT flags, int x, int y, LRESULT* result);
    virtual bool OnMButtonDblClk(UINT flags, int x, int y, LRESULT* result);
    virtual bool OnCaptureChanged(HWND capturing, LRESULT* result);
    virtual bool OnSetCursor(HWND under, UINT hitTest, UINT mouseMessage, LRESULT* result);
    virtual bool OnMouseLeave(LRESULT* result);
    virtual bool OnMouseHover(LRESULT* result);

    // Key handlers: wParam, low word of lParam (repeat count), high word (key flags).
    virtual bool OnKeyDown(WPARAM key, UINT repeatCount, UINT keyFlags, LRESULT* result);
    virtual bool OnKeyUp(WPARAM key, UINT repeatCount, UINT keyFlags, LRESULT* result);
    virtual bool OnChar(WPARAM key, UINT repeatCount, UINT keyFlags, LRESULT* result);
    virtual bool OnDeadChar(WPARAM key, UINT repeatCount, UINT keyFlags, LRESULT* result);
    virtual bool OnSysKeyDown(WPARAM key, UINT repeatCount, UINT keyFlags, LRESULT* result);
    virtual bool OnSysKeyUp(WPARAM key, UINT repeatCount, UINT keyFlags, LRESULT* result);
    virtual bool OnSysChar(WPARAM key, UINT repeatCount, UINT keyFlags, LRESULT* result);
    virtual bool OnSysDeadChar(WPARAM key, UINT repeatCount, UINT keyFlags, LRESULT* result);

    virtual bool OnSize(UINT type, int width, int height, LRESULT* result);
    virtual bool OnHScroll(UINT code, UINT position, HWND scrollBar, LRESULT* result);
    virtual bool OnVScroll(UINT code, UINT position, HWND scrollBar, LRESULT* result);
};

} // namespace GUI
} // namespace Quorix

#endif
