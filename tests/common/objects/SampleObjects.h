// Small data-object classes, a tracking format and a recording sink shared by the object tests.
#ifndef TESTS_COMMON_OBJECTS_SAMPLEOBJECTS_H
#define TESTS_COMMON_OBJECTS_SAMPLEOBJECTS_H

#include "common/objects/DataObject.h"
#include "common/base/Format.h"

#include <functional>
#include <string>
#include <vector>

namespace Quorix
{
namespace Common
{
class CFieldMap;
}
} // namespace Quorix

namespace QxObjectsTest
{

// Field ids of CSample: one field per value type (id = the ValueType code) and a few special ones.
enum SampleField
{
    kMfcStringField = 1,
    kStlStringField = 2,
    kCharField = 3,
    kUCharField = 4,
    kShortField = 5,
    kUShortField = 6,
    kLongField = 7,
    kULongField = 8,
    kInt64Field = 9,
    kBoolField = 10,
    kFloatField = 11,
    kDoubleField = 12,
    kPointerField = 13,
    kCountField = 20,     // TypeLong through int accessors, as the demo's orders declare theirs
    kReadOnlyField = 21,  // long, no setter (setter text "0")
    kWriteOnlyField = 22, // long, no getter
    kStatusField = 23,    // long with its own enumeration format: 0 "Ordered" .. 3 "Cancelled"
    kMissingField = 99    // never declared
};

// A class with reflected fields of every type, declared by a static initializer as applications do.
// Accessors come in every accepted shape: const and non-const getters, setters by value and by const
// reference, a setter that returns a result. Every setter counts its calls and notifies nobody.
class CSample : public Quorix::Common::CDataObject
{
public:
    CSample();

    Quorix::Common::CFieldMap* GetFieldMap() override;
    static Quorix::Common::CFieldMap& Fields(); // the class's map, filled before main

    CString GetMfc() const;
    void SetMfc(const CString& value);
    std::string GetStl() const;
    void SetStl(std::string value);
    char GetCh() const;
    void SetCh(char value);
    unsigned char GetUCh() const;
    void SetUCh(unsigned char value);
    short GetSh() const;
    void SetSh(short value);
    unsigned short GetUSh(); // non-const getter
    void SetUSh(unsigned short value);
    long GetLongValue() const;
    void SetLongValue(long value);
    unsigned long GetULongValue() const;
    bool SetULongValue(unsigned long value); // a result the field ignores
    long long GetInt64Value() const;
    void SetInt64Value(long long value);
    bool GetFlag() const;
    void SetFlag(bool value);
    float GetFloatValue() const;
    void SetFloatValue(float value);
    double GetDoubleValue() const;
    void SetDoubleValue(double value);
    void* GetPointerValue() const;
    void SetPointerValue(void* value);
    int GetCount() const;
    void SetCount(int value);
    long GetReadOnly() const;
    void SetWriteOnly(long value);
    long GetStatus() const;
    void SetStatus(long value);

    CString m_mfc;
    std::string m_stl;
    char m_char;
    unsigned char m_uchar;
    short m_short;
    unsigned short m_ushort;
    long m_long;
    unsigned long m_ulong;
    long long m_int64;
    bool m_bool;
    float m_float;
    double m_double;
    void* m_pointer;
    int m_count;
    long m_readOnly;
    long m_writeOnly;
    long m_status;
    int m_setterCalls; // every setter adds one
};

// The exact class of a stored record example: a long field 7 and a bool field 3.
class CRecordSample : public Quorix::Common::CDataObject
{
public:
    enum
    {
        kFlagField = 3,
        kNumberField = 7
    };

    Quorix::Common::CFieldMap* GetFieldMap() override;

    long GetNumber() const;
    void SetNumber(long value);
    bool GetFlag() const;
    void SetFlag(bool value);

    long m_number = 0;
    bool m_flag = false;
};

// Stands in for the framework's document class: a polymorphic first base with state of its own, so the
// data-object part of CTwoBaseDoc does not start at the object's address.
class CStandInDocument
{
public:
    virtual ~CStandInDocument();
    long GetTitleLength() const;

    std::string m_title = "Quorix";
    long m_modifiedCount = 0;
};

// A document with two bases, the stand-in first and CDataObject second, as the demo declares its own.
class CTwoBaseDoc : public CStandInDocument, public Quorix::Common::CDataObject
{
public:
    enum
    {
        kObjectTypeField = 0,
        kOrdersCountField = 2000,
        kTitleLengthField = 2001,  // getter of the first base, converted to this class by hand
        kTitleLengthRwField = 2002 // getter of the first base, setter of this class: converted by the field
    };

    // The first base's virtual destructor promises not to throw, so this one must promise it too.
    ~CTwoBaseDoc() noexcept override;

    Quorix::Common::CFieldMap* GetFieldMap() override;

    long GetOrdersCount() const;
    void SetOrdersCount(long value);
    long GetObjectType() const;
    void SetTitleLength(long value);

    long m_ordersCount = 100;
};

// A format that reports its destruction, to see who deletes formats.
class CTrackedFormat : public Quorix::Common::CFormat
{
public:
    explicit CTrackedFormat(int* destroyed);
    CTrackedFormat(const CTrackedFormat& other);
    ~CTrackedFormat() override;

    std::string FormatLongStl(long value, Quorix::Common::CDataObject* object) const override; // "#<value>"
    CString FormatLongMfc(long value, Quorix::Common::CDataObject* object) const override;
    Quorix::Common::CFormat* Clone() const override;

private:
    int* m_pDestroyed; // not owned; incremented by the destructor
};

// Records every call in order; optional hooks run inside the calls.
class CRecordingSink final : public Quorix::Common::CDataObject::ISink
{
public:
    struct Call
    {
        std::string kind; // "updated" or "destroyed"
        int id;           // the field id; 0 for "destroyed"
        Quorix::Common::CDataObject* object;
    };

    void OnFieldUpdated(int id, Quorix::Common::CDataObject* object) override;
    void OnObjectDestroyed(Quorix::Common::CDataObject* object) override;

    std::vector<int> UpdatedIds() const;

    std::vector<Call> calls;
    std::function<void(int, Quorix::Common::CDataObject*)> onUpdated;
    std::function<void(Quorix::Common::CDataObject*)> onDestroyed;
};

// "01 07 02 01 00 00": the bytes written so far, for readable comparisons.
std::string StoredHex(Quorix::Common::CSerializer& serializer);
// A restore serializer over the bytes written as hexadecimal pairs ("01 00 00 00").
void LoadHex(Quorix::Common::CSerializer& serializer, const std::string& hex);

} // namespace QxObjectsTest

#endif // TESTS_COMMON_OBJECTS_SAMPLEOBJECTS_H
