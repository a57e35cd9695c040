// CFormat: the value dispatchers, the typed slots (CString ones convert and forward, std::string ones
// answer empty text or false) and the record frame.
//
// FormatMfc/FormatStl: type test (the two string kinds count as one) -> typed Format<Type> of the
// value's type. ParseMfc/ParseStl: typed Parse<Type> of the format's type into a local -> stored into
// an empty value or one of the format's type; any other value refuses.
#include "common/base/Format.h"

#include "common/base/Serializer.h"
#include "common/base/Value.h"

#include <type_traits>

namespace Quorix
{
namespace Common
{

namespace
{
const long kFormatVersion = 1;
const char kNamespacePrefix[] = "Common::";
const char kBadVersionSuffix[] = " doesn't support current version and can't be deserialized.";

bool IsStringType(int type)
{
    return type == TypeMfcString || type == TypeStlString;
}

bool AcceptsForFormatting(int formatType, int valueType)
{
    return valueType == formatType || (IsStringType(valueType) && IsStringType(formatType));
}

// Calls the typed formatting operation of the value's type. Text is CString or std::string; the member
// pointers pick the group.
template<typename Text, typename Ops> Text DispatchFormat(const Ops& ops, const CValue& value)
{
    switch (value.GetType())
    {
    case TypeMfcString:
        return ops.MfcString(value.GetMfcString());
    case TypeStlString:
        return ops.StlString(value.GetStlString());
    case TypeChar:
        return ops.Char(value.GetChar());
    case TypeUChar:
        return ops.UChar(value.GetUChar());
    case TypeShort:
        return ops.Short(value.GetShort());
    case TypeUShort:
        return ops.UShort(value.GetUShort());
    case TypeLong:
        return ops.Long(value.GetLong());
    case TypeULong:
        return ops.ULong(value.GetULong());
    case TypeInt64:
        return ops.Int64(value.GetInt64());
    case TypeBool:
        return ops.Bool(value.GetBool());
    case TypeFloat:
        return ops.Float(value.GetFloat());
    case TypeDouble:
        return ops.Double(value.GetDouble());
    case TypePointer:
        return ops.Pointer(value.GetPointer());
    default:
        return Text();
    }
}

// The parsed payload goes into an empty value or one of the format's type; any other value refuses.
template<typename T, typename Setter> bool StoreParsed(CValue& value, int formatType, const T& parsed, Setter set)
{
    if (value.GetType() != TypeNone && value.GetType() != formatType)
        return false;
    return (value.*set)(parsed);
}

// Runs one typed parse of the ops into a fresh local and stores the result.
template<typename Ops, typename T, typename Setter>
bool ParseInto(const Ops& ops, bool (Ops::*parse)(T&) const, int formatType, CValue& value, Setter set)
{
    T parsed = T();
    return (ops.*parse)(parsed) && StoreParsed(value, formatType, parsed, set);
}

// Calls the typed parsing operation of the format's type into a fresh local and stores the result.
template<typename Ops> bool DispatchParse(const Ops& ops, int formatType, CValue& value)
{
    switch (formatType)
    {
    case TypeMfcString:
        return ParseInto(ops, &Ops::MfcString, formatType, value, &CValue::SetMfcString);
    case TypeStlString:
        return ParseInto(ops, &Ops::StlString, formatType, value, &CValue::SetStlString);
    case TypeChar:
        return ParseInto(ops, &Ops::Char, formatType, value, &CValue::SetChar);
    case TypeUChar:
        return ParseInto(ops, &Ops::UChar, formatType, value, &CValue::SetUChar);
    case TypeShort:
        return ParseInto(ops, &Ops::Short, formatType, value, &CValue::SetShort);
    case TypeUShort:
        return ParseInto(ops, &Ops::UShort, formatType, value, &CValue::SetUShort);
    case TypeLong:
        return ParseInto(ops, &Ops::Long, formatType, value, &CValue::SetLong);
    case TypeULong:
        return ParseInto(ops, &Ops::ULong, formatType, value, &CValue::SetULong);
    case TypeInt64:
        return ParseInto(ops, &Ops::Int64, formatType, value, &CValue::SetInt64);
    case TypeBool:
        return ParseInto(ops, &Ops::Bool, formatType, value, &CValue::SetBool);
    case TypeFloat:
        return ParseInto(ops, &Ops::Float, formatType, value, &CValue::SetFloat);
    case TypeDouble:
        return ParseInto(ops, &Ops::Double, formatType, value, &CValue::SetDouble);
    case TypePointer:
        return ParseInto(ops, &Ops::Pointer, formatType, value, &CValue::SetPointer);
    default:
        return false;
    }
}

// Binds one conversion group of a format to the names the dispatch templates use.
struct MfcFormatOps
{
    const CFormat& format;
    CDataObject* object;
    CString MfcString(const CString& v) const { return format.FormatMfcStringMfc(v, object); }
    CString StlString(const std::string& v) const { return format.FormatStlStringMfc(v, object); }
    CString Char(char v) const { return format.FormatCharMfc(v, object); }
    CString UChar(unsigned char v) const { return format.FormatUCharMfc(v, object); }
    CString Short(short v) const { return format.FormatShortMfc(v, object); }
    CString UShort(unsigned short v) const { return format.FormatUShortMfc(v, object); }
    CString Long(long v) const { return format.FormatLongMfc(v, object); }
    CString ULong(unsigned long v) const { return format.FormatULongMfc(v, object); }
    CString Int64(long long v) const { return format.FormatInt64Mfc(v, object); }
    CString Bool(bool v) const { return format.FormatBoolMfc(v, object); }
    CString Float(float v) const { return format.FormatFloatMfc(v, object); }
    CString Double(double v) const { return format.FormatDoubleMfc(v, object); }
    CString Pointer(void* v) const { return format.FormatPointerMfc(v, object); }
};

struct StlFormatOps
{
    const CFormat& format;
    CDataObject* object;
    std::string MfcString(const CString& v) const { return format.FormatMfcStringStl(v, object); }
    std::string StlString(const std::string& v) const { return format.FormatStlStringStl(v, object); }
    std::string Char(char v) const { return format.FormatCharStl(v, object); }
    std::string UChar(unsigned char v) const { return format.FormatUCharStl(v, object); }
    std::string Short(short v) const { return format.FormatShortStl(v, object); }
    std::string UShort(unsigned short v) const { return format.FormatUShortStl(v, object); }
    std::string Long(long v) const { return format.FormatLongStl(v, object); }
    std::string ULong(unsigned long v) const { return format.FormatULongStl(v, object); }
    std::string Int64(long long v) const { return format.FormatInt64Stl(v, object); }
    std::string Bool(bool v) const { return format.FormatBoolStl(v, object); }
    std::string Float(float v) const { return format.FormatFloatStl(v, object); }
    std::string Double(double v) const { return format.FormatDoubleStl(v, object); }
    std::string Pointer(void* v) const { return format.FormatPointerStl(v, object); }
};

template<typename Text> struct ParseOps
{
    const CFormat& format;
    const Text& text;
    CDataObject* object;
    bool MfcString(CString& out) const { return Parse(&CFormat::ParseMfcStringMfc, &CFormat::ParseMfcStringStl, out); }
    bool StlString(std::string& out) const
    {
        return Parse(&CFormat::ParseStlStringMfc, &CFormat::ParseStlStringStl, out);
    }
    bool Char(char& out) const { return Parse(&CFormat::ParseCharMfc, &CFormat::ParseCharStl, out); }
    bool UChar(unsigned char& out) const { return Parse(&CFormat::ParseUCharMfc, &CFormat::ParseUCharStl, out); }
    bool Short(short& out) const { return Parse(&CFormat::ParseShortMfc, &CFormat::ParseShortStl, out); }
    bool UShort(unsigned short& out) const { return Parse(&CFormat::ParseUShortMfc, &CFormat::ParseUShortStl, out); }
    bool Long(long& out) const { return Parse(&CFormat::ParseLongMfc, &CFormat::ParseLongStl, out); }
    bool ULong(unsigned long& out) const { return Parse(&CFormat::ParseULongMfc, &CFormat::ParseULongStl, out); }
    bool Int64(long long& out) const { return Parse(&CFormat::ParseInt64Mfc, &CFormat::ParseInt64Stl, out); }
    bool Bool(bool& out) const { return Parse(&CFormat::ParseBoolMfc, &CFormat::ParseBoolStl, out); }
    bool Float(float& out) const { return Parse(&CFormat::ParseFloatMfc, &CFormat::ParseFloatStl, out); }
    bool Double(double& out) const { return Parse(&CFormat::ParseDoubleMfc, &CFormat::ParseDoubleStl, out); }
    bool Pointer(void*& out) const { return Parse(&CFormat::ParsePointerMfc, &CFormat::ParsePointerStl, out); }

    // Picks the group of the text's kind.
    template<typename T>
    bool Parse(bool (CFormat::*mfc)(const CString&, T&, CDataObject*) const,
               bool (CFormat::*stl)(const std::string&, T&, CDataObject*) const, T& out) const
    {
        if constexpr (std::is_same<Text, CString>::value)
        {
            (void)stl;
            return (format.*mfc)(text, out, object);
        }
        else
        {
            (void)mfc;
            return (format.*stl)(text, out, object);
        }
    }
};
} // namespace

std::string ToStlString(const CString& text)
{
    return std::string(text.GetString(), static_cast<size_t>(text.GetLength()));
}

CString ToMfcString(const std::string& text)
{
    return CString(text.data(), static_cast<int>(text.size()));
}

CFormat::CFormat(int type) : m_type(type)
{
}

CFormat::CFormat(const CFormat& other) : m_type(other.m_type)
{
}

CFormat::~CFormat()
{
}

int CFormat::GetType() const
{
    return m_type;
}

CString CFormat::FormatMfc(const CValue& value, CDataObject* object) const
{
    if (!AcceptsForFormatting(m_type, value.GetType()))
        return CString();
    return DispatchFormat<CString>(MfcFormatOps{*this, object}, value);
}

std::string CFormat::FormatStl(const CValue& value, CDataObject* object) const
{
    if (!AcceptsForFormatting(m_type, value.GetType()))
        return std::string();
    return DispatchFormat<std::string>(StlFormatOps{*this, object}, value);
}

bool CFormat::ParseMfc(const CString& text, CValue& value, CDataObject* object) const
{
    return DispatchParse(ParseOps<CString>{*this, text, object}, m_type, value);
}

bool CFormat::ParseStl(const std::string& text, CValue& value, CDataObject* object) const
{
    return DispatchParse(ParseOps<std::string>{*this, text, object}, m_type, value);
}

// The typed CString slots convert the text and call the std::string slot of the same type, so a format
// writes its conversions once, in the std::string form.
CString CFormat::FormatPointerMfc(void* value, CDataObject* object) const
{
    return ToMfcString(FormatPointerStl(value, object));
}
CString CFormat::FormatDoubleMfc(double value, CDataObject* object) const
{
    return ToMfcString(FormatDoubleStl(value, object));
}
CString CFormat::FormatFloatMfc(float value, CDataObject* object) const
{
    return ToMfcString(FormatFloatStl(value, object));
}
CString CFormat::FormatBoolMfc(bool value, CDataObject* object) const
{
    return ToMfcString(FormatBoolStl(value, object));
}
CString CFormat::FormatInt64Mfc(long long value, CDataObject* object) const
{
    return ToMfcString(FormatInt64Stl(value, object));
}
CString CFormat::FormatULongMfc(unsigned long value, CDataObject* object) const
{
    return ToMfcString(FormatULongStl(value, object));
}
CString CFormat::FormatLongMfc(long value, CDataObject* object) const
{
    return ToMfcString(FormatLongStl(value, object));
}
CString CFormat::FormatUShortMfc(unsigned short value, CDataObject* object) const
{
    return ToMfcString(FormatUShortStl(value, object));
}
CString CFormat::FormatShortMfc(short value, CDataObject* object) const
{
    return ToMfcString(FormatShortStl(value, object));
}
CString CFormat::FormatUCharMfc(unsigned char value, CDataObject* object) const
{
    return ToMfcString(FormatUCharStl(value, object));
}
CString CFormat::FormatCharMfc(char value, CDataObject* object) const
{
    return ToMfcString(FormatCharStl(value, object));
}
CString CFormat::FormatStlStringMfc(const std::string& value, CDataObject* object) const
{
    return ToMfcString(FormatStlStringStl(value, object));
}
CString CFormat::FormatMfcStringMfc(const CString& value, CDataObject* object) const
{
    return ToMfcString(FormatMfcStringStl(value, object));
}

bool CFormat::ParseDoubleMfc(const CString& text, double& out, CDataObject* object) const
{
    return ParseDoubleStl(ToStlString(text), out, object);
}
bool CFormat::ParsePointerMfc(const CString& text, void*& out, CDataObject* object) const
{
    return ParsePointerStl(ToStlString(text), out, object);
}
bool CFormat::ParseFloatMfc(const CString& text, float& out, CDataObject* object) const
{
    return ParseFloatStl(ToStlString(text), out, object);
}
bool CFormat::ParseBoolMfc(const CString& text, bool& out, CDataObject* object) const
{
    return ParseBoolStl(ToStlString(text), out, object);
}
bool CFormat::ParseInt64Mfc(const CString& text, long long& out, CDataObject* object) const
{
    return ParseInt64Stl(ToStlString(text), out, object);
}
bool CFormat::ParseULongMfc(const CString& text, unsigned long& out, CDataObject* object) const
{
    return ParseULongStl(ToStlString(text), out, object);
}
bool CFormat::ParseLongMfc(const CString& text, long& out, CDataObject* object) const
{
    return ParseLongStl(ToStlString(text), out, object);
}
bool CFormat::ParseUShortMfc(const CString& text, unsigned short& out, CDataObject* object) const
{
    return ParseUShortStl(ToStlString(text), out, object);
}
bool CFormat::ParseShortMfc(const CString& text, short& out, CDataObject* object) const
{
    return ParseShortStl(ToStlString(text), out, object);
}
bool CFormat::ParseUCharMfc(const CString& text, unsigned char& out, CDataObject* object) const
{
    return ParseUCharStl(ToStlString(text), out, object);
}
bool CFormat::ParseCharMfc(const CString& text, char& out, CDataObject* object) const
{
    return ParseCharStl(ToStlString(text), out, object);
}
bool CFormat::ParseStlStringMfc(const CString& text, std::string& out, CDataObject* object) const
{
    return ParseStlStringStl(ToStlString(text), out, object);
}
bool CFormat::ParseMfcStringMfc(const CString& text, CString& out, CDataObject* object) const
{
    return ParseMfcStringStl(ToStlString(text), out, object);
}

// The base answers of the std::string slots: no text, no parse.
std::string CFormat::FormatPointerStl(void*, CDataObject*) const
{
    return std::string();
}
std::string CFormat::FormatDoubleStl(double, CDataObject*) const
{
    return std::string();
}
std::string CFormat::FormatFloatStl(float, CDataObject*) const
{
    return std::string();
}
std::string CFormat::FormatBoolStl(bool, CDataObject*) const
{
    return std::string();
}
std::string CFormat::FormatInt64Stl(long long, CDataObject*) const
{
    return std::string();
}
std::string CFormat::FormatULongStl(unsigned long, CDataObject*) const
{
    return std::string();
}
std::string CFormat::FormatLongStl(long, CDataObject*) const
{
    return std::string();
}
std::string CFormat::FormatUShortStl(unsigned short, CDataObject*) const
{
    return std::string();
}
std::string CFormat::FormatShortStl(short, CDataObject*) const
{
    return std::string();
}
std::string CFormat::FormatUCharStl(unsigned char, CDataObject*) const
{
    return std::string();
}
std::string CFormat::FormatCharStl(char, CDataObject*) const
{
    return std::string();
}
std::string CFormat::FormatStlStringStl(const std::string&, CDataObject*) const
{
    return std::string();
}
std::string CFormat::FormatMfcStringStl(const CString&, CDataObject*) const
{
    return std::string();
}

bool CFormat::ParseDoubleStl(const std::string&, double&, CDataObject*) const
{
    return false;
}
bool CFormat::ParsePointerStl(const std::string&, void*&, CDataObject*) const
{
    return false;
}
bool CFormat::ParseFloatStl(const std::string&, float&, CDataObject*) const
{
    return false;
}
bool CFormat::ParseBoolStl(const std::string&, bool&, CDataObject*) const
{
    return false;
}
bool CFormat::ParseInt64Stl(const std::string&, long long&, CDataObject*) const
{
    return false;
}
bool CFormat::ParseULongStl(const std::string&, unsigned long&, CDataObject*) const
{
    return false;
}
bool CFormat::ParseLongStl(const std::string&, long&, CDataObject*) const
{
    return false;
}
bool CFormat::ParseUShortStl(const std::string&, unsigned short&, CDataObject*) const
{
    return false;
}
bool CFormat::ParseShortStl(const std::string&, short&, CDataObject*) const
{
    return false;
}
bool CFormat::ParseUCharStl(const std::string&, unsigned char&, CDataObject*) const
{
    return false;
}
bool CFormat::ParseCharStl(const std::string&, char&, CDataObject*) const
{
    return false;
}
bool CFormat::ParseStlStringStl(const std::string&, std::string&, CDataObject*) const
{
    return false;
}
bool CFormat::ParseMfcStringStl(const std::string&, CString&, CDataObject*) const
{
    return false;
}

bool CFormat::IsDateTimeFormat() const
{
    return false;
}

bool CFormat::IsEnumFormat() const
{
    return false;
}

std::string CFormat::GetClassName() const
{
    return std::string();
}

bool CFormat::IsSerializable() const
{
    return false;
}

void CFormat::Serialize(CSerializer& serializer)
{
    if (serializer.IsRestoring())
    {
        long ignored = 0;
        serializer.ReadLong(ignored);
    }
    else
    {
        serializer.WriteLong(kFormatVersion);
    }
}

bool CFormat::SerializeVersion(CSerializer& serializer)
{
    if (!serializer.IsRestoring())
    {
        serializer.WriteLong(kFormatVersion);
        return true;
    }
    long version = 0;
    serializer.ReadLong(version);
    if (version > kFormatVersion)
    {
        std::string name = GetClassName();
        const std::string prefix(kNamespacePrefix);
        if (name.compare(0, prefix.size(), prefix) == 0)
            name.erase(0, prefix.size());
        throw CSerializer::BadVersionException(name + kBadVersionSuffix);
    }
    return version > 0;
}

} // namespace Common
} // namespace Quorix
