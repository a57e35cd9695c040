// Loads a horizontal strip of square images from a bitmap resource into an image list.
#ifndef DEMO_IMAGESTRIP_H
#define DEMO_IMAGESTRIP_H

#include "mfc/afxgdi.h"

// Fills the empty list with the strip's images, each as wide as the bitmap is high, in true colour with pixels of
// the mask colour transparent. False (the list left empty) when the bitmap is missing or the list holds images.
bool LoadImageStrip(CImageList& list, UINT bitmapId, COLORREF mask);

#endif
