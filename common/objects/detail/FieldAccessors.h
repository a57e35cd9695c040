// The machinery behind CField's accessor constructor: decomposing member-function accessors, telling the
// field's ValueType from them and binding them into getter and setter holders. Included by Field.h only.
#ifndef COMMON_OBJECTS_DETAIL_FIELDACCESSORS_H
#define COMMON_OBJECTS_DETAIL_FIELDACCESSORS_H

#include "common/base/Value.h"
#include "common/base/detail/ValueTypeTraits.h"
#include "mfc/afxstr.h"

#include <cstddef>
#include <type_traits>

namespace Quorix
{
namespace Common
{

class CDataObject;
class CFieldGetter;
class CFieldSetter;
template<typename T> class CTypedFieldGetter;
template<typename T> class CTypedFieldSetter;

namespace FieldDetail
{
static_assert(sizeof(int) == sizeof(long), "int accessors serve the 32-bit long field types");

// The carrier an accessor's value type (after references and const are stripped) travels as: the type
// itself, or for int, unsigned int and signed char the carrier of the same size and sign, so an int
// accessor serves a TypeLong field.
template<typename T> struct AccessorCarrier
{
    typedef T type;
};
template<> struct AccessorCarrier<int>
{
    typedef long type;
};
template<> struct AccessorCarrier<unsigned int>
{
    typedef unsigned long type;
};
template<> struct AccessorCarrier<signed char>
{
    typedef char type;
};

// The ValueType of an accessor's value type and the carrier the library passes such values as; any
// other accessor type does not compile.
template<typename T> struct AccessorType
{
    typedef typename AccessorCarrier<T>::type Carrier;
    static constexpr int kType = ValueTypeOf<Carrier>();
    static_assert(kType != TypeNone, "a field accessor takes or returns one of the value types' carriers "
                                     "(CString, std::string, char, short, long, long long, their unsigned "
                                     "forms, int, bool, float, double or void*)");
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

// The holders of one accessor each. Arg is the accessor's own value type, T its carrier.
template<class C, typename Member, typename Arg, typename T> class CMemberGetter : public CTypedFieldGetter<T>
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

// A new holder of the accessor, called on class C; null for an absent accessor. Traits is GetterTraits or
// SetterTraits of M, Holder the matching holder template and Base its interface.
template<class Base, template<class, typename, typename, typename> class Holder, typename Traits, class C, typename M>
Base* MakeHolder(M accessor)
{
    if constexpr (Traits::kIsAccessor)
    {
        typedef typename Traits::template Rebind<C> Member;
        typedef typename Traits::Value Value;
        if (accessor == nullptr)
            return nullptr;
        return new Holder<C, Member, Value, typename AccessorType<Value>::Carrier>(accessor);
    }
    else
    {
        ASSERT(accessor == 0);
        (void)accessor;
        return nullptr;
    }
}

template<class C, typename G> CFieldGetter* MakeGetter(G getter)
{
    return MakeHolder<CFieldGetter, CMemberGetter, GetterTraits<G>, C>(getter);
}

template<class C, typename S> CFieldSetter* MakeSetter(S setter)
{
    return MakeHolder<CFieldSetter, CMemberSetter, SetterTraits<S>, C>(setter);
}
} // namespace FieldDetail

} // namespace Common
} // namespace Quorix

#endif // COMMON_OBJECTS_DETAIL_FIELDACCESSORS_H
