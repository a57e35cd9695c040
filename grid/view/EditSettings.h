// The in-place editing settings of a grid.
#ifndef GRID_VIEW_EDITSETTINGS_H
#define GRID_VIEW_EDITSETTINGS_H

#include <windows.h>

class CArchive;

namespace Quorix
{
namespace GUI
{

// A plain value with the defaults every grid starts with. Used on the grid's thread.
class CEditSettings
{
public:
    bool IsEditingEnabled() const { return m_editingEnabled; }
    int GetActivationMode() const { return m_activationMode; }
    bool AsksReflectorAboutClicks() const { return m_askReflectorAboutClicks; }
    COLORREF GetHoverFrameColor() const { return m_hoverFrameColor; }
    bool FramesHoveredCell() const { return m_frameHoveredCell; }
    bool ShowsMarksOnHoveredCell() const { return m_marksOnHoveredCell; }
    bool ShowsMarksOnEveryCell() const { return m_marksOnEveryCell; }
    bool ContinuesAfterNavigation() const { return m_continueAfterNavigation; }

    void EnableEditing(bool enable) { m_editingEnabled = enable; }
    void SetActivationMode(int mode) { m_activationMode = mode; }
    void AskReflectorAboutClicks(bool ask) { m_askReflectorAboutClicks = ask; }
    void SetHoverFrameColor(COLORREF color) { m_hoverFrameColor = color; }
    void FrameHoveredCell(bool frame) { m_frameHoveredCell = frame; }
    void ShowMarksOnHoveredCell(bool show) { m_marksOnHoveredCell = show; }
    void ShowMarksOnEveryCell(bool show) { m_marksOnEveryCell = show; }
    void ContinueAfterNavigation(bool next) { m_continueAfterNavigation = next; }

    bool operator==(const CEditSettings& other) const;
    bool operator!=(const CEditSettings& other) const { return !(*this == other); }

    // Version 1: BYTE enabled, int activation mode, BYTE ask, DWORD hover colour, BYTEs frame, marks on hover,
    // marks everywhere, continue. The version rule of CHighlightSettings applies.
    void Serialize(CArchive& ar);

private:
    bool m_editingEnabled = true;                    // cells may be edited in place
    int m_activationMode = 1;                        // 0 press, 1 double click, 2 or more every trigger starts
    bool m_askReflectorAboutClicks = true;           // mode 1: a single press may start when the reflector agrees
    COLORREF m_hoverFrameColor = RGB(128, 128, 128); // frame of the editable cell under the mouse
    bool m_frameHoveredCell = true;                  // draw that frame
    bool m_marksOnHoveredCell = true;                // editor marks on the editable cell under the mouse
    bool m_marksOnEveryCell = false;                 // editor marks on every editable cell
    bool m_continueAfterNavigation = true;           // a navigation key moves the edit to the next cell
};

} // namespace GUI
} // namespace Quorix

#endif
