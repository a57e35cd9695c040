// CDynamicObject: a data object that keeps its values itself, one CValue per field id.
#ifndef COMMON_OBJECTS_DYNAMICOBJECT_H
#define COMMON_OBJECTS_DYNAMICOBJECT_H

#include "common/objects/DataObject.h"

#include <memory>

namespace Quorix
{
namespace Common
{

// A data object that needs no application class. Values are set by id (any id but -1 and -2, with or
// without a field), and fields may be added at run time, mainly to give an id a name, a format and text
// access. An id may hold a value without a field and a field without a value.
//
// Owns its field map and its values. Every operation takes the object's own re-entrant lock (separate
// from the sink lock of the base); formats run under it; notifications are made after it is left, on
// the calling thread. Any thread may call it.
//
// The typed getters and setters and the text operations go through GetValue and SetValue by the virtual
// table, so a derived class that overrides those two changes them all.
class CDynamicObject : public CDataObject
{
public:
    // notify: announce changes with NotifyUpdate (the library always passes true).
    explicit CDynamicObject(bool notify);
    // Tells the sinks first, while the values are still there, then frees the fields and values. An
    // exception from a sink passes on after everything has been freed.
    ~CDynamicObject() noexcept(false) override;

    FieldRef GetField(int id) override;               // {own field or null, this}
    void GetFields(std::set<FieldRef>& out) override; // the own fields
    void GetFieldIds(std::set<int>& out) override;    // ids with a field or a value
    CFieldMap* GetFieldMap() override;                // the own map
    bool HasGetter(int id) override;                  // a value is stored under id
    bool HasSetter(int id) override;                  // a value is stored under id
    int GetFieldType(int id) override;                // the stored value's type; TypeNone without one
    std::string GetFieldName(int id) override;        // the field's name; empty without a field
    CFormat* GetFieldFormat(int id) override;         // the field's own format or null

    // Typed getters: the stored value's payload when it has the getter's type, else zero or empty.
    CString GetMfcString(int id) override;
    std::string GetStlString(int id) override;
    char GetChar(int id) override;
    unsigned char GetUChar(int id) override;
    short GetShort(int id) override;
    unsigned short GetUShort(int id) override;
    long GetLong(int id) override;
    unsigned long GetULong(int id) override;
    long long GetInt64(int id) override;
    bool GetBool(int id) override;
    float GetFloat(int id) override;
    double GetDouble(int id) override;
    void* GetPointer(int id) override;

    CValue GetValue(int id) override; // a copy of the stored value; the empty value when none

    // Typed setters: SetValue with a value of the setter's type.
    bool SetMfcString(int id, const CString& value) override;
    bool SetStlString(int id, const std::string& value) override;
    bool SetChar(int id, char value) override;
    bool SetUChar(int id, unsigned char value) override;
    bool SetShort(int id, short value) override;
    bool SetUShort(int id, unsigned short value) override;
    bool SetLong(int id, long value) override;
    bool SetULong(int id, unsigned long value) override;
    bool SetInt64(int id, long long value) override;
    bool SetBool(int id, bool value) override;
    bool SetFloat(int id, float value) override;
    bool SetDouble(int id, double value) override;
    bool SetPointer(int id, void* value) override;

    // Stores a copy of the value under id (of any type, with or without a field) and answers true; -1 and
    // -2 are refused. Notifies id when the value changed: there was none, the old one was empty, or it
    // differs by CValue::IsEqual (a different type always does).
    bool SetValue(int id, const CValue& value) override;

    // The stored value through the given format, else the field's own, else the default of the value's
    // type, by the format's value dispatcher (a format of another type gives empty text).
    CString GetTextMfc(int id, const CFormat* format) override;
    std::string GetTextStl(int id, const CFormat* format) override;
    // Only for an id with a field: parses with the given format, else the field's own, else the default of
    // the field's type, and stores the result. A text the format refuses, or a stored value of another
    // type than the format's, answers false and changes and notifies nothing. A successful parse always
    // notifies.
    bool SetTextMfc(int id, const CString& text, const CFormat* format) override;
    bool SetTextStl(int id, const std::string& text, const CFormat* format) override;

    // Storing writes every stored value (also one without a field) in ascending id order; restoring is
    // the base's, which sets every pair it reads.
    void Serialize(CSerializer& serializer) override;

    // Takes ownership of the field and files it under its id: true. A null field, an id of -1 or -2 or
    // one that has a field already is refused (false; the caller keeps the field). Values are untouched
    // and nothing is notified.
    virtual bool AddField(CField* field);

private:
    template<typename Text> Text GetTextOf(int id, const CFormat* format);
    template<typename Text> bool SetTextOf(int id, const Text& text, const CFormat* format);

    struct Impl;
    std::unique_ptr<Impl> m_pImpl; // owned; freed also when a sink throws out of the destructor
};

} // namespace Common
} // namespace Quorix

#endif // COMMON_OBJECTS_DYNAMICOBJECT_H
