// Private: the templates behind CGrid's one-line operation wrappers. Included by the wrappers' sources only.
#ifndef GRID_WINDOW_DETAIL_GRIDCALL_H
#define GRID_WINDOW_DETAIL_GRIDCALL_H

#include "grid/window/Grid.h"

#include <type_traits>

namespace Quorix
{
namespace GUI
{
namespace GridCall
{

// A scalar argument as it travels in lParam: a bool as 0 or 1, integers by value, pointers by address.
template<class T> LPARAM ToArg(T value)
{
    if constexpr (std::is_pointer_v<T>)
        return reinterpret_cast<LPARAM>(value);
    else if constexpr (std::is_same_v<T, bool>)
        return value ? 1 : 0;
    else
        return static_cast<LPARAM>(value);
}

// A message result as the operation's result type: nonzero is true, pointers by address.
template<class R> R FromResult(LRESULT result)
{
    if constexpr (std::is_pointer_v<R>)
        return reinterpret_cast<R>(result);
    else if constexpr (std::is_same_v<R, bool>)
        return result != 0;
    else
        return static_cast<R>(result);
}

// The empty result of a scalar code: -1 for the index queries, else 0, false or null.
template<class R> R EmptyResult(GridSyncOp op)
{
    if constexpr (std::is_integral_v<R> && !std::is_same_v<R, bool>)
        return GetSyncOpInfo(op).empty == SyncEmpty::MinusOne ? static_cast<R>(-1) : R();
    else
        return R();
}

} // namespace GridCall

template<class Result> Result CGrid::Call(GridSyncOp op, LPARAM arg) const
{
    LRESULT result = 0;
    if (!Dispatch(op, arg, &result))
        return GridCall::EmptyResult<Result>(op);
    if constexpr (!std::is_void_v<Result>)
        return GridCall::FromResult<Result>(result);
}

// The record's out fields start at the empty result, so a call that did not run answers it unchanged.
template<class Record> Record CGrid::CallRecord(GridSyncOp op, Record record) const
{
    LRESULT ignored = 0;
    Dispatch(op, reinterpret_cast<LPARAM>(&record), &ignored);
    return record;
}

} // namespace GUI
} // namespace Quorix

#endif
