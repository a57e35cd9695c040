// Run-time class records of the sample classes; the macros are used inside the namespace, as the library does.
#include "Samples.h"

namespace QxTest
{
namespace Core
{

IMPLEMENT_SERIAL(CShape, CObject, 2)
IMPLEMENT_SERIAL(CCircle, CShape, 1)
IMPLEMENT_DYNAMIC(CPlainMarker, CObject)
IMPLEMENT_DYNCREATE(CRefusingShape, CShape)

void CShape::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_corners;
    else
        ar >> m_corners;
}

void CCircle::Serialize(CArchive& ar)
{
    CShape::Serialize(ar);
    if (ar.IsStoring())
        ar << m_radius;
    else
        ar >> m_radius;
}

CRefusingShape::CRefusingShape()
{
    AfxThrowUserException();
}

} // namespace Core
} // namespace QxTest
