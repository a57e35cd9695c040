// The orders of rows. Keys are compared as a total preorder so that the sorts and binary searches are defined
// for every mix of keys: an empty key, keys of two types and NaNs each have a fixed place.
#include "grid/rows/RowCompare.h"

#include "common/base/detail/ValueTypeTraits.h"
#include "grid/header/SortInfo.h"
#include "grid/rows/GridItem.h"
#include "grid/rows/RowList.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>

namespace Quorix
{
namespace GUI
{

using Common::CValue;

namespace
{

// A NaN has no order of its own among numbers; it sorts before them and equal to every other NaN.
bool IsNotANumber(const CValue& value)
{
    return Common::VisitValueType(
        value.GetType(),
        [&](auto trait)
        {
            typedef Common::CarrierOf<decltype(trait)> T;
            if constexpr (std::is_floating_point<T>::value)
                return std::isnan(trait.Get(value));
            else
                return false;
        },
        false);
}

int DisplayKey(CGridItem* row, CRowList& list)
{
    if (row == nullptr || IsRowHandle(row) || !list.Contains(row))
        return INT_MIN;
    const int index = list.GetRowIndex(row);
    return index < 0 ? INT_MAX : index;
}

struct PrefixedRow
{
    std::uint64_t prefix;
    CGridItem* row;
};

} // namespace

std::uint64_t TextPrefix(const std::string& text)
{
    std::uint64_t prefix = 0;
    const size_t length = std::min<size_t>(text.size(), 8);
    for (size_t i = 0; i < 8; ++i)
        prefix = (prefix << 8) | (i < length ? static_cast<unsigned char>(text[i]) : 0u);
    return prefix;
}

int CompareSortKeys(const CValue& a, const CValue& b)
{
    const int type = a.GetType();
    if (type != b.GetType())
        return type < b.GetType() ? -1 : 1;
    if (type == Common::TypeStlString)
    {
        // The common case, bytewise as the value compares texts, in one pass.
        const int order = a.GetStlString().compare(b.GetStlString());
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    }
    const bool nanA = IsNotANumber(a);
    const bool nanB = IsNotANumber(b);
    if (nanA || nanB)
        return nanA == nanB ? 0 : (nanA ? -1 : 1);
    if (a.IsEqual(b))
        return 0;
    return a.IsGreater(b) ? 1 : -1;
}

int CompareKeySets(const CSortKeys& a, const CSortKeys& b, const std::vector<CSortInfo>& criteria)
{
    static const CValue empty;
    const size_t levels = std::min(criteria.size(), static_cast<size_t>(CGridItem::kMaxSortKeys));
    for (size_t i = 0; i < levels; ++i)
    {
        // A key a row does not hold counts as empty.
        const CValue& x = i < a.size() ? a[i] : empty;
        const CValue& y = i < b.size() ? b[i] : empty;
        const int order = CompareSortKeys(x, y);
        if (order == 0)
            continue;
        // Different types keep the type order in both directions; values of one type follow the level.
        const bool sameType = x.GetType() == y.GetType();
        const int before = -order; // ascending: the smaller first
        return sameType && criteria[i].m_descending ? -before : before;
    }
    return 0;
}

int CompareRows(const CGridItem* a, const CGridItem* b, const std::vector<CSortInfo>& criteria)
{
    return CompareKeySets(a->GetSortKeys(), b->GetSortKeys(), criteria);
}

bool SiblingBefore::operator()(const CGridItem* a, const CGridItem* b) const
{
    // Two different text prefixes order their level as the whole texts would; two equal exact ones are equal
    // keys, so the next level decides. Anything else takes the full comparison.
    const size_t levels = std::min(criteria->size(), static_cast<size_t>(CGridItem::kMaxSortKeys));
    for (size_t level = 0; level < levels; ++level)
    {
        const int i = static_cast<int>(level);
        if (level >= static_cast<size_t>(CGridItem::kPrefixedLevels) || !a->HasKeyPrefix(i) || !b->HasKeyPrefix(i))
            break;
        const std::uint64_t x = a->GetKeyPrefix(i);
        const std::uint64_t y = b->GetKeyPrefix(i);
        if (x != y)
            return (*criteria)[level].m_descending ? x > y : x < y;
        if (!a->IsKeyPrefixExact(i) || !b->IsKeyPrefixExact(i))
            break;
        if (level + 1 == levels)
            return false;
    }
    return CompareRows(a, b, *criteria) > 0;
}

void SortSiblings(std::vector<CGridItem*>& rows, const std::vector<CSortInfo>& criteria)
{
    const SiblingBefore before{&criteria};
    const bool textFirst = !criteria.empty() && std::all_of(rows.begin(), rows.end(),
                                                            [](const CGridItem* row) { return row->HasKeyPrefix(0); });
    if (!textFirst || rows.size() < 2)
    {
        std::sort(rows.begin(), rows.end(), before);
        return;
    }
    std::vector<PrefixedRow> prefixed;
    prefixed.reserve(rows.size());
    for (CGridItem* row : rows)
        prefixed.push_back(PrefixedRow{row->GetKeyPrefix(0), row});
    const bool descending = criteria[0].m_descending;
    std::sort(prefixed.begin(), prefixed.end(),
              [&](const PrefixedRow& a, const PrefixedRow& b)
              {
                  if (a.prefix != b.prefix)
                      return descending ? a.prefix > b.prefix : a.prefix < b.prefix;
                  return before(a.row, b.row);
              });
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = prefixed[i].row;
}

void SortByDisplayPosition(std::vector<CGridItem*>& rows, CRowList& list)
{
    std::vector<std::pair<int, CGridItem*>> keyed;
    keyed.reserve(rows.size());
    for (CGridItem* row : rows)
        keyed.emplace_back(DisplayKey(row, list), row);
    std::sort(keyed.begin(), keyed.end(),
              [](const std::pair<int, CGridItem*>& x, const std::pair<int, CGridItem*>& y)
              { return x.first < y.first; });
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = keyed[i].second;
}

std::vector<CGridItem*>::iterator LowerBoundByDisplayIndex(std::vector<CGridItem*>& rows, CRowList& list, int index)
{
    return std::partition_point(rows.begin(), rows.end(),
                                [&](CGridItem* row) { return DisplayKey(row, list) < index; });
}

} // namespace GUI
} // namespace Quorix
