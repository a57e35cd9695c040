// CDataObject, the base of every object a grid shows as a row, and its change observer CDataObject::ISink.
#ifndef COMMON_OBJECTS_DATAOBJECT_H
#define COMMON_OBJECTS_DATAOBJECT_H

#include "common/base/Value.h"
#include "mfc/afxstr.h"

#include <memory>
#include <set>
#include <string>
#include <utility>

namespace Quorix
{
namespace Common
{

class CField;
class CFieldMap;
class CFormat;
class CSerializer;

// Gives uniform access to an object's values by field id through the reflected fields of its class
// (GetFieldMap): typed getters and setters, a CValue getter and setter, and text through value formats.
// Values live in the derived class and are reached through the fields' accessors; the base stores none
// and its setters do not notify: a derived setter stores its value and then calls NotifyUpdate.
//
// Keeps its observers (ISink, not owned) and tells them about changes (NotifyUpdate) and about its
// destruction. Its lock guards the sink list only and is never held while a sink runs: sinks are called
// on the changing thread after the list was copied, so a sink may add or remove sinks or read the object.
// A sink removed on one thread may still receive a notification that another thread had already begun.
// The accessors take no lock: a derived class that is changed from several threads guards its members.
//
// Field ids are the application's; in notifications kAllFieldsId (-1) stands for all fields and
// kNoFieldId (-2) for no field. Data objects are not copied.
class CDataObject
{
public:
    static constexpr int kAllFieldsId = -1; // notifications: every field changed
    static constexpr int kNoFieldId = -2;   // notifications: no particular field

    // A field found for an object: the field and the object whose class's accessors it calls.
    typedef std::pair<CField*, CDataObject*> FieldRef;

    // Observer of a data object. Called on the thread that changes or destroys the object, with none of the
    // object's locks held. Not deleted through this interface.
    class ISink
    {
    public:
        // Default: OnFieldUpdated for each id, in ascending order.
        virtual void OnFieldsUpdated(const std::set<int>& ids, CDataObject* object);
        virtual void OnFieldUpdated(int id, CDataObject* object) = 0;
        // The object is being destroyed. Called from the data-object destructor, after the derived parts
        // are gone (a dynamic object calls it earlier, while whole): use the address, not the operations.
        // Default: nothing.
        virtual void OnObjectDestroyed(CDataObject* object);

    protected:
        ~ISink() = default;
    };

    CDataObject();
    // Tells the sinks (NotifyDestroy). An exception from a sink passes on to whoever destroyed the object,
    // after the object's own record has been freed; the sinks after it are not called. Derived destructors
    // inherit this contract. A class that also derives from a base whose virtual destructor cannot throw
    // (a framework document or window) must declare its own destructor noexcept: an exception from a sink
    // while such an object is destroyed then ends the program.
    virtual ~CDataObject() noexcept(false);

    CDataObject(const CDataObject&) = delete;
    CDataObject& operator=(const CDataObject&) = delete;

    // Field information. The base looks ids up in GetFieldMap; a failed lookup gives the empty result.
    virtual FieldRef GetField(int id); // {field or null, this}; {null, null} without a field map
    virtual void GetFields(std::set<FieldRef>& out);
    virtual void GetFieldIds(std::set<int>& out);
    // The class's field map; every class with fields overrides it. The base has none (null), which is also
    // what the base answers while the object is being destroyed.
    virtual CFieldMap* GetFieldMap();
    virtual bool HasGetter(int id);
    virtual bool HasSetter(int id);
    virtual int GetFieldType(int id);         // TypeNone without a field
    virtual std::string GetFieldName(int id); // empty without a field
    virtual CFormat* GetFieldFormat(int id);  // the field's own format, not a default; the field owns it

    // Typed getters: the getter's result when the field exists, is of the getter's type and has a getter;
    // else the type's zero or the empty string.
    virtual CString GetMfcString(int id);
    virtual std::string GetStlString(int id);
    virtual char GetChar(int id);
    virtual unsigned char GetUChar(int id);
    virtual short GetShort(int id);
    virtual unsigned short GetUShort(int id);
    virtual long GetLong(int id);
    virtual unsigned long GetULong(int id);
    virtual long long GetInt64(int id);
    virtual bool GetBool(int id);
    virtual float GetFloat(int id);
    virtual double GetDouble(int id);
    virtual void* GetPointer(int id);

    // A value of the field's type: the getter's result, or the type's zero without a getter; the empty
    // value without a field.
    virtual CValue GetValue(int id);

    // Typed setters: call the setter when the field exists, is of the setter's type and has a setter
    // (true); else false and nothing is called. They do not notify.
    virtual bool SetMfcString(int id, const CString& value);
    virtual bool SetStlString(int id, const std::string& value);
    virtual bool SetChar(int id, char value);
    virtual bool SetUChar(int id, unsigned char value);
    virtual bool SetShort(int id, short value);
    virtual bool SetUShort(int id, unsigned short value);
    virtual bool SetLong(int id, long value);
    virtual bool SetULong(int id, unsigned long value);
    virtual bool SetInt64(int id, long long value);
    virtual bool SetBool(int id, bool value);
    virtual bool SetFloat(int id, float value);
    virtual bool SetDouble(int id, double value);
    virtual bool SetPointer(int id, void* value);

    // Calls the field's setter with the value. A value of another type is converted only when the
    // conversion is exact (a double 2.0 into a long field, an unsigned long 5 into a long, a CString into
    // a std::string field); otherwise, and without field or setter, false and the field is not touched.
    // Does not notify.
    virtual bool SetValue(int id, const CValue& value);

    // Text through a format: the given one, else the field's own, else the default format of the field's
    // type, always through its typed operation of the field's type (a format of another type answers
    // with its base: empty text, no parse). The setters call the field's setter only with a parsed value;
    // a string field that the format refuses takes the text as it is. They do not notify.
    virtual CString GetTextMfc(int id, const CFormat* format);
    virtual bool SetTextMfc(int id, const CString& text, const CFormat* format);
    virtual std::string GetTextStl(int id, const CFormat* format);
    virtual bool SetTextStl(int id, const std::string& text, const CFormat* format);

    // Identity for storing and re-creating by name (CObjectFactory): the base answers a shared empty name
    // and is not serializable.
    virtual const std::string& GetClassName();
    virtual bool IsSerializable();
    // The record: int32 version 1, int32 N, then N pairs {int32 id, value record} in ascending id order,
    // one per field. Restoring sets each pair through SetValue and skips those it refuses; a version of 0
    // or less ends the record. Raises what the serializer raises; pairs set before that stay set.
    virtual void Serialize(CSerializer& serializer);

    // Observers; a null sink is ignored, a sink is held at most once, in order of addition.
    void AddSink(ISink* sink);
    void RemoveSink(ISink* sink);
    // Calls OnFieldUpdated(id, this) on a copy of the sink list, in order of addition, on this thread.
    void NotifyUpdate(int id);
    // Empties the sink list and calls OnObjectDestroyed(this) on each former sink in order. An exception
    // from a sink ends the loop and passes on, except while another exception unwinds (a destructor run
    // by it): then every sink is called and what they throw is dropped. Called by the destructors.
    void NotifyDestroy();

private:
    struct Impl;
    std::unique_ptr<Impl> m_pImpl; // owned; freed also when a sink throws out of the destructor
};

} // namespace Common
} // namespace Quorix

#endif // COMMON_OBJECTS_DATAOBJECT_H
