// CGrid's public operations: one line each through Call or CallRecord (the marshalling rule in Grid.cpp).
#include "grid/window/Grid.h"

#include "grid/window/GridImpl.h"
#include "grid/window/GridMessages.h"
#include "grid/window/GridRegistry.h"
#include "grid/window/detail/GridCall.h"

namespace Quorix
{
namespace GUI
{

using GridCall::ToArg;

CHeader* CGrid::SetHeader(CHeader* header)
{
    // A single pointer fits into lParam, so no argument record is needed, and the answer comes
    // back as the message result. The type given to Call must match what the operation answers,
    // because the code itself carries no type.
    return Call<CHeader*>(opSetHeader, ToArg(header));
}

CHeader* CGrid::GetHeader() const
{
    return Call<CHeader*>(opGetHeader);
}

IRowFilter* CGrid::SetFilter(IRowFilter* filter)
{
    // The answer travels in the record here, not in the message result. The field previous starts
    // as null, so null is also what the caller gets when the operation never fills it in.
    return CallRecord(opSetFilter, SetFilterArgs{filter}).previous;
}

IRowFilter* CGrid::GetFilter() const
{
    return Call<IRowFilter*>(opGetFilter);
}

ICustomDraw* CGrid::SetCustomDraw(ICustomDraw* customDraw)
{
    // The argument is already an ICustomDraw pointer at this point, so lParam holds the address of
    // that interface and not of the concrete object. The receiving side has to read it back as the
    // same type.
    return Call<ICustomDraw*>(opSetCustomDraw, ToArg(customDraw));
}

ICustomDraw* CGrid::GetCustomDraw() const
{
    return Call<ICustomDraw*>(opGetCustomDraw);
}

ICopyPaste* CGrid::SetCopyPaste(ICopyPaste* copyPaste)
{
    return Call<ICopyPaste*>(opSetCopyPaste, ToArg(copyPaste));
}

ICopyPaste* CGrid::GetCopyPaste() const
{
    return Call<ICopyPaste*>(opGetCopyPaste);
}

IDragDrop* CGrid::SetDragDrop(IDragDrop* dragDrop)
{
    return Call<IDragDrop*>(opSetDragDrop, ToArg(dragDrop));
}

IDragDrop* CGrid::GetDragDrop() const
{
    return Call<IDragDrop*>(opGetDragDrop);
}

IKeyManager* CGrid::SetKeyManager(IKeyManager* keyManager)
{
    return Call<IKeyManager*>(opSetKeyManager, ToArg(keyManager));
}

IKeyManager* CGrid::GetKeyManager() const
{
    return Call<IKeyManager*>(opGetKeyManager);
}

IEditInPlace* CGrid::SetEditInPlace(IEditInPlace* editInPlace)
{
    return Call<IEditInPlace*>(opSetEditInPlace, ToArg(editInPlace));
}

IEditInPlace* CGrid::GetEditInPlace() const
{
    return Call<IEditInPlace*>(opGetEditInPlace);
}

ITooltip* CGrid::SetTooltip(ITooltip* tooltip)
{
    return Call<ITooltip*>(opSetTooltip, ToArg(tooltip));
}

ITooltip* CGrid::GetTooltip() const
{
    return Call<ITooltip*>(opGetTooltip);
}

ITooltipCtrl* CGrid::SetTooltipCtrl(ITooltipCtrl* control)
{
    return Call<ITooltipCtrl*>(opSetTooltipCtrl, ToArg(control));
}

ITooltipCtrl* CGrid::GetTooltipCtrl() const
{
    return Call<ITooltipCtrl*>(opGetTooltipCtrl);
}

ITooltipCtrl* CGrid::SetInPlaceTooltipCtrl(ITooltipCtrl* control)
{
    // Takes the same type as SetTooltipCtrl; only the operation code tells the two controls apart,
    // so a swapped code would still compile.
    return Call<ITooltipCtrl*>(opSetInPlaceTooltipCtrl, ToArg(control));
}

ITooltipCtrl* CGrid::GetInPlaceTooltipCtrl() const
{
    return Call<ITooltipCtrl*>(opGetInPlaceTooltipCtrl);
}

// Hands out a pointer, not a copy: a change made through it does not pass through
// opSetPasteOptions.
CPasteOptions* CGrid::GetPasteOptions() const
{
    return Call<CPasteOptions*>(opGetPasteOptions);
}

void CGrid::SetPasteOptions(const CPasteOptions& options)
{
    // Only the address of the caller's object travels, so it must stay valid until Call returns. A
    // temporary passed as options does, since it lives to the end of the caller's full expression.
    Call<void>(opSetPasteOptions, ToArg(&options));
}

CDragOptions* CGrid::GetDragOptions() const
{
    return Call<CDragOptions*>(opGetDragOptions);
}

void CGrid::SetDragOptions(const CDragOptions& options)
{
    Call<void>(opSetDragOptions, ToArg(&options));
}

CTooltipOptions* CGrid::GetTooltipOptions() const
{
    return Call<CTooltipOptions*>(opGetTooltipOptions);
}

void CGrid::SetTooltipOptions(const CTooltipOptions& options)
{
    Call<void>(opSetTooltipOptions, ToArg(&options));
}

CTooltipOptions* CGrid::GetInPlaceTooltipOptions() const
{
    return Call<CTooltipOptions*>(opGetInPlaceTooltipOptions);
}

void CGrid::SetInPlaceTooltipOptions(const CTooltipOptions& options)
{
    Call<void>(opSetInPlaceTooltipOptions, ToArg(&options));
}

CGridAppearance* CGrid::GetAppearance() const
{
    return Call<CGridAppearance*>(opGetAppearance);
}

CEditSettings* CGrid::GetEditSettings() const
{
    return Call<CEditSettings*>(opGetEditSettings);
}

CHighlightSettings* CGrid::GetHighlightSettings() const
{
    return Call<CHighlightSettings*>(opGetHighlightSettings);
}

void CGrid::SetHighlightSettings(const CHighlightSettings& settings)
{
    Call<void>(opSetHighlightSettings, ToArg(&settings));
}

void CGrid::SetPaintFlags(int flags)
{
    Call<void>(opSetPaintFlags, ToArg(flags));
}

int CGrid::GetPaintFlags() const
{
    return Call<int>(opGetPaintFlags);
}

bool CGrid::IsDoubleBuffering() const
{
    return Call<bool>(opIsDoubleBuffering);
}

CImageList* CGrid::SetImageList(CImageList* imageList, bool stretch)
{
    // Two inputs do not fit into one lParam, so they go in a record on this stack frame. The
    // record has no out field; the answer is the message result, hence Call and not CallRecord.
    SetImageListArgs args{imageList, stretch};
    return Call<CImageList*>(opSetImageList, ToArg(&args));
}

CImageList* CGrid::GetImageList() const
{
    return Call<CImageList*>(opGetImageList);
}

void CGrid::SetStretchImages(bool stretch)
{
    Call<void>(opSetStretchImages, ToArg(stretch));
}

bool CGrid::GetStretchImages() const
{
    return Call<bool>(opGetStretchImages);
}

void CGrid::SetSpareOption(bool on)
{
    Call<void>(opSetSpareOption, ToArg(on));
}

bool CGrid::GetSpareOption() const
{
    return Call<bool>(opGetSpareOption);
}

void CGrid::EnableSelection(bool enable)
{
    Call<void>(opEnableSelection, ToArg(enable));
}

bool CGrid::IsSelectionEnabled() const
{
    return Call<bool>(opIsSelectionEnabled);
}

void CGrid::EnableMultiSelection(bool enable)
{
    Call<void>(opEnableMultiSelection, ToArg(enable));
}

bool CGrid::IsMultiSelectionEnabled() const
{
    return Call<bool>(opIsMultiSelectionEnabled);
}

// Takes a mask that can name several lists at once, while IsSelectableList asks about a single
// list kind. The two numberings must not be mixed; the navigable lists follow the same split.
void CGrid::SetSelectableLists(int listMask)
{
    Call<void>(opSetSelectableLists, ToArg(listMask));
}

bool CGrid::IsSelectableList(int listKind) const
{
    return Call<bool>(opIsSelectableList, ToArg(listKind));
}

bool CGrid::IsFocusableList(int listKind) const
{
    return Call<bool>(opIsFocusableList, ToArg(listKind));
}

void CGrid::SetNavigableLists(int listMask)
{
    Call<void>(opSetNavigableLists, ToArg(listMask));
}

bool CGrid::IsNavigableList(int listKind) const
{
    return Call<bool>(opIsNavigableList, ToArg(listKind));
}

void CGrid::EnableHighlighting(bool enable)
{
    Call<void>(opEnableHighlighting, ToArg(enable));
}

bool CGrid::IsHighlightingEnabled() const
{
    return Call<bool>(opIsHighlightingEnabled);
}

void CGrid::ShowSeparator(bool show)
{
    Call<void>(opShowSeparator, ToArg(show));
}

bool CGrid::IsSeparatorVisible() const
{
    return Call<bool>(opIsSeparatorVisible);
}

void CGrid::SetSeparatorHeight(int heightPx)
{
    Call<void>(opSetSeparatorHeight, ToArg(heightPx));
}

int CGrid::GetSeparatorHeight() const
{
    return Call<int>(opGetSeparatorHeight);
}

void CGrid::EnablePaste(bool enable)
{
    Call<void>(opEnablePaste, ToArg(enable));
}

bool CGrid::IsPasteEnabled() const
{
    return Call<bool>(opIsPasteEnabled);
}

void CGrid::EnableDragDrop(bool enable)
{
    Call<void>(opEnableDragDrop, ToArg(enable));
}

bool CGrid::IsDragDropEnabled() const
{
    return Call<bool>(opIsDragDropEnabled);
}

void CGrid::EnableNotifications(bool enable)
{
    Call<void>(opEnableNotifications, ToArg(enable));
}

bool CGrid::AreNotificationsEnabled() const
{
    return Call<bool>(opAreNotificationsEnabled);
}

bool CGrid::IsTreeButtonAlwaysShown() const
{
    // This flag has no operation code, so it is read straight from the implementation on the
    // calling thread. Without Call there is no check that the grid is still live: the caller must
    // make sure that it is.
    return m_pImpl->m_view.treeButtonAlways;
}

void CGrid::EnableSort(bool enable)
{
    Call<void>(opEnableSort, ToArg(enable));
}

bool CGrid::IsSortEnabled() const
{
    return Call<bool>(opIsSortEnabled);
}

void CGrid::EnableMultiSort(bool enable)
{
    Call<void>(opEnableMultiSort, ToArg(enable));
}

bool CGrid::IsMultiSortEnabled() const
{
    return Call<bool>(opIsMultiSortEnabled);
}

int CGrid::GetTopRow() const
{
    return Call<int>(opGetTopRow);
}

int CGrid::GetFocusRow() const
{
    // A display index counts within one list, so this number identifies a row only together with
    // GetFocusList. The two are separate calls, and the focus may move between them when another
    // thread asks.
    return Call<int>(opGetFocusRow);
}

int CGrid::GetFocusList() const
{
    return Call<int>(opGetFocusList);
}

void CGrid::HandleKey(int kind, bool shift, bool control, char character)
{
    // The cast keeps character codes above 127 positive: where char is signed, a byte of 228
    // arrives as -28 and is stored as 228 again. Without it the braces would reject the narrowing
    // conversion. The bools become 0 or 1.
    CallRecord(opHandleKey, HandleKeyArgs{kind, shift, control, static_cast<unsigned char>(character)});
}

// The result has two meanings. Synchronously it is the operation's own answer; with async it only
// says that the request was queued, not that the edit has ended. The reason travels by value in
// lParam, so the posted form leaves no record behind that would have to outlive this call.
bool CGrid::EndEdit(int reason, bool async)
{
    if (!async)
        return Call<bool>(opEndEdit, ToArg(reason));
    // Posting to a window that does not exist (yet) would land in the thread's queue and never run.
    HWND hWnd = nullptr;
    {
        bool counted = false;
        CGridRegistry& registry = CGridRegistry::Instance();
        // Enter keeps the implementation from being unregistered by another thread while its
        // window handle is read. For a grid that is closing or unknown it returns null, hWnd stays
        // null and the method answers false.
        CGridImpl* impl = registry.Enter(this, &counted);
        if (impl != nullptr)
            hWnd = impl->m_marshal.window.load();
        // A counted call that never left would keep Unregister waiting forever. After this point
        // only the copied handle is used, not impl.
        if (counted)
            registry.Leave(this);
    }
    // The tests run left to right: no handle or a destroyed window gives false without posting.
    // PostMessageA can still fail, for example on a full queue, and that gives false too.
    return hWnd != nullptr && ::IsWindow(hWnd) &&
           ::PostMessageA(hWnd, g_gridSyncMessage, opEndEdit, ToArg(reason)) != FALSE;
}

} // namespace GUI
} // namespace Quorix
