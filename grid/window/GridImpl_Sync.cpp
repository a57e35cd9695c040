// CGrid::CGridImpl: the table of synchronous-message codes and the operations the grid carries out itself.
//   OnSyncMessage(code, argument) -> the table row of the code -> its handler (none: 0)
// The table is the only place that knows codes: a new operation is one more handler in its row.
#include "grid/window/GridImpl.h"

#include "grid/rows/IRowFilter.h"
#include "presentation/draw/ITooltipCtrl.h"

#include <memory>
#include <type_traits>

namespace Quorix
{
namespace GUI
{

namespace
{

using Impl = CGrid::CGridImpl;
using SyncHandler = LRESULT (*)(Impl& grid, LPARAM argument);

// One row of kSyncOps. GetSyncOpInfo hands out the description and OnSyncMessage runs the handler,
// so both views of a code come from the same row and cannot drift apart.
struct SyncOpEntry
{
    SyncOpInfo info;     // what the protocol knows of the code
    SyncHandler handler; // carries the operation out on the grid's thread; null: the code answers 0
};

// Builds a row at compile time, which lets the order check below run in a static_assert. The last
// field of the description is derived from the handler, so a code cannot be described as handled
// while its handler is null.
constexpr SyncOpEntry Op(int code, const char* name, SyncOpKind kind, SyncArg arg, SyncDelivery delivery,
                         SyncEmpty empty, SyncHandler handler)
{
    return SyncOpEntry{{code, name, kind, arg, delivery, empty, handler != nullptr}, handler};
}

// Pointers match this template exactly, so they are not converted to bool by the overload below. A
// null pointer becomes 0.
template<class T> LRESULT Result(T* pointer)
{
    return reinterpret_cast<LRESULT>(pointer);
}

// An int passed to Result would land here too and shrink to 0 or 1, which is why handlers with a
// numeric answer return the number directly.
LRESULT Result(bool value)
{
    return value ? 1 : 0;
}

// A plain cast with no null check. Handlers that dereference the result at once need a real record
// from the sender; those that store it accept null as "nothing installed".
template<class T> T* Pointer(LPARAM argument)
{
    return reinterpret_cast<T*>(argument);
}

// True as soon as one bit is shared, so asking about a combination such as 3 against a mask of 1
// answers yes. A list of 0 is in no mask.
bool IsInMask(int mask, LPARAM list)
{
    return (static_cast<int>(list) & mask) != 0;
}

// Stores a setting and repaints only when it changed (codes 86, 101, 103).
template<class T> void StoreChanged(Impl& grid, T& setting, T value, bool onlyWhenLive)
{
    // Both T parameters must deduce to the same type, so callers turn the LPARAM into a bool or an
    // int before they pass it.
    if (setting == value)
        return;
    setting = value;
    // The value is stored even when the window is not live; with onlyWhenLive set, just the
    // repaint is skipped.
    if (!onlyWhenLive || grid.IsWindowLive())
        grid.InvalidateAll();
}

// Installs an object and answers the previous one (not deleted).
template<class T> LRESULT Install(T*& slot, LPARAM argument)
{
    // The old pointer is read before the slot is overwritten, as it is the answer. Neither object
    // is deleted here, so the caller has to deal with the one it gets back. A null argument
    // empties the slot.
    T* previous = slot;
    slot = Pointer<T>(argument);
    return Result(previous);
}

// Internal requests.

LRESULT RunInitialize(Impl& grid, LPARAM)
{
    grid.Initialize();
    return 0;
}

LRESULT RunDeferredLayout(Impl& grid, LPARAM)
{
    grid.OnDeferredLayout();
    return 0;
}

// TakeHeapRequest passes ownership of the record to this handler, so each event has to go through
// it even though the event has no further effect; deleting a null result does nothing.
LRESULT RunEditEvent(Impl& grid, LPARAM argument)
{
    // NOTE: no edit runs yet, so an editor event ends nothing; the record is freed in any case.
    delete grid.TakeHeapRequest(argument);
    return 0;
}

// Layout, focus and lists.

LRESULT GetTopRow(Impl& grid, LPARAM)
{
    // Returned without Result, which would turn row 7 into 1. A negative value keeps its sign when
    // it widens to LRESULT.
    return grid.m_layout.topRow;
}

LRESULT GetFocusRow(Impl& grid, LPARAM)
{
    return grid.m_focus.focusRow;
}

LRESULT GetFocusList(Impl& grid, LPARAM)
{
    return grid.m_focus.focusList;
}

LRESULT IsFocusableList(Impl& grid, LPARAM list)
{
    return Result(IsInMask(grid.m_focus.focusableLists, list));
}

LRESULT EnableSelection(Impl& grid, LPARAM enable)
{
    grid.m_focus.selectionEnabled = enable != 0;
    // Rows selected so far would otherwise stay selected with no way to add to them.
    // ClearSelection does not look at the flag, so clearing after it has been switched off still
    // works.
    if (enable == 0)
        grid.ClearSelection();
    return 0;
}

LRESULT IsSelectionEnabled(Impl& grid, LPARAM)
{
    return Result(grid.m_focus.selectionEnabled);
}

// Switching to single selection drops the whole selection, even a single row. SelectRowAt refuses
// a row in that mode while another is selected, so after the clearing the next selection can
// succeed.
LRESULT EnableMultiSelection(Impl& grid, LPARAM enable)
{
    grid.m_focus.multiSelection = enable != 0;
    if (enable == 0)
        grid.ClearSelection();
    return 0;
}

LRESULT IsMultiSelectionEnabled(Impl& grid, LPARAM)
{
    return Result(grid.m_focus.multiSelection);
}

LRESULT SetSelectableLists(Impl& grid, LPARAM mask)
{
    // More than a store: lists that leave the mask have their rows deselected, and the grid is
    // then repainted once.
    grid.SetSelectableLists(static_cast<int>(mask));
    return 0;
}

LRESULT IsSelectableList(Impl& grid, LPARAM list)
{
    return Result(IsInMask(grid.m_focus.selectableLists, list));
}

LRESULT SetNavigableLists(Impl& grid, LPARAM mask)
{
    // Just replaces the mask. Unlike the selectable and focusable masks, a change here touches
    // neither selection nor focus.
    grid.m_focus.navigableLists = static_cast<int>(mask);
    return 0;
}

LRESULT IsNavigableList(Impl& grid, LPARAM list)
{
    return Result(IsInMask(grid.m_focus.navigableLists, list));
}

LRESULT SetSpareOption(Impl& grid, LPARAM on)
{
    // Stored for GetSpareOption to read back; setting it triggers no repaint or layout.
    grid.m_focus.spareOption = on != 0;
    return 0;
}

LRESULT GetSpareOption(Impl& grid, LPARAM)
{
    return Result(grid.m_focus.spareOption);
}

// The record is dereferenced at once, so a sender has to supply one. Handlers that go through Run
// or Record accept a null lParam instead.
LRESULT HandleKey(Impl& grid, LPARAM argument)
{
    grid.HandleKey(*Pointer<const HandleKeyArgs>(argument));
    return 0;
}

// Appearance and painting switches.

LRESULT GetAppearance(Impl& grid, LPARAM)
{
    // Answers the address of the grid's own record, not a copy. The pointer is good for as long as
    // the grid exists, and writing through it does not repaint by itself.
    return Result(&grid.m_view.appearance);
}

// Repaints even when the flags are the same as before, unlike the settings that go through
// StoreChanged.
LRESULT SetPaintFlags(Impl& grid, LPARAM flags)
{
    grid.m_view.paintFlags = static_cast<int>(flags);
    grid.InvalidateAll();
    return 0;
}

LRESULT GetPaintFlags(Impl& grid, LPARAM)
{
    return grid.m_view.paintFlags;
}

// Reads the flag directly, while the matching setter, code 78, runs the grid's
// EnableDoubleBuffering through Run.
LRESULT IsDoubleBuffering(Impl& grid, LPARAM)
{
    return Result(grid.m_view.doubleBuffering);
}

// Image list and stretching arrive together in one record. The answer is the list just stored, not
// the previous one, so this differs from the setters built on Install. A caller that needs the old
// list has to ask for it first.
LRESULT SetImageList(Impl& grid, LPARAM argument)
{
    const SetImageListArgs& args = *Pointer<const SetImageListArgs>(argument);
    grid.m_view.pImageList = args.imageList;
    grid.m_view.stretchImages = args.stretch;
    return Result(grid.m_view.pImageList);
}

LRESULT GetImageList(Impl& grid, LPARAM)
{
    return Result(grid.m_view.pImageList);
}

// Passes false for onlyWhenLive, so a changed value leads to InvalidateAll whether or not the
// window is live. The separator settings pass true.
LRESULT SetStretchImages(Impl& grid, LPARAM stretch)
{
    StoreChanged(grid, grid.m_view.stretchImages, stretch != 0, false);
    return 0;
}

LRESULT GetStretchImages(Impl& grid, LPARAM)
{
    return Result(grid.m_view.stretchImages);
}

LRESULT EnableHighlighting(Impl& grid, LPARAM enable)
{
    // Changes the switch alone; the highlight settings are kept and apply again once it is turned
    // back on.
    grid.m_view.highlightingEnabled = enable != 0;
    return 0;
}

LRESULT IsHighlightingEnabled(Impl& grid, LPARAM)
{
    return Result(grid.m_view.highlightingEnabled);
}

// The address of the grid's own settings. Changes made through it skip the InvalidateAll that
// SetHighlightSettings performs.
LRESULT GetHighlightSettings(Impl& grid, LPARAM)
{
    return Result(&grid.m_view.highlight);
}

LRESULT SetHighlightSettings(Impl& grid, LPARAM settings)
{
    // The settings are assigned into the grid's own record, and the sender's pointer is not kept
    // after the call.
    grid.m_view.highlight = *Pointer<const CHighlightSettings>(settings);
    grid.InvalidateAll();
    return 0;
}

LRESULT ShowSeparator(Impl& grid, LPARAM show)
{
    // SelectRowAt and SelectRange count the separator height as 0 while this flag is off. The
    // height itself is left alone, so showing the separator again brings back the same size.
    StoreChanged(grid, grid.m_view.separatorShown, show != 0, true);
    return 0;
}

LRESULT IsSeparatorVisible(Impl& grid, LPARAM)
{
    return Result(grid.m_view.separatorShown);
}

LRESULT SetSeparatorHeight(Impl& grid, LPARAM height)
{
    // The cast to int is needed so that value and setting have one type in StoreChanged. The
    // number is stored as given, with no range check, and it feeds the repaint rectangles of the
    // selection code.
    StoreChanged(grid, grid.m_view.separatorHeightPx, static_cast<int>(height), true);
    return 0;
}

LRESULT GetSeparatorHeight(Impl& grid, LPARAM)
{
    return grid.m_view.separatorHeightPx;
}

// Sorting switches of the installed header; without one the setters do nothing and the getters answer false.

LRESULT EnableSort(Impl& grid, LPARAM enable)
{
    // The switch lives in the header, not in the grid. A value sent before a header is installed
    // is therefore lost, and a newly installed header brings its own.
    if (grid.m_header.pHeader != nullptr)
        grid.m_header.pHeader->EnableSort(enable != 0);
    return 0;
}

LRESULT IsSortEnabled(Impl& grid, LPARAM)
{
    // The null test must come first, since && stops there when no header is installed. Result then
    // turns the false into 0.
    return Result(grid.m_header.pHeader != nullptr && grid.m_header.pHeader->IsSortEnabled());
}

LRESULT EnableMultiSort(Impl& grid, LPARAM enable)
{
    if (grid.m_header.pHeader != nullptr)
        grid.m_header.pHeader->EnableMultiSort(enable != 0);
    return 0;
}

LRESULT IsMultiSortEnabled(Impl& grid, LPARAM)
{
    // Depends on the same left-to-right evaluation as IsSortEnabled.
    return Result(grid.m_header.pHeader != nullptr && grid.m_header.pHeader->IsMultiSortEnabled());
}

// Installed objects.

LRESULT SetHeader(Impl& grid, LPARAM header)
{
    // Goes through InstallHeader instead of the plain Install used for other objects, so the grid
    // can do its own work when the header changes. Do not replace it with a bare pointer swap.
    return Result(grid.InstallHeader(Pointer<CHeader>(header)));
}

LRESULT GetHeader(Impl& grid, LPARAM)
{
    return Result(grid.m_header.pHeader);
}

// The previous filter goes back in the record and the message result stays 0, so a sender has to
// read args.previous. The record must be writable and must not be null.
LRESULT SetFilter(Impl& grid, LPARAM argument)
{
    SetFilterArgs& args = *Pointer<SetFilterArgs>(argument);
    args.previous = grid.SetFilter(args.filter);
    return 0;
}

LRESULT GetFilter(Impl& grid, LPARAM)
{
    return Result(grid.m_installed.pFilter);
}

LRESULT SetCustomDraw(Impl& grid, LPARAM customDraw)
{
    // The swap comes before the measuring so that the default row height is worked out with the
    // new object in place; the repaint comes last, when the height is known. The previous object
    // is held in a local because it is the answer.
    const LRESULT previous = Install(grid.m_installed.pCustomDraw, customDraw);
    grid.RemeasureDefaultRowHeight();
    grid.InvalidateAll();
    return previous;
}

LRESULT GetCustomDraw(Impl& grid, LPARAM)
{
    return Result(grid.m_installed.pCustomDraw);
}

// A bare swap with no repaint or layout, in contrast to SetCustomDraw. The object that was
// installed goes back to the caller, who decides its fate.
LRESULT SetCopyPaste(Impl& grid, LPARAM copyPaste)
{
    return Install(grid.m_installed.pCopyPaste, copyPaste);
}

LRESULT GetCopyPaste(Impl& grid, LPARAM)
{
    return Result(grid.m_installed.pCopyPaste);
}

// The pointer and the switch are separate: removing the object leaves dragDropEnabled as it was,
// and EnableDragDrop leaves the pointer alone.
LRESULT SetDragDrop(Impl& grid, LPARAM dragDrop)
{
    return Install(grid.m_installed.pDragDrop, dragDrop);
}

LRESULT GetDragDrop(Impl& grid, LPARAM)
{
    return Result(grid.m_installed.pDragDrop);
}

LRESULT SetKeyManager(Impl& grid, LPARAM keyManager)
{
    return Install(grid.m_installed.pKeyManager, keyManager);
}

LRESULT GetKeyManager(Impl& grid, LPARAM)
{
    return Result(grid.m_installed.pKeyManager);
}

// Swaps the pointer only. Nothing here ends a running edit; that is the job of EndEdit.
LRESULT SetEditInPlace(Impl& grid, LPARAM editInPlace)
{
    return Install(grid.m_installed.pEditInPlace, editInPlace);
}

LRESULT GetEditInPlace(Impl& grid, LPARAM)
{
    return Result(grid.m_installed.pEditInPlace);
}

LRESULT SetTooltip(Impl& grid, LPARAM tooltip)
{
    // The provider sits in m_tooltips with the controls and options, not in m_installed, but
    // follows the same exchange rule as the other installed objects.
    return Install(grid.m_tooltips.pProvider, tooltip);
}

LRESULT GetTooltip(Impl& grid, LPARAM)
{
    return Result(grid.m_tooltips.pProvider);
}

// Both tooltip controls go through SetTooltipControl, which gets the slot to change as its first
// argument. The previous control comes back by way of an out parameter.
LRESULT SetTooltipCtrl(Impl& grid, LPARAM control)
{
    // Starts as null, so the answer is defined even on a path that does not write it.
    ITooltipCtrl* previous = nullptr;
    grid.SetTooltipControl(grid.m_tooltips.pCellCtrl, Pointer<ITooltipCtrl>(control), &previous);
    return Result(previous);
}

LRESULT GetTooltipCtrl(Impl& grid, LPARAM)
{
    return Result(grid.m_tooltips.pCellCtrl);
}

// The same steps as SetTooltipCtrl on the other slot; the cell control is not touched.
LRESULT SetInPlaceTooltipCtrl(Impl& grid, LPARAM control)
{
    ITooltipCtrl* previous = nullptr;
    grid.SetTooltipControl(grid.m_tooltips.pInPlaceCtrl, Pointer<ITooltipCtrl>(control), &previous);
    return Result(previous);
}

LRESULT GetInPlaceTooltipCtrl(Impl& grid, LPARAM)
{
    return Result(grid.m_tooltips.pInPlaceCtrl);
}

// Option records.

LRESULT GetTooltipOptions(Impl& grid, LPARAM)
{
    // Gives out the live record inside the grid. A caller that wants a snapshot must copy it,
    // since a later SetTooltipOptions changes what the pointer shows.
    return Result(&grid.m_tooltips.cellOptions);
}

// Overwrites the whole record, so fields the sender does not mean to change have to be filled from
// GetTooltipOptions first. The options pointer must not be null.
LRESULT SetTooltipOptions(Impl& grid, LPARAM options)
{
    grid.m_tooltips.cellOptions = *Pointer<const CTooltipOptions>(options);
    return 0;
}

LRESULT GetInPlaceTooltipOptions(Impl& grid, LPARAM)
{
    return Result(&grid.m_tooltips.inPlaceOptions);
}

// Replaces the in-place options as a whole. They are kept apart from the cell options, so a change
// meant for both kinds of tooltip takes two messages.
LRESULT SetInPlaceTooltipOptions(Impl& grid, LPARAM options)
{
    grid.m_tooltips.inPlaceOptions = *Pointer<const CTooltipOptions>(options);
    return 0;
}

// A pointer into the grid, to be neither freed by the caller nor used after the grid is gone.
LRESULT GetPasteOptions(Impl& grid, LPARAM)
{
    return Result(&grid.m_exchange.pasteOptions);
}

// A full replacement of the paste options. Whether pasting is enabled is held in a separate flag
// that this does not affect.
LRESULT SetPasteOptions(Impl& grid, LPARAM options)
{
    grid.m_exchange.pasteOptions = *Pointer<const CPasteOptions>(options);
    return 0;
}

// Switches pasting without losing the options, so they are still in force when pasting is enabled
// again.
LRESULT EnablePaste(Impl& grid, LPARAM enable)
{
    grid.m_exchange.pasteEnabled = enable != 0;
    return 0;
}

LRESULT IsPasteEnabled(Impl& grid, LPARAM)
{
    return Result(grid.m_exchange.pasteEnabled);
}

LRESULT GetDragOptions(Impl& grid, LPARAM)
{
    return Result(&grid.m_exchange.dragOptions);
}

// Copies over the whole record, so the sender's pointer has to be valid only during the call.
LRESULT SetDragOptions(Impl& grid, LPARAM options)
{
    grid.m_exchange.dragOptions = *Pointer<const CDragOptions>(options);
    return 0;
}

LRESULT EnableDragDrop(Impl& grid, LPARAM enable)
{
    grid.m_exchange.dragDropEnabled = enable != 0;
    return 0;
}

LRESULT IsDragDropEnabled(Impl& grid, LPARAM)
{
    return Result(grid.m_exchange.dragDropEnabled);
}

// Another live address inside the grid. The setter, code 189, does not assign the record here but
// runs the grid's SetEditSettings.
LRESULT GetEditSettings(Impl& grid, LPARAM)
{
    return Result(&grid.m_edit.settings);
}

// The table marks this code as SentOrPosted. The reason is a plain number in lParam, so a posted
// message carries no record that would have to outlive the sender's call or be freed.
LRESULT EndEdit(Impl& grid, LPARAM reason)
{
    return Result(grid.EndEdit(static_cast<int>(reason)));
}

LRESULT EnableNotifications(Impl& grid, LPARAM enable)
{
    grid.m_edit.notificationsEnabled = enable != 0;
    return 0;
}

LRESULT AreNotificationsEnabled(Impl& grid, LPARAM)
{
    return Result(grid.m_edit.notificationsEnabled);
}

// Operations of the implementation called with their one argument from lParam: a record by reference (a null
// record does nothing), or a scalar (a bool as 0 or 1, an int, a pointer). The result becomes the message result.
template<class T> struct MemberTraits;
// Splits the type of a member function into its result and its argument for Run. The primary
// template has no definition, so a member with two parameters does not compile here and needs a
// handler of its own, such as RemoveRow.
template<class R> struct MemberTraits<R (Impl::*)()>
{
    using Result = R;
    using Arg = void;
};
// Const members have a different type, so they need their own specialization; GetSelectedCount is
// matched here, ClearSelection by the one above.
template<class R> struct MemberTraits<R (Impl::*)() const>
{
    using Result = R;
    using Arg = void;
};
// Arg keeps its reference, and Run uses that to tell a record from a scalar.
// Select(SelectionArgs&) gives Arg = SelectionArgs&, while SetSelectableLists(int) would give int.
template<class R, class A> struct MemberTraits<R (Impl::*)(A)>
{
    using Result = R;
    using Arg = A;
};
// The const counterpart: GetSelectedItems arrives with a const reference as Arg, IsItemSelected
// with a pointer.
template<class R, class A> struct MemberTraits<R (Impl::*)(A) const>
{
    using Result = R;
    using Arg = A;
};

// The branches must be chosen at compile time: static_cast cannot make a pointer from an integer,
// and reinterpret_cast cannot turn an LPARAM into a narrower int. For an int the value is cut to
// its width, so -1 sent as an LPARAM arrives as -1.
template<class A> A FromArgument(LPARAM argument)
{
    if constexpr (std::is_pointer_v<A>)
        return reinterpret_cast<A>(argument);
    else if constexpr (std::is_same_v<A, bool>)
        return argument != 0;
    else
        return static_cast<A>(argument);
}

// The way back from FromArgument. A signed -1 widens to an LRESULT of -1, so results that use it
// for "no row" survive. Unlike Result, this keeps whole numbers: three selected rows answer 3, not
// 1.
template<class R> LRESULT ToResult(R value)
{
    if constexpr (std::is_pointer_v<R>)
        return reinterpret_cast<LRESULT>(value);
    else if constexpr (std::is_same_v<R, bool>)
        return value ? 1 : 0;
    else
        return static_cast<LRESULT>(value);
}

// Makes a table handler out of a member function, so an operation with at most one argument needs
// no wrapper. The member must not be overloaded, as its type could not then be deduced. A failed
// or empty operation is reported in whatever way the member itself chooses.
template<auto Member> LRESULT Run(Impl& grid, LPARAM argument)
{
    using Traits = MemberTraits<decltype(Member)>;
    using Arg = typename Traits::Arg;
    using R = typename Traits::Result;
    // Only defines the call; nothing runs yet. The reference is formed from lParam inside the
    // lambda, so the null test further down takes effect before any dereference. The stated return
    // type lets the same lambda serve void members.
    auto call = [&]() -> R
    {
        // Branches that do not fit the argument type are discarded, which matters because
        // FromArgument<void> could not be compiled. The reference is stripped before the cast, as
        // there is no pointer to a reference, but const on the record type is kept.
        if constexpr (std::is_void_v<Arg>)
            return (grid.*Member)();
        else if constexpr (std::is_reference_v<Arg>)
            return (grid.*Member)(*reinterpret_cast<std::remove_reference_t<Arg>*>(argument));
        else
            return (grid.*Member)(FromArgument<Arg>(argument));
    };
    // Applies to records alone. For a scalar, 0 is an ordinary value, so SetFocusableLists with 0
    // does run and makes no list focusable.
    if constexpr (std::is_reference_v<Arg>)
    {
        if (argument == 0)
            return 0;
    }
    // A void member answers 0 and leaves its outcome in the record. Select is such a case: the
    // sender reads args.result, because the message result is 0 for success and refusal alike.
    if constexpr (std::is_void_v<R>)
    {
        call();
        return 0;
    }
    else
    {
        return ToResult(call());
    }
}

// The record of a record-based code; null for a null lParam.
template<class T> T* Record(LPARAM argument)
{
    // The same cast as Pointer, but used by handlers that test the outcome for null before reading
    // from it.
    return reinterpret_cast<T*>(argument);
}

// Posted heap requests: taken back from the grid (a record it did not post is ignored) and freed here.

LRESULT RunAddObjectPosted(Impl& grid, LPARAM argument)
{
    // The unique_ptr owns the request before its type is looked at, so it is freed on each way
    // out, whether the type is wrong or the grid's operation throws. The raw pointer in lParam is
    // not used directly.
    std::unique_ptr<HeapRequest> request(grid.TakeHeapRequest(argument));
    // dynamic_cast of a null pointer gives null, so one test covers both a request the grid did
    // not hand over and one of another type.
    if (const AddObjectRequest* add = dynamic_cast<const AddObjectRequest*>(request.get()))
        grid.AddObjectPosted(*add);
    return 0;
}

// The same ownership pattern as RunAddObjectPosted. UpdateItem gets a reference that ends with
// this function, so it must not keep the address of the request.
LRESULT RunUpdateItem(Impl& grid, LPARAM argument)
{
    std::unique_ptr<HeapRequest> request(grid.TakeHeapRequest(argument));
    if (const UpdateItemRequest* update = dynamic_cast<const UpdateItemRequest*>(request.get()))
        grid.UpdateItem(*update);
    return 0;
}

// Rows whose operations take more than one field of their record.

LRESULT RemoveRow(Impl& grid, LPARAM argument)
{
    // Needs its own handler because the grid's RemoveRow takes two arguments, which MemberTraits
    // does not cover. A null record answers 0 and removes nothing.
    const RemoveRowArgs* args = Record<const RemoveRowArgs>(argument);
    return args != nullptr ? Result(grid.RemoveRow(args->index, args->listMask)) : 0;
}

LRESULT GetRow(Impl& grid, LPARAM argument)
{
    const RowAtArgs* args = Record<const RowAtArgs>(argument);
    // A result of 0 can mean a null record or no row at that index; the sender cannot tell the two
    // apart from the message result.
    return args != nullptr ? Result(grid.GetRowAt(args->index, args->listKind)) : 0;
}

LRESULT GetItemFromPoint(Impl& grid, LPARAM argument)
{
    const PointArgs* args = Record<const PointArgs>(argument);
    // The coordinates come in a record instead of being packed into lParam, so they keep their
    // full range and may be negative.
    return args != nullptr ? Result(grid.GetItemFromPoint(args->x, args->y)) : 0;
}

LRESULT GetPrevRow(Impl& grid, LPARAM argument)
{
    AdjacentRowArgs* args = Record<AdjacentRowArgs>(argument);
    // The neighbour is written to the record and the message itself answers 0, so the sender has
    // to read args->result. With a null record there is nowhere to put an answer, and the search
    // is skipped.
    if (args != nullptr)
        args->result = grid.GetPrevRow(args->row, args->crossLists);
    return 0;
}

LRESULT GetNextRow(Impl& grid, LPARAM argument)
{
    AdjacentRowArgs* args = Record<AdjacentRowArgs>(argument);
    // Runs FindNextRow, and like GetPrevRow delivers its answer in the record. The crossLists
    // field is passed on so that the grid decides what happens at the end of a list.
    if (args != nullptr)
        args->result = grid.FindNextRow(args->row, args->crossLists);
    return 0;
}

LRESULT VisitItems(Impl& grid, LPARAM argument)
{
    const VisitArgs* args = Record<const VisitArgs>(argument);
    // The walk runs inside this message, so the visitor and the starting row need to stay valid
    // until it returns. The result is 0 however the walk ends.
    if (args != nullptr)
        grid.VisitItems(args->visitor, args->start);
    return 0;
}

LRESULT VisitRows(Impl& grid, LPARAM argument)
{
    const VisitArgs* args = Record<const VisitArgs>(argument);
    // Takes the same record as VisitItems, so a sender can switch between the two walks by
    // changing the code alone.
    if (args != nullptr)
        grid.VisitRows(args->visitor, args->start);
    return 0;
}

// Layout.

LRESULT GetListRect(Impl& grid, LPARAM argument)
{
    ListRectArgs* args = Record<ListRectArgs>(argument);
    // The rectangle is filled in place. For a null record nothing is computed and the answer is
    // the same 0 as on success.
    if (args != nullptr)
        grid.GetListArea(args->listKind, args->rect);
    return 0;
}

// Full is a template parameter, so the visible and the full variant share one body and still give
// two plain functions, the shape the table needs. The flag goes unchanged to the grid's
// GetItemRect.
template<bool Full> LRESULT GetItemRectOf(Impl& grid, LPARAM argument)
{
    ItemRectArgs* args = Record<ItemRectArgs>(argument);
    if (args != nullptr)
        grid.GetItemRect(args->row, args->rect, Full);
    return 0;
}

LRESULT GetItemRect(Impl& grid, LPARAM argument)
{
    return GetItemRectOf<false>(grid, argument);
}

LRESULT GetItemFullRect(Impl& grid, LPARAM argument)
{
    return GetItemRectOf<true>(grid, argument);
}

// Follows GetItemRectOf with a column added. Row and column both come from the record, and the
// rectangle goes back in it.
template<bool Full> LRESULT GetCellRectOf(Impl& grid, LPARAM argument)
{
    CellRectArgs* args = Record<CellRectArgs>(argument);
    if (args != nullptr)
        grid.GetCellRect(args->row, args->columnId, args->rect, Full);
    return 0;
}

LRESULT GetCellRect(Impl& grid, LPARAM argument)
{
    return GetCellRectOf<false>(grid, argument);
}

LRESULT GetCellFullRect(Impl& grid, LPARAM argument)
{
    return GetCellRectOf<true>(grid, argument);
}

LRESULT SetItemHeight(Impl& grid, LPARAM argument)
{
    const ItemHeightArgs* args = Record<const ItemHeightArgs>(argument);
    // The height goes to the grid unchecked at this level, so any limits have to be applied in the
    // grid's SetItemHeight.
    if (args != nullptr)
        grid.SetItemHeight(args->row, args->heightPx);
    return 0;
}

LRESULT EnsureVisible(Impl& grid, LPARAM argument)
{
    const EnsureVisibleArgs* args = Record<const EnsureVisibleArgs>(argument);
    // Index and row are both handed over; which of them counts is settled in the grid's
    // EnsureVisible, not here.
    if (args != nullptr)
        grid.EnsureVisible(args->index, args->row);
    return 0;
}

LRESULT IsRowVisible(Impl& grid, LPARAM argument)
{
    const RowVisibleArgs* args = Record<const RowVisibleArgs>(argument);
    // Takes a row by index and list or by pointer, as the record carries both forms. A null record
    // answers 0, the same as "not visible".
    return args != nullptr ? Result(grid.IsRowVisible(args->index, args->listKind, args->row)) : 0;
}

LRESULT SetTopRow(Impl& grid, LPARAM index)
{
    // A wrapper is needed for the second argument, which a message with one scalar cannot carry;
    // it is fixed to true for requests that come in this way.
    grid.SetTopRow(static_cast<int>(index), true);
    return 0;
}

// Selection and focus.

LRESULT IsRowSelected(Impl& grid, LPARAM argument)
{
    const RowAtArgs* args = Record<const RowAtArgs>(argument);
    // Ends in the grid's IsRowSelected, which answers false for an index that has no row, so a
    // sender need not check the range first.
    return args != nullptr ? Result(grid.IsRowSelected(args->index, args->listKind)) : 0;
}

LRESULT SetFocusRow(Impl& grid, LPARAM argument)
{
    const RowAtArgs* args = Record<const RowAtArgs>(argument);
    // The third argument is fixed to true, as in SetFocusableLists when it drops the focus. The
    // answer is the grid's own result, so a refusal can be seen by the sender.
    return args != nullptr ? Result(grid.SetFocusRow(args->index, args->listKind, true)) : 0;
}

LRESULT GetBackgroundImage(Impl& grid, LPARAM)
{
    // The address of the background record held in the view state. The setter, code 73, runs the
    // grid's SetBackgroundImage, so changes should go through it and not through this pointer.
    return Result(&grid.m_view.background);
}

// Header band, tooltips, exchange, sorting, painting, printing.

LRESULT HitTestColumn(Impl& grid, LPARAM argument)
{
    const PointArgs* args = Record<const PointArgs>(argument);
    // Shares PointArgs with GetItemFromPoint, but passes the point to the column test.
    return args != nullptr ? Result(grid.HitTestColumn(args->x, args->y)) : 0;
}

LRESULT IsTooltipEnabled(Impl& grid, LPARAM)
{
    // A direct read of the flag; switching it goes through EnableTooltip of the grid by way of
    // Run.
    return Result(grid.m_tooltips.cellEnabled);
}

LRESULT IsInPlaceTooltipEnabled(Impl& grid, LPARAM)
{
    return Result(grid.m_tooltips.inPlaceEnabled);
}

LRESULT PasteAt(Impl& grid, LPARAM argument)
{
    const PasteAtArgs* args = Record<const PasteAtArgs>(argument);
    // Parent and position come straight from the record. The 0 for a null record cannot be told
    // from a paste that failed.
    return args != nullptr ? Result(grid.PasteAt(args->parent, args->position)) : 0;
}

LRESULT SetSortableLists(Impl& grid, LPARAM mask)
{
    // Replaces the mask without sorting again, so rows already on display keep their order until a
    // sort is applied.
    grid.m_focus.sortableLists = static_cast<int>(mask);
    return 0;
}

LRESULT GetSortableLists(Impl& grid, LPARAM)
{
    return grid.m_focus.sortableLists;
}

LRESULT GetOptimalColumnWidth(Impl& grid, LPARAM argument)
{
    const OptimalWidthArgs* args = Record<const OptimalWidthArgs>(argument);
    // The width is returned as a number; Result has no overload for int and would reduce a width
    // of 120 to 1.
    return args != nullptr ? grid.GetOptimalColumnWidth(args->index, args->listKind, args->columnId) : 0;
}

LRESULT Print(Impl& grid, LPARAM argument)
{
    const PrintArgs* args = Record<const PrintArgs>(argument);
    // Both pointers in the record are used during the call, so the sender has to keep them alive
    // until the message returns.
    if (args != nullptr)
        grid.Print(args->settings, args->printInfo);
    return 0;
}

// Every code 1-190 in order: the code, its constant, kind, argument, delivery, empty result and handler.
constexpr SyncOpEntry kSyncOps[] = {
    Op(1, "opInitialize", SyncOpKind::Internal, SyncArg::None, SyncDelivery::Posted, SyncEmpty::None, &RunInitialize),
    Op(2, nullptr, SyncOpKind::None, SyncArg::None, SyncDelivery::Sent, SyncEmpty::None, nullptr),
    Op(3, "opAddObject", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::InRecord, &Run<&Impl::AddObject>),
    Op(4, "opAddObjectPosted", SyncOpKind::Internal, SyncArg::HeapRecord, SyncDelivery::Posted, SyncEmpty::None,
       &RunAddObjectPosted),
    Op(5, "opRemoveItem", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::Zero, &Run<&Impl::RemoveGridItem>),
    Op(6, nullptr, SyncOpKind::None, SyncArg::None, SyncDelivery::Sent, SyncEmpty::None, nullptr),
    Op(7, "opRemoveRow", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::InRecord, &RemoveRow),
    Op(8, "opClear", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::Zero, &Run<&Impl::Clear>),
    Op(9, "opFindItems", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::None, &Run<&Impl::FindItems>),
    Op(10, "opGetAllItems", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::None, &Run<&Impl::GetAllItems>),
    Op(11, "opGetCellValue", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::InRecord, &Run<&Impl::GetCellValue>),
    Op(12, "opGetCellText", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::InRecord, &Run<&Impl::GetCellText>),
    Op(13, "opGetCellTextMfc", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::InRecord, &Run<&Impl::GetCellTextMfc>),
    Op(14, "opSetCellValue", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::InRecord, &Run<&Impl::SetCellValue>),
    Op(15, "opSetCellText", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::InRecord, &Run<&Impl::SetCellText>),
    Op(16, "opSetCellTextMfc", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::InRecord, &Run<&Impl::SetCellTextMfc>),
    Op(17, "opInsertDetachedItem", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::InRecord,
       &Run<&Impl::InsertDetachedItem>),
    Op(18, "opDetachItem", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::Zero, &Run<&Impl::DetachItem>),
    Op(19, "opGetListKind", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::Zero, &Run<&Impl::GetListKind>),
    Op(20, "opIsItemDisplayed", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::Zero, &Run<&Impl::IsItemDisplayed>),
    Op(21, "opIsExpanded", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::Zero, &Run<&Impl::IsExpanded>),
    Op(22, "opGetChildren", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::InRecord, &Run<&Impl::GetChildren>),
    Op(23, "opHasChildren", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::Zero, &Run<&Impl::HasChildren>),
    Op(24, "opGetLevel", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::Zero, &Run<&Impl::GetLevel>),
    Op(25, "opGetParentItem", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::Zero, &Run<&Impl::GetParentItem>),
    Op(26, "opExpandCollapse", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::None, &Run<&Impl::ExpandCollapse>),
    Op(27, "opGetRowIndex", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::MinusOne, &Run<&Impl::GetRowIndex>),
    Op(28, "opGetRow", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::InRecord, &GetRow),
    Op(29, "opFindItem", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::Zero, &Run<&Impl::FindItem>),
    Op(30, "opGetItemFromPoint", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::InRecord, &GetItemFromPoint),
    Op(31, "opGetPrevRow", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::InRecord, &GetPrevRow),
    Op(32, "opGetNextRow", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::InRecord, &GetNextRow),
    Op(33, "opGetDataObject", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::InRecord, &Run<&Impl::GetDataObject>),
    Op(34, "opIsValidItem", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::Zero, &Run<&Impl::IsValidItem>),
    Op(35, "opGetRowCount", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::Zero, &Run<&Impl::GetRowCount>),
    Op(36, "opVisitItems", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::None, &VisitItems),
    Op(37, "opVisitRows", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::None, &VisitRows),
    Op(38, "opMoveItem", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::InRecord, &Run<&Impl::MoveItem>),
    Op(39, "opGetListRect", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::InRecord, &GetListRect),
    Op(40, "opReserved40", SyncOpKind::None, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::None, nullptr),
    Op(41, "opGetItemRect", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::InRecord, &GetItemRect),
    Op(42, "opGetItemFullRect", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::InRecord, &GetItemFullRect),
    Op(43, "opGetCellRect", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::InRecord, &GetCellRect),
    Op(44, "opGetCellFullRect", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::InRecord, &GetCellFullRect),
    Op(45, "opGetRowsPerPage", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::Zero, &Run<&Impl::GetRowsPerPage>),
    Op(46, "opGetItemHeight", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::Zero, &Run<&Impl::GetItemHeight>),
    Op(47, "opSetItemHeight", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::None, &SetItemHeight),
    Op(48, "opUpdateLayout", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::None, &Run<&Impl::UpdateLayout>),
    Op(49, "opDeferredLayout", SyncOpKind::Internal, SyncArg::None, SyncDelivery::Posted, SyncEmpty::None,
       &RunDeferredLayout),
    Op(50, nullptr, SyncOpKind::None, SyncArg::None, SyncDelivery::Sent, SyncEmpty::None, nullptr),
    Op(51, "opGetTopRow", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::MinusOne, &GetTopRow),
    Op(52, "opGetLastVisibleIndex", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::MinusOne,
       &Run<&Impl::GetLastVisibleIndex>),
    Op(53, "opEnsureVisible", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::None, &EnsureVisible),
    Op(54, "opIsRowVisible", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::InRecord, &IsRowVisible),
    Op(55, "opSetTopRow", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::None, &SetTopRow),
    Op(56, "opSetTopItem", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::None, &Run<&Impl::SetTopItem>),
    Op(57, "opGetSelectedCount", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero, &Run<&Impl::GetSelectedCount>),
    Op(58, "opGetSelectedItems", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::InRecord, &Run<&Impl::GetSelectedItems>),
    Op(59, "opSelectItem", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::InRecord, &Run<&Impl::Select>),
    Op(60, "opSelectRow", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::InRecord, &Run<&Impl::Select>),
    Op(61, "opIsRowSelected", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::InRecord, &IsRowSelected),
    Op(62, "opIsItemSelected", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::Zero, &Run<&Impl::IsItemSelected>),
    Op(63, "opSelectAll", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::None, &Run<&Impl::SelectAll>),
    Op(64, "opClearSelection", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::None, &Run<&Impl::ClearSelection>),
    Op(65, "opSetFocusRow", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::InRecord, &SetFocusRow),
    Op(66, "opGetFocusRow", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::MinusOne, &GetFocusRow),
    Op(67, "opGetFocusList", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero, &GetFocusList),
    Op(68, "opSetFocusableLists", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::None, &Run<&Impl::SetFocusableLists>),
    Op(69, "opIsFocusableList", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::Zero,
       &IsFocusableList),
    Op(70, "opGetAppearance", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::OwnAddress,
       &GetAppearance),
    Op(71, "opSetAppearance", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::None, &Run<&Impl::SetAppearance>),
    Op(72, "opGetBackgroundImage", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::OwnAddress,
       &GetBackgroundImage),
    Op(73, "opSetBackgroundImage", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::None, &Run<&Impl::SetBackgroundImage>),
    Op(74, "opRebuildBackground", SyncOpKind::Internal, SyncArg::None, SyncDelivery::Posted, SyncEmpty::None, &Run<&Impl::RebuildBackground>),
    Op(75, nullptr, SyncOpKind::None, SyncArg::None, SyncDelivery::Sent, SyncEmpty::None, nullptr),
    Op(76, "opSetPaintFlags", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::None, &SetPaintFlags),
    Op(77, "opGetPaintFlags", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero, &GetPaintFlags),
    Op(78, "opEnableDoubleBuffering", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::None,
       &Run<&Impl::EnableDoubleBuffering>),
    Op(79, "opIsDoubleBuffering", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero,
       &IsDoubleBuffering),
    Op(80, "opHighlightRow", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::None, &Run<&Impl::HighlightRow>),
    Op(81, "opHighlightCell", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::None, &Run<&Impl::HighlightCell>),
    Op(82, "opUpdateItem", SyncOpKind::Internal, SyncArg::HeapRecord, SyncDelivery::Posted, SyncEmpty::None,
       &RunUpdateItem),
    Op(83, "opGetUpdateAge", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::MinusOne, &Run<&Impl::GetUpdateAge>),
    Op(84, "opSetImageList", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::InRecord,
       &SetImageList),
    Op(85, "opGetImageList", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero, &GetImageList),
    Op(86, "opSetStretchImages", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::None,
       &SetStretchImages),
    Op(87, "opGetStretchImages", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero,
       &GetStretchImages),
    Op(88, nullptr, SyncOpKind::None, SyncArg::None, SyncDelivery::Sent, SyncEmpty::None, nullptr),
    Op(89, "opSetSpareOption", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::None,
       &SetSpareOption),
    Op(90, "opGetSpareOption", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero, &GetSpareOption),
    Op(91, "opEnableSelection", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::None,
       &EnableSelection),
    Op(92, "opIsSelectionEnabled", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero,
       &IsSelectionEnabled),
    Op(93, "opEnableMultiSelection", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::None,
       &EnableMultiSelection),
    Op(94, "opIsMultiSelectionEnabled", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero,
       &IsMultiSelectionEnabled),
    Op(95, "opSetSelectableLists", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::None,
       &SetSelectableLists),
    Op(96, "opIsSelectableList", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::Zero,
       &IsSelectableList),
    Op(97, "opEnableHighlighting", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::None,
       &EnableHighlighting),
    Op(98, "opIsHighlightingEnabled", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero,
       &IsHighlightingEnabled),
    Op(99, "opGetHighlightSettings", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero,
       &GetHighlightSettings),
    Op(100, "opSetHighlightSettings", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::None,
       &SetHighlightSettings),
    Op(101, "opShowSeparator", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::None,
       &ShowSeparator),
    Op(102, "opIsSeparatorVisible", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero,
       &IsSeparatorVisible),
    Op(103, "opSetSeparatorHeight", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::None,
       &SetSeparatorHeight),
    Op(104, "opGetSeparatorHeight", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero,
       &GetSeparatorHeight),
    Op(105, "opSetHeader", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::Zero, &SetHeader),
    Op(106, "opGetHeader", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero, &GetHeader),
    Op(107, "opHandleHeaderChange", SyncOpKind::Internal, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::None,
       &Run<&Impl::HandleHeaderChange>),
    Op(108, "opShowHeader", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::None, &Run<&Impl::ShowHeader>),
    Op(109, "opIsHeaderVisible", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero, &Run<&Impl::IsHeaderVisible>),
    Op(110, "opShowHeaderConfigurationDialog", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::None,
       &Run<&Impl::ShowHeaderConfigurationDialog>),
    Op(111, "opAutoFitColumn", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::None, &Run<&Impl::AutoFitColumn>),
    Op(112, "opAutoFitVisibleColumn", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::None,
       &Run<&Impl::AutoFitVisibleColumn>),
    Op(113, "opAutoFitColumns", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::None, &Run<&Impl::AutoFitColumns>),
    Op(114, "opMeasureHeaderHeight", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero, &Run<&Impl::MeasureHeaderHeight>),
    Op(115, "opHitTestColumn", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::InRecord, &HitTestColumn),
    Op(116, "opGetSearchColumn", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero, &Run<&Impl::GetSearchColumn>),
    Op(117, "opGetTreeColumn", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero, &Run<&Impl::GetTreeColumn>),
    Op(118, "opEnsureColumnVisible", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::None, &Run<&Impl::EnsureColumnVisible>),
    Op(119, "opEnableTooltip", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::None, &Run<&Impl::EnableTooltip>),
    Op(120, "opIsTooltipEnabled", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero, &IsTooltipEnabled),
    Op(121, "opGetTooltip", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero, &GetTooltip),
    Op(122, "opSetTooltip", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::Zero, &SetTooltip),
    Op(123, "opGetTooltipCtrl", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero,
       &GetTooltipCtrl),
    Op(124, "opSetTooltipCtrl", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::Zero,
       &SetTooltipCtrl),
    Op(125, "opGetTooltipOptions", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::OwnAddress,
       &GetTooltipOptions),
    Op(126, "opSetTooltipOptions", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::None,
       &SetTooltipOptions),
    Op(127, "opEnableInPlaceTooltip", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::None,
       &Run<&Impl::EnableInPlaceTooltip>),
    Op(128, "opIsInPlaceTooltipEnabled", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero,
       &IsInPlaceTooltipEnabled),
    Op(129, "opGetInPlaceTooltipOptions", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero,
       &GetInPlaceTooltipOptions),
    Op(130, "opSetInPlaceTooltipOptions", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::None,
       &SetInPlaceTooltipOptions),
    Op(131, "opGetInPlaceTooltipCtrl", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero,
       &GetInPlaceTooltipCtrl),
    Op(132, "opSetInPlaceTooltipCtrl", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::Zero,
       &SetInPlaceTooltipCtrl),
    Op(133, "opCopy", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero, &Run<&Impl::Copy>),
    Op(134, "opCut", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero, &Run<&Impl::Cut>),
    Op(135, "opPaste", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero, &Run<&Impl::Paste>),
    Op(136, "opPasteAt", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::InRecord, &PasteAt),
    Op(137, "opSetCopyPaste", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::Zero, &SetCopyPaste),
    Op(138, "opGetCopyPaste", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero, &GetCopyPaste),
    Op(139, "opGetPasteOptions", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::OwnAddress,
       &GetPasteOptions),
    Op(140, "opSetPasteOptions", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::None,
       &SetPasteOptions),
    Op(141, "opEnablePaste", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::None, &EnablePaste),
    Op(142, "opIsPasteEnabled", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero,
       &IsPasteEnabled),
    Op(143, "opCreateDragImage", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::InRecord, &Run<&Impl::CreateDragImage>),
    Op(144, "opSetDragDrop", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::Zero, &SetDragDrop),
    Op(145, "opGetDragDrop", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero, &GetDragDrop),
    Op(146, "opGetDragOptions", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::OwnAddress,
       &GetDragOptions),
    Op(147, "opSetDragOptions", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::None,
       &SetDragOptions),
    Op(148, "opEnableDragDrop", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::None,
       &EnableDragDrop),
    Op(149, "opIsDragDropEnabled", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero,
       &IsDragDropEnabled),
    Op(150, "opSetSortableLists", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::None, &SetSortableLists),
    Op(151, "opGetSortableLists", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero, &GetSortableLists),
    Op(152, "opEnableSort", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::None, &EnableSort),
    Op(153, "opIsSortEnabled", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero, &IsSortEnabled),
    Op(154, "opEnableMultiSort", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::None,
       &EnableMultiSort),
    Op(155, "opIsMultiSortEnabled", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero,
       &IsMultiSortEnabled),
    Op(156, "opClearSort", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::None, &Run<&Impl::ClearSort>),
    Op(157, "opSetSortLevel", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::None, &Run<&Impl::SetSortLevel>),
    Op(158, "opGetSortLevel", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::InRecord, &Run<&Impl::GetSortLevel>),
    Op(159, "opApplySort", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::None, &Run<&Impl::ApplySort>),
    Op(160, "opGetSortLevelCount", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero, &Run<&Impl::GetSortLevelCount>),
    Op(161, "opSetFilter", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::InRecord, &SetFilter),
    Op(162, "opGetFilter", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero, &GetFilter),
    Op(163, "opRefilter", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::None, &Run<&Impl::Refilter>),
    Op(164, "opSetKeyManager", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::Zero,
       &SetKeyManager),
    Op(165, "opGetKeyManager", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero, &GetKeyManager),
    Op(166, "opSetNavigableLists", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::None,
       &SetNavigableLists),
    Op(167, "opIsNavigableList", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::Zero,
       &IsNavigableList),
    Op(168, "opEnableNotifications", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::None,
       &EnableNotifications),
    Op(169, "opAreNotificationsEnabled", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero,
       &AreNotificationsEnabled),
    Op(170, "opSetCustomDraw", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::Zero,
       &SetCustomDraw),
    Op(171, "opGetCustomDraw", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero, &GetCustomDraw),
    Op(172, "opMeasureRowHeight", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::Zero, &Run<&Impl::MeasureRowHeight>),
    Op(173, "opGetOptimalColumnWidth", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::InRecord,
       &GetOptimalColumnWidth),
    Op(174, "opPrint", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::None, &Print),
    Op(175, "opPrintPreview", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::None, &Run<&Impl::PrintPreview>),
    Op(176, "opHandleKey", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::None, &HandleKey),
    Op(177, "opEmbedControl", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::InRecord, &Run<&Impl::EmbedControl>),
    Op(178, nullptr, SyncOpKind::None, SyncArg::None, SyncDelivery::Sent, SyncEmpty::None, nullptr),
    Op(179, nullptr, SyncOpKind::None, SyncArg::None, SyncDelivery::Sent, SyncEmpty::None, nullptr),
    Op(180, "opHasEmbeddedControl", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::InRecord,
       &Run<&Impl::HasEmbeddedControl>),
    Op(181, "opSetEditInPlace", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::Zero,
       &SetEditInPlace),
    Op(182, "opGetEditInPlace", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero,
       &GetEditInPlace),
    Op(183, "opCanStartEdit", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::InRecord, &Run<&Impl::CanStartEdit>),
    Op(184, "opBeginEdit", SyncOpKind::Public, SyncArg::Record, SyncDelivery::Sent, SyncEmpty::InRecord, &Run<&Impl::BeginEdit>),
    Op(185, "opEndEdit", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::SentOrPosted, SyncEmpty::Zero, &EndEdit),
    Op(186, "opGetEditorWindow", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::Zero, &Run<&Impl::GetEditorWindow>),
    Op(187, "opOnEditEvent", SyncOpKind::Internal, SyncArg::HeapRecord, SyncDelivery::Posted, SyncEmpty::None,
       &RunEditEvent),
    Op(188, "opGetEditSettings", SyncOpKind::Public, SyncArg::None, SyncDelivery::Sent, SyncEmpty::OwnAddress,
       &GetEditSettings),
    Op(189, "opSetEditSettings", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::None, &Run<&Impl::SetEditSettings>),
    Op(190, "opSerialize", SyncOpKind::Public, SyncArg::Scalar, SyncDelivery::Sent, SyncEmpty::InRecord, &Run<&Impl::Serialize>),
};

// Evaluated at compile time. FindEntry reaches a row by arithmetic instead of searching, so one
// row missing or out of place would send the codes after it to the wrong handlers.
constexpr bool IsInCodeOrder()
{
    for (int i = 0; i < static_cast<int>(sizeof(kSyncOps) / sizeof(kSyncOps[0])); ++i)
    {
        // Row 0 has to hold the first code, row 56 code 57, and so on. Codes without an operation,
        // such as 2 or 178, therefore still need a row, with a null handler.
        if (kSyncOps[i].info.code != kFirstSyncOp + i)
            return false;
    }
    // The loop cannot notice rows missing at the end, since it sees just the rows that exist;
    // comparing the count with the code range closes that gap. For codes 1 to 190 the count must
    // be 190 - 1 + 1 = 190.
    return sizeof(kSyncOps) / sizeof(kSyncOps[0]) == kLastSyncOp - kFirstSyncOp + 1;
}
// Adding a code at the end means raising kLastSyncOp together with the table, or the build stops
// here.
static_assert(IsInCodeOrder(), "one row per code, in code order");

// Stands in for codes outside the range, so FindEntry can return a reference in all cases and its
// callers need no null test. Its name is null, which code that prints names has to allow for.
constexpr SyncOpEntry kUnknownOp =
    Op(0, nullptr, SyncOpKind::None, SyncArg::None, SyncDelivery::Sent, SyncEmpty::None, nullptr);

// The reference points to static data, so it may be kept for as long as the program runs.
const SyncOpEntry& FindEntry(int code)
{
    // Must precede the indexing: code 0 would otherwise give index -1, and code 191 would give
    // 190, one past the last row.
    if (code < kFirstSyncOp || code > kLastSyncOp)
        return kUnknownOp;
    return kSyncOps[code - kFirstSyncOp];
}

} // namespace

// Lets a sender learn how a code travels and what it answers without access to the handlers, which
// stay private to this unit. An unknown code gives a description with code 0, so comparing codes
// shows whether it was found.
const SyncOpInfo& GetSyncOpInfo(int code)
{
    return FindEntry(code).info;
}

// Runs the handler directly on the calling thread, so getting the message to the grid's thread has
// to happen before this point. The kind, delivery and empty-result fields of the row are not
// consulted here.
LRESULT CGrid::CGridImpl::OnSyncMessage(int code, LPARAM argument)
{
    const SyncOpEntry& entry = FindEntry(code);
    // Unknown codes and rows without a handler both answer 0, which a sender cannot tell from a
    // handler that answers 0. Checking GetSyncOpInfo beforehand shows the difference.
    return entry.handler != nullptr ? entry.handler(*this, argument) : 0;
}

} // namespace GUI
} // namespace Quorix
