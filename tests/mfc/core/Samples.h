// Small run-time classes for the framework tests, declared inside a namespace as the library's classes are.
#ifndef TESTS_MFC_CORE_SAMPLES_H
#define TESTS_MFC_CORE_SAMPLES_H

#include "mfc/afxobj.h"

namespace QxTest
{
namespace Core
{

// Serializable, schema 2: stores one int.
class CShape : public CObject
{
    DECLARE_SERIAL(CShape)
    CShape() = default;
    void Serialize(CArchive& ar) override;

    int m_corners = 0; // stored
};

// Serializable, schema 1, derived from CShape: adds a radius.
class CCircle : public CShape
{
    DECLARE_SERIAL(CCircle)
    CCircle() = default;
    void Serialize(CArchive& ar) override;

    double m_radius = 0.0; // stored after the shape's fields
};

// Run-time class only: neither creatable nor serializable.
class CPlainMarker : public CObject
{
    DECLARE_DYNAMIC(CPlainMarker)
    CPlainMarker() = default;
};

// Creatable, but its constructor always throws a CUserException.
class CRefusingShape : public CShape
{
    DECLARE_DYNCREATE(CRefusingShape)
    CRefusingShape();
};

} // namespace Core
} // namespace QxTest

#endif // TESTS_MFC_CORE_SAMPLES_H
