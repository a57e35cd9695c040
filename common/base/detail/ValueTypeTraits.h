// The one table from a ValueType code to its C++ carrier type and its typed operations, and the visitor
// that turns a run-time code into that compile-time trait. Private to the library and its tests.
#ifndef COMMON_BASE_DETAIL_VALUETYPETRAITS_H
#define COMMON_BASE_DETAIL_VALUETYPETRAITS_H

#include "common/base/Format.h"
#include "common/base/Value.h"
#include "mfc/afxstr.h"

#include <string>
#include <type_traits>
#include <utility>

namespace Quorix
{
namespace Common
{

// ValueTypeTraits<Code> describes one value type (codes 1-13; TypeNone has no payload and no trait):
//   kType                  the ValueType code
//   Carrier                the C++ type a payload travels as (CString, std::string, char, ..., void*)
//   kIsString, kIsNumber   the two string kinds; the arithmetic kinds, bool included
//   Get(value)             CValue's getter of the type (zero or the empty string for another type)
//   Set(value, payload)    CValue's setter of the type (false for a value of another type)
//   FormatMfc/FormatStl    the format's typed formatting slot of the type, CString or std::string text
//   ParseMfc/ParseStl      the format's typed parsing slot of the type; Parse picks one by the text's kind
//   DefaultFormat          the class of the type's shared default format, built by its default constructor
//                          (CEmptyFormat is built for the trait's own type code)
//
// VisitValueType(code, visitor, fallback) calls visitor(ValueTypeTraits<code>()) and returns its answer;
// TypeNone and unknown codes return fallback instead. The visitor is usually a generic lambda:
//     VisitValueType(value.GetType(), [&](auto trait) { return trait.FormatMfc(format, trait.Get(value), o); },
//                    CString());
// and reads the carrier as `typename decltype(trait)::Carrier` (CarrierOf<decltype(trait)>).
// FormatAs<Text> and TextAs<Text> pick the CString or std::string form where the text kind is generic.
template<int Code> struct ValueTypeTraits;

// The classes of the types' shared default formats (CFormat::GetDefaultFormat), named by the table only.
class CDefaultMfcStringFormat;
class CDefaultStlStringFormat;
class CCharFormat;
class CUCharFormat;
class CShortFormat;
class CUShortFormat;
class CLongFormat;
class CULongFormat;
class CInt64Format;
class CBoolFormat;
class CFloatFormat;
class CDoubleFormat;
class CEmptyFormat;

template<int Code, typename T, auto GetFn, auto SetFn, auto FormatMfcFn, auto FormatStlFn, auto ParseMfcFn,
         auto ParseStlFn>
struct ValueTypeTrait
{
    static constexpr int kType = Code;
    typedef T Carrier;
    static constexpr bool kIsString = std::is_same<T, CString>::value || std::is_same<T, std::string>::value;
    static constexpr bool kIsNumber = std::is_arithmetic<T>::value;

    static decltype(auto) Get(const CValue& value) { return (value.*GetFn)(); }
    static bool Set(CValue& value, const T& payload) { return (value.*SetFn)(payload); }

