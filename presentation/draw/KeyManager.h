// The default key manager.
#ifndef PRESENTATION_DRAW_KEYMANAGER_H
#define PRESENTATION_DRAW_KEYMANAGER_H

#include "presentation/draw/IKeyManager.h"

namespace Quorix
{
namespace GUI
{

// Default IKeyManager: arrows, pages, Home and End move the focus row (Shift extends the selection, Ctrl leaves
// it alone), Left and Right walk the tree, Enter toggles expansion, Escape clears, Ctrl+A/C/X/V select all and
// reach the clipboard. Stateless apart from the auto-delete flag.
class CKeyManager : public IKeyManager
{
public:
    explicit CKeyManager(bool autoDelete);
    bool IsAutoDelete() const override;
    bool OnKeyDown(CGrid* grid, UINT key, UINT repeatCount, UINT keyFlags) override;
    bool OnKeyUp(CGrid* grid, UINT key, UINT repeatCount, UINT keyFlags) override;
    void MoveUp(CGrid* grid, bool shift, bool ctrl) override;
    void MoveDown(CGrid* grid, bool shift, bool ctrl) override;
    void PageUp(CGrid* grid, bool shift, bool ctrl) override;
    void PageDown(CGrid* grid, bool shift, bool ctrl) override;
    void MoveHome(CGrid* grid, bool shift, bool ctrl) override;
    void MoveEnd(CGrid* grid, bool shift, bool ctrl) override;
    void MoveLeft(CGrid* grid, bool shift, bool ctrl) override;
    void MoveRight(CGrid* grid, bool shift, bool ctrl) override;
    virtual void ClearSelection(CGrid* grid);
    virtual void ToggleExpand(CGrid* grid);
    virtual void SelectAll(CGrid* grid);
    virtual void Copy(CGrid* grid);
    virtual void Cut(CGrid* grid);
    virtual void Paste(CGrid* grid);

private:
    bool m_autoDelete; // the grid that holds this object deletes it at its end
};

} // namespace GUI
} // namespace Quorix

#endif
