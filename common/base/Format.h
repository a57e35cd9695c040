// CFormat, the base of every value format, and CFormatRegistry, which creates formats by class name.
#ifndef COMMON_BASE_FORMAT_H
#define COMMON_BASE_FORMAT_H

#include "mfc/afxstr.h"

#include <memory>
#include <string>

namespace Quorix
{
namespace Common
{

class CDataObject;
class CSerializer;
class CValue;

// Text conversions between the two string kinds; both keep every byte, embedded zeros included.
std::string ToStlString(const CString& text);
CString ToMfcString(const std::string& text);

// Base of every value format: serves one ValueType, fixed at construction, and converts values of it to
// text and back in a CString (Mfc) and a std::string (Stl) form that always agree. A concrete format
// overrides the typed operations of its own type; the four value dispatchers route a CValue to them.
// The object argument is the data object the value belongs to (null when none); the base ignores it.
// Formats hold no lock: a format is used by the thread that holds its owner (a field or a column).
//
// Virtual slot order is part of the design and stays as it is: the formatting groups run pointer, double,
// float, bool, int64, ulong, long, ushort, short, uchar, char, std::string, CString; the parsing groups
// run double, pointer, then the same from float on. The one table from a type code to its typed slots is
// ValueTypeTraits (common/base/detail/ValueTypeTraits.h).
//
// A typed parse writes its out-value only when it answers true. The dispatchers accept a value of the
// format's own type or an empty one (and, when formatting, the other string type too); see Format.cpp.
//
// Writing a concrete format:
//  - derive, pass the ValueType to CFormat(int) and override the typed Stl operations of that type; the
//    base's typed Mfc operations convert the text (ToStlString/ToMfcString) and call them, so override an
//    Mfc one only where the CString form should do the work itself;
//  - give the class `static std::string StaticClassName()` ("Common::C...Format"), GetClassName() answering
//    the same, `static CFormat* CreateInstance()` (a new format with default settings), Clone(), and
//    IsSerializable()/Serialize() when it has a stored record (SerializeVersion below frames it); deriving
//    from CNamedFormat<C...Format> (common/base/detail/NamedFormat.h) instead of CFormat supplies GetClassName,
//    Clone, IsSerializable, CreateInstance (from the default constructor, which holds the default settings)
//    and the version-only Serialize; its SerializeSettings stores and restores a settings record;
//  - register the factory. A format of the library adds one line to the table in
//    common/base/FormatRegistry_Builtin.cpp: the registry fills itself from that table when it is first used,
//    so the name is there before any static initializer can ask for it, whatever the link order, and the
//    table's reference to CreateInstance keeps the format's object file in every program that uses the
//    registry. A format outside the library (an application's) registers from a static initializer
//    instead, with a namespace-scope object in its .cpp:
//        const Quorix::Common::CFormatRegistration kRegistration(CMyFormat::StaticClassName(),
//                                                                &CMyFormat::CreateInstance);
class CFormat
{
public:
    explicit CFormat(int type);
    CFormat(const CFormat& other);
    CFormat& operator=(const CFormat&) = delete;

    virtual ~CFormat();

    // CString formatting: the dispatcher, then the typed operations (base: the Stl operation of the same
    // type, its text converted).
    virtual CString FormatMfc(const CValue& value, CDataObject* object) const;
    virtual CString FormatPointerMfc(void* value, CDataObject* object) const;
    virtual CString FormatDoubleMfc(double value, CDataObject* object) const;
    virtual CString FormatFloatMfc(float value, CDataObject* object) const;
    virtual CString FormatBoolMfc(bool value, CDataObject* object) const;
    virtual CString FormatInt64Mfc(long long value, CDataObject* object) const;
    virtual CString FormatULongMfc(unsigned long value, CDataObject* object) const;
    virtual CString FormatLongMfc(long value, CDataObject* object) const;
    virtual CString FormatUShortMfc(unsigned short value, CDataObject* object) const;
    virtual CString FormatShortMfc(short value, CDataObject* object) const;
    virtual CString FormatUCharMfc(unsigned char value, CDataObject* object) const;
    virtual CString FormatCharMfc(char value, CDataObject* object) const;
    virtual CString FormatStlStringMfc(const std::string& value, CDataObject* object) const;
    virtual CString FormatMfcStringMfc(const CString& value, CDataObject* object) const;

    // CString parsing: the dispatcher, then the typed operations (base: the text converted, then the Stl
    // operation of the same type).
    virtual bool ParseMfc(const CString& text, CValue& value, CDataObject* object) const;
    virtual bool ParseDoubleMfc(const CString& text, double& out, CDataObject* object) const;
    virtual bool ParsePointerMfc(const CString& text, void*& out, CDataObject* object) const;
    virtual bool ParseFloatMfc(const CString& text, float& out, CDataObject* object) const;
    virtual bool ParseBoolMfc(const CString& text, bool& out, CDataObject* object) const;
    virtual bool ParseInt64Mfc(const CString& text, long long& out, CDataObject* object) const;
    virtual bool ParseULongMfc(const CString& text, unsigned long& out, CDataObject* object) const;
    virtual bool ParseLongMfc(const CString& text, long& out, CDataObject* object) const;
    virtual bool ParseUShortMfc(const CString& text, unsigned short& out, CDataObject* object) const;
    virtual bool ParseShortMfc(const CString& text, short& out, CDataObject* object) const;
    virtual bool ParseUCharMfc(const CString& text, unsigned char& out, CDataObject* object) const;
    virtual bool ParseCharMfc(const CString& text, char& out, CDataObject* object) const;
    virtual bool ParseStlStringMfc(const CString& text, std::string& out, CDataObject* object) const;
    virtual bool ParseMfcStringMfc(const CString& text, CString& out, CDataObject* object) const;

