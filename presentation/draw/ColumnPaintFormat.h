// CColumnPaintFormat: the default painter of one column header: face, sort mark, caption, image.
#ifndef PRESENTATION_DRAW_COLUMNPAINTFORMAT_H
#define PRESENTATION_DRAW_COLUMNPAINTFORMAT_H

#include "presentation/draw/PaintFormats.h"

class CDC;
class CImageList;

namespace Quorix
{
namespace GUI
{

// Stateless; CGridDefaults keeps one instance, and a column may own one. Grid-window thread only.
class CColumnPaintFormat : public IColumnPaintFormat
{
public:
    void Draw(const ColumnDrawContext& column, const GridDrawContext& grid, int flags) override;
    IColumnPaintFormat* Clone() const override;
    int GetVersion() const override;
    CString GetClassName() const override; // "GUI::CColumnPaintFormat"
    void Serialize(CArchive& ar) override; // stores and loads nothing

    virtual int GetSortMarkWidth(); // pixels kept free at the right for the sort mark
    virtual void DrawFace(const ColumnDrawContext& column, const GridDrawContext& grid, int flags);
    // Level boxes (from the second level on) above a triangle; nothing for a column that does not sort.
    virtual void DrawSortMark(const ColumnDrawContext& column, const GridDrawContext& grid, int flags);
    virtual void DrawCaption(const ColumnDrawContext& column, const GridDrawContext& grid, int flags);
    // The image scaled into rect with the key colour transparent; nothing without msimg32 or a valid image.
    virtual void DrawImage(CImageList* list, int index, RECT rect, CDC* dc);
};

} // namespace GUI
} // namespace Quorix

#endif // PRESENTATION_DRAW_COLUMNPAINTFORMAT_H
