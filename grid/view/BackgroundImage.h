// The background picture of a grid.
#ifndef GRID_VIEW_BACKGROUNDIMAGE_H
#define GRID_VIEW_BACKGROUNDIMAGE_H

class CBitmap;

namespace Quorix
{
namespace GUI
{

// A plain value; never stored. The bitmap belongs to the application.
class CBackgroundImage
{
public:
    void SetBitmap(CBitmap* bitmap) { m_pBitmap = bitmap; }
    void SetBlend(int blend) { m_blend = blend; }
    void SetMode(int mode) { m_mode = mode; }
    CBitmap* GetBitmap() const { return m_pBitmap; }
    int GetBlend() const { return m_blend & 0xFF; }
    int GetMode() const { return m_mode; }

private:
    CBitmap* m_pBitmap = nullptr; // not owned; null: no picture
    int m_blend = 0;              // low byte: alpha of cell backgrounds over the picture
    int m_mode = 1;               // 0 centred, 1 stretched, 2 tiled
};

} // namespace GUI
} // namespace Quorix

#endif
