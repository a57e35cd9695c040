// CValue: construction and copying, typed access, comparison and the value record.
#include "common/base/Value.h"

#include "common/base/Serializer.h"
#include "common/base/detail/ValueTypeTraits.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <mbstring.h>
#include <type_traits>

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

// The integer a scalar payload of T is stored as, of the same bytes; bool keeps its own reader, which takes
// any non-zero byte as true.
template<size_t Size> struct WordOfSize;
template<> struct WordOfSize<1>
{
    typedef char type;
};
template<> struct WordOfSize<2>
{
    typedef short type;
};
template<> struct WordOfSize<4>
{
    typedef long type;
};
template<> struct WordOfSize<8>
{
    typedef long long type;
};
template<typename T>
using RecordWord =
    typename std::conditional<std::is_same<T, bool>::value, bool, typename WordOfSize<sizeof(T)>::type>::type;

// clang-format off
void WriteWord(CSerializer& s, const CString& word) { s.WriteMfcString(word); }
void WriteWord(CSerializer& s, const std::string& word) { s.WriteStlString(word); }
void WriteWord(CSerializer& s, bool word) { s.WriteBool(word); }
void WriteWord(CSerializer& s, char word) { s.WriteChar(word); }
void WriteWord(CSerializer& s, short word) { s.WriteShort(word); }
void WriteWord(CSerializer& s, long word) { s.WriteLong(word); }
void WriteWord(CSerializer& s, long long word) { s.WriteInt64(word); }
void ReadWord(CSerializer& s, CString& word) { s.ReadMfcString(word); }
void ReadWord(CSerializer& s, std::string& word) { s.ReadStlString(word); }
void ReadWord(CSerializer& s, bool& word) { s.ReadBool(word); }
void ReadWord(CSerializer& s, char& word) { s.ReadChar(word); }
void ReadWord(CSerializer& s, short& word) { s.ReadShort(word); }
void ReadWord(CSerializer& s, long& word) { s.ReadLong(word); }
void ReadWord(CSerializer& s, long long& word) { s.ReadInt64(word); }
// clang-format on

// The answers of CompareSameType: a three-way order, plus "unordered" for a NaN.
const int kOrderLess = -1;
const int kOrderSame = 0;
const int kOrderGreater = 1;
const int kOrderUnordered = 2;

template<typename T> int OrderOf(const T& a, const T& b)
{
    return a < b ? kOrderLess : (b < a ? kOrderGreater : kOrderSame);
}

// IEEE order decided on the stored patterns, so neither operand is loaded into the FPU: a NaN is
// unordered, the two zeros are the same, every other value is the same only as its own pattern.
template<typename T> int OrderOfFloating(unsigned long long a, unsigned long long b)
{
    static_assert(std::numeric_limits<T>::is_iec559, "IEEE-754 floating point");
    const unsigned long long signBit = 1ULL << (8 * sizeof(T) - 1);
    const unsigned long long exponentBits = signBit - (1ULL << (std::numeric_limits<T>::digits - 1));
    const unsigned long long magnitudeA = a & ~signBit;
    const unsigned long long magnitudeB = b & ~signBit;
    if (magnitudeA > exponentBits || magnitudeB > exponentBits)
        return kOrderUnordered; // NaN: all exponent bits and a non-zero fraction
    if (magnitudeA == 0 && magnitudeB == 0)
        return kOrderSame;
    // Sign and magnitude as one signed number: negative values count down from zero.
    const long long keyA =
        (a & signBit) != 0 ? -static_cast<long long>(magnitudeA) : static_cast<long long>(magnitudeA);
    const long long keyB =
        (b & signBit) != 0 ? -static_cast<long long>(magnitudeB) : static_cast<long long>(magnitudeB);
    return OrderOf(keyA, keyB);
}
} // namespace

template<typename T> T CValue::GetScalar() const
{
    T payload = T();
    if (m_type == ValueTypeOf<T>())
        std::memcpy(&payload, &m_payload.bits, sizeof(payload));
    return payload;
}

