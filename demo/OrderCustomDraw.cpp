// COrderCustomDraw.
#include "demo/OrderCustomDraw.h"

#include "demo/ImageStrip.h"
#include "demo/res/resource.h"

namespace
{

const COLORREF kIconMask = RGB(255, 255, 255);

} // namespace

COrderCustomDraw::COrderCustomDraw(bool autoDelete) : CCustomDraw(autoDelete), m_showColors(true), m_showIcons(true)
{
    LoadImageStrip(m_iconStrip, IDB_PRICE_ANIMATION, kIconMask);
}

COrderCustomDraw::~COrderCustomDraw()
{
    m_iconStrip.DeleteImageList();
}

void COrderCustomDraw::ShowColors(bool show)
{
    m_showColors = show;
}

bool COrderCustomDraw::IsShowingColors() const
{
    return m_showColors;
}

void COrderCustomDraw::ShowIcons(bool show)
{
    m_showIcons = show;
}

bool COrderCustomDraw::IsShowingIcons() const
{
    return m_showIcons;
}

CImageList* COrderCustomDraw::GetIconStrip()
{
    return &m_iconStrip;
}
