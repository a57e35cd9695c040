// CHeader's archive record: stored under the data lock; loaded into a separate record first and applied only
// once the whole record was read.
//   Serialize (load) -> LoadHeaderRecord -> RemoveAllColumns -> AddColumn each -> settings -> SetSortInfo each
#include "grid/header/HeaderImpl.h"

#include <memory>

namespace Quorix
{
namespace GUI
{

using Common::CScopedLock;

namespace
{
const int kHeaderRecordVersion = 1;

BYTE ToByte(bool value)
{
    return static_cast<BYTE>(value ? 1 : 0);
}

// A header record as read, before any of it is applied.
struct LoadedHeader
{
    std::vector<std::unique_ptr<CColumn>> columns; // owned until handed to the header, in record order
    int fixedCount = 0;                            // as stored
    int height = 0;                                // as stored, negatives taken as 0
    bool sortEnabled = true;                       //
    bool multiSortEnabled = true;                  //
    std::vector<CSortInfo> levels;                 // the first kMaxSortLevels stored levels
    bool fixedMoveEnabled = true;                  //
    bool scrollableMoveEnabled = true;             //
    bool spare = true;                             //
    int searchColumn = 0;                          //
};

// A column of a class that is CColumn or derives from it and can be created; else null.
std::unique_ptr<CColumn> CreateColumn(CRuntimeClass* columnClass)
{
    if (columnClass == nullptr || !columnClass->IsDerivedFrom(RUNTIME_CLASS(CColumn)))
        return nullptr;
    CObject* object = columnClass->CreateObject();
    CColumn* column = dynamic_cast<CColumn*>(object);
    if (column == nullptr)
        delete object;
    return std::unique_ptr<CColumn>(column);
}

// Reads the rest of a record after its version. Raises on every malformed or short record; what was read
// so far is freed with the LoadedHeader.
void LoadHeaderRecord(CArchive& ar, LoadedHeader& record)
{
    int columnCount = 0;
    ar >> columnCount;
    for (int i = 0; i < columnCount; ++i)
    {
        std::unique_ptr<CColumn> column = CreateColumn(ar.ReadClass());
        if (column == nullptr)
        {
            CColumn skipped; // reads the record of a column that cannot be created, then goes
            skipped.Serialize(ar);
            continue;
        }
        column->Serialize(ar);
        record.columns.push_back(std::move(column));
    }

    BYTE sortEnabled = 0;
    BYTE multiSortEnabled = 0;
    int levelCount = 0;
    ar >> record.fixedCount >> record.height >> sortEnabled >> multiSortEnabled >> levelCount;
    record.height = record.height < 0 ? 0 : record.height;
    record.sortEnabled = sortEnabled != 0;
    record.multiSortEnabled = multiSortEnabled != 0;
    for (int i = 0; i < levelCount; ++i)
    {
        CSortInfo level;
        level.Serialize(ar);
        if (record.levels.size() < static_cast<size_t>(kMaxSortLevels))
            record.levels.push_back(level);
    }

    BYTE fixedMove = 0;
    BYTE scrollableMove = 0;
    BYTE spare = 0;
    ar >> fixedMove >> scrollableMove >> spare >> record.searchColumn;
    record.fixedMoveEnabled = fixedMove != 0;
    record.scrollableMoveEnabled = scrollableMove != 0;
    record.spare = spare != 0;
}
} // namespace

void CHeader::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        CScopedLock guard(m_pImpl->dataLock);
        const ColumnSet& cols = m_pImpl->cols;
        const HeaderSettings& settings = m_pImpl->settings;
        const SortState& sort = m_pImpl->sort;
        ar << kHeaderRecordVersion << static_cast<int>(cols.columns.size());
        for (CColumn* column : cols.columns)
        {
            ar.WriteClass(column->GetRuntimeClass());
            column->Serialize(ar);
        }
        ar << settings.fixedCount << settings.height << ToByte(sort.sortEnabled) << ToByte(sort.multiSortEnabled)
           << static_cast<int>(sort.levels.size());
        for (const CSortInfo& level : sort.levels)
        {
            CSortInfo copy(level);
            copy.Serialize(ar);
        }
        ar << ToByte(settings.fixedMoveEnabled) << ToByte(settings.scrollableMoveEnabled) << ToByte(settings.spare)
           << settings.searchColumn;
        return;
    }

    int version = 0;
    ar >> version;
    if (version > kHeaderRecordVersion)
        AfxThrowArchiveException(CArchiveException::badSchema);
    if (version <= 0)
        return;
    LoadedHeader record;
    LoadHeaderRecord(ar, record);

    RemoveAllColumns();
    for (std::unique_ptr<CColumn>& column : record.columns)
    {
        if (AddColumn(column.get()))
            column.release();
        else
            column.reset(); // an invalid or repeated id
    }
    {
        CScopedLock guard(m_pImpl->dataLock);
        HeaderSettings& settings = m_pImpl->settings;
        SortState& sort = m_pImpl->sort;
        settings.fixedCount = record.fixedCount;
        settings.height = record.height;
        sort.sortEnabled = record.sortEnabled;
        sort.multiSortEnabled = record.multiSortEnabled;
        sort.levels.clear();
        settings.fixedMoveEnabled = record.fixedMoveEnabled;
        settings.scrollableMoveEnabled = record.scrollableMoveEnabled;
        settings.spare = record.spare;
        settings.searchColumn = record.searchColumn;
        m_pImpl->RebuildLocked();
    }
    for (size_t i = 0; i < record.levels.size(); ++i)
        SetSortInfo(static_cast<int>(i), record.levels[i]);
}

} // namespace GUI
} // namespace Quorix
