// CFormat: the value dispatchers, the typed slots (CString ones convert and forward, std::string ones
// answer empty text or false) and the record frame.
//
// FormatMfc/FormatStl: type test (the two string kinds count as one) -> typed Format<Type> of the
// value's type. ParseMfc/ParseStl: typed Parse<Type> of the format's type into a local -> stored into
// an empty value or one of the format's type; any other value refuses.
#include "common/base/Format.h"

#include "common/base/Serializer.h"
#include "common/base/Value.h"
#include "common/base/detail/ValueTypeTraits.h"

namespace Quorix
{
namespace Common
{

namespace
{
// Both Serialize and SerializeVersion write this number, but only SerializeVersion compares
// against it. Raising it to 2 would make SerializeVersion answer true for versions 1 and 2 alike,
// so a format whose settings differ between them could not tell from the result which layout
// follows.
const long kFormatVersion = 1;
const char kNamespacePrefix[] = "Common::";
// The leading space separates the sentence from the class name put in front of it, so both parts
// must be joined as they stand.
const char kBadVersionSuffix[] = " doesn't support current version and can't be deserialized.";

// Treats the two string kinds as interchangeable. Only formatting relies on this; parsing compares
// the exact type.
bool IsStringType(int type)
{
    return type == TypeMfcString || type == TypeStlString;
}

// No numeric widening takes place: a format for long refuses a short value, while a CString format
// takes a std::string value and the reverse.
bool AcceptsForFormatting(int formatType, int valueType)
{
    return valueType == formatType || (IsStringType(valueType) && IsStringType(formatType));
}

// The typed formatting operation of the value's type, in the text kind Text.
template<typename Text> Text DispatchFormat(const CFormat& format, const CValue& value, CDataObject* object)
{
    // The value's type picks the operation, not the format's. A CString format given a std::string
    // value therefore runs its std::string operation, and a string format has to override both
    // string operations or the other kind shows as empty text. Text() is the answer for a type
    // code that has no trait.
    return VisitValueType(
        value.GetType(), [&](auto trait) { return FormatAs<Text>(trait, format, trait.Get(value), object); }, Text());
}

// The typed parsing operation of the format's type into a fresh local; the result goes into an empty value
// or one of the format's type, and any other value refuses.
template<typename Text> bool DispatchParse(const CFormat& format, const Text& text, CValue& value, CDataObject* object)
{
    // The format's type drives the visit because the target may still be empty and so have no type
    // to go by.
    return VisitValueType(
        format.GetType(),
        [&](auto trait)
        {
            // Parsing into a value-initialised local keeps the caller's value untouched until the
            // text has been accepted.
            CarrierOf<decltype(trait)> parsed = CarrierOf<decltype(trait)>();
            if (!trait.Parse(format, text, parsed, object))
                return false;
            // The type test stands before Set, so a mismatched value is never written. The two
            // string kinds are not interchangeable here: a CString format refuses a value that
            // already holds a std::string, though it would format one.
            return (value.GetType() == TypeNone || value.GetType() == trait.kType) && trait.Set(value, parsed);
        },
        false);
}
} // namespace

// Passing the length explicitly carries embedded zeros across: a text of 'a', zero, 'b' gives
// three bytes, where the pointer alone would stop after the first.
std::string ToStlString(const CString& text)
{
    return std::string(text.GetString(), static_cast<size_t>(text.GetLength()));
}

// CString counts its length in an int, so the text's size must fit in one.
CString ToMfcString(const std::string& text)
{
    return CString(text.data(), static_cast<int>(text.size()));
}

CFormat::CFormat(int type) : m_type(type)
{
}

// Copies the type, the base's only state. With assignment deleted and the member const, a format
// serves the same type for its whole life.
CFormat::CFormat(const CFormat& other) : m_type(other.m_type)
{
}

// Virtual because callers own formats through CFormat pointers, from Clone or the registry, and
// delete them that way.
CFormat::~CFormat()
{
}

int CFormat::GetType() const
{
    return m_type;
}

CString CFormat::FormatMfc(const CValue& value, CDataObject* object) const
{
    // The test has to come first, since DispatchFormat looks only at the value's type and would
    // otherwise call an operation this format does not serve. A refusal gives the same empty text
    // as a value that formats to nothing.
    if (!AcceptsForFormatting(m_type, value.GetType()))
        return CString();
    return DispatchFormat<CString>(*this, value, object);
}

std::string CFormat::FormatStl(const CValue& value, CDataObject* object) const
{
    if (!AcceptsForFormatting(m_type, value.GetType()))
        return std::string();
    return DispatchFormat<std::string>(*this, value, object);
}

bool CFormat::ParseMfc(const CString& text, CValue& value, CDataObject* object) const
{
    return DispatchParse(*this, text, value, object);
}

bool CFormat::ParseStl(const std::string& text, CValue& value, CDataObject* object) const
{
    return DispatchParse(*this, text, value, object);
}

// The typed CString slots convert the text and call the std::string slot of the same type, so a format
// writes its conversions once, in the std::string form.
CString CFormat::FormatPointerMfc(void* value, CDataObject* object) const
{
    // The call is virtual, so it reaches the concrete format's override. The reverse does not
    // hold: a format that overrides only the Mfc slot still answers empty text in the std::string
    // form.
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
// Only the result is converted; the CString value itself reaches the Stl slot as it is.
CString CFormat::FormatMfcStringMfc(const CString& value, CDataObject* object) const
{
    return ToMfcString(FormatMfcStringStl(value, object));
}

bool CFormat::ParseDoubleMfc(const CString& text, double& out, CDataObject* object) const
{
    // The caller's out goes straight to the Stl slot, so leaving it unchanged on failure is up to
    // that override.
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
// Even a string value is not echoed by the base; a string format must override this to show its
// text.
std::string CFormat::FormatStlStringStl(const std::string&, CDataObject*) const
{
    return std::string();
}
std::string CFormat::FormatMfcStringStl(const CString&, CDataObject*) const
{
    return std::string();
}

// The false answer makes DispatchParse return before it stores anything, so a type without an
// override leaves the value as it was.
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

// A class with a stored record overrides this together with Serialize; the base's Serialize works
// whatever is answered here.
bool CFormat::IsSerializable() const
{
    return false;
}

void CFormat::Serialize(CSerializer& serializer)
{
    if (serializer.IsRestoring())
    {
        // The version is read only to move past it, so that the next read starts after this
        // record. Unlike SerializeVersion, the base accepts any number here, a newer version
        // included.
        long ignored = 0;
        serializer.ReadLong(ignored);
    }
    else
    {
        serializer.WriteLong(kFormatVersion);
    }
}

// A concrete Serialize calls this first and handles its settings only on true, in both directions.
bool CFormat::SerializeVersion(CSerializer& serializer)
{
    if (!serializer.IsRestoring())
    {
        serializer.WriteLong(kFormatVersion);
        return true;
    }
    // Starts at 0, which counts as a record without settings.
    long version = 0;
    serializer.ReadLong(version);
    // With the current version at 1, a stored 2 throws, 1 answers true, and 0 or -1 answers false.
    if (version > kFormatVersion)
    {
        // The virtual call names the concrete class, and the local copy can be cut without
        // touching anything else.
        std::string name = GetClassName();
        const std::string prefix(kNamespacePrefix);
        // Only a leading prefix is removed: "Common::CEmptyFormat" becomes "CEmptyFormat". A name
        // shorter than the prefix, the base's empty one included, compares unequal and stays
        // whole.
        if (name.compare(0, prefix.size(), prefix) == 0)
            name.erase(0, prefix.size());
        throw CSerializer::BadVersionException(name + kBadVersionSuffix);
    }
    return version > 0;
}

} // namespace Common
} // namespace Quorix
