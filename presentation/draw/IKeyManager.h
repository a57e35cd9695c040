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

// Gets the grid window's own key messages before they are dispatched (CGrid::PreTranslateMessage); acts only
// through public grid operations. Called on the grid's thread.
class IKeyManager : public virtual IAutoDelete
{
public:
    // True when the key was handled: the message is then not processed further.
    virtual bool OnKeyDown(CGrid* grid, UINT key, UINT repeatCount, UINT keyFlags) = 0;
    virtual bool OnKeyUp(CGrid* grid, UINT key, UINT repeatCount, UINT keyFlags) = 0;
};

} // namespace GUI
} // namespace Quorix

#endif
