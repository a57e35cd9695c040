// Where dragged or pasted rows would go.
#ifndef GRID_OPTIONS_DROPPOSITION_H
#define GRID_OPTIONS_DROPPOSITION_H

namespace Quorix
{
namespace GUI
{

// A plain value; not stored.
class CDropPosition
{
public:
    CDropPosition() = default;
    CDropPosition(int list, int index, bool after, int parentIndex)
        : m_list(list), m_index(index), m_after(after), m_parentIndex(parentIndex)
    {
    }

    int GetList() const { return m_list; }
    int GetIndex() const { return m_index; }
    bool IsAfter() const { return m_after; }
    int GetParentIndex() const { return m_parentIndex; }

private:
    int m_list = 0;         // ListKind of the target list; 0 none
    int m_index = -1;       // display index of the row next to which rows would go; -1 none
    bool m_after = true;    // after that row (false: before it)
    int m_parentIndex = -1; // display index, same list, of the row that would become the parent; -1 none
};

} // namespace GUI
} // namespace Quorix

#endif
