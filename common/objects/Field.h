// CField: one reflected field of a data-object class, and the holders that bind the class's accessor
// member functions to it.
#ifndef COMMON_OBJECTS_FIELD_H
#define COMMON_OBJECTS_FIELD_H

#include "common/base/Format.h"
#include "common/base/Value.h"
#include "mfc/afxstr.h"

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>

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

namespace FieldDetail
{
static_assert(sizeof(int) == sizeof(long), "int accessors serve the 32-bit long field types");

// The ValueType of an accessor's value type (after references and const are stripped) and the type the
// library passes such values as. int and unsigned int are the platform's 32-bit longs, so an int accessor
// serves a TypeLong field. Any other accessor type has no definition here and does not compile.
template<typename T> struct AccessorType;
template<int Code, typename C> struct AccessorTypeOf
{
    static const int kType = Code;
    typedef C Carrier;
};
template<> struct AccessorType<CString> : AccessorTypeOf<TypeMfcString, CString>
{
};
template<> struct AccessorType<std::string> : AccessorTypeOf<TypeStlString, std::string>
{
};
template<> struct AccessorType<char> : AccessorTypeOf<TypeChar, char>
{
};
template<> struct AccessorType<signed char> : AccessorTypeOf<TypeChar, char>
{
};
template<> struct AccessorType<unsigned char> : AccessorTypeOf<TypeUChar, unsigned char>
{
};
template<> struct AccessorType<short> : AccessorTypeOf<TypeShort, short>
{
};
template<> struct AccessorType<unsigned short> : AccessorTypeOf<TypeUShort, unsigned short>
{
};
template<> struct AccessorType<int> : AccessorTypeOf<TypeLong, long>
{
};
template<> struct AccessorType<long> : AccessorTypeOf<TypeLong, long>
{
};
template<> struct AccessorType<unsigned int> : AccessorTypeOf<TypeULong, unsigned long>
{
};
template<> struct AccessorType<unsigned long> : AccessorTypeOf<TypeULong, unsigned long>
{
};
template<> struct AccessorType<long long> : AccessorTypeOf<TypeInt64, long long>
{
};
template<> struct AccessorType<bool> : AccessorTypeOf<TypeBool, bool>
{
};
template<> struct AccessorType<float> : AccessorTypeOf<TypeFloat, float>
{
};
template<> struct AccessorType<double> : AccessorTypeOf<TypeDouble, double>
{
};
template<> struct AccessorType<void*> : AccessorTypeOf<TypePointer, void*>
{
};

template<typename T> using Decayed = typename std::remove_cv<typename std::remove_reference<T>::type>::type;

// Decomposes a getter (no argument, returns the value) and a setter (takes the value); Rebind<D> is the
// same member pointer type for class D, to which a base class's accessor converts implicitly.
template<typename M> struct GetterTraits
{
    static const bool kIsAccessor = false;
    typedef void Class;
};
template<class C, typename R> struct GetterTraits<R (C::*)() const>
{
    static const bool kIsAccessor = true;
    typedef C Class;
    typedef Decayed<R> Value;
    template<class D> using Rebind = R (D::*)() const;
};
template<class C, typename R> struct GetterTraits<R (C::*)()>
{
    static const bool kIsAccessor = true;
    typedef C Class;
    typedef Decayed<R> Value;
    template<class D> using Rebind = R (D::*)();
};
template<class C, typename R> struct GetterTraits<R (C::*)() const noexcept>
{
    static const bool kIsAccessor = true;
    typedef C Class;
    typedef Decayed<R> Value;
    template<class D> using Rebind = R (D::*)() const noexcept;
};
template<class C, typename R> struct GetterTraits<R (C::*)() noexcept>
{
    static const bool kIsAccessor = true;
    typedef C Class;
    typedef Decayed<R> Value;
    template<class D> using Rebind = R (D::*)() noexcept;
};

template<typename M> struct SetterTraits
{
    static const bool kIsAccessor = false;
    typedef void Class;
};
template<class C, typename R, typename P> struct SetterTraits<R (C::*)(P)>
{
    static const bool kIsAccessor = true;
    typedef C Class;
    typedef Decayed<P> Value;
    template<class D> using Rebind = R (D::*)(P);
};
template<class C, typename R, typename P> struct SetterTraits<R (C::*)(P) noexcept>
{
    static const bool kIsAccessor = true;
    typedef C Class;
    typedef Decayed<P> Value;
    template<class D> using Rebind = R (D::*)(P) noexcept;
};

// An absent accessor is written nullptr, NULL or 0.
template<typename M> struct IsNoAccessor
{
    static const bool value = std::is_same<M, std::nullptr_t>::value || std::is_integral<M>::value;
};

// The class the accessors are called on: the more derived of the getter's and the setter's classes.
template<typename G, typename S> struct ObjectClassOf
{
    typedef typename GetterTraits<G>::Class GetterClass;
    typedef typename SetterTraits<S>::Class SetterClass;
    typedef typename std::conditional<
        std::is_void<GetterClass>::value, SetterClass,
        typename std::conditional<std::is_void<SetterClass>::value || std::is_base_of<SetterClass, GetterClass>::value,
                                  GetterClass, SetterClass>::type>::type type;
};

template<typename G, typename S> struct FieldTypeOf
{
    static_assert(GetterTraits<G>::kIsAccessor || IsNoAccessor<G>::value,
                  "a getter is a member function without arguments that returns the value, or nullptr");
    static_assert(SetterTraits<S>::kIsAccessor || IsNoAccessor<S>::value,
                  "a setter is a member function that takes the value, or nullptr");
    static_assert(GetterTraits<G>::kIsAccessor || SetterTraits<S>::kIsAccessor,
                  "a field needs at least one accessor to tell its type");

    template<typename Traits, bool kPresent = Traits::kIsAccessor> struct TypeOf
    {
        static const int value = AccessorType<typename Traits::Value>::kType;
    };
    template<typename Traits> struct TypeOf<Traits, false>
    {
        static const int value = TypeNone;
    };

    static const int kGetterType = TypeOf<GetterTraits<G>>::value;
    static const int kSetterType = TypeOf<SetterTraits<S>>::value;
    static_assert(kGetterType == TypeNone || kSetterType == TypeNone || kGetterType == kSetterType,
                  "the getter and the setter of a field must be of the same value type");
    static const int value = kGetterType != TypeNone ? kGetterType : kSetterType;
};

// The accessors' class seen from the data object. CDataObject must be a non-virtual base of C; a member
// pointer of another base (say, the first base of a class with two) is converted to C first, so calls
// through it adjust `this` as the compiler does for any derived-class member pointer.
template<class C> C& AsObjectOf(CDataObject& object)
{
    static_assert(std::is_base_of<CDataObject, C>::value,
                  "field accessors are called on a data object: convert accessors inherited from another base "
                  "to the data-object class, e.g. static_cast<long (CMyDoc::*)() const>(&CMyDoc::GetSize)");
    ASSERT(dynamic_cast<C*>(&object) != nullptr);
    return static_cast<C&>(object);
}

template<class C, typename Member, typename T> class CMemberGetter : public CTypedFieldGetter<T>
{
public:
    explicit CMemberGetter(Member member) : m_member(member) {}
    T Get(CDataObject& object) const override { return static_cast<T>((AsObjectOf<C>(object).*m_member)()); }
    CFieldGetter* Clone() const override { return new CMemberGetter(*this); }

private:
    Member m_member; // never null
};

template<class C, typename Member, typename Arg, typename T> class CMemberSetter : public CTypedFieldSetter<T>
{
public:
    explicit CMemberSetter(Member member) : m_member(member) {}
    void Set(CDataObject& object, const T& value) const override
    {
        (void)(AsObjectOf<C>(object).*m_member)(static_cast<const Arg&>(value));
    }
    CFieldSetter* Clone() const override { return new CMemberSetter(*this); }

private:
    Member m_member; // never null
};

template<class C, typename G> CFieldGetter* MakeGetter(G getter)
{
    if constexpr (GetterTraits<G>::kIsAccessor)
    {
        typedef GetterTraits<G> Traits;
        typedef typename Traits::template Rebind<C> Member;
        typedef typename AccessorType<typename Traits::Value>::Carrier Carrier;
        if (getter == nullptr)
            return nullptr;
        return new CMemberGetter<C, Member, Carrier>(getter);
    }
    else
    {
        ASSERT(getter == 0);
        (void)getter;
        return nullptr;
    }
}

template<class C, typename S> CFieldSetter* MakeSetter(S setter)
{
    if constexpr (SetterTraits<S>::kIsAccessor)
    {
        typedef SetterTraits<S> Traits;
        typedef typename Traits::template Rebind<C> Member;
        typedef typename AccessorType<typename Traits::Value>::Carrier Carrier;
        if (setter == nullptr)
            return nullptr;
        return new CMemberSetter<C, Member, typename Traits::Value, Carrier>(setter);
    }
    else
    {
        ASSERT(setter == 0);
        (void)setter;
        return nullptr;
    }
}
} // namespace FieldDetail

