// CField: one reflected field of a data-object class, and the holders that bind the class's accessor
// member functions to it.
#ifndef COMMON_OBJECTS_FIELD_H
#define COMMON_OBJECTS_FIELD_H

#include "common/base/Format.h"
#include "common/base/Value.h"
#include "common/objects/detail/FieldAccessors.h"
#include "mfc/afxstr.h"

#include <memory>
#include <string>

namespace Quorix
{
namespace Common
{

class CDataObject;

// A field's getter, bound to a class: reads the field's value from an object of that class. Typed through
// CTypedFieldGetter<T>, where T is the type a value of the field's ValueType travels as (CString,
// std::string, char, unsigned char, short, unsigned short, long, unsigned long, long long, bool, float,
// double, void*).
class CFieldGetter
{
public:
    virtual ~CFieldGetter() {}
    virtual CFieldGetter* Clone() const = 0; // the caller owns the copy
};

template<typename T> class CTypedFieldGetter : public CFieldGetter
{
public:
    // object must be of the bound class or derived from it; the field's data object guarantees that.
    virtual T Get(CDataObject& object) const = 0;
};

// A field's setter, bound to a class: writes the field's value into an object of that class.
class CFieldSetter
{
public:
    virtual ~CFieldSetter() {}
    virtual CFieldSetter* Clone() const = 0; // the caller owns the copy
};

template<typename T> class CTypedFieldSetter : public CFieldSetter
{
public:
    virtual void Set(CDataObject& object, const T& value) const = 0;
};

// One field of a data-object class: id, name, ValueType, an owned format (null: the type's default
// format) and the class's getter and setter, with the source texts of both accessors as description.
// Built once by the class's static field declarations and never changed afterwards, so any thread may
// read it. A field owns its format, accessor holders and texts.
//
// The constructor takes the accessors as member function pointers of the class (or of a base class of
// it): a getter `R (C::*)() [const]` and a setter `void (C::*)(P)` whose value types give the field's
// type (long or int: TypeLong; double: TypeDouble; strings by value or const reference; see
// FieldDetail::AccessorType in detail/FieldAccessors.h). nullptr, NULL or 0 stands for an absent accessor. Example:
//     new CField(1002, "Count", &COrder::GetCount, &COrder::SetCount, nullptr,
//                "&COrder::GetCount", "&COrder::SetCount");
// An accessor text that is null, empty or starts with the digit '0' is stored empty (a read-only field
// passes "0" as its setter text); the name is copied as given.
class CField
{
public:
    template<typename G, typename S>
    CField(int id, const char* name, G getter, S setter, CFormat* format, const char* getterText,
           const char* setterText)
        : m_pFormat(format), m_id(id), m_type(FieldDetail::FieldTypeOf<G, S>::value),
          m_pGetter(FieldDetail::MakeGetter<typename FieldDetail::ObjectClassOf<G, S>::type>(getter)),
          m_pSetter(FieldDetail::MakeSetter<typename FieldDetail::ObjectClassOf<G, S>::type>(setter))
    {
        InitTexts(name, getterText, setterText);
    }
    CField(const CField& other); // clones the format and the accessor holders
    CField& operator=(const CField&) = delete;

    virtual ~CField();
    virtual CField* Clone() const; // a copy made with new; the caller owns it

    int GetId() const;
    std::string GetName() const;
    int GetType() const;
    CFormat* GetFormat() const;            // the field keeps owning it; null when the field has none
    const CFieldGetter* GetGetter() const; // null when the field has no getter
    const CFieldSetter* GetSetter() const; // null when the field has no setter
    const std::string& GetGetterText() const;
    const std::string& GetSetterText() const;

    // The accessors seen as accessors of the carrier type T; null when absent or of another type.
    template<typename T> const CTypedFieldGetter<T>* GetTypedGetter() const
    {
        return dynamic_cast<const CTypedFieldGetter<T>*>(m_pGetter.get());
    }
    template<typename T> const CTypedFieldSetter<T>* GetTypedSetter() const
    {
        return dynamic_cast<const CTypedFieldSetter<T>*>(m_pSetter.get());
    }

private:
    void InitTexts(const char* name, const char* getterText, const char* setterText);

    std::unique_ptr<CFormat> m_pFormat; // owned; null: the type's default format applies
    int m_id;   // the field id; CDataObject::kAllFieldsId and kNoFieldId are reserved for notifications
    int m_type; // ValueType of the accessors
    std::unique_ptr<CFieldGetter> m_pGetter; // owned; null for a write-only field
    std::unique_ptr<CFieldSetter> m_pSetter; // owned; null for a read-only field
    std::string m_name;                      // may be empty
    std::string m_getterText;                // source text of the getter; empty when absent
    std::string m_setterText;                // source text of the setter; empty when absent
};

} // namespace Common
} // namespace Quorix

#endif // COMMON_OBJECTS_FIELD_H
