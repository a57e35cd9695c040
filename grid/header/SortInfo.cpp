// CSortInfo: the sort level's value and its archive record.
#include "grid/header/SortInfo.h"

#include "mfc/afxobj.h"

namespace Quorix
{
namespace GUI
{

namespace
{
// Written at the head of each record. Loading refuses a greater number, so a changed layout needs
// a higher value here and a branch in Serialize that still reads the old one.
const int kSortInfoVersion = 1;
const int kMissingColumnId = -2;
const int kAllColumnsId = -1;
} // namespace

CSortInfo::CSortInfo() : m_columnId(kMissingColumnId), m_descending(false)
{
}

CSortInfo::CSortInfo(int columnId, bool descending) : m_columnId(columnId), m_descending(descending)
{
}

CSortInfo::CSortInfo(const CSortInfo& other) : m_columnId(other.m_columnId), m_descending(other.m_descending)
{
}

CSortInfo& CSortInfo::operator=(const CSortInfo& other)
{
    m_columnId = other.m_columnId;
    m_descending = other.m_descending;
    return *this;
}

CSortInfo::~CSortInfo()
{
}

void CSortInfo::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // The field order and widths must match the load below: int, int, one byte.
        ar << kSortInfoVersion << m_columnId << static_cast<BYTE>(m_descending ? 1 : 0);
        return;
    }
    int version = 0;
    ar >> version;
    if (version > kSortInfoVersion)
        AfxThrowArchiveException(CArchiveException::badSchema);
    if (version <= 0)
        return;
    // Read into locals first: the archive raises on a short record, so the members are assigned
    // only once both values have arrived.
    int columnId = kMissingColumnId;
    BYTE descending = 0;
    ar >> columnId >> descending;
    m_columnId = columnId;
    m_descending = descending != 0;
}

bool CSortInfo::operator==(const CSortInfo& other) const
{
    return m_columnId == other.m_columnId && m_descending == other.m_descending;
}

// An empty list is canonical. Direction plays no part, so one column listed both ascending and
// descending counts as a repeat.
bool AreSortLevelsCanonical(const std::vector<CSortInfo>& levels)
{
    if (levels.size() > static_cast<size_t>(kMaxSortLevels))
        return false;
    for (size_t i = 0; i < levels.size(); ++i)
    {
        const int id = levels[i].m_columnId;
        if (id == kAllColumnsId || id == kMissingColumnId)
            return false;
        // Compares with earlier levels only: ids 4, 7, 4 fail at i = 2, j = 0.
        for (size_t j = 0; j < i; ++j)
        {
            if (levels[j].m_columnId == id)
                return false;
        }
    }
    return true;
}

} // namespace GUI
} // namespace Quorix
