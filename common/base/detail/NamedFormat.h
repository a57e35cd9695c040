// CNamedFormat: the class boilerplate every concrete format of the library shares.
#ifndef COMMON_BASE_DETAIL_NAMEDFORMAT_H
#define COMMON_BASE_DETAIL_NAMEDFORMAT_H

#include "common/base/Format.h"
#include "common/base/detail/SettingsRecord.h"

#include <string>
#include <utility>

namespace Quorix
{
namespace Common
{

// Sits between CFormat and a concrete format (class CBoolFormat : public CNamedFormat<CBoolFormat>) and
// answers the members that only restate the class: Clone (Derived's copy constructor), GetClassName
// (Derived::StaticClassName()), IsSerializable (true), CreateInstance (Derived's default constructor,
// which holds the class's default settings) and Serialize for a format without settings (the version
// alone). Derived still writes its StaticClassName, and a format with settings its Serialize, through
// SerializeSettings. Adds no state.
template<typename Derived> class CNamedFormat : public CFormat
{
public:
    explicit CNamedFormat(int type) : CFormat(type) {}
    CNamedFormat(const CNamedFormat& other) : CFormat(other) {}

    CFormat* Clone() const override { return new Derived(static_cast<const Derived&>(*this)); }

    std::string GetClassName() const override { return Derived::StaticClassName(); }

    bool IsSerializable() const override { return true; }

    void Serialize(CSerializer& serializer) override { SerializeVersion(serializer); }

    // A new format with the default settings; the caller owns it.
    static CFormat* CreateInstance() { return new Derived(); }

protected:
    // The record of a format with settings: the version (SerializeVersion), then the fields that exchange
    // lists. The fields are exchanged on a copy that replaces settings only after a restore has read all
    // of them: a record cut short raises and changes no setting, and storing never changes one.
    template<typename Settings>
    void SerializeSettings(CSerializer& serializer, Settings& settings, void (*exchange)(CSettingsRecord&, Settings&))
    {
        if (!SerializeVersion(serializer))
            return;
        CSettingsRecord record(serializer);
        Settings copy = settings;
        exchange(record, copy);
        if (record.IsRestoring())
            settings = std::move(copy);
    }
};

} // namespace Common
} // namespace Quorix

#endif // COMMON_BASE_DETAIL_NAMEDFORMAT_H
