// CDataObject: access by field id through the class's reflected fields, text through formats, the
// object record, and the sink list with its notifications.
//
// Typed getter/setter -> GetField(id) -> type check -> the field's typed accessor on the pair's object.
// GetValue/SetValue/text -> VisitType(field type) -> the same typed path for the field's carrier type.
// NotifyUpdate/NotifyDestroy -> copy the sinks under the lock -> call them with no lock held.
#include "common/objects/DataObject.h"

#include "common/base/CritSection.h"
#include "common/objects/Field.h"
#include "common/objects/FieldMap.h"
#include "common/base/Format.h"
#include "common/base/Serializer.h"

#include <cmath>
#include <exception>
#include <limits>
#include <vector>

namespace Quorix
{
namespace Common
{

struct CDataObject::Impl
{
    CCritSection lock;         // guards sinks only; never held while a sink runs
    std::vector<ISink*> sinks; // in order of addition, each at most once, none null; not owned
};

namespace
{
const long kRecordVersion = 1;

template<typename T> struct Tag
{
    typedef T type;
};

// Calls visit(Tag<T>()) with the carrier type T of a ValueType 1-13; other codes give fallback.
template<typename R, typename Visitor> R VisitType(int type, Visitor visit, R fallback)
{
    switch (type)
    {
    case TypeMfcString:
        return visit(Tag<CString>());
    case TypeStlString:
        return visit(Tag<std::string>());
    case TypeChar:
        return visit(Tag<char>());
    case TypeUChar:
        return visit(Tag<unsigned char>());
    case TypeShort:
        return visit(Tag<short>());
    case TypeUShort:
        return visit(Tag<unsigned short>());
    case TypeLong:
        return visit(Tag<long>());
    case TypeULong:
        return visit(Tag<unsigned long>());
    case TypeInt64:
        return visit(Tag<long long>());
    case TypeBool:
        return visit(Tag<bool>());
    case TypeFloat:
        return visit(Tag<float>());
    case TypeDouble:
        return visit(Tag<double>());
    case TypePointer:
        return visit(Tag<void*>());
    default:
        return fallback;
    }
}

template<typename T> int TypeCodeOf()
{
    return FieldDetail::AccessorType<T>::kType;
}

// clang-format off
// The payload of a value known to be of T's type.
const CString& PayloadOf(const CValue& value, Tag<CString>) { return value.GetMfcString(); }
const std::string& PayloadOf(const CValue& value, Tag<std::string>) { return value.GetStlString(); }
char PayloadOf(const CValue& value, Tag<char>) { return value.GetChar(); }
unsigned char PayloadOf(const CValue& value, Tag<unsigned char>) { return value.GetUChar(); }
short PayloadOf(const CValue& value, Tag<short>) { return value.GetShort(); }
unsigned short PayloadOf(const CValue& value, Tag<unsigned short>) { return value.GetUShort(); }
long PayloadOf(const CValue& value, Tag<long>) { return value.GetLong(); }
unsigned long PayloadOf(const CValue& value, Tag<unsigned long>) { return value.GetULong(); }
long long PayloadOf(const CValue& value, Tag<long long>) { return value.GetInt64(); }
bool PayloadOf(const CValue& value, Tag<bool>) { return value.GetBool(); }
float PayloadOf(const CValue& value, Tag<float>) { return value.GetFloat(); }
double PayloadOf(const CValue& value, Tag<double>) { return value.GetDouble(); }
void* PayloadOf(const CValue& value, Tag<void*>) { return value.GetPointer(); }
// clang-format on

// clang-format off
// The typed formatting operation of a value's type.
CString FormatAsMfc(const CFormat& f, const CString& v, CDataObject* o) { return f.FormatMfcStringMfc(v, o); }
CString FormatAsMfc(const CFormat& f, const std::string& v, CDataObject* o) { return f.FormatStlStringMfc(v, o); }
CString FormatAsMfc(const CFormat& f, char v, CDataObject* o) { return f.FormatCharMfc(v, o); }
CString FormatAsMfc(const CFormat& f, unsigned char v, CDataObject* o) { return f.FormatUCharMfc(v, o); }
CString FormatAsMfc(const CFormat& f, short v, CDataObject* o) { return f.FormatShortMfc(v, o); }
CString FormatAsMfc(const CFormat& f, unsigned short v, CDataObject* o) { return f.FormatUShortMfc(v, o); }
CString FormatAsMfc(const CFormat& f, long v, CDataObject* o) { return f.FormatLongMfc(v, o); }
CString FormatAsMfc(const CFormat& f, unsigned long v, CDataObject* o) { return f.FormatULongMfc(v, o); }
CString FormatAsMfc(const CFormat& f, long long v, CDataObject* o) { return f.FormatInt64Mfc(v, o); }
CString FormatAsMfc(const CFormat& f, bool v, CDataObject* o) { return f.FormatBoolMfc(v, o); }
CString FormatAsMfc(const CFormat& f, float v, CDataObject* o) { return f.FormatFloatMfc(v, o); }
CString FormatAsMfc(const CFormat& f, double v, CDataObject* o) { return f.FormatDoubleMfc(v, o); }
CString FormatAsMfc(const CFormat& f, void* v, CDataObject* o) { return f.FormatPointerMfc(v, o); }

std::string FormatAsStl(const CFormat& f, const CString& v, CDataObject* o) { return f.FormatMfcStringStl(v, o); }
std::string FormatAsStl(const CFormat& f, const std::string& v, CDataObject* o) { return f.FormatStlStringStl(v, o); }
std::string FormatAsStl(const CFormat& f, char v, CDataObject* o) { return f.FormatCharStl(v, o); }
std::string FormatAsStl(const CFormat& f, unsigned char v, CDataObject* o) { return f.FormatUCharStl(v, o); }
std::string FormatAsStl(const CFormat& f, short v, CDataObject* o) { return f.FormatShortStl(v, o); }
std::string FormatAsStl(const CFormat& f, unsigned short v, CDataObject* o) { return f.FormatUShortStl(v, o); }
std::string FormatAsStl(const CFormat& f, long v, CDataObject* o) { return f.FormatLongStl(v, o); }
std::string FormatAsStl(const CFormat& f, unsigned long v, CDataObject* o) { return f.FormatULongStl(v, o); }
std::string FormatAsStl(const CFormat& f, long long v, CDataObject* o) { return f.FormatInt64Stl(v, o); }
std::string FormatAsStl(const CFormat& f, bool v, CDataObject* o) { return f.FormatBoolStl(v, o); }
std::string FormatAsStl(const CFormat& f, float v, CDataObject* o) { return f.FormatFloatStl(v, o); }
std::string FormatAsStl(const CFormat& f, double v, CDataObject* o) { return f.FormatDoubleStl(v, o); }
std::string FormatAsStl(const CFormat& f, void* v, CDataObject* o) { return f.FormatPointerStl(v, o); }
// clang-format on

// clang-format off
// The typed parsing operation of an out-value's type.
bool ParseAs(const CFormat& f, const CString& t, CString& v, CDataObject* o) { return f.ParseMfcStringMfc(t, v, o); }
bool ParseAs(const CFormat& f, const CString& t, std::string& v, CDataObject* o) { return f.ParseStlStringMfc(t, v, o); }
bool ParseAs(const CFormat& f, const CString& t, char& v, CDataObject* o) { return f.ParseCharMfc(t, v, o); }
bool ParseAs(const CFormat& f, const CString& t, unsigned char& v, CDataObject* o) { return f.ParseUCharMfc(t, v, o); }
bool ParseAs(const CFormat& f, const CString& t, short& v, CDataObject* o) { return f.ParseShortMfc(t, v, o); }
bool ParseAs(const CFormat& f, const CString& t, unsigned short& v, CDataObject* o) { return f.ParseUShortMfc(t, v, o); }
bool ParseAs(const CFormat& f, const CString& t, long& v, CDataObject* o) { return f.ParseLongMfc(t, v, o); }
bool ParseAs(const CFormat& f, const CString& t, unsigned long& v, CDataObject* o) { return f.ParseULongMfc(t, v, o); }
bool ParseAs(const CFormat& f, const CString& t, long long& v, CDataObject* o) { return f.ParseInt64Mfc(t, v, o); }
bool ParseAs(const CFormat& f, const CString& t, bool& v, CDataObject* o) { return f.ParseBoolMfc(t, v, o); }
bool ParseAs(const CFormat& f, const CString& t, float& v, CDataObject* o) { return f.ParseFloatMfc(t, v, o); }
bool ParseAs(const CFormat& f, const CString& t, double& v, CDataObject* o) { return f.ParseDoubleMfc(t, v, o); }
bool ParseAs(const CFormat& f, const CString& t, void*& v, CDataObject* o) { return f.ParsePointerMfc(t, v, o); }

bool ParseAs(const CFormat& f, const std::string& t, CString& v, CDataObject* o) { return f.ParseMfcStringStl(t, v, o); }
bool ParseAs(const CFormat& f, const std::string& t, std::string& v, CDataObject* o) { return f.ParseStlStringStl(t, v, o); }
bool ParseAs(const CFormat& f, const std::string& t, char& v, CDataObject* o) { return f.ParseCharStl(t, v, o); }
bool ParseAs(const CFormat& f, const std::string& t, unsigned char& v, CDataObject* o) { return f.ParseUCharStl(t, v, o); }
bool ParseAs(const CFormat& f, const std::string& t, short& v, CDataObject* o) { return f.ParseShortStl(t, v, o); }
bool ParseAs(const CFormat& f, const std::string& t, unsigned short& v, CDataObject* o) { return f.ParseUShortStl(t, v, o); }
bool ParseAs(const CFormat& f, const std::string& t, long& v, CDataObject* o) { return f.ParseLongStl(t, v, o); }
bool ParseAs(const CFormat& f, const std::string& t, unsigned long& v, CDataObject* o) { return f.ParseULongStl(t, v, o); }
bool ParseAs(const CFormat& f, const std::string& t, long long& v, CDataObject* o) { return f.ParseInt64Stl(t, v, o); }
bool ParseAs(const CFormat& f, const std::string& t, bool& v, CDataObject* o) { return f.ParseBoolStl(t, v, o); }
bool ParseAs(const CFormat& f, const std::string& t, float& v, CDataObject* o) { return f.ParseFloatStl(t, v, o); }
bool ParseAs(const CFormat& f, const std::string& t, double& v, CDataObject* o) { return f.ParseDoubleStl(t, v, o); }
bool ParseAs(const CFormat& f, const std::string& t, void*& v, CDataObject* o) { return f.ParsePointerStl(t, v, o); }
// clang-format on

// clang-format off
// A text refused by a string field's format is stored as it is, in the field's string kind.
void AsFieldText(const CString& text, CString& out) { out = text; }
void AsFieldText(const CString& text, std::string& out) { out = ToStlString(text); }
void AsFieldText(const std::string& text, CString& out) { out = ToMfcString(text); }
void AsFieldText(const std::string& text, std::string& out) { out = text; }
// clang-format on

// Every numeric and bool value fits a long double exactly (64-bit mantissa), so it is the common ground
// on which a conversion is checked for exactness.
static_assert(std::numeric_limits<long double>::digits >= 64, "long double must hold every 64-bit integer");

bool AsLongDouble(const CValue& value, long double& out)
{
    return VisitType(
        value.GetType(),
        [&](auto tag) -> bool
        {
            if constexpr (std::is_arithmetic<typename decltype(tag)::type>::value)
            {
                out = PayloadOf(value, tag); // a bool gives 0 or 1
                return true;
            }
            else
            {
                return false; // strings and pointers are no numbers
            }
        },
        false);
}

template<typename T> bool ExactNumber(long double number, T& out)
{
    if constexpr (std::is_same<T, bool>::value)
    {
        if (number != 0 && number != 1)
            return false;
        out = number == 1;
        return true;
    }
    else if constexpr (std::is_integral<T>::value)
    {
        // The range test comes first: converting an out-of-range floating value to an integer is undefined.
        if (!(number >= static_cast<long double>(std::numeric_limits<T>::lowest()) &&
              number <= static_cast<long double>(std::numeric_limits<T>::max()) && std::trunc(number) == number))
            return false;
        out = static_cast<T>(number);
        return true;
    }
    else
    {
        if (std::isnan(number))
        {
            out = std::numeric_limits<T>::quiet_NaN();
            return true;
        }
        if (std::isfinite(number) && std::fabs(number) > static_cast<long double>(std::numeric_limits<T>::max()))
            return false;
        const T converted = static_cast<T>(number);
        if (static_cast<long double>(converted) != number)
            return false;
        out = converted;
        return true;
    }
}

// A value of another type than T as a T, when no information is lost: numbers and bools among
// themselves (bools only from 0 and 1), the two string kinds between each other. Nothing else converts.
template<typename T> bool ConvertExactly(const CValue& value, T& out)
{
    if constexpr (std::is_same<T, CString>::value)
    {
        if (value.GetType() != TypeStlString)
            return false;
        out = ToMfcString(value.GetStlString());
        return true;
    }
    else if constexpr (std::is_same<T, std::string>::value)
    {
        if (value.GetType() != TypeMfcString)
            return false;
        out = ToStlString(value.GetMfcString());
        return true;
    }
    else if constexpr (std::is_same<T, void*>::value)
    {
        (void)value;
        (void)out;
        return false;
    }
    else
    {
        long double number = 0;
        return AsLongDouble(value, number) && ExactNumber(number, out);
    }
}

const CFormat& ChooseFormat(const CFormat* given, const CField& field)
{
    if (given != nullptr)
        return *given;
    if (field.GetFormat() != nullptr)
        return *field.GetFormat();
    return *CFormat::GetDefaultFormat(field.GetType());
}

bool IsUsable(const CDataObject::FieldRef& ref)
{
    return ref.first != nullptr && ref.second != nullptr;
}

template<typename T> T CallGetter(CDataObject& self, int id)
{
    const CDataObject::FieldRef ref = self.GetField(id);
    if (!IsUsable(ref) || ref.first->GetType() != TypeCodeOf<T>())
        return T();
    const CTypedFieldGetter<T>* getter = ref.first->GetTypedGetter<T>();
    return getter != nullptr ? getter->Get(*ref.second) : T();
}

template<typename T> bool CallSetter(CDataObject& self, int id, const T& value)
{
    const CDataObject::FieldRef ref = self.GetField(id);
    if (!IsUsable(ref) || ref.first->GetType() != TypeCodeOf<T>())
        return false;
    const CTypedFieldSetter<T>* setter = ref.first->GetTypedSetter<T>();
    if (setter == nullptr)
        return false;
    setter->Set(*ref.second, value);
    return true;
}

template<typename Text> Text GetText(CDataObject& self, int id, const CFormat* format)
{
    const CDataObject::FieldRef ref = self.GetField(id);
    if (!IsUsable(ref))
        return Text();
    const CFormat& chosen = ChooseFormat(format, *ref.first);
    return VisitType(
        ref.first->GetType(),
        [&](auto tag) -> Text
        {
            typedef typename decltype(tag)::type T;
            const CTypedFieldGetter<T>* getter = ref.first->GetTypedGetter<T>();
            if (getter == nullptr)
                return Text();
            if constexpr (std::is_same<Text, CString>::value)
                return FormatAsMfc(chosen, getter->Get(*ref.second), ref.second);
            else
                return FormatAsStl(chosen, getter->Get(*ref.second), ref.second);
        },
        Text());
}

template<typename Text> bool SetText(CDataObject& self, int id, const Text& text, const CFormat* format)
{
    const CDataObject::FieldRef ref = self.GetField(id);
    if (!IsUsable(ref))
        return false;
    const CFormat& chosen = ChooseFormat(format, *ref.first);
    return VisitType(
        ref.first->GetType(),
        [&](auto tag) -> bool
        {
            typedef typename decltype(tag)::type T;
            const CTypedFieldSetter<T>* setter = ref.first->GetTypedSetter<T>();
            if (setter == nullptr)
                return false;
            T parsed = T();
            const bool accepted = ParseAs(chosen, text, parsed, ref.second);
            if constexpr (std::is_same<T, CString>::value || std::is_same<T, std::string>::value)
            {
                if (!accepted)
                    AsFieldText(text, parsed);
            }
            else if (!accepted)
            {
                return false;
            }
            setter->Set(*ref.second, parsed);
            return true;
        },
        false);
}
} // namespace

void CDataObject::ISink::OnFieldsUpdated(const std::set<int>& ids, CDataObject* object)
{
    for (int id : ids)
        OnFieldUpdated(id, object);
}

void CDataObject::ISink::OnObjectDestroyed(CDataObject*)
{
}

CDataObject::CDataObject() : m_pImpl(new Impl)
{
}

CDataObject::~CDataObject() noexcept(false)
{
    NotifyDestroy();
}

CDataObject::FieldRef CDataObject::GetField(int id)
{
    CFieldMap* map = GetFieldMap();
    if (map == nullptr)
        return FieldRef(nullptr, nullptr);
    return FieldRef(map->GetField(id), this);
}

void CDataObject::GetFields(std::set<FieldRef>& out)
{
    CFieldMap* map = GetFieldMap();
    if (map == nullptr)
        return;
    std::set<CField*> fields;
    map->GetFields(fields);
    for (CField* field : fields)
        out.insert(FieldRef(field, this));
}

void CDataObject::GetFieldIds(std::set<int>& out)
{
    CFieldMap* map = GetFieldMap();
    if (map != nullptr)
        map->GetFieldIds(out);
}

CFieldMap* CDataObject::GetFieldMap()
{
    return nullptr;
}

bool CDataObject::HasGetter(int id)
{
    const FieldRef ref = GetField(id);
    return ref.first != nullptr && ref.first->GetGetter() != nullptr;
}

bool CDataObject::HasSetter(int id)
{
    const FieldRef ref = GetField(id);
    return ref.first != nullptr && ref.first->GetSetter() != nullptr;
}

int CDataObject::GetFieldType(int id)
{
    const FieldRef ref = GetField(id);
    return ref.first != nullptr ? ref.first->GetType() : TypeNone;
}

std::string CDataObject::GetFieldName(int id)
{
    const FieldRef ref = GetField(id);
    return ref.first != nullptr ? ref.first->GetName() : std::string();
}

CFormat* CDataObject::GetFieldFormat(int id)
{
    const FieldRef ref = GetField(id);
    return ref.first != nullptr ? ref.first->GetFormat() : nullptr;
}

// clang-format off
CString CDataObject::GetMfcString(int id) { return CallGetter<CString>(*this, id); }
std::string CDataObject::GetStlString(int id) { return CallGetter<std::string>(*this, id); }
char CDataObject::GetChar(int id) { return CallGetter<char>(*this, id); }
unsigned char CDataObject::GetUChar(int id) { return CallGetter<unsigned char>(*this, id); }
short CDataObject::GetShort(int id) { return CallGetter<short>(*this, id); }
unsigned short CDataObject::GetUShort(int id) { return CallGetter<unsigned short>(*this, id); }
long CDataObject::GetLong(int id) { return CallGetter<long>(*this, id); }
unsigned long CDataObject::GetULong(int id) { return CallGetter<unsigned long>(*this, id); }
long long CDataObject::GetInt64(int id) { return CallGetter<long long>(*this, id); }
bool CDataObject::GetBool(int id) { return CallGetter<bool>(*this, id); }
float CDataObject::GetFloat(int id) { return CallGetter<float>(*this, id); }
double CDataObject::GetDouble(int id) { return CallGetter<double>(*this, id); }
void* CDataObject::GetPointer(int id) { return CallGetter<void*>(*this, id); }
// clang-format on

CValue CDataObject::GetValue(int id)
{
    const FieldRef ref = GetField(id);
    if (!IsUsable(ref))
        return CValue();
    return VisitType(
        ref.first->GetType(),
        [&](auto tag) -> CValue
        {
            typedef typename decltype(tag)::type T;
            const CTypedFieldGetter<T>* getter = ref.first->GetTypedGetter<T>();
            return CValue(getter != nullptr ? getter->Get(*ref.second) : T());
        },
        CValue());
}

// clang-format off
bool CDataObject::SetMfcString(int id, const CString& value) { return CallSetter(*this, id, value); }
bool CDataObject::SetStlString(int id, const std::string& value) { return CallSetter(*this, id, value); }
bool CDataObject::SetChar(int id, char value) { return CallSetter(*this, id, value); }
bool CDataObject::SetUChar(int id, unsigned char value) { return CallSetter(*this, id, value); }
bool CDataObject::SetShort(int id, short value) { return CallSetter(*this, id, value); }
bool CDataObject::SetUShort(int id, unsigned short value) { return CallSetter(*this, id, value); }
bool CDataObject::SetLong(int id, long value) { return CallSetter(*this, id, value); }
bool CDataObject::SetULong(int id, unsigned long value) { return CallSetter(*this, id, value); }
bool CDataObject::SetInt64(int id, long long value) { return CallSetter(*this, id, value); }
bool CDataObject::SetBool(int id, bool value) { return CallSetter(*this, id, value); }
bool CDataObject::SetFloat(int id, float value) { return CallSetter(*this, id, value); }
bool CDataObject::SetDouble(int id, double value) { return CallSetter(*this, id, value); }
bool CDataObject::SetPointer(int id, void* value) { return CallSetter(*this, id, value); }
// clang-format on

bool CDataObject::SetValue(int id, const CValue& value)
{
    const FieldRef ref = GetField(id);
    if (!IsUsable(ref))
        return false;
    return VisitType(
        ref.first->GetType(),
        [&](auto tag) -> bool
        {
            typedef typename decltype(tag)::type T;
            const CTypedFieldSetter<T>* setter = ref.first->GetTypedSetter<T>();
            if (setter == nullptr)
                return false;
            if (value.GetType() == TypeCodeOf<T>())
            {
                setter->Set(*ref.second, PayloadOf(value, tag));
                return true;
            }
            T converted = T();
            if (!ConvertExactly(value, converted))
                return false;
            setter->Set(*ref.second, converted);
            return true;
        },
        false);
}

CString CDataObject::GetTextMfc(int id, const CFormat* format)
{
    return GetText<CString>(*this, id, format);
}

bool CDataObject::SetTextMfc(int id, const CString& text, const CFormat* format)
{
    return SetText(*this, id, text, format);
}

std::string CDataObject::GetTextStl(int id, const CFormat* format)
{
    return GetText<std::string>(*this, id, format);
}

bool CDataObject::SetTextStl(int id, const std::string& text, const CFormat* format)
{
    return SetText(*this, id, text, format);
}

const std::string& CDataObject::GetClassName()
{
    static const std::string noName;
    return noName;
}

bool CDataObject::IsSerializable()
{
    return false;
}

void CDataObject::Serialize(CSerializer& serializer)
{
    if (!serializer.IsRestoring())
    {
        std::set<FieldRef> fields;
        GetFields(fields);
        std::set<int> ids;
        for (const FieldRef& ref : fields)
            ids.insert(ref.first->GetId());
        serializer.WriteLong(kRecordVersion);
        serializer.WriteLong(static_cast<long>(ids.size()));
        for (int id : ids)
        {
            CValue value = GetValue(id);
            serializer.WriteLong(id);
            serializer.SerializeValue(value);
        }
        return;
    }
    long version = 0;
    serializer.ReadLong(version);
    if (version <= 0)
        return;
    long count = 0;
    serializer.ReadLong(count);
    // One pair at a time: a stored count can never make the reader allocate, and a count beyond the data
    // ends with the serializer's short-input exception.
    for (long i = 0; i < count; ++i)
    {
        long id = 0;
        serializer.ReadLong(id);
        CValue value;
        serializer.SerializeValue(value);
        SetValue(static_cast<int>(id), value);
    }
}

void CDataObject::AddSink(ISink* sink)
{
    if (sink == nullptr)
        return;
    CScopedLock guard(m_pImpl->lock);
    for (ISink* present : m_pImpl->sinks)
    {
        if (present == sink)
            return;
    }
    m_pImpl->sinks.push_back(sink);
}

void CDataObject::RemoveSink(ISink* sink)
{
    if (sink == nullptr)
        return;
    CScopedLock guard(m_pImpl->lock);
    std::vector<ISink*>& sinks = m_pImpl->sinks;
    for (std::vector<ISink*>::iterator it = sinks.begin(); it != sinks.end(); ++it)
    {
        if (*it == sink)
        {
            sinks.erase(it);
            return;
        }
    }
}

void CDataObject::NotifyUpdate(int id)
{
    std::vector<ISink*> sinks;
    {
        CScopedLock guard(m_pImpl->lock);
        sinks = m_pImpl->sinks;
    }
    for (ISink* sink : sinks)
        sink->OnFieldUpdated(id, this);
}

void CDataObject::NotifyDestroy()
{
    std::vector<ISink*> sinks;
    {
        CScopedLock guard(m_pImpl->lock);
        sinks.swap(m_pImpl->sinks);
    }
    if (std::uncaught_exceptions() == 0)
    {
        for (ISink* sink : sinks)
            sink->OnObjectDestroyed(this);
        return;
    }
    // Destroyed while an exception unwinds: a second exception would end the program, so every sink is
    // told and what they throw is dropped.
    for (ISink* sink : sinks)
    {
        try
        {
            sink->OnObjectDestroyed(this);
        }
        catch (...)
        {
        }
    }
}

} // namespace Common
} // namespace Quorix
