// CDynamicObject: values kept per id in the object, fields added at run time, change detection.
//
// Typed getters/setters -> GetValue/SetValue (virtual) -> the value map under the lock.
// SetValue/SetText -> change under the lock -> NotifyUpdate after it is left.
#include "common/objects/DynamicObject.h"

#include "common/base/CritSection.h"
#include "common/base/Format.h"
#include "common/base/Serializer.h"
#include "common/objects/Field.h"
#include "common/objects/FieldMap.h"
#include "common/objects/detail/DataObjectHelpers.h"

#include <map>
#include <type_traits>

namespace Quorix
{
namespace Common
{

namespace
{
// SetValue, SetTextOf and AddField all ask this first, which is what keeps both ids out of the two
// maps. A value filed under -1 would otherwise be announced as a change of every field.
bool IsReservedId(int id)
{
    return id == CDataObject::kAllFieldsId || id == CDataObject::kNoFieldId;
}
} // namespace

// Invariant: no value and no field under -1 or -2.
struct CDynamicObject::Impl
{
    // The map exists from the start, so AddField works at once and a null map can only mean
    // destruction.
    explicit Impl(bool notifyChanges) : fieldMap(new CFieldMap), notify(notifyChanges) {}

    CCritSection lock;                   // re-entrant; guards fieldMap and values, never held while notifying
    std::unique_ptr<CFieldMap> fieldMap; // owned; null only while the object is being destroyed
    std::map<int, CValue> values;        // by id; owned
    // Being const, it is read after the lock has been left.
    const bool notify;                   // announce changes through NotifyUpdate
};

CDynamicObject::CDynamicObject(bool notify) : m_pImpl(new Impl(notify))
{
}

CDynamicObject::~CDynamicObject() noexcept(false)
{
    // Must come before the lock is taken, because sinks run without it and may call back into the
    // object. If a sink throws, the lines below are skipped and the fields are freed along with
    // m_pImpl.
    NotifyDestroy(); // while the values are still there; the base then finds no sinks
    // The guard is gone when the body ends, before m_pImpl destroys the lock it refers to.
    CScopedLock guard(m_pImpl->lock);
    m_pImpl->fieldMap.reset();
}

CDataObject::FieldRef CDynamicObject::GetField(int id)
{
    // The lock covers the lookup only. The field stays owned by the map, so the result must not
    // outlive this object.
    CScopedLock guard(m_pImpl->lock);
    CField* field = m_pImpl->fieldMap ? m_pImpl->fieldMap->GetField(id) : nullptr;
    return FieldRef(field, this);
}

void CDynamicObject::GetFields(std::set<FieldRef>& out)
{
    CScopedLock guard(m_pImpl->lock);
    if (!m_pImpl->fieldMap)
        return;
    std::set<CField*> fields;
    m_pImpl->fieldMap->GetFields(fields);
    for (CField* field : fields)
        out.insert(FieldRef(field, this));
}

// Adds the union of both id sets to out, which is not cleared first. With fields 5 and 7 and
// values under 7 and 9, an empty out ends as 5, 7, 9.
void CDynamicObject::GetFieldIds(std::set<int>& out)
{
    CScopedLock guard(m_pImpl->lock);
    if (m_pImpl->fieldMap)
        m_pImpl->fieldMap->GetFieldIds(out);
    for (const auto& entry : m_pImpl->values)
        out.insert(entry.first);
}

CFieldMap* CDynamicObject::GetFieldMap()
{
    CScopedLock guard(m_pImpl->lock);
    return m_pImpl->fieldMap.get();
}

// Goes by the value, not the field: an id that has only been given to AddField answers false until
// a value is stored.
bool CDynamicObject::HasGetter(int id)
{
    CScopedLock guard(m_pImpl->lock);
    return m_pImpl->values.count(id) != 0;
}

// No precondition for SetValue, which creates the entry when this answers false.
bool CDynamicObject::HasSetter(int id)
{
    CScopedLock guard(m_pImpl->lock);
    return m_pImpl->values.count(id) != 0;
}

// The type follows the last value stored. After SetLong and then SetDouble on one id it is the
// double type, whatever type the field declares.
int CDynamicObject::GetFieldType(int id)
{
    CScopedLock guard(m_pImpl->lock);
    std::map<int, CValue>::const_iterator found = m_pImpl->values.find(id);
    return found != m_pImpl->values.end() ? found->second.GetType() : TypeNone;
}

std::string CDynamicObject::GetFieldName(int id)
{
    CScopedLock guard(m_pImpl->lock);
    CField* field = m_pImpl->fieldMap ? m_pImpl->fieldMap->GetField(id) : nullptr;
    return field != nullptr ? field->GetName() : std::string();
}

CFormat* CDynamicObject::GetFieldFormat(int id)
{
    CScopedLock guard(m_pImpl->lock);
    CField* field = m_pImpl->fieldMap ? m_pImpl->fieldMap->GetField(id) : nullptr;
    return field != nullptr ? field->GetFormat() : nullptr;
}

// clang-format off
CString CDynamicObject::GetMfcString(int id) { return GetValue(id).GetMfcString(); }
// Nothing is converted on the way: a long 5 read through GetDouble gives 0.
std::string CDynamicObject::GetStlString(int id) { return GetValue(id).GetStlString(); }
char CDynamicObject::GetChar(int id) { return GetValue(id).GetChar(); }
unsigned char CDynamicObject::GetUChar(int id) { return GetValue(id).GetUChar(); }
short CDynamicObject::GetShort(int id) { return GetValue(id).GetShort(); }
unsigned short CDynamicObject::GetUShort(int id) { return GetValue(id).GetUShort(); }
long CDynamicObject::GetLong(int id) { return GetValue(id).GetLong(); }
unsigned long CDynamicObject::GetULong(int id) { return GetValue(id).GetULong(); }
long long CDynamicObject::GetInt64(int id) { return GetValue(id).GetInt64(); }
bool CDynamicObject::GetBool(int id) { return GetValue(id).GetBool(); }
float CDynamicObject::GetFloat(int id) { return GetValue(id).GetFloat(); }
double CDynamicObject::GetDouble(int id) { return GetValue(id).GetDouble(); }
// The lock protects the copying of the address, not what it points to.
void* CDynamicObject::GetPointer(int id) { return GetValue(id).GetPointer(); }
// clang-format on

CValue CDynamicObject::GetValue(int id)
{
    CScopedLock guard(m_pImpl->lock);
    // Uses find rather than operator[], which would insert an empty value and make HasGetter
    // answer true after a mere read.
    std::map<int, CValue>::const_iterator found = m_pImpl->values.find(id);
    return found != m_pImpl->values.end() ? found->second : CValue();
}

// clang-format off
bool CDynamicObject::SetMfcString(int id, const CString& value) { return SetValue(id, CValue(value)); }
bool CDynamicObject::SetStlString(int id, const std::string& value) { return SetValue(id, CValue(value)); }
bool CDynamicObject::SetChar(int id, char value) { return SetValue(id, CValue(value)); }
bool CDynamicObject::SetUChar(int id, unsigned char value) { return SetValue(id, CValue(value)); }
bool CDynamicObject::SetShort(int id, short value) { return SetValue(id, CValue(value)); }
bool CDynamicObject::SetUShort(int id, unsigned short value) { return SetValue(id, CValue(value)); }
// The argument's type picks the CValue type, so this replaces a stored double with a long instead
// of converting to double.
bool CDynamicObject::SetLong(int id, long value) { return SetValue(id, CValue(value)); }
bool CDynamicObject::SetULong(int id, unsigned long value) { return SetValue(id, CValue(value)); }
bool CDynamicObject::SetInt64(int id, long long value) { return SetValue(id, CValue(value)); }
bool CDynamicObject::SetBool(int id, bool value) { return SetValue(id, CValue(value)); }
bool CDynamicObject::SetFloat(int id, float value) { return SetValue(id, CValue(value)); }
bool CDynamicObject::SetDouble(int id, double value) { return SetValue(id, CValue(value)); }
bool CDynamicObject::SetPointer(int id, void* value) { return SetValue(id, CValue(value)); }
// clang-format on

bool CDynamicObject::SetValue(int id, const CValue& value)
{
    if (IsReservedId(id))
        return false;
    // Stays true on the insert path, where there is no old value to compare with.
    bool changed = true;
    {
        // The inner block ends the lock before NotifyUpdate. Another thread may store again in
        // between, so a sink that reads the object can see a newer value.
        CScopedLock guard(m_pImpl->lock);
        std::map<int, CValue>::iterator found = m_pImpl->values.find(id);
        if (found == m_pImpl->values.end())
        {
            m_pImpl->values.insert(std::make_pair(id, value));
        }
        else
        {
            // Must be worked out before the assignment overwrites the old value. A long 5 over a
            // long 5 is no change, a double 5.0 over it is one, and anything stored over an empty
            // value counts as one.
            changed = found->second.GetType() == TypeNone || !found->second.IsEqual(value);
            found->second = value;
        }
    }
    if (changed && m_pImpl->notify)
        NotifyUpdate(id);
    // True means the value was accepted, not that it differed.
    return true;
}

template<typename Text> Text CDynamicObject::GetTextOf(int id, const CFormat* format)
{
    CScopedLock guard(m_pImpl->lock);
    // The virtual GetValue takes the lock a second time, which works because the lock is
    // re-entrant. Holding it throughout keeps the value, field and format consistent.
    const CValue value = GetValue(id);
    if (value.GetType() == TypeNone)
        return Text();
    CField* field = m_pImpl->fieldMap ? m_pImpl->fieldMap->GetField(id) : nullptr;
    // The value's type decides the default format here, whereas SetTextOf uses the field's type.
    const CFormat& chosen = ChooseFormat(format, field, value.GetType());
    // The branch for the other text type is discarded at compile time, so its return type need not
    // convert to Text.
    if constexpr (std::is_same<Text, CString>::value)
        return chosen.FormatMfc(value, this);
    else
        return chosen.FormatStl(value, this);
}

// Writes the result into the map itself rather than through SetValue. The lock is held from lookup
// to store, so no other thread can change the entry while the text is parsed.
template<typename Text> bool CDynamicObject::SetTextOf(int id, const Text& text, const CFormat* format)
{
    if (IsReservedId(id))
        return false;
    bool parsed = false;
    {
        CScopedLock guard(m_pImpl->lock);
        CField* field = m_pImpl->fieldMap ? m_pImpl->fieldMap->GetField(id) : nullptr;
        if (field == nullptr)
            return false;
        const CFormat& chosen = ChooseFormat(format, field, field->GetType());
        std::map<int, CValue>::iterator found = m_pImpl->values.find(id);
        // The parse works on a copy, so a refused text leaves the stored value whole.
        CValue result = found != m_pImpl->values.end() ? found->second : CValue();
        // Compares with the chosen format, not the field: a stored long and a format for double
        // are refused before parsing. A missing or empty value passes.
        if (result.GetType() != TypeNone && result.GetType() != chosen.GetType())
            return false;
        if constexpr (std::is_same<Text, CString>::value)
            parsed = chosen.ParseMfc(text, result, this);
        else
            parsed = chosen.ParseStl(text, result, this);
        if (!parsed)
            return false;
        if (found != m_pImpl->values.end())
            found->second = result;
        else
            m_pImpl->values.insert(std::make_pair(id, result));
    }
    // Unlike SetValue, makes no comparison: parsing "5" over a stored 5 notifies again.
    if (m_pImpl->notify)
        NotifyUpdate(id);
    return true;
}

CString CDynamicObject::GetTextMfc(int id, const CFormat* format)
{
    // Text appears only in the return type, so it has to be named; the setters deduce it from
    // their argument.
    return GetTextOf<CString>(id, format);
}

std::string CDynamicObject::GetTextStl(int id, const CFormat* format)
{
    return GetTextOf<std::string>(id, format);
}

bool CDynamicObject::SetTextMfc(int id, const CString& text, const CFormat* format)
{
    return SetTextOf(id, text, format);
}

bool CDynamicObject::SetTextStl(int id, const std::string& text, const CFormat* format)
{
    return SetTextOf(id, text, format);
}

void CDynamicObject::Serialize(CSerializer& serializer)
{
    if (serializer.IsRestoring())
    {
        // Each pair goes through the virtual SetValue, so a restored value that differs notifies.
        // Nothing is cleared first: values whose ids are not in the record stay.
        CDataObject::Serialize(serializer);
        return;
    }
    std::set<int> ids;
    {
        // Only the ids are collected under the lock, and this method does not hold it while
        // writing. An id with a field but no value is left out.
        CScopedLock guard(m_pImpl->lock);
        for (const auto& entry : m_pImpl->values)
            ids.insert(ids.end(), entry.first);
    }
    WriteObjectRecord(serializer, ids, *this);
}

bool CDynamicObject::AddField(CField* field)
{
    // The null test must come first, since the second test calls the field.
    if (field == nullptr || IsReservedId(field->GetId()))
        return false;
    CScopedLock guard(m_pImpl->lock);
    // Ownership passes only when this is true; after false the caller must still free the field.
    return m_pImpl->fieldMap && m_pImpl->fieldMap->AddField(field->GetId(), field);
}

} // namespace Common
} // namespace Quorix
