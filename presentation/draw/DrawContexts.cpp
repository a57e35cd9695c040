// Accessors of the row and cell draw contexts.
#include "presentation/draw/DrawContexts.h"

#include "common/objects/DataObject.h"
#include "grid/header/Column.h"
#include "grid/rows/GridItem.h"
#include "presentation/draw/PaintQueries.h"

namespace Quorix
{
namespace GUI
{

// Answers questions about a row or cell from the pointers in its draw context, without caching
// anything. Cell accessors go through the line to its row and on to the data object, and use the
// column's id as the field key. A missing link on the way gives false, 0, null or an empty value,
// so formats can call them for empty rows and fillers.
bool LineDrawContext::IsSelected() const
{
    return row != nullptr && row->IsSelected();
}

bool LineDrawContext::IsExpanded() const
{
    return row != nullptr && row->IsExpanded();
}

int LineDrawContext::GetLevel() const
{
    if (row == nullptr)
        return 0;
    const int depth = row->GetDepth();
    // A negative depth counts as top level, so indents computed from the level cannot go negative.
    return depth > 0 ? depth : 0;
}

Common::CDataObject* LineDrawContext::GetDataObject() const
{
    return row != nullptr ? row->GetDataObject() : nullptr;
}

std::string CellDrawContext::GetText() const
{
    Common::CDataObject* object = line != nullptr ? line->GetDataObject() : nullptr;
    if (object == nullptr || column == nullptr)
        return std::string();
    return object->GetTextStl(column->GetId(), format);
}

Common::CValue CellDrawContext::GetValue() const
{
    Common::CDataObject* object = line != nullptr ? line->GetDataObject() : nullptr;
    if (object == nullptr || column == nullptr)
        return Common::CValue();
    return object->GetValue(column->GetId());
}

void CellDrawContext::RefreshAfter(int ms) const
{
    // No data object is needed here, unlike for text and value: row and column are enough to name
    // the cell.
    if (line == nullptr || line->row == nullptr || column == nullptr)
        return;
    RequestCellRepaint(*line, column->GetId(), ms);
}

} // namespace GUI
} // namespace Quorix
