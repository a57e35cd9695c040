// ValueType codes and CValue, the library's typed value.
#ifndef COMMON_BASE_VALUE_H
#define COMMON_BASE_VALUE_H

#include "mfc/afxstr.h"

#include <string>

namespace Quorix
{
namespace Common
{

class CSerializer;

// The type code shared by values, fields, data-object accessors and formats. Dates and times have no
// code of their own: they are TypeLong (seconds since 1970, or signed milliseconds) or TypeInt64
// (FILETIME units). Codes are stored, so they never change.
enum ValueType
{
    TypeNone = 0,      // the empty value
    TypeMfcString = 1, // CString
    TypeStlString = 2, // std::string
    TypeChar = 3,      // signed 8-bit
    TypeUChar = 4,     // unsigned 8-bit
    TypeShort = 5,     // signed 16-bit
    TypeUShort = 6,    // unsigned 16-bit
    TypeLong = 7,      // signed 32-bit
    TypeULong = 8,     // unsigned 32-bit
    TypeInt64 = 9,     // signed 64-bit
    TypeBool = 10,     // one byte
    TypeFloat = 11,    // IEEE-754 single
    TypeDouble = 12,   // IEEE-754 double
    TypePointer = 13   // an opaque address: copied, never owned, shown as empty text, never stored
};

// One payload of one ValueType. A string value owns its heap string and copies it deeply; every other
// kind lives in the 8-byte payload and never allocates. Values compare only within one type: IsEqual and
// IsGreater answer false across types. The value record (Serialize) is {version byte 1, type byte,
// payload}. No lock: the holder of a value guards it.
class CValue
{
public:
    CValue(); // TypeNone
    CValue(const CString& value);
    CValue(const std::string& value);
    CValue(char value);
    CValue(unsigned char value);
    CValue(short value);
    CValue(unsigned short value);
    CValue(long value);
    CValue(unsigned long value);
    CValue(long long value);
    CValue(bool value);
    CValue(float value);
    CValue(double value);
    CValue(void* value);
    // An int would fit several types equally and a text literal would silently become a bool: the caller
    // names the type (CValue(5L), CValue(std::string("a"))).
    CValue(int value) = delete;
    CValue(unsigned int value) = delete;
    CValue(const char* value) = delete;

    CValue(const CValue& other);
    CValue& operator=(const CValue& other);
    // Moving hands the owned string over; the source is left empty.
    CValue(CValue&& other) noexcept;
    CValue& operator=(CValue&& other) noexcept;
    ~CValue();

    int GetType() const;

    // The payload when the value has the getter's type, else the type's zero; the string getters then
    // answer the shared empty strings.
    const CString& GetMfcString() const;
    const std::string& GetStlString() const;
    char GetChar() const;
    unsigned char GetUChar() const;
    short GetShort() const;
    unsigned short GetUShort() const;
    long GetLong() const;
    unsigned long GetULong() const;
    long long GetInt64() const;
    bool GetBool() const;
    float GetFloat() const;
    double GetDouble() const;
    void* GetPointer() const;

    // An empty value first takes the setter's type; a value of that type takes the payload (true); a value
    // of any other type stays as it is (false).
    bool SetMfcString(const CString& value);
    bool SetStlString(const std::string& value);
    bool SetChar(char value);
    bool SetUChar(unsigned char value);
    bool SetShort(short value);
    bool SetUShort(unsigned short value);
    bool SetLong(long value);
    bool SetULong(unsigned long value);
    bool SetInt64(long long value);
    bool SetBool(bool value);
    bool SetFloat(float value);
    bool SetDouble(double value);
    bool SetPointer(void* value);

    bool IsEqual(const CValue& other) const;   // same type and same payload (floats: numerically)
    bool IsGreater(const CValue& other) const; // same type and sorts after other; NaN is never greater

    // Writes the record when the serializer stores. When it restores, the value is first made empty and
    // takes the payload only once it has been read whole; a version byte 0 or a type code outside 1-12
    // leaves it empty. A short record raises CSerializer::SerializationException.
    void Serialize(CSerializer& serializer);

    static const CString& EmptyMfcString();     // shared, built on first use
    static const std::string& EmptyStlString(); // shared, built on first use

private:
    void Clear(); // frees an owned string and makes the value TypeNone
    // The order of two values of this value's type (other must have it): less, same, greater or, for a
    // NaN, unordered (Value.cpp's kOrder* codes).
    int CompareSameType(const CValue& other) const;

    // The typed accessors' one implementation each (Value.cpp): T is a carrier type, S a string kind.
    template<typename T> T GetScalar() const;
    template<typename T> bool SetScalar(const T& value);
    template<typename S> bool SetString(S*& owned, const S& value);

    // Scalars are kept as their bytes and moved with memcpy: a float or double read from a record is never
    // loaded into an FPU register on its way to the value, across copies and back to a record, so every
    // bit pattern (a signalling NaN too) survives.
    union Payload
    {
        unsigned long long bits; // scalar types: the carrier's bytes from the first byte on, the rest zero
        CString* pMfcString;     // owned while m_type is TypeMfcString, never null then
        std::string* pStlString; // owned while m_type is TypeStlString, never null then
    };

    Payload m_payload = {}; // the member selected by m_type; all 8 bytes zero for TypeNone
    int m_type = TypeNone;  // a ValueType code
};

} // namespace Common
} // namespace Quorix

#endif // COMMON_BASE_VALUE_H
