// CValue: construction and copying, typed access, comparison and the value record.
#include "common/base/Value.h"

#include "common/base/Serializer.h"

#include <cmath>
#include <cstring>
#include <mbstring.h>

namespace Quorix
{
namespace Common
{

namespace
{
const char kRecordVersion = 1;
const unsigned char kVersionEmpty = 0; // a record of this version holds nothing after its version byte

// The C runtime's multibyte comparison (the process's multibyte code page), extended over embedded zero
// bytes: each zero-terminated piece is compared in turn, then the lengths decide.
int CompareMfcStrings(const CString& a, const CString& b)
{
    const unsigned char* pa = reinterpret_cast<const unsigned char*>(a.GetString());
    const unsigned char* pb = reinterpret_cast<const unsigned char*>(b.GetString());
    const int lengthA = a.GetLength();
    const int lengthB = b.GetLength();
    int offset = 0;
    for (;;)
    {
        const int result = _mbscmp(pa + offset, pb + offset);
        if (result != 0)
            return result;
        offset += static_cast<int>(std::strlen(reinterpret_cast<const char*>(pa + offset)));
        if (offset >= lengthA || offset >= lengthB)
            return lengthA < lengthB ? -1 : (lengthA > lengthB ? 1 : 0);
        ++offset; // both stand on an embedded zero
    }
}

// Unsigned bytes over the common prefix, then the longer string is greater.
int CompareStlStrings(const std::string& a, const std::string& b)
{
    const size_t common = a.size() < b.size() ? a.size() : b.size();
    const int result = common > 0 ? std::memcmp(a.data(), b.data(), common) : 0;
    if (result != 0)
        return result;
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

bool IsKnownType(int type)
{
    return type >= TypeNone && type <= TypePointer;
}

// One payload of a record, read whole before a value takes it.
template<typename T> T ReadPayload(CSerializer& serializer, CSerializer& (CSerializer::*read)(T&))
{
    T payload = T();
    (serializer.*read)(payload);
    return payload;
}

// Floating-point payloads travel as their bit pattern in an integer of the same size.
template<typename To, typename From> To SameBits(From from)
{
    static_assert(sizeof(To) == sizeof(From), "a payload keeps its size");
    To to = 0;
    std::memcpy(&to, &from, sizeof(to));
    return to;
}
} // namespace

CValue::CValue() : m_type(TypeNone)
{
    m_payload.int64Value = 0;
}

#define QX_VALUE_SCALAR_CONSTRUCTOR(argType, member, code)                                                             \
    CValue::CValue(argType value) : m_type(code)                                                                       \
    {                                                                                                                  \
        m_payload.int64Value = 0;                                                                                      \
        m_payload.member = value;                                                                                      \
    }

QX_VALUE_SCALAR_CONSTRUCTOR(char, charValue, TypeChar)
QX_VALUE_SCALAR_CONSTRUCTOR(unsigned char, ucharValue, TypeUChar)
QX_VALUE_SCALAR_CONSTRUCTOR(short, shortValue, TypeShort)
QX_VALUE_SCALAR_CONSTRUCTOR(unsigned short, ushortValue, TypeUShort)
QX_VALUE_SCALAR_CONSTRUCTOR(long, longValue, TypeLong)
QX_VALUE_SCALAR_CONSTRUCTOR(unsigned long, ulongValue, TypeULong)
QX_VALUE_SCALAR_CONSTRUCTOR(long long, int64Value, TypeInt64)
QX_VALUE_SCALAR_CONSTRUCTOR(bool, boolValue, TypeBool)
QX_VALUE_SCALAR_CONSTRUCTOR(float, floatValue, TypeFloat)
QX_VALUE_SCALAR_CONSTRUCTOR(double, doubleValue, TypeDouble)
QX_VALUE_SCALAR_CONSTRUCTOR(void*, pointerValue, TypePointer)

#undef QX_VALUE_SCALAR_CONSTRUCTOR

CValue::CValue(const CString& value) : m_type(TypeMfcString)
{
    m_payload.int64Value = 0;
    m_payload.pMfcString = new CString(value);
}

CValue::CValue(const std::string& value) : m_type(TypeStlString)
{
    m_payload.int64Value = 0;
    m_payload.pStlString = new std::string(value);
}

CValue::CValue(const CValue& other) : m_type(TypeNone)
{
    m_payload.int64Value = 0;
    *this = other;
}

CValue& CValue::operator=(const CValue& other)
{
    if (this == &other)
        return *this;
    // Copy first, so that a failed allocation leaves this value as it was.
    Payload copy = other.m_payload;
    if (other.m_type == TypeMfcString)
        copy.pMfcString = new CString(*other.m_payload.pMfcString);
    else if (other.m_type == TypeStlString)
        copy.pStlString = new std::string(*other.m_payload.pStlString);
    Clear();
    m_payload = copy;
    m_type = other.m_type;
    return *this;
}

CValue::~CValue()
{
    Clear();
}

void CValue::Clear()
{
    if (m_type == TypeMfcString)
        delete m_payload.pMfcString;
    else if (m_type == TypeStlString)
        delete m_payload.pStlString;
    m_payload.int64Value = 0;
    m_type = TypeNone;
}

int CValue::GetType() const
{
    return m_type;
}

const CString& CValue::GetMfcString() const
{
    return m_type == TypeMfcString ? *m_payload.pMfcString : EmptyMfcString();
}

const std::string& CValue::GetStlString() const
{
    return m_type == TypeStlString ? *m_payload.pStlString : EmptyStlString();
}

#define QX_VALUE_SCALAR_ACCESS(name, argType, member, code)                                                            \
    argType CValue::Get##name() const                                                                                  \
    {                                                                                                                  \
        return m_type == code ? m_payload.member : static_cast<argType>(0);                                            \
    }                                                                                                                  \
    bool CValue::Set##name(argType value)                                                                              \
    {                                                                                                                  \
        if (m_type == TypeNone)                                                                                        \
            m_type = code;                                                                                             \
        if (m_type != code)                                                                                            \
            return false;                                                                                              \
        m_payload.int64Value = 0;                                                                                      \
        m_payload.member = value;                                                                                      \
        return true;                                                                                                   \
    }

QX_VALUE_SCALAR_ACCESS(Char, char, charValue, TypeChar)
QX_VALUE_SCALAR_ACCESS(UChar, unsigned char, ucharValue, TypeUChar)
QX_VALUE_SCALAR_ACCESS(Short, short, shortValue, TypeShort)
QX_VALUE_SCALAR_ACCESS(UShort, unsigned short, ushortValue, TypeUShort)
QX_VALUE_SCALAR_ACCESS(Long, long, longValue, TypeLong)
QX_VALUE_SCALAR_ACCESS(ULong, unsigned long, ulongValue, TypeULong)
QX_VALUE_SCALAR_ACCESS(Int64, long long, int64Value, TypeInt64)
QX_VALUE_SCALAR_ACCESS(Bool, bool, boolValue, TypeBool)
QX_VALUE_SCALAR_ACCESS(Float, float, floatValue, TypeFloat)
QX_VALUE_SCALAR_ACCESS(Double, double, doubleValue, TypeDouble)
QX_VALUE_SCALAR_ACCESS(Pointer, void*, pointerValue, TypePointer)

#undef QX_VALUE_SCALAR_ACCESS

bool CValue::SetMfcString(const CString& value)
{
    if (m_type == TypeNone)
    {
        m_payload.pMfcString = new CString(value);
        m_type = TypeMfcString;
        return true;
    }
    if (m_type != TypeMfcString)
        return false;
    *m_payload.pMfcString = value;
    return true;
}

bool CValue::SetStlString(const std::string& value)
{
    if (m_type == TypeNone)
    {
        m_payload.pStlString = new std::string(value);
        m_type = TypeStlString;
        return true;
    }
    if (m_type != TypeStlString)
        return false;
    *m_payload.pStlString = value;
    return true;
}

bool CValue::IsEqual(const CValue& other) const
{
    if (m_type != other.m_type)
        return false;
    switch (m_type)
    {
    case TypeNone:
        return true;
    case TypeMfcString:
        return CompareMfcStrings(*m_payload.pMfcString, *other.m_payload.pMfcString) == 0;
    case TypeStlString:
        return *m_payload.pStlString == *other.m_payload.pStlString;
    case TypeChar:
    case TypeUChar:
        return m_payload.ucharValue == other.m_payload.ucharValue;
    case TypeBool:
        return m_payload.boolValue == other.m_payload.boolValue;
    case TypeShort:
    case TypeUShort:
        return m_payload.ushortValue == other.m_payload.ushortValue;
    case TypeLong:
    case TypeULong:
        return m_payload.ulongValue == other.m_payload.ulongValue;
    case TypePointer:
        return m_payload.pointerValue == other.m_payload.pointerValue;
    case TypeInt64:
        return m_payload.int64Value == other.m_payload.int64Value;
    case TypeFloat:
        return m_payload.floatValue == other.m_payload.floatValue;
    case TypeDouble:
        return m_payload.doubleValue == other.m_payload.doubleValue;
    default:
        return false;
    }
}

bool CValue::IsGreater(const CValue& other) const
{
    if (m_type != other.m_type)
        return false;
    const Payload& a = m_payload;
    const Payload& b = other.m_payload;
    switch (m_type)
    {
    case TypeMfcString:
        return CompareMfcStrings(*a.pMfcString, *b.pMfcString) > 0;
    case TypeStlString:
        return CompareStlStrings(*a.pStlString, *b.pStlString) > 0;
    case TypeChar:
        return a.charValue > b.charValue;
    case TypeUChar:
        return a.ucharValue > b.ucharValue;
    case TypeShort:
        return a.shortValue > b.shortValue;
    case TypeUShort:
        return a.ushortValue > b.ushortValue;
    case TypeLong:
        return a.longValue > b.longValue;
    case TypeULong:
        return a.ulongValue > b.ulongValue;
    case TypeInt64:
        return a.int64Value > b.int64Value;
    case TypeBool:
        return a.boolValue && !b.boolValue;
    case TypeFloat:
        return a.floatValue > b.floatValue; // false when either is NaN
    case TypeDouble:
        return a.doubleValue > b.doubleValue;
    case TypePointer:
        return reinterpret_cast<unsigned long>(a.pointerValue) > reinterpret_cast<unsigned long>(b.pointerValue);
    default:
        return false; // TypeNone and unknown codes have no order
    }
}

void CValue::Serialize(CSerializer& serializer)
{
    if (!serializer.IsRestoring())
    {
        serializer.WriteChar(kRecordVersion);
        serializer.WriteChar(static_cast<char>(IsKnownType(m_type) ? m_type : TypeNone));
        switch (m_type)
        {
        case TypeMfcString:
            serializer.WriteMfcString(*m_payload.pMfcString);
            break;
        case TypeStlString:
            serializer.WriteStlString(*m_payload.pStlString);
            break;
        case TypeChar:
        case TypeUChar:
            serializer.WriteChar(m_payload.charValue);
            break;
        case TypeBool:
            serializer.WriteBool(m_payload.boolValue);
            break;
        case TypeShort:
        case TypeUShort:
            serializer.WriteShort(m_payload.shortValue);
            break;
        case TypeLong:
        case TypeULong:
            serializer.WriteLong(m_payload.longValue);
            break;
        case TypeFloat:
            serializer.WriteLong(SameBits<long>(m_payload.floatValue));
            break;
        case TypeInt64:
            serializer.WriteInt64(m_payload.int64Value);
            break;
        case TypeDouble:
            serializer.WriteInt64(SameBits<long long>(m_payload.doubleValue));
            break;
        default:
            break; // TypeNone and TypePointer: the two header bytes alone
        }
        return;
    }

    Clear();
    char version = 0;
    serializer.ReadChar(version);
    if (static_cast<unsigned char>(version) == kVersionEmpty)
        return;
    char type = 0;
    serializer.ReadChar(type);
    // Each payload is read whole before the value takes it, so a short record leaves the value empty.
    switch (static_cast<unsigned char>(type))
    {
    case TypeMfcString:
        SetMfcString(ReadPayload(serializer, &CSerializer::ReadMfcString));
        break;
    case TypeStlString:
        SetStlString(ReadPayload(serializer, &CSerializer::ReadStlString));
        break;
    case TypeChar:
        SetChar(ReadPayload(serializer, &CSerializer::ReadChar));
        break;
    case TypeUChar:
        SetUChar(static_cast<unsigned char>(ReadPayload(serializer, &CSerializer::ReadChar)));
        break;
    case TypeBool:
        SetBool(ReadPayload(serializer, &CSerializer::ReadBool));
        break;
    case TypeShort:
        SetShort(ReadPayload(serializer, &CSerializer::ReadShort));
        break;
    case TypeUShort:
        SetUShort(static_cast<unsigned short>(ReadPayload(serializer, &CSerializer::ReadShort)));
        break;
    case TypeLong:
        SetLong(ReadPayload(serializer, &CSerializer::ReadLong));
        break;
    case TypeULong:
        SetULong(static_cast<unsigned long>(ReadPayload(serializer, &CSerializer::ReadLong)));
        break;
    case TypeFloat:
        SetFloat(SameBits<float>(ReadPayload(serializer, &CSerializer::ReadLong)));
        break;
    case TypeInt64:
        SetInt64(ReadPayload(serializer, &CSerializer::ReadInt64));
        break;
    case TypeDouble:
        SetDouble(SameBits<double>(ReadPayload(serializer, &CSerializer::ReadInt64)));
        break;
    default:
        break; // TypeNone, TypePointer and unknown codes: nothing more is stored
    }
}

const CString& CValue::EmptyMfcString()
{
    static const CString empty;
    return empty;
}

const std::string& CValue::EmptyStlString()
{
    static const std::string empty;
    return empty;
}

} // namespace Common
} // namespace Quorix
