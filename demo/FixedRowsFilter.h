// CFixedRowsFilter: the view's row filter, which can hide the whole fixed list.
#ifndef DEMO_FIXEDROWSFILTER_H
#define DEMO_FIXEDROWSFILTER_H

#include "grid/rows/IRowFilter.h"

// Hides every row of the fixed list while its switch is off; scrolling rows always show. GUI thread only.
class CFixedRowsFilter : public Quorix::GUI::IRowFilter
{
public:
    explicit CFixedRowsFilter(bool autoDelete);

    bool IsFiltered(Quorix::GUI::CGrid* grid, Quorix::GUI::CGridItem* row,
                    Quorix::Common::CDataObject* object) override;
    bool IsAutoDelete() const override;

    bool IsFixedContentShown() const;
    void ShowFixedContent(bool show); // takes effect at the grid's next re-filtering

private:
    bool m_showFixedContent; // true: nothing is hidden
    bool m_autoDelete;       // the grid that holds this filter deletes it at its end
};

#endif
