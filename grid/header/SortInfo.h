// CSortInfo: one sort level of a header, a column and a direction.
#ifndef GRID_HEADER_SORTINFO_H
#define GRID_HEADER_SORTINFO_H

#include <vector>

class CArchive;

namespace Quorix
{
namespace GUI
{

// A value record: which column sorts and which way. A descending level puts the greater values first, an
// ascending one the smaller values first. The default is the missing level (column -2, ascending). Copied
// freely; no lock (its holder guards it).
class CSortInfo
{
public:
    CSortInfo();
    CSortInfo(int columnId, bool descending);
    CSortInfo(const CSortInfo& other);
    CSortInfo& operator=(const CSortInfo& other);
    virtual ~CSortInfo();

    // The sort-level record: int version 1, int column id, 1 byte descending. Loading raises the archive
    // exception badSchema for a newer version and reads nothing more for version 0 or less; a record cut
    // short leaves the level as it was.
    virtual void Serialize(CArchive& ar);

    bool operator==(const CSortInfo& other) const;
    bool operator!=(const CSortInfo& other) const { return !(*this == other); }

    int m_columnId;    // column id (a field id); -2 for the missing level
    bool m_descending; // true: greater values first
};

const int kMaxSortLevels = 5; // a header keeps at most this many levels

// Canonical levels: at most kMaxSortLevels, each naming a valid column id (not -1 or -2), no column twice.
bool AreSortLevelsCanonical(const std::vector<CSortInfo>& levels);

} // namespace GUI
} // namespace Quorix

#endif // GRID_HEADER_SORTINFO_H
