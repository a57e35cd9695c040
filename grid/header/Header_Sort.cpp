// CHeader: sort levels and their switches, height, font, image list, search and tree columns, move switches.
// Every setter changes state under the data lock and notifies after releasing it.
#include "grid/header/HeaderImpl.h"

namespace Quorix
{
namespace GUI
{

using Common::CScopedLock;

// Reads and changes the header's settings and sort levels, holding the data lock for each access.
// Setters that notify close the lock scope first and then call Fire, so listeners can call back
// into the header; an early return inside the scope also skips the notification. The move
// switches, the spare flag, the search column and the tree column change without telling
// listeners. The sort setters together keep the level list free of gaps and within what the two
// sort switches allow.
bool CHeader::IsFixedColumnMoveEnabled() const
{
    CScopedLock guard(m_pImpl->dataLock);
    return m_pImpl->settings.fixedMoveEnabled;
}

bool CHeader::IsScrollableColumnMoveEnabled() const
{
    CScopedLock guard(m_pImpl->dataLock);
    return m_pImpl->settings.scrollableMoveEnabled;
}

bool CHeader::GetSpareFlag() const
{
    CScopedLock guard(m_pImpl->dataLock);
    return m_pImpl->settings.spare;
}

void CHeader::EnableFixedColumnMove(bool enable)
{
    CScopedLock guard(m_pImpl->dataLock);
    m_pImpl->settings.fixedMoveEnabled = enable;
}

void CHeader::EnableScrollableColumnMove(bool enable)
{
    CScopedLock guard(m_pImpl->dataLock);
    m_pImpl->settings.scrollableMoveEnabled = enable;
}

void CHeader::SetSpareFlag(bool flag)
{
    CScopedLock guard(m_pImpl->dataLock);
    m_pImpl->settings.spare = flag;
}

int CHeader::GetHeight() const
{
    CScopedLock guard(m_pImpl->dataLock);
    return m_pImpl->settings.height;
}

// Listeners get only the change code, so they read the height back; if another thread sets it
// again in between, they see the later value.
void CHeader::SetHeight(int height)
{
    if (height < 0)
        return;
    {
        CScopedLock guard(m_pImpl->dataLock);
        if (m_pImpl->settings.height == height)
            return;
        m_pImpl->settings.height = height;
    }
    m_pImpl->Fire(nullptr, HeaderHeightChanged);
}

// Any index is stored without comparing it with the visible columns, so readers have to check the
// range themselves.
void CHeader::SetSearchColumn(int visibleIndex)
{
    CScopedLock guard(m_pImpl->dataLock);
    m_pImpl->settings.searchColumn = visibleIndex;
}

int CHeader::GetSearchColumn() const
{
    CScopedLock guard(m_pImpl->dataLock);
    return m_pImpl->settings.searchColumn;
}

CColumn* CHeader::GetTreeColumn() const
{
    CScopedLock guard(m_pImpl->dataLock);
    const ColumnSet& cols = m_pImpl->cols;
    CColumn* tree = m_pImpl->settings.treeColumn;
    // A hidden tree column is passed over but not forgotten here; the first visible column stands
    // in for it.
    if (tree != nullptr && tree->IsVisible())
        return tree;
    return cols.visible.empty() ? nullptr : cols.visible.front();
}

bool CHeader::SetTreeColumn(int id)
{
    CScopedLock guard(m_pImpl->dataLock);
    std::map<int, CColumn*>::const_iterator found = m_pImpl->cols.visibleById.find(id);
    // A failed lookup is not a no-op: it drops the earlier choice, and GetTreeColumn then falls
    // back to the first visible column.
    m_pImpl->settings.treeColumn = found == m_pImpl->cols.visibleById.end() ? nullptr : found->second;
    return m_pImpl->settings.treeColumn != nullptr;
}

void CHeader::EnableSort(bool enable)
{
    bool cleared = false;
    {
        CScopedLock guard(m_pImpl->dataLock);
        SortState& sort = m_pImpl->sort;
        // Levels and switch change under one lock, so no other thread finds levels while sorting
        // is off. Switching sorting on again does not bring the old levels back.
        if (!enable && !sort.levels.empty())
        {
            sort.levels.clear();
            cleared = true;
        }
        sort.sortEnabled = enable;
    }
    if (cleared)
        m_pImpl->Fire(nullptr, HeaderSortChanged);
}

bool CHeader::IsSortEnabled() const
{
    CScopedLock guard(m_pImpl->dataLock);
    return m_pImpl->sort.sortEnabled;
}

void CHeader::EnableMultiSort(bool enable)
{
    bool cleared = false;
    {
        CScopedLock guard(m_pImpl->dataLock);
        SortState& sort = m_pImpl->sort;
        // A single level is still valid without multi-sort and stays. With three levels all three
        // go, rather than the first being kept.
        if (!enable && sort.levels.size() > 1)
        {
            sort.levels.clear();
            cleared = true;
        }
        sort.multiSortEnabled = enable;
    }
    if (cleared)
        m_pImpl->Fire(nullptr, HeaderSortChanged);
}

bool CHeader::IsMultiSortEnabled() const
{
    CScopedLock guard(m_pImpl->dataLock);
    return m_pImpl->sort.multiSortEnabled;
}

void CHeader::SetSortInfo(int level, const CSortInfo& info)
{
    {
        CScopedLock guard(m_pImpl->dataLock);
        SortState& sort = m_pImpl->sort;
        const int count = static_cast<int>(sort.levels.size());
        if (!sort.sortEnabled || (level > 0 && !sort.multiSortEnabled))
            return;
        // With two levels present, 0 and 1 replace, 2 appends and 3 is refused because it would
        // leave a gap. The upper limit also stops an append to a full list.
        if (level < 0 || level >= kMaxSortLevels || level > count)
            return;
        // The change is tried on a copy and kept only when the levels stay canonical.
        std::vector<CSortInfo> levels = sort.levels;
        if (level == count)
            levels.push_back(CSortInfo(info));
        else if (levels[static_cast<size_t>(level)] == info)
            return;
        else
            levels[static_cast<size_t>(level)] = info;
        // With levels on columns 3 and 7, setting level 1 to column 3 would name it twice and is
        // refused. Exchanging the two columns therefore takes a ClearSort and two new calls, not
        // two direct replacements.
        if (!AreSortLevelsCanonical(levels))
            return;
        sort.levels.swap(levels);
    }
    m_pImpl->Fire(nullptr, HeaderSortChanged);
}

CSortInfo CHeader::GetSortInfo(int level) const
{
    CScopedLock guard(m_pImpl->dataLock);
    const std::vector<CSortInfo>& levels = m_pImpl->sort.levels;
    // A caller looping up to GetSortLevelCount may land here when another thread clears the levels
    // between the two calls; it then gets the default entry.
    if (level < 0 || level >= static_cast<int>(levels.size()))
        return CSortInfo();
    return levels[static_cast<size_t>(level)];
}

int CHeader::GetSortLevelCount() const
{
    CScopedLock guard(m_pImpl->dataLock);
    return static_cast<int>(m_pImpl->sort.levels.size());
}

void CHeader::ClearSort()
{
    {
        CScopedLock guard(m_pImpl->dataLock);
        if (m_pImpl->sort.levels.empty())
            return;
        m_pImpl->sort.levels.clear();
    }
    m_pImpl->Fire(nullptr, HeaderSortChanged);
}

// The old pointer is read and replaced under one lock, so of two threads setting fonts at once,
// each gets back the font its own call displaced.
CFont* CHeader::SetFont(CFont* font)
{
    CFont* previous = nullptr;
    {
        CScopedLock guard(m_pImpl->dataLock);
        previous = m_pImpl->settings.font;
        m_pImpl->settings.font = font;
    }
    m_pImpl->Fire(nullptr, HeaderFontChanged);
    return previous;
}

CFont* CHeader::GetFont() const
{
    CScopedLock guard(m_pImpl->dataLock);
    return m_pImpl->settings.font;
}

// Works like SetFont: the exchange is one locked step, and the previous list is returned only
// after the listeners have run.
CImageList* CHeader::SetImageList(CImageList* imageList)
{
    CImageList* previous = nullptr;
    {
        CScopedLock guard(m_pImpl->dataLock);
        previous = m_pImpl->settings.imageList;
        m_pImpl->settings.imageList = imageList;
    }
    m_pImpl->Fire(nullptr, HeaderImageListChanged);
    return previous;
}

CImageList* CHeader::GetImageList() const
{
    CScopedLock guard(m_pImpl->dataLock);
    return m_pImpl->settings.imageList;
}

} // namespace GUI
} // namespace Quorix
