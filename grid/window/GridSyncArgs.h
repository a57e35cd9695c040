// Argument records of the grid's synchronous message: what lParam points to for the record-based codes.
// A sent record lives on the caller's stack for the call; its out fields start at the empty result.
#ifndef GRID_WINDOW_GRIDSYNCARGS_H
#define GRID_WINDOW_GRIDSYNCARGS_H

class CImageList;

namespace Quorix
{
namespace GUI
{

class CColumn;
class CGridItem;
class IRowFilter;

// opSetImageList (84).
struct SetImageListArgs
{
    CImageList* imageList; // not owned
    bool stretch;          // stretch cell images
};

// opSetFilter (161).
struct SetFilterArgs
{
    IRowFilter* filter;             // the new filter, null uninstalls
    IRowFilter* previous = nullptr; // out: the filter installed before
};

// opHandleKey (176).
struct HandleKeyArgs
{
    int kind;                // the key action
    unsigned char shift;     // 0 or 1
    unsigned char control;   // 0 or 1
    unsigned char character; // the typed character for kind 6
};

// A heap record of a posted request (codes 4, 82, 187). The grid keeps every record it posted until its handler
// frees it or the window goes, so a request lost with the window's queue leaks nothing.
struct HeapRequest
{
    virtual ~HeapRequest() {}
};

// opOnEditEvent (187): an editor event to end the edit with.
struct EditEventRequest : HeapRequest
{
    CGridItem* row = nullptr;  // not owned
    CColumn* column = nullptr; // not owned
    int event = 0;             // EditEvent code
};

} // namespace GUI
} // namespace Quorix

#endif
