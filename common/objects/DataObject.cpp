// CDataObject: access by field id through the class's reflected fields, text through formats, the
// object record, and the sink list with its notifications.
//
// Typed getter/setter -> GetField(id) -> type check -> the field's typed accessor on the pair's object.
// GetValue/SetValue/text -> VisitField: the field, then the trait of its type -> the same typed path for
// the field's carrier type.
// NotifyUpdate/NotifyDestroy -> copy the sinks under the lock -> call them with no lock held.
#include "common/objects/DataObject.h"

#include "common/base/CritSection.h"
#include "common/base/Format.h"
#include "common/base/Serializer.h"
#include "common/base/detail/ValueTypeTraits.h"
#include "common/objects/Field.h"
#include "common/objects/FieldMap.h"
#include "common/objects/detail/DataObjectHelpers.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <vector>

namespace Quorix
{
namespace Common
{

namespace
{
const size_t kHeldSinksInline = 2;   // almost every object has one sink, the grid's dispatcher
const size_t kCopiedSinksInline = 8; // a notification copies this many sinks on the stack, more on the heap

// Sinks in order of addition, none null, not owned: while there are at most N they sit inline, beyond that all of
// them in one heap array. Not thread-safe.
template<size_t N> class CSinkArray
{
    typedef CDataObject::ISink ISink;

public:
    CSinkArray() = default;
    CSinkArray(const CSinkArray&) = delete;
    CSinkArray& operator=(const CSinkArray&) = delete;

    ISink* const* begin() const { return Data(); }
    ISink* const* end() const { return Data() + m_count; }

    bool Contains(const ISink* sink) const { return std::find(begin(), end(), sink) != end(); }

    // Raises std::bad_alloc past N sinks when memory is short, and is then unchanged.
    void Append(ISink* sink)
    {
        if (m_count < N)
        {
            m_inline[m_count++] = sink;
            return;
        }
        if (m_count == N)
        {
            std::vector<ISink*> heap;
            heap.reserve(2 * N + 1);
            heap.assign(m_inline, m_inline + N);
            heap.push_back(sink);
            m_heap.swap(heap);
        }
        else
        {
            m_heap.push_back(sink);
        }
        ++m_count;
    }

    // Keeps the order of the others; false when the sink is not there.
    bool Remove(const ISink* sink)
    {
        ISink* const* found = std::find(begin(), end(), sink);
        if (found == end())
            return false;
        const size_t index = static_cast<size_t>(found - begin());
        if (m_count <= N)
        {
            std::copy(m_inline + index + 1, m_inline + m_count, m_inline + index);
            --m_count;
            return true;
        }
        m_heap.erase(m_heap.begin() + static_cast<std::ptrdiff_t>(index));
        if (--m_count == N)
        {
            std::copy(m_heap.begin(), m_heap.end(), m_inline);
            std::vector<ISink*>().swap(m_heap);
        }
        return true;
    }

    // A copy of other's sinks; raises std::bad_alloc past N sinks when memory is short.
    template<size_t M> void Assign(const CSinkArray<M>& other)
    {
        Clear();
        const size_t count = static_cast<size_t>(other.end() - other.begin());
        if (count <= N)
            std::copy(other.begin(), other.end(), m_inline);
        else
            m_heap.assign(other.begin(), other.end());
        m_count = count;
    }

    // Moves other's sinks here and leaves it empty; never allocates, as this array holds at least as many inline.
    template<size_t M> void TakeFrom(CSinkArray<M>& other) noexcept
    {
        static_assert(N >= M, "taking must not need a heap array the other one did not have");
        Clear();
        if (other.m_count <= N)
            std::copy(other.begin(), other.end(), m_inline);
        else
            m_heap.swap(other.m_heap);
        m_count = other.m_count;
        other.Clear();
    }

    void Clear() noexcept
    {
        std::vector<ISink*>().swap(m_heap);
        m_count = 0;
    }

private:
    template<size_t> friend class CSinkArray;

    ISink* const* Data() const { return m_count <= N ? m_inline : m_heap.data(); }

    ISink* m_inline[N];         // the sinks while there are at most N; the first m_count are valid
    std::vector<ISink*> m_heap; // all the sinks while there are more than N; empty otherwise
    size_t m_count = 0;         // sinks held
};
} // namespace

struct CDataObject::Impl
{
    CCritSection lock;                  // guards sinks only; never held while a sink runs
    CSinkArray<kHeldSinksInline> sinks; // in order of addition, each at most once, none null; not owned
};

namespace
{
const long kRecordVersion = 1;

// Every numeric and bool value fits a long double exactly (64-bit mantissa), so it is the common ground
// on which a conversion is checked for exactness.
static_assert(std::numeric_limits<long double>::digits >= 64, "long double must hold every 64-bit integer");

bool AsLongDouble(const CValue& value, long double& out)
{
    return VisitValueType(
        value.GetType(),
        [&](auto trait)
        {
            if constexpr (decltype(trait)::kIsNumber)
            {
                out = trait.Get(value); // a bool gives 0 or 1
                return true;
            }
            else
            {
                return false; // strings and pointers are no numbers
            }
        },
        false);
}

template<typename T> bool ExactNumber(long double number, T& out)
{
    if constexpr (std::is_same<T, bool>::value)
    {
        if (number != 0 && number != 1)
            return false;
        out = number == 1;
        return true;
    }
    else if constexpr (std::is_integral<T>::value)
    {
        // The range test comes first: converting an out-of-range floating value to an integer is undefined.
        if (!(number >= static_cast<long double>(std::numeric_limits<T>::lowest()) &&
              number <= static_cast<long double>(std::numeric_limits<T>::max()) && std::trunc(number) == number))
            return false;
        out = static_cast<T>(number);
        return true;
    }
    else
    {
        if (std::isnan(number))
        {
            out = std::numeric_limits<T>::quiet_NaN();
            return true;
        }
        if (std::isfinite(number) && std::fabs(number) > static_cast<long double>(std::numeric_limits<T>::max()))
            return false;
        const T converted = static_cast<T>(number);
        if (static_cast<long double>(converted) != number)
            return false;
        out = converted;
        return true;
    }
}

// A value of another type than T as a T, when no information is lost: numbers and bools among
// themselves (bools only from 0 and 1), the two string kinds between each other. Nothing else converts.
template<typename T> bool ConvertExactly(const CValue& value, T& out)
{
    if constexpr (TraitOfCarrier<T>::kIsString)
    {
        // Only the other string kind reaches here.
        if (value.GetType() == TypeMfcString)
            out = TextAs<T>(value.GetMfcString());
        else if (value.GetType() == TypeStlString)
            out = TextAs<T>(value.GetStlString());
        else
            return false;
        return true;
    }
    else if constexpr (std::is_same<T, void*>::value)
    {
        (void)value;
        (void)out;
        return false;
    }
    else
    {
        long double number = 0;
        return AsLongDouble(value, number) && ExactNumber(number, out);
    }
}

bool IsUsable(const CDataObject::FieldRef& ref)
{
    return ref.first != nullptr && ref.second != nullptr;
}

// Calls visit(ref, trait) with the found field and the trait of its type; fallback without a usable
// field or for a field of no known type.
template<typename R, typename Visitor> R VisitField(CDataObject& self, int id, Visitor visit, R fallback)
{
    const CDataObject::FieldRef ref = self.GetField(id);
    if (!IsUsable(ref))
        return fallback;
    return VisitValueType(
        ref.first->GetType(), [&](auto trait) -> R { return visit(ref, trait); }, fallback);
}

template<typename T> T CallGetter(CDataObject& self, int id)
{
    const CDataObject::FieldRef ref = self.GetField(id);
    if (!IsUsable(ref) || ref.first->GetType() != ValueTypeOf<T>())
        return T();
    const CTypedFieldGetter<T>* getter = ref.first->GetTypedGetter<T>();
    return getter != nullptr ? getter->Get(*ref.second) : T();
}

template<typename T> bool CallSetter(CDataObject& self, int id, const T& value)
{
    const CDataObject::FieldRef ref = self.GetField(id);
    if (!IsUsable(ref) || ref.first->GetType() != ValueTypeOf<T>())
        return false;
    const CTypedFieldSetter<T>* setter = ref.first->GetTypedSetter<T>();
    if (setter == nullptr)
        return false;
    setter->Set(*ref.second, value);
    return true;
}

template<typename Text> Text GetText(CDataObject& self, int id, const CFormat* format)
{
    return VisitField(
        self, id,
        [&](const CDataObject::FieldRef& ref, auto trait) -> Text
        {
            typedef CarrierOf<decltype(trait)> T;
            const CTypedFieldGetter<T>* getter = ref.first->GetTypedGetter<T>();
            if (getter == nullptr)
                return Text();
            const CFormat& chosen = ChooseFormat(format, ref.first, trait.kType);
            return FormatAs<Text>(trait, chosen, getter->Get(*ref.second), ref.second);
        },
        Text());
}

template<typename Text> bool SetText(CDataObject& self, int id, const Text& text, const CFormat* format)
{
    return VisitField(
        self, id,
        [&](const CDataObject::FieldRef& ref, auto trait) -> bool
        {
            typedef CarrierOf<decltype(trait)> T;
            const CTypedFieldSetter<T>* setter = ref.first->GetTypedSetter<T>();
            if (setter == nullptr)
                return false;
            T parsed = T();
            if (!trait.Parse(ChooseFormat(format, ref.first, trait.kType), text, parsed, ref.second))
            {
                if constexpr (decltype(trait)::kIsString)
                    parsed = TextAs<T>(text); // a string field takes a refused text as it is
                else
                    return false;
            }
            setter->Set(*ref.second, parsed);
            return true;
        },
        false);
}
} // namespace

const CFormat& ChooseFormat(const CFormat* given, const CField* field, int fallbackType)
{
    if (given != nullptr)
        return *given;
    if (field != nullptr && field->GetFormat() != nullptr)
        return *field->GetFormat();
    return *CFormat::GetDefaultFormat(fallbackType);
}

void WriteObjectRecord(CSerializer& serializer, const std::set<int>& ids, CDataObject& object)
{
    serializer.WriteLong(kRecordVersion);
    serializer.WriteLong(static_cast<long>(ids.size()));
    for (int id : ids)
    {
        CValue value = object.GetValue(id);
        serializer.WriteLong(id);
        serializer.SerializeValue(value);
    }
}

void CDataObject::ISink::OnFieldsUpdated(const std::set<int>& ids, CDataObject* object)
{
    for (int id : ids)
        OnFieldUpdated(id, object);
}

void CDataObject::ISink::OnObjectDestroyed(CDataObject*)
{
}

CDataObject::CDataObject() : m_pImpl(new Impl)
{
}

CDataObject::~CDataObject() noexcept(false)
{
    NotifyDestroy();
}

CDataObject::FieldRef CDataObject::GetField(int id)
{
    CFieldMap* map = GetFieldMap();
    if (map == nullptr)
        return FieldRef(nullptr, nullptr);
    return FieldRef(map->GetField(id), this);
}

void CDataObject::GetFields(std::set<FieldRef>& out)
{
    CFieldMap* map = GetFieldMap();
    if (map == nullptr)
        return;
    std::set<CField*> fields;
    map->GetFields(fields);
    for (CField* field : fields)
        out.insert(FieldRef(field, this));
}

void CDataObject::GetFieldIds(std::set<int>& out)
{
    CFieldMap* map = GetFieldMap();
    if (map != nullptr)
        map->GetFieldIds(out);
}

CFieldMap* CDataObject::GetFieldMap()
{
    return nullptr;
}

bool CDataObject::HasGetter(int id)
{
    const FieldRef ref = GetField(id);
    return ref.first != nullptr && ref.first->GetGetter() != nullptr;
}

bool CDataObject::HasSetter(int id)
{
    const FieldRef ref = GetField(id);
    return ref.first != nullptr && ref.first->GetSetter() != nullptr;
}

int CDataObject::GetFieldType(int id)
{
    const FieldRef ref = GetField(id);
    return ref.first != nullptr ? ref.first->GetType() : TypeNone;
}

std::string CDataObject::GetFieldName(int id)
{
    const FieldRef ref = GetField(id);
    return ref.first != nullptr ? ref.first->GetName() : std::string();
}

CFormat* CDataObject::GetFieldFormat(int id)
{
    const FieldRef ref = GetField(id);
    return ref.first != nullptr ? ref.first->GetFormat() : nullptr;
}

// clang-format off
CString CDataObject::GetMfcString(int id) { return CallGetter<CString>(*this, id); }
std::string CDataObject::GetStlString(int id) { return CallGetter<std::string>(*this, id); }
char CDataObject::GetChar(int id) { return CallGetter<char>(*this, id); }
unsigned char CDataObject::GetUChar(int id) { return CallGetter<unsigned char>(*this, id); }
short CDataObject::GetShort(int id) { return CallGetter<short>(*this, id); }
unsigned short CDataObject::GetUShort(int id) { return CallGetter<unsigned short>(*this, id); }
long CDataObject::GetLong(int id) { return CallGetter<long>(*this, id); }
unsigned long CDataObject::GetULong(int id) { return CallGetter<unsigned long>(*this, id); }
long long CDataObject::GetInt64(int id) { return CallGetter<long long>(*this, id); }
bool CDataObject::GetBool(int id) { return CallGetter<bool>(*this, id); }
float CDataObject::GetFloat(int id) { return CallGetter<float>(*this, id); }
double CDataObject::GetDouble(int id) { return CallGetter<double>(*this, id); }
void* CDataObject::GetPointer(int id) { return CallGetter<void*>(*this, id); }
// clang-format on

CValue CDataObject::GetValue(int id)
{
    return VisitField(
        *this, id,
        [](const FieldRef& ref, auto trait)
        {
            typedef CarrierOf<decltype(trait)> T;
            const CTypedFieldGetter<T>* getter = ref.first->GetTypedGetter<T>();
            return CValue(getter != nullptr ? getter->Get(*ref.second) : T());
        },
        CValue());
}

// clang-format off
bool CDataObject::SetMfcString(int id, const CString& value) { return CallSetter(*this, id, value); }
bool CDataObject::SetStlString(int id, const std::string& value) { return CallSetter(*this, id, value); }
bool CDataObject::SetChar(int id, char value) { return CallSetter(*this, id, value); }
bool CDataObject::SetUChar(int id, unsigned char value) { return CallSetter(*this, id, value); }
bool CDataObject::SetShort(int id, short value) { return CallSetter(*this, id, value); }
bool CDataObject::SetUShort(int id, unsigned short value) { return CallSetter(*this, id, value); }
bool CDataObject::SetLong(int id, long value) { return CallSetter(*this, id, value); }
bool CDataObject::SetULong(int id, unsigned long value) { return CallSetter(*this, id, value); }
bool CDataObject::SetInt64(int id, long long value) { return CallSetter(*this, id, value); }
bool CDataObject::SetBool(int id, bool value) { return CallSetter(*this, id, value); }
bool CDataObject::SetFloat(int id, float value) { return CallSetter(*this, id, value); }
bool CDataObject::SetDouble(int id, double value) { return CallSetter(*this, id, value); }
bool CDataObject::SetPointer(int id, void* value) { return CallSetter(*this, id, value); }
// clang-format on

bool CDataObject::SetValue(int id, const CValue& value)
{
    return VisitField(
        *this, id,
        [&](const FieldRef& ref, auto trait)
        {
            typedef CarrierOf<decltype(trait)> T;
            const CTypedFieldSetter<T>* setter = ref.first->GetTypedSetter<T>();
            if (setter == nullptr)
                return false;
            if (value.GetType() == trait.kType)
            {
                setter->Set(*ref.second, trait.Get(value));
                return true;
            }
            T converted = T();
            if (!ConvertExactly(value, converted))
                return false;
            setter->Set(*ref.second, converted);
            return true;
        },
        false);
}

CString CDataObject::GetTextMfc(int id, const CFormat* format)
{
    return GetText<CString>(*this, id, format);
}

bool CDataObject::SetTextMfc(int id, const CString& text, const CFormat* format)
{
    return SetText(*this, id, text, format);
}

std::string CDataObject::GetTextStl(int id, const CFormat* format)
{
    return GetText<std::string>(*this, id, format);
}

bool CDataObject::SetTextStl(int id, const std::string& text, const CFormat* format)
{
    return SetText(*this, id, text, format);
}

const std::string& CDataObject::GetClassName()
{
    static const std::string noName;
    return noName;
}

bool CDataObject::IsSerializable()
{
    return false;
}

void CDataObject::Serialize(CSerializer& serializer)
{
    if (!serializer.IsRestoring())
    {
        std::set<FieldRef> fields;
        GetFields(fields);
        std::set<int> ids;
        for (const FieldRef& ref : fields)
            ids.insert(ref.first->GetId());
        WriteObjectRecord(serializer, ids, *this);
        return;
    }
    long version = 0;
    serializer.ReadLong(version);
    if (version <= 0)
        return;
    long count = 0;
    serializer.ReadLong(count);
    // One pair at a time: a stored count can never make the reader allocate, and a count beyond the data
    // ends with the serializer's short-input exception.
    for (long i = 0; i < count; ++i)
    {
        long id = 0;
        serializer.ReadLong(id);
        CValue value;
        serializer.SerializeValue(value);
        SetValue(static_cast<int>(id), value);
    }
}

void CDataObject::AddSink(ISink* sink)
{
    if (sink == nullptr)
        return;
    CScopedLock guard(m_pImpl->lock);
    if (!m_pImpl->sinks.Contains(sink))
        m_pImpl->sinks.Append(sink);
}

void CDataObject::RemoveSink(ISink* sink)
{
    if (sink == nullptr)
        return;
    CScopedLock guard(m_pImpl->lock);
    m_pImpl->sinks.Remove(sink);
}

void CDataObject::NotifyUpdate(int id)
{
    // On the stack: a change allocates nothing unless the object has many sinks.
    CSinkArray<kCopiedSinksInline> sinks;
    {
        CScopedLock guard(m_pImpl->lock);
        sinks.Assign(m_pImpl->sinks);
    }
    for (ISink* sink : sinks)
        sink->OnFieldUpdated(id, this);
}

void CDataObject::NotifyDestroy()
{
    CSinkArray<kCopiedSinksInline> sinks;
    {
        CScopedLock guard(m_pImpl->lock);
        sinks.TakeFrom(m_pImpl->sinks);
    }
    if (std::uncaught_exceptions() == 0)
    {
        for (ISink* sink : sinks)
            sink->OnObjectDestroyed(this);
        return;
    }
    // Destroyed while an exception unwinds: a second exception would end the program, so every sink is
    // told and what they throw is dropped.
    for (ISink* sink : sinks)
    {
        try
        {
            sink->OnObjectDestroyed(this);
        }
        catch (...)
        {
        }
    }
}

} // namespace Common
} // namespace Quorix
