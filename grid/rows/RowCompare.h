// The orders of rows: sort keys, siblings under sort criteria, and display position.
#ifndef GRID_ROWS_ROWCOMPARE_H
#define GRID_ROWS_ROWCOMPARE_H

#include "common/base/Value.h"
#include "grid/rows/SortKeys.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quorix
{
namespace GUI
{

class CGridItem;
class CRowList;
class CSortInfo;

// Three-way order of two sort keys (-1 a first, 0 same, 1 b first), a total preorder over all values: the empty
// value first, then by type code, then by value within one type, a NaN before every other number of its type.
int CompareSortKeys(const Common::CValue& a, const Common::CValue& b);
// The text's first eight bytes, big-endian and zero-padded: a different prefix orders two texts as the whole
// texts' bytewise order does; an equal one decides nothing.
std::uint64_t TextPrefix(const std::string& text);

// Sibling comparison over key sets: positive when a comes before b, negative when after, 0 when every level
// is the same. Descending levels put greater values first; the type order above does not turn with them.
int CompareKeySets(const CSortKeys& a, const CSortKeys& b, const std::vector<CSortInfo>& criteria);
int CompareRows(const CGridItem* a, const CGridItem* b, const std::vector<CSortInfo>& criteria);

// The strict weak ordering of the sorts and sibling searches: a before b.
struct SiblingBefore
{
    const std::vector<CSortInfo>* criteria;
    bool operator()(const CGridItem* a, const CGridItem* b) const;
};

// Sorts siblings by the sibling comparison (not stable). When every first-level key is a text, the first bytes
// of the texts are compared from a flat array first, so most comparisons touch neither the rows nor their keys.
void SortSiblings(std::vector<CGridItem*>& rows, const std::vector<CSortInfo>& criteria);

// Sorts rows of one list by display position, rows not displayed last.
void SortByDisplayPosition(std::vector<CGridItem*>& rows, CRowList& list);
// The first row of rows (sorted by display index in list) whose index there is at least index; null, handle
// values and rows of other lists count as lower.
std::vector<CGridItem*>::iterator LowerBoundByDisplayIndex(std::vector<CGridItem*>& rows, CRowList& list, int index);

} // namespace GUI
} // namespace Quorix

#endif
