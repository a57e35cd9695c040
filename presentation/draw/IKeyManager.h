// Key handling of a grid window.
#ifndef PRESENTATION_DRAW_IKEYMANAGER_H
#define PRESENTATION_DRAW_IKEYMANAGER_H

#include "grid/IAutoDelete.h"

#include <windows.h>

namespace Quorix
{
namespace GUI
{

class CGrid;

// Gets the grid window's own key messages before they are dispatched (CGrid::PreTranslateMessage) and the grid's
// keyboard actions (CGrid::HandleKey); acts only through public grid operations, so it works from any thread.
// shift extends or shrinks the selection, ctrl moves the focus alone.
class IKeyManager : public virtual IAutoDelete
{
public:
    // True when the key was handled: the message is then not processed further.
    virtual bool OnKeyDown(CGrid* grid, UINT key, UINT repeatCount, UINT keyFlags) = 0;
    virtual bool OnKeyUp(CGrid* grid, UINT key, UINT repeatCount, UINT keyFlags) = 0;
    virtual void MoveUp(CGrid* grid, bool shift, bool ctrl) = 0;
    virtual void MoveDown(CGrid* grid, bool shift, bool ctrl) = 0;
    virtual void PageUp(CGrid* grid, bool shift, bool ctrl) = 0;
    virtual void PageDown(CGrid* grid, bool shift, bool ctrl) = 0;
    virtual void MoveHome(CGrid* grid, bool shift, bool ctrl) = 0;
    virtual void MoveEnd(CGrid* grid, bool shift, bool ctrl) = 0;
    virtual void MoveLeft(CGrid* grid, bool shift, bool ctrl) = 0;
    virtual void MoveRight(CGrid* grid, bool shift, bool ctrl) = 0;
};

} // namespace GUI
} // namespace Quorix

#endif