// One field of a data-object class: id, name, ValueType, an owned format (null: the type's default
// format) and the class's getter and setter, with the source texts of both accessors as description.
// Built once by the class's static field declarations and never changed afterwards, so any thread may
// read it. A field owns its format, accessor holders and texts.
//
// The constructor takes the accessors as member function pointers of the class (or of a base class of
// it): a getter `R (C::*)() [const]` and a setter `void (C::*)(P)` whose value types give the field's
// type (long or int: TypeLong; double: TypeDouble; strings by value or const reference; see
// FieldDetail::AccessorType). nullptr, NULL or 0 stands for an absent accessor. Example:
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

    std::unique_ptr<CFormat> m_pFormat;      // owned; null: the type's default format applies
    int m_id;                                // the field id; -1 and -2 are reserved for notifications
    int m_type;                              // ValueType of the accessors
    std::unique_ptr<CFieldGetter> m_pGetter; // owned; null for a write-only field
    std::unique_ptr<CFieldSetter> m_pSetter; // owned; null for a read-only field
    std::string m_name;                      // may be empty
    std::string m_getterText;                // source text of the getter; empty when absent
    std::string m_setterText;                // source text of the setter; empty when absent
};

} // namespace Common
} // namespace Quorix

#endif // COMMON_OBJECTS_FIELD_H