// An empty value takes T's type first; a value of another type stays as it is.
template<typename T> bool CValue::SetScalar(const T& value)
{
    if (m_type == TypeNone)
        m_type = ValueTypeOf<T>();
    if (m_type != ValueTypeOf<T>())
        return false;
    m_payload.bits = 0;
    std::memcpy(&m_payload.bits, &value, sizeof(value));
    return true;
}

// owned is the union member of S; an empty value gets a new string (if that throws, it stays empty).
template<typename S> bool CValue::SetString(S*& owned, const S& value)
{
    if (m_type == TypeNone)
    {
        owned = new S(value);
        m_type = ValueTypeOf<S>();
        return true;
    }
    if (m_type != ValueTypeOf<S>())
        return false;
    *owned = value;
    return true;
}

const CString& CValue::GetMfcString() const
{
    return m_type == TypeMfcString ? *m_payload.pMfcString : EmptyMfcString();
}

const std::string& CValue::GetStlString() const
{
    return m_type == TypeStlString ? *m_payload.pStlString : EmptyStlString();
}

// clang-format off
CValue::CValue() {}
CValue::CValue(const CString& value) { SetMfcString(value); }
CValue::CValue(const std::string& value) { SetStlString(value); }
CValue::CValue(char value) { SetChar(value); }
CValue::CValue(unsigned char value) { SetUChar(value); }
CValue::CValue(short value) { SetShort(value); }
CValue::CValue(unsigned short value) { SetUShort(value); }
CValue::CValue(long value) { SetLong(value); }
CValue::CValue(unsigned long value) { SetULong(value); }
CValue::CValue(long long value) { SetInt64(value); }
CValue::CValue(bool value) { SetBool(value); }
CValue::CValue(float value) { SetFloat(value); }
CValue::CValue(double value) { SetDouble(value); }
CValue::CValue(void* value) { SetPointer(value); }

char CValue::GetChar() const { return GetScalar<char>(); }
unsigned char CValue::GetUChar() const { return GetScalar<unsigned char>(); }
short CValue::GetShort() const { return GetScalar<short>(); }
unsigned short CValue::GetUShort() const { return GetScalar<unsigned short>(); }
long CValue::GetLong() const { return GetScalar<long>(); }
unsigned long CValue::GetULong() const { return GetScalar<unsigned long>(); }
long long CValue::GetInt64() const { return GetScalar<long long>(); }
bool CValue::GetBool() const { return GetScalar<bool>(); }
float CValue::GetFloat() const { return GetScalar<float>(); }
double CValue::GetDouble() const { return GetScalar<double>(); }
void* CValue::GetPointer() const { return GetScalar<void*>(); }

bool CValue::SetMfcString(const CString& value) { return SetString(m_payload.pMfcString, value); }
bool CValue::SetStlString(const std::string& value) { return SetString(m_payload.pStlString, value); }
bool CValue::SetChar(char value) { return SetScalar(value); }
bool CValue::SetUChar(unsigned char value) { return SetScalar(value); }
bool CValue::SetShort(short value) { return SetScalar(value); }
bool CValue::SetUShort(unsigned short value) { return SetScalar(value); }
bool CValue::SetLong(long value) { return SetScalar(value); }
bool CValue::SetULong(unsigned long value) { return SetScalar(value); }
bool CValue::SetInt64(long long value) { return SetScalar(value); }
bool CValue::SetBool(bool value) { return SetScalar(value); }
bool CValue::SetFloat(float value) { return SetScalar(value); }
bool CValue::SetDouble(double value) { return SetScalar(value); }
bool CValue::SetPointer(void* value) { return SetScalar(value); }
// clang-format on

CValue::CValue(const CValue& other)
{
    *this = other;
}

CValue& CValue::operator=(const CValue& other)
{
    if (this == &other)
        return *this;
    // Copy first, so that a failed allocation leaves this value as it was.
    Payload copy;
    std::memcpy(&copy, &other.m_payload, sizeof(copy));
    if (other.m_type == TypeMfcString)
        copy.pMfcString = new CString(*other.m_payload.pMfcString);
    else if (other.m_type == TypeStlString)
        copy.pStlString = new std::string(*other.m_payload.pStlString);
    Clear();
    std::memcpy(&m_payload, &copy, sizeof(m_payload));
    m_type = other.m_type;
    return *this;
}