    static CString FormatMfc(const CFormat& format, const T& payload, CDataObject* object)
    {
        return (format.*FormatMfcFn)(payload, object);
    }
    static std::string FormatStl(const CFormat& format, const T& payload, CDataObject* object)
    {
        return (format.*FormatStlFn)(payload, object);
    }
    static bool ParseMfc(const CFormat& format, const CString& text, T& out, CDataObject* object)
    {
        return (format.*ParseMfcFn)(text, out, object);
    }
    static bool ParseStl(const CFormat& format, const std::string& text, T& out, CDataObject* object)
    {
        return (format.*ParseStlFn)(text, out, object);
    }
    static bool Parse(const CFormat& format, const CString& text, T& out, CDataObject* object)
    {
        return ParseMfc(format, text, out, object);
    }
    static bool Parse(const CFormat& format, const std::string& text, T& out, CDataObject* object)
    {
        return ParseStl(format, text, out, object);
    }
};

// The table: code, carrier, CValue's getter and setter, CFormat's Format Mfc/Stl and Parse Mfc/Stl slots, and
// the default format's class.
// clang-format off
template<> struct ValueTypeTraits<TypeMfcString> : ValueTypeTrait<TypeMfcString, CString,
    &CValue::GetMfcString, &CValue::SetMfcString, &CFormat::FormatMfcStringMfc, &CFormat::FormatMfcStringStl,
    &CFormat::ParseMfcStringMfc, &CFormat::ParseMfcStringStl> { typedef CDefaultMfcStringFormat DefaultFormat; };
template<> struct ValueTypeTraits<TypeStlString> : ValueTypeTrait<TypeStlString, std::string,
    &CValue::GetStlString, &CValue::SetStlString, &CFormat::FormatStlStringMfc, &CFormat::FormatStlStringStl,
    &CFormat::ParseStlStringMfc, &CFormat::ParseStlStringStl> { typedef CDefaultStlStringFormat DefaultFormat; };
template<> struct ValueTypeTraits<TypeChar> : ValueTypeTrait<TypeChar, char,
    &CValue::GetChar, &CValue::SetChar, &CFormat::FormatCharMfc, &CFormat::FormatCharStl,
    &CFormat::ParseCharMfc, &CFormat::ParseCharStl> { typedef CCharFormat DefaultFormat; };
template<> struct ValueTypeTraits<TypeUChar> : ValueTypeTrait<TypeUChar, unsigned char,
    &CValue::GetUChar, &CValue::SetUChar, &CFormat::FormatUCharMfc, &CFormat::FormatUCharStl,
    &CFormat::ParseUCharMfc, &CFormat::ParseUCharStl> { typedef CUCharFormat DefaultFormat; };
template<> struct ValueTypeTraits<TypeShort> : ValueTypeTrait<TypeShort, short,
    &CValue::GetShort, &CValue::SetShort, &CFormat::FormatShortMfc, &CFormat::FormatShortStl,
    &CFormat::ParseShortMfc, &CFormat::ParseShortStl> { typedef CShortFormat DefaultFormat; };
template<> struct ValueTypeTraits<TypeUShort> : ValueTypeTrait<TypeUShort, unsigned short,
    &CValue::GetUShort, &CValue::SetUShort, &CFormat::FormatUShortMfc, &CFormat::FormatUShortStl,
    &CFormat::ParseUShortMfc, &CFormat::ParseUShortStl> { typedef CUShortFormat DefaultFormat; };
template<> struct ValueTypeTraits<TypeLong> : ValueTypeTrait<TypeLong, long,
    &CValue::GetLong, &CValue::SetLong, &CFormat::FormatLongMfc, &CFormat::FormatLongStl,
    &CFormat::ParseLongMfc, &CFormat::ParseLongStl> { typedef CLongFormat DefaultFormat; };
template<> struct ValueTypeTraits<TypeULong> : ValueTypeTrait<TypeULong, unsigned long,
    &CValue::GetULong, &CValue::SetULong, &CFormat::FormatULongMfc, &CFormat::FormatULongStl,
    &CFormat::ParseULongMfc, &CFormat::ParseULongStl> { typedef CULongFormat DefaultFormat; };
template<> struct ValueTypeTraits<TypeInt64> : ValueTypeTrait<TypeInt64, long long,
    &CValue::GetInt64, &CValue::SetInt64, &CFormat::FormatInt64Mfc, &CFormat::FormatInt64Stl,
    &CFormat::ParseInt64Mfc, &CFormat::ParseInt64Stl> { typedef CInt64Format DefaultFormat; };
template<> struct ValueTypeTraits<TypeBool> : ValueTypeTrait<TypeBool, bool,
    &CValue::GetBool, &CValue::SetBool, &CFormat::FormatBoolMfc, &CFormat::FormatBoolStl,
    &CFormat::ParseBoolMfc, &CFormat::ParseBoolStl> { typedef CBoolFormat DefaultFormat; };
template<> struct ValueTypeTraits<TypeFloat> : ValueTypeTrait<TypeFloat, float,
    &CValue::GetFloat, &CValue::SetFloat, &CFormat::FormatFloatMfc, &CFormat::FormatFloatStl,
    &CFormat::ParseFloatMfc, &CFormat::ParseFloatStl> { typedef CFloatFormat DefaultFormat; };
template<> struct ValueTypeTraits<TypeDouble> : ValueTypeTrait<TypeDouble, double,
    &CValue::GetDouble, &CValue::SetDouble, &CFormat::FormatDoubleMfc, &CFormat::FormatDoubleStl,
    &CFormat::ParseDoubleMfc, &CFormat::ParseDoubleStl> { typedef CDoubleFormat DefaultFormat; };
template<> struct ValueTypeTraits<TypePointer> : ValueTypeTrait<TypePointer, void*,
    &CValue::GetPointer, &CValue::SetPointer, &CFormat::FormatPointerMfc, &CFormat::FormatPointerStl,
    &CFormat::ParsePointerMfc, &CFormat::ParsePointerStl> { typedef CEmptyFormat DefaultFormat; };
// clang-format on

template<typename Trait> using CarrierOf = typename Trait::Carrier;

const int kFirstValueType = TypeMfcString; // the codes with a trait run from here ...
const int kLastValueType = TypePointer;    // ... to here

namespace ValueTypeDetail
{
// Tries Code, then the codes after it.
template<int Code, typename R, typename Visitor> R VisitFrom(int type, Visitor& visit, R& fallback)
{
    if constexpr (Code > kLastValueType)
    {
        (void)type;
        (void)visit;
        return std::move(fallback);
    }
    else
    {
        if (type == Code)
            return visit(ValueTypeTraits<Code>());
        return VisitFrom<Code + 1>(type, visit, fallback);
    }
}

// The code whose trait carries T, searched from Code on; TypeNone when no trait does.
template<typename T, int Code = kFirstValueType> struct CodeOfCarrier
{
    static const int value =
        std::is_same<T, CarrierOf<ValueTypeTraits<Code>>>::value ? Code : CodeOfCarrier<T, Code + 1>::value;
};
template<typename T> struct CodeOfCarrier<T, kLastValueType + 1>
{
    static const int value = TypeNone;
};
} // namespace ValueTypeDetail

// Calls visit(ValueTypeTraits<type>()) for a code 1-13 and returns its answer (converted to R); other
// codes return fallback. Every visitor instantiation must return something convertible to R.
template<typename R, typename Visitor> R VisitValueType(int type, Visitor visit, R fallback)
{
    return ValueTypeDetail::VisitFrom<kFirstValueType>(type, visit, fallback);
}

// The ValueType code of a carrier type; TypeNone for any other type.
template<typename T> constexpr int ValueTypeOf()
{
    return ValueTypeDetail::CodeOfCarrier<T>::value;
}

// The trait of a carrier type, for code that starts from the C++ type (CDataObject's typed accessors).
template<typename T> using TraitOfCarrier = ValueTypeTraits<ValueTypeOf<T>()>;

// The typed formatting slot of the trait in the text kind Text (CString or std::string).
template<typename Text, typename Trait>
Text FormatAs(Trait, const CFormat& format, const CarrierOf<Trait>& payload, CDataObject* object)
{
    static_assert(std::is_same<Text, CString>::value || std::is_same<Text, std::string>::value, "a text kind");
    if constexpr (std::is_same<Text, CString>::value)
        return Trait::FormatMfc(format, payload, object);
    else
        return Trait::FormatStl(format, payload, object);
}

// A text of either kind in the kind To, every byte kept.
template<typename To, typename From> To TextAs(const From& text)
{
    if constexpr (std::is_same<To, From>::value)
        return text;
    else if constexpr (std::is_same<To, CString>::value)
        return ToMfcString(text);
    else
        return ToStlString(text);
}

} // namespace Common
} // namespace Quorix

#endif // COMMON_BASE_DETAIL_VALUETYPETRAITS_H