    // std::string formatting (base: empty text).
    virtual std::string FormatStl(const CValue& value, CDataObject* object) const;
    virtual std::string FormatPointerStl(void* value, CDataObject* object) const;
    virtual std::string FormatDoubleStl(double value, CDataObject* object) const;
    virtual std::string FormatFloatStl(float value, CDataObject* object) const;
    virtual std::string FormatBoolStl(bool value, CDataObject* object) const;
    virtual std::string FormatInt64Stl(long long value, CDataObject* object) const;
    virtual std::string FormatULongStl(unsigned long value, CDataObject* object) const;
    virtual std::string FormatLongStl(long value, CDataObject* object) const;
    virtual std::string FormatUShortStl(unsigned short value, CDataObject* object) const;
    virtual std::string FormatShortStl(short value, CDataObject* object) const;
    virtual std::string FormatUCharStl(unsigned char value, CDataObject* object) const;
    virtual std::string FormatCharStl(char value, CDataObject* object) const;
    virtual std::string FormatStlStringStl(const std::string& value, CDataObject* object) const;
    virtual std::string FormatMfcStringStl(const CString& value, CDataObject* object) const;

    // std::string parsing (base: false, out unchanged).
    virtual bool ParseStl(const std::string& text, CValue& value, CDataObject* object) const;
    virtual bool ParseDoubleStl(const std::string& text, double& out, CDataObject* object) const;
    virtual bool ParsePointerStl(const std::string& text, void*& out, CDataObject* object) const;
    virtual bool ParseFloatStl(const std::string& text, float& out, CDataObject* object) const;
    virtual bool ParseBoolStl(const std::string& text, bool& out, CDataObject* object) const;
    virtual bool ParseInt64Stl(const std::string& text, long long& out, CDataObject* object) const;
    virtual bool ParseULongStl(const std::string& text, unsigned long& out, CDataObject* object) const;
    virtual bool ParseLongStl(const std::string& text, long& out, CDataObject* object) const;
    virtual bool ParseUShortStl(const std::string& text, unsigned short& out, CDataObject* object) const;
    virtual bool ParseShortStl(const std::string& text, short& out, CDataObject* object) const;
    virtual bool ParseUCharStl(const std::string& text, unsigned char& out, CDataObject* object) const;
    virtual bool ParseCharStl(const std::string& text, char& out, CDataObject* object) const;
    virtual bool ParseStlStringStl(const std::string& text, std::string& out, CDataObject* object) const;
    virtual bool ParseMfcStringStl(const std::string& text, CString& out, CDataObject* object) const;

    virtual bool IsDateTimeFormat() const;
    virtual bool IsEnumFormat() const;
    virtual CFormat* Clone() const = 0;       // a new format of the same class and settings; the caller owns it
    virtual std::string GetClassName() const; // "Common::" + the class name; empty in the base
    virtual bool IsSerializable() const;
    // The record: int32 version 1, then the settings. The base writes the version and, restoring, reads
    // four bytes and ignores them.
    virtual void Serialize(CSerializer& serializer);

    int GetType() const;

    // The shared default format of a value type, never null, owned by the process: TypeNone, TypePointer
    // and unknown codes get a CEmptyFormat (one of type 13 for pointers, one of type 0 for the rest).
    static CFormat* GetDefaultFormat(int type);

protected:
    // Frames a concrete format's record. Storing: writes the version 1 and answers true. Restoring: reads
    // the version; above 1 raises CSerializer::BadVersionException "<class name without namespace> doesn't
    // support current version and can't be deserialized."; answers true when the settings follow (version
    // 1) and false for a version of 0 or less, after which nothing more is to be read.
    bool SerializeVersion(CSerializer& serializer);

private:
    const int m_type; // the ValueType served; never changes
};

// Creates a new format with default settings; the caller owns it.
typedef CFormat* (*FormatFactory)();

// The process-wide table from class name ("Common::CBoolFormat") to factory. Built on first use (from
// any thread or static initializer) together with the library's own formats, destroyed at exit. Every
// call holds the registry's lock, the factory's run included: a factory must not call the registry.
class CFormatRegistry
{
public:
    static CFormatRegistry& Instance();

    // Adds the name when it is new (true); keeps the first factory of a name (false).
    static bool Register(const std::string& className, FormatFactory factory);
    // A new format from the factory of the name; null for an unknown name. The caller owns it.
    static CFormat* Create(const std::string& className);

    CFormatRegistry(const CFormatRegistry&) = delete;
    CFormatRegistry& operator=(const CFormatRegistry&) = delete;

private:
    CFormatRegistry();
    ~CFormatRegistry();

    void AddBuiltinFormats(); // FormatRegistry_Builtin.cpp; runs once, inside construction

    struct Impl;
    std::unique_ptr<Impl> m_pImpl; // the private record
};

// A namespace-scope object of this class registers a format from a static initializer.
class CFormatRegistration
{
public:
    CFormatRegistration(const std::string& className, FormatFactory factory);
};

} // namespace Common
} // namespace Quorix

#endif // COMMON_BASE_FORMAT_H
