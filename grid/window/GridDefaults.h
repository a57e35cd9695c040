// The process-wide defaults that stand in for objects a grid was not given.
#ifndef GRID_WINDOW_GRIDDEFAULTS_H
#define GRID_WINDOW_GRIDDEFAULTS_H

class CFont;

namespace Quorix
{
namespace GUI
{

class CCopyPaste;
class CCustomDraw;
class CDragDrop;
class CEditInPlace;
class CGridAppearance;
class ICellPaintFormat;
class IColumnPaintFormat;
class IHeaderPaintFormat;
class ILinePaintFormat;
class CKeyManager;
class ITooltipCtrl;

// One instance, built on the first call of Instance (the first grid) and destroyed at exit in reverse order of
// construction. The default objects have auto-delete off: no grid deletes them. Used on the GUI thread.
class CGridDefaults
{
public:
    static CGridDefaults& Instance();

    CFont* GetFont() const; // from DEFAULT_GUI_FONT; null when its LOGFONT cannot be read
    CGridAppearance* GetAppearance() const;
    CCustomDraw* GetCustomDraw() const;
    CDragDrop* GetDragDrop() const;
    CCopyPaste* GetCopyPaste() const;
    CEditInPlace* GetEditInPlace() const;
    CKeyManager* GetKeyManager() const;
    ICellPaintFormat* GetCellPaintFormat() const;
    ILinePaintFormat* GetLinePaintFormat() const;
    IColumnPaintFormat* GetColumnPaintFormat() const;
    IHeaderPaintFormat* GetHeaderPaintFormat() const;

    // Not a stored default: a new in-place tooltip control with auto-delete on; null when allocation fails.
    static ITooltipCtrl* CreateInPlaceTooltip();

    CGridDefaults(const CGridDefaults&) = delete;
    CGridDefaults& operator=(const CGridDefaults&) = delete;

private:
    CGridDefaults();
    ~CGridDefaults();

    CFont* m_pFont;                           // owned; null when the stock font could not be read
    CCustomDraw* m_pCustomDraw;               // owned
    CDragDrop* m_pDragDrop;                   // owned; local row format first, then text
    CCopyPaste* m_pCopyPaste;                 // owned; its own local row format first, then text
    CEditInPlace* m_pEditInPlace;             // owned
    CKeyManager* m_pKeyManager;               // owned
    CGridAppearance* m_pAppearance;           // owned
    ICellPaintFormat* m_pCellPaintFormat;     // owned; a CCellPaintFormat
    ILinePaintFormat* m_pLinePaintFormat;     // owned; a CLinePaintFormat
    IColumnPaintFormat* m_pColumnPaintFormat; // owned; a CColumnPaintFormat
    IHeaderPaintFormat* m_pHeaderPaintFormat; // owned; a CHeaderPaintFormat
};

} // namespace GUI
} // namespace Quorix

#endif