CValue::~CValue()
{
    Clear();
}

CValue::CValue(CValue&& other) noexcept
{
    std::memcpy(&m_payload, &other.m_payload, sizeof(m_payload));
    m_type = other.m_type;
    other.m_payload.bits = 0;
    other.m_type = TypeNone;
}

CValue& CValue::operator=(CValue&& other) noexcept
{
    if (this == &other)
        return *this;
    Clear();
    std::memcpy(&m_payload, &other.m_payload, sizeof(m_payload));
    m_type = other.m_type;
    other.m_payload.bits = 0;
    other.m_type = TypeNone;
    return *this;
}

void CValue::Clear()
{
    if (m_type == TypeMfcString)
        delete m_payload.pMfcString;
    else if (m_type == TypeStlString)
        delete m_payload.pStlString;
    m_payload.bits = 0;
    m_type = TypeNone;
}

int CValue::GetType() const
{
    return m_type;
}

bool CValue::IsEqual(const CValue& other) const
{
    return m_type == other.m_type && CompareSameType(other) == kOrderSame;
}

bool CValue::IsGreater(const CValue& other) const
{
    return m_type == other.m_type && CompareSameType(other) == kOrderGreater;
}

int CValue::CompareSameType(const CValue& other) const
{
    return VisitValueType(
        m_type,
        [&](auto trait)
        {
            typedef CarrierOf<decltype(trait)> T;
            if constexpr (std::is_same<T, CString>::value)
                return OrderOf(CompareMfcStrings(GetMfcString(), other.GetMfcString()), 0);
            else if constexpr (std::is_same<T, std::string>::value)
                return OrderOf(CompareStlStrings(GetStlString(), other.GetStlString()), 0);
            else if constexpr (std::is_floating_point<T>::value)
                return OrderOfFloating<T>(m_payload.bits, other.m_payload.bits);
            else if constexpr (std::is_pointer<T>::value)
                return OrderOf(reinterpret_cast<std::uintptr_t>(GetPointer()),
                               reinterpret_cast<std::uintptr_t>(other.GetPointer()));
            else
                return OrderOf(GetScalar<T>(), other.GetScalar<T>()); // false < true
        },
        kOrderSame); // TypeNone: every empty value is the same as another
}

void CValue::Serialize(CSerializer& serializer)
{
    if (!serializer.IsRestoring())
    {
        serializer.WriteChar(kRecordVersion);
        serializer.WriteChar(static_cast<char>(IsKnownType(m_type) ? m_type : TypeNone));
        VisitValueType(
            m_type,
            [&](auto trait)
            {
                typedef CarrierOf<decltype(trait)> T;
                if constexpr (decltype(trait)::kIsString)
                {
                    WriteWord(serializer, trait.Get(*this));
                }
                else if constexpr (!std::is_pointer<T>::value) // a pointer is the two header bytes alone
                {
                    RecordWord<T> word;
                    std::memcpy(&word, &m_payload.bits, sizeof(word));
                    WriteWord(serializer, word);
                }
                return true;
            },
            false);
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
    VisitValueType(
        static_cast<unsigned char>(type),
        [&](auto trait)
        {
            typedef CarrierOf<decltype(trait)> T;
            if constexpr (decltype(trait)::kIsString)
            {
                T word;
                ReadWord(serializer, word);
                trait.Set(*this, word);
            }
            else if constexpr (!std::is_pointer<T>::value) // nothing more is stored for a pointer
            {
                RecordWord<T> word = RecordWord<T>();
                ReadWord(serializer, word);
                std::memcpy(&m_payload.bits, &word, sizeof(word));
                m_type = trait.kType;
            }
            return true;
        },
        false); // TypeNone and unknown codes: nothing more is stored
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
