// CNamedFormat: the class boilerplate every concrete format of the library shares.
#ifndef COMMON_BASE_DETAIL_NAMEDFORMAT_H
#define COMMON_BASE_DETAIL_NAMEDFORMAT_H

#include "common/base/Format.h"

#include <string>

namespace Quorix
{
namespace Common
{

// Sits between CFormat and a concrete format (class CBoolFormat : public CNamedFormat<CBoolFormat>) and
// answers the three members that only restate the class: Clone (Derived's copy constructor),
// GetClassName (Derived::StaticClassName()) and IsSerializable (true). Derived still writes its
// Serialize, its StaticClassName and its CreateInstance. Adds no state.
template<typename Derived> class CNamedFormat : public CFormat
{
public:
    explicit CNamedFormat(int type) : CFormat(type) {}
    CNamedFormat(const CNamedFormat& other) : CFormat(other) {}

    CFormat* Clone() const override { return new Derived(static_cast<const Derived&>(*this)); }

    std::string GetClassName() const override { return Derived::StaticClassName(); }

    bool IsSerializable() const override { return true; }
};

} // namespace Common
} // namespace Quorix

#endif // COMMON_BASE_DETAIL_NAMEDFORMAT_H
