// CGridItem: one row of a grid's row tree, bound to one data object.
#ifndef GRID_ROWS_GRIDITEM_H
#define GRID_ROWS_GRIDITEM_H

#include "common/base/Value.h"
#include "grid/rows/ChunkedSequence.h"
#include "grid/rows/RowTypes.h"
#include "grid/rows/SortKeys.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Quorix
{
namespace Common
{
class CDataObject;
}

namespace GUI
{

class CEmbeddedControlAdapter;
class CRowList;
class CSortInfo;
struct UpdateRecord;

// One node of a row tree. Owns its children (deleting a row deletes its subtree) and its embedded-control map;
// points to its data object (the application's; the pair is subscribed in CDispatchRegistry while bound) and to
// its list. Keeps the display bookkeeping of its list consistent when rows enter or leave the display, and sends
// the row notifications through the list's grid. Used on the grid's thread only; holds no lock.
// The children of a row, in order: chunked, as a root may hold every row of a large grid.
typedef CChunkedSequence<CGridItem*> RowSequence;

class CGridItem
{
public:
    static constexpr int kMaxSortKeys = static_cast<int>(CSortKeys::kCapacity);

    // Joins the list and binds the object (either may be null only for a list's root).
    CGridItem(CRowList* list, Common::CDataObject* object);
    // Unbinds the object and deletes the subtree. A row still displayed is first taken out of the display.
    virtual ~CGridItem();
    CGridItem(const CGridItem&) = delete;
    CGridItem& operator=(const CGridItem&) = delete;
    // Rows come from CRowPool (rows of a derived class, being larger, from the heap).
    static void* operator new(size_t size);
    static void operator delete(void* block, size_t size);

    // Binding.
    Common::CDataObject* GetDataObject() const { return m_pObject; }
    void SetDataObject(Common::CDataObject* object); // unsubscribes the old pair, subscribes the new one
    void ClearDataObjects();                         // this row and its subtree lose their objects
    CRowList* GetRowList() const { return m_pList; }
    int GetListKind() const;
    // Moves the row and its subtree into the list's sets (all rows, selected); takes the list's row height.
    // The caller has taken the row out of its old list's display.
    void SetRowList(CRowList* list);

    // Tree. Positions are indexes into the children vector; GetChildren().size() is the end.
    CGridItem* GetParent() const { return m_pParent; }
    const RowSequence& GetChildren() const { return m_children; }
    // Inserts at the position (at the sorted place when the list sorts) and, with place, shows the child when
    // this row is expanded and shown. Answers the child's position; the end for a null child.
    size_t InsertChild(CGridItem* child, size_t position, bool place);
    // Takes the child (with its subtree) out of the display and out of the children; nothing in a detached list.
    void RemoveChild(CGridItem* child);
    // Takes every child out (and out of the display), deleting them when asked. Sends no row notification.
    void RemoveAllChildren(bool deleteThem);
    size_t FindChildPosition(const CGridItem* child) const;      // the end when it is not a child
    void CollectDescendants(std::vector<CGridItem*>& out) const; // pre-order, this row excluded
    bool IsInSubtreeOf(const CGridItem* other) const;            // other is this row or an ancestor
    int GetDepth() const;                                        // -1 root, 0 top-level, +1 per level

    // Display.
    bool IsDisplayed() const { return m_displayEntry.row != nullptr; }
    DisplayEntry* GetDisplayEntry() { return IsDisplayed() ? &m_displayEntry : nullptr; }
    int GetDisplayedDescendantCount() const { return m_displayedDescendants; }
    // Shows the child at the position (not its descendants); its display index or -1.
    int PlaceInDisplay(size_t position);
    void AddToDisplay();      // this row and its expanded, unfiltered subtree
    void RemoveFromDisplay(); // this row and its displayed subtree
    void Expand(bool recursive);
    void Collapse(bool recursive);
    bool IsExpanded() const { return (m_flags & kExpandedBit) != 0; }
    bool IsFiltered(); // asks the grid's filter; false in a detached list or without one
    CGridItem* GetLastDisplayedDescendant();
    CGridItem* GetLastDisplayedChild();
    // Pre-order of two rows of one tree: this row comes before other (an ancestor comes before its subtree).
    bool ComesBefore(const CGridItem* other) const;

    // Selection: obeys the grid's switches; sends SelectionChanged when the bit changed.
    void SetSelected(bool select);
    bool IsSelected() const { return (m_flags & kSelectedBit) != 0; }

    int GetHeight() const { return m_heightPx; }
    void SetHeight(int heightPx) { m_heightPx = heightPx; }

    // Sort keys: cached copies of the data object's values for the list's sort levels.
    Common::CValue GetSortKey(int i) const; // empty beyond the keys held
    const CSortKeys& GetSortKeys() const { return m_sortKeys; }
    // The text prefixes (TextPrefix) of the first kPrefixedLevels keys, where those keys are texts: they order
    // most siblings without reaching the keys. An exact prefix is the whole text (at most eight bytes, no zero
    // byte), so two equal exact prefixes are two equal keys.
    static constexpr int kPrefixedLevels = 2;
    bool HasKeyPrefix(int level) const { return (m_flags & (kPrefixBit << level)) != 0; }
    bool IsKeyPrefixExact(int level) const { return (m_flags & (kExactPrefixBit << level)) != 0; }
    std::uint64_t GetKeyPrefix(int level) const { return m_keyPrefixes[level]; }
    void RefreshSortKeys();
    void RefreshSortKeysRecursive();
    // The keys the row would take now, without storing them (may raise what the data object raises).
    CSortKeys ReadSortKeys() const;
    void SwapSortKeys(CSortKeys& keys) noexcept;
    // The keys for the list's levels appended to out (may raise); false with no object or list, when the
    // cached keys are kept and nothing is appended.
    bool AppendSortKeys(CSortKeys& out) const;
    void SortChildren(const std::vector<CSortInfo>& criteria); // the subtree's children vectors, not stable
    // Appends the entries of the displayed rows of the subtree in pre-order (this row's first unless it is a
    // root), each numbered with its place in out.
    void CollectDisplayEntries(std::vector<DisplayEntry*>& out);

    // Update times and highlights, in GetMilliseconds.
    void MarkFieldUpdated(int fieldId);
    void MarkUpdated();
    void SetFieldHighlight(int fieldId, int durationMs);
    void SetHighlight(int durationMs);
    int GetFieldAge(int fieldId) const;
    int GetAge() const; // -1 never updated
    int GetNextExpiry() const;
    void ExpireHighlights();
    const std::vector<FieldUpdateEntry>& GetFieldUpdates() const;

    // Embedded controls by column id. The row does not own them, except that its destructor deletes those
    // whose IsAutoDelete answers true.
    void SetControlAdapter(int columnId, CEmbeddedControlAdapter* adapter);
    void RemoveControlAdapter(int columnId);
    bool HasControlAdapter(int columnId) const;
    CEmbeddedControlAdapter* GetControlAdapter(int columnId) const;
    void ShowControls(bool show);

    // The update road: stamps the change time and hands the row to its list.
    void Update(const UpdateRecord& record);

private:
    friend class CRowList;

    static constexpr int kExpandedBit = 1;
    static constexpr int kSelectedBit = 2;
    static constexpr int kKeptBit = 4;         // transient mark while a list rebuilds a display block
    static constexpr int kPrefixBit = 8;       // shifted by the level: m_keyPrefixes holds that key's prefix
    static constexpr int kExactPrefixBit = 32; // shifted by the level: that prefix is the whole key

    // Sibling labels: strictly increasing along m_children, so a child's position is a binary search and two
    // siblings compare in constant time. A label goes between its neighbours' labels; when they touch, the
    // smallest window around the position whose span holds more than its count squared is spread evenly
    // (amortised: a window is spread again only after its gaps of at least count were used up).
    void LabelChild(size_t position);
    void RelabelChildren();               // all children evenly, after a sort
    void AdjustAncestorCounts(int delta); // this row and its ancestors
    void NoteKeysChanged();               // the prefix follows the first key
    CGridItem* GetFocusRowOfGrid() const;
    void RestoreFocus(CGridItem* remembered) const;
    size_t FindDisplayInsertPoint(size_t position); // in this row's displayed block
    int CollectRowsToShow(CGridItem* row, std::vector<std::pair<CGridItem*, int>>& out);

    // What comparing and locating siblings reads comes first, so that a binary search touches one cache line
    // of each row it passes; then the rest in the order of the row's model.
    std::uint64_t m_keyPrefixes[kPrefixedLevels]; // see HasKeyPrefix; 0 without
    std::uint64_t m_siblingLabel;                 // the order among its siblings (see LabelChild)
    int m_flags;                                  // kExpandedBit, kSelectedBit, kKeptBit, the prefix bits
    CGridItem* m_pParent;                         // null for a root and the top of a detached subtree
    Common::CDataObject* m_pObject;               // not owned; null unbound
    DisplayEntry m_displayEntry;                  // in the list's display while its row points here; row null
                                                  // when not displayed
    CRowList* m_pList;                            // not owned; the list of the row and its subtree
    RowSequence m_children;                       // owned; in display order among siblings
    int m_displayedDescendants;                   // displayed rows strictly below this row
    int m_heightPx;                               // row height
    CSortKeys m_sortKeys;                         // one per sort level as last read; missing ones count as empty
    // Made on the first change or highlight: most rows of a large grid never change while shown.
    struct UpdateTimes
    {
        std::vector<FieldUpdateEntry> fieldUpdates; // sorted by field id
        int updateTimeMs = -1;                      // last whole-object change; -1 never
        int highlightEndMs = -1;                    // whole-row highlight end; -1 none
    };
    UpdateTimes& Times();
    std::unique_ptr<UpdateTimes> m_pTimes;                                // null: never changed nor highlighted
    std::unique_ptr<std::map<int, CEmbeddedControlAdapter*>> m_pControls; // adapters not owned; null none
};

} // namespace GUI
} // namespace Quorix

#endif
