// CFixedRowsFilter.
#include "demo/FixedRowsFilter.h"

#include "grid/rows/RowTypes.h"
#include "grid/window/Grid.h"

using Quorix::GUI::CGrid;
using Quorix::GUI::CGridItem;

// Filters a grid's fixed rows by one switch that starts on, so nothing is hidden until
// ShowFixedContent(false) turns it off.
CFixedRowsFilter::CFixedRowsFilter(bool autoDelete) : m_showFixedContent(true), m_autoDelete(autoDelete)
{
}

bool CFixedRowsFilter::IsFiltered(CGrid* grid, CGridItem* row, Quorix::Common::CDataObject*)
{
    // With a null grid no row is filtered; the row's list is looked up only while the switch is
    // off.
    return !m_showFixedContent && grid != nullptr && grid->GetListKind(row) == Quorix::GUI::ListFixed;
}

bool CFixedRowsFilter::IsAutoDelete() const
{
    return m_autoDelete;
}

bool CFixedRowsFilter::IsFixedContentShown() const
{
    return m_showFixedContent;
}

void CFixedRowsFilter::ShowFixedContent(bool show)
{
    m_showFixedContent = show;
}
