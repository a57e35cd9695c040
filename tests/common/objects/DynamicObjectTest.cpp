// Dynamic objects: values by id, change detection, text only for declared fields, their record, and
// notifications made after the object's lock is left.
#include "common/objects/DynamicObject.h"

#include "SampleObjects.h"
#include "common/objects/Field.h"
#include "common/objects/FieldMap.h"
#include "common/numeric/FloatFormat.h"
#include "common/base/Serializer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

using namespace Quorix::Common;
using namespace QxObjectsTest;

namespace
{

// Bounds the wait inside the sink callback. If the object's lock were held during notification,
// the helper could not finish, and the wait would end with false after 20 seconds instead of
// hanging the test run.
const std::chrono::seconds kDeadlockDeadline(20);

// A declared long field for a dynamic object; the accessors are never called on one.
CField* NewDeclaredLongField(int id, CFormat* format)
{
    // The caller gets a raw pointer. A successful AddField hands the field, with its format, to
    // the object; after a refusal the caller still has to delete it.
    return new CField(id, "Declared", &CSample::GetLongValue, &CSample::SetLongValue, format, nullptr, nullptr);
}

// A dynamic object with a recording sink, removed again before the object goes.
struct Fixture
{
    explicit Fixture(bool notify) : object(notify) { object.AddSink(&sink); }
    // Members are destroyed in reverse order, so the sink dies before the object. Without this
    // removal the object would still hold a pointer to the dead sink when it notifies its sinks of
    // its own destruction.
    ~Fixture() { object.RemoveSink(&sink); }

    CDynamicObject object;
    CRecordingSink sink;
};

TEST(DynamicObject, StartsWithoutFieldsOrValues)
{
    CDynamicObject object(true);
    std::set<int> ids;
    object.GetFieldIds(ids);
    EXPECT_TRUE(ids.empty());
    EXPECT_FALSE(object.HasGetter(5));
    EXPECT_FALSE(object.HasSetter(5));
    EXPECT_EQ(TypeNone, object.GetFieldType(5));
    EXPECT_EQ("", object.GetFieldName(5));
    EXPECT_EQ(TypeNone, object.GetValue(5).GetType());
    EXPECT_EQ("", object.GetTextStl(5, nullptr));
    // The field map exists before any field is added, so callers get a map even from an empty
    // object.
    EXPECT_NE(nullptr, object.GetFieldMap());
}

TEST(DynamicObject, StoresAValueByIdAndAnnouncesIt)
{
    Fixture f(true);
    EXPECT_TRUE(f.object.SetValue(5, CValue(7L)));
    EXPECT_EQ(std::vector<int>{5}, f.sink.UpdatedIds());
    std::set<int> ids;
    f.object.GetFieldIds(ids);
    EXPECT_EQ(std::set<int>{5}, ids);
    EXPECT_TRUE(f.object.HasGetter(5));
    EXPECT_TRUE(f.object.HasSetter(5));
    EXPECT_EQ(TypeLong, f.object.GetFieldType(5));
    EXPECT_EQ(7, f.object.GetLong(5));
    // Typed getters do not convert: the stored value is a long, so asking for a double gives zero,
    // not 7.0.
    EXPECT_EQ(0.0, f.object.GetDouble(5));
    // The id has a value but no declared field. The pair then carries a null field, while its
    // second half still names the object.
    EXPECT_EQ(nullptr, f.object.GetField(5).first);
    EXPECT_EQ(&f.object, f.object.GetField(5).second);
}

TEST(DynamicObject, AnnouncesOnlyChangedValues)
{
    struct Step
    {
        const char* name;
        CValue value;
        bool notifies;
    };
    // The steps run in order on one object, so each one is compared with the value the step before
    // it left under id 5. Type counts as well as number: 8 as unsigned long over 8 as long is a
    // change. An empty value is announced even over another empty one, although IsEqual below
    // holds for the two.
    const Step steps[] = {
        {"first value", CValue(7L), true},
        {"same value again", CValue(7L), false},
        {"new value", CValue(8L), true},
        {"same number of another type", CValue(8UL), true},
        {"empty value over a value", CValue(), true},
        {"empty value over the empty value", CValue(), true},
        {"string", CValue(std::string("a")), true},
        {"same string", CValue(std::string("a")), false},
    };
    Fixture f(true);
    for (const Step& step : steps)
    {
        f.sink.calls.clear();
        // True means the value was accepted, not that it changed: the repeated 7 also returns true
        // but notifies nothing.
        EXPECT_TRUE(f.object.SetValue(5, step.value)) << step.name;
        EXPECT_EQ(step.notifies ? 1u : 0u, f.sink.calls.size()) << step.name;
        EXPECT_TRUE(f.object.GetValue(5).IsEqual(step.value)) << step.name;
    }
}

TEST(DynamicObject, RefusesTheReservedIds)
{
    Fixture f(true);
    EXPECT_FALSE(f.object.SetValue(-1, CValue(1L)));
    EXPECT_FALSE(f.object.SetLong(-2, 1));
    EXPECT_FALSE(f.object.SetTextStl(-1, "1", nullptr));
    // A refused AddField does not take ownership, so the unique_ptr must keep the field and free
    // it here.
    std::unique_ptr<CField> reserved(NewDeclaredLongField(-2, nullptr));
    EXPECT_FALSE(f.object.AddField(reserved.get()));
    std::set<int> ids;
    f.object.GetFieldIds(ids);
    EXPECT_TRUE(ids.empty());
    EXPECT_TRUE(f.sink.calls.empty());
}

TEST(DynamicObject, TypedAccessorsGoThroughTheStoredValue)
{
    CDynamicObject object(true);
    int pointee = 0;
    EXPECT_TRUE(object.SetMfcString(1, "m"));
    EXPECT_TRUE(object.SetStlString(2, "s"));
    EXPECT_TRUE(object.SetChar(3, 'c'));
    EXPECT_TRUE(object.SetUChar(4, 250));
    EXPECT_TRUE(object.SetShort(5, -5));
    EXPECT_TRUE(object.SetUShort(6, 6));
    EXPECT_TRUE(object.SetLong(7, -7));
    EXPECT_TRUE(object.SetULong(8, 8));
    // This number does not fit in 32 bits, so a path that narrowed it on the way in or out would
    // show up when it is read back.
    EXPECT_TRUE(object.SetInt64(9, 1LL << 33));
    EXPECT_TRUE(object.SetBool(10, true));
    EXPECT_TRUE(object.SetFloat(11, 1.25f));
    EXPECT_TRUE(object.SetDouble(12, -2.5));
    EXPECT_TRUE(object.SetPointer(13, &pointee));
    // The ids above were chosen to equal the numeric type codes: the long is stored under id 7 and
    // its type must compare equal to 7. A setter that stored its value as another type would fail
    // here.
    for (int id = 1; id <= 13; ++id)
        EXPECT_EQ(id, object.GetFieldType(id)) << "id " << id;
    EXPECT_EQ(CString("m"), object.GetMfcString(1));
    EXPECT_EQ("s", object.GetStlString(2));
    EXPECT_EQ('c', object.GetChar(3));
    EXPECT_EQ(250, object.GetUChar(4));
    EXPECT_EQ(-5, object.GetShort(5));
    EXPECT_EQ(6, object.GetUShort(6));
    EXPECT_EQ(-7, object.GetLong(7));
    EXPECT_EQ(8UL, object.GetULong(8));
    EXPECT_EQ(1LL << 33, object.GetInt64(9));
    EXPECT_TRUE(object.GetBool(10));
    EXPECT_EQ(1.25f, object.GetFloat(11));
    EXPECT_EQ(-2.5, object.GetDouble(12));
    EXPECT_EQ(&pointee, object.GetPointer(13));
    EXPECT_TRUE(object.GetMfcString(2).IsEmpty()) << "a std::string is not a CString";
    EXPECT_EQ(0, object.GetLong(8)) << "an unsigned long is not a long";
}

// Overriding GetValue must change every typed getter and the text: they reach it through the table.
class CScaledObject : public CDynamicObject
{
public:
    CScaledObject() : CDynamicObject(true) {}
    CValue GetValue(int id) override
    {
        // The qualified call goes straight to the base version; an unqualified one would recurse
        // into this override without end.
        const CValue stored = CDynamicObject::GetValue(id);
        // Multiplying a long by 10 gives a long again, so the result keeps its type and GetLong
        // accepts it. Values of other types pass through unchanged.
        return stored.GetType() == TypeLong ? CValue(stored.GetLong() * 10) : stored;
    }
};

TEST(DynamicObject, TypedGettersAndTextFollowAnOverriddenGetValue)
{
    CScaledObject object;
    object.SetLong(1, 3);
    EXPECT_EQ(30, object.GetLong(1));
    // The expected text comes from the default long format itself, so the check depends on the
    // scaled number 30 and not on how that format writes numbers.
    EXPECT_EQ(CFormat::GetDefaultFormat(TypeLong)->FormatLongStl(30, nullptr), object.GetTextStl(1, nullptr));
}

TEST(DynamicObject, NotifiesNothingWithTheSwitchOff)
{
    Fixture f(false);
    // The field has to be declared before SetTextStl below, which refuses ids without one.
    f.object.AddField(NewDeclaredLongField(5, nullptr));
    EXPECT_TRUE(f.object.SetValue(1, CValue(1L)));
    EXPECT_TRUE(f.object.SetLong(1, 2));
    EXPECT_TRUE(f.object.SetTextStl(5, "3", nullptr));
    EXPECT_EQ(3, f.object.GetLong(5));
    EXPECT_TRUE(f.sink.calls.empty());
}

TEST(DynamicObject, FormatsAStoredValueByItsTypeOrTheFieldsFormat)
{
    // Declared before the object, because the tracked format keeps this address and is destroyed
    // along with the object's fields.
    int destroyed = 0;
    CDoubleFormat doubleFormat(2, false, true, 0, 0, ' ');
    CDynamicObject object(true);
    object.SetBool(0, true);
    object.SetLong(5, 42);
    object.SetLong(6, 43);
    object.AddField(NewDeclaredLongField(6, new CTrackedFormat(&destroyed)));

    EXPECT_EQ(CFormat::GetDefaultFormat(TypeBool)->FormatBoolStl(true, nullptr), object.GetTextStl(0, nullptr));
    EXPECT_EQ(CFormat::GetDefaultFormat(TypeLong)->FormatLongStl(42, nullptr), object.GetTextStl(5, nullptr));
    EXPECT_EQ("", object.GetTextStl(5, &doubleFormat)) << "a format of another type gives empty text";
    // The leading # comes from the tracked format, which shows that the field's own format was
    // chosen over the default for longs. Id 5 has no field and falls back to that default.
    EXPECT_EQ("#43", object.GetTextStl(6, nullptr));
    EXPECT_EQ(CString("#43"), object.GetTextMfc(6, nullptr));
    EXPECT_EQ(CString(""), object.GetTextMfc(7, nullptr));
}

TEST(DynamicObject, SetsTextOnlyForDeclaredFields)
{
    Fixture f(true);
    f.object.SetLong(5, 1);
    f.sink.calls.clear();
    EXPECT_FALSE(f.object.SetTextStl(5, "2", nullptr)) << "a value alone does not declare a field";
    EXPECT_FALSE(f.object.SetTextMfc(5, "2", nullptr));
    EXPECT_EQ(1, f.object.GetLong(5));
    EXPECT_TRUE(f.sink.calls.empty());

    EXPECT_TRUE(f.object.AddField(NewDeclaredLongField(6, nullptr)));
    // No value is stored under id 6 yet, so the parse itself creates the first one, as a long.
    EXPECT_TRUE(f.object.SetTextMfc(6, "12", nullptr));
    EXPECT_EQ(TypeLong, f.object.GetFieldType(6));
    EXPECT_EQ(12, f.object.GetLong(6));
    // The same text again leaves 12 in place yet notifies a second time. SetValue differs: it
    // stays silent when the value is equal.
    EXPECT_TRUE(f.object.SetTextStl(6, "12", nullptr));
    EXPECT_EQ((std::vector<int>{6, 6}), f.sink.UpdatedIds()) << "every successful parse notifies";
}

TEST(DynamicObject, RefusedTextLeavesTheValueAndNotifiesNothing)
{
    CDoubleFormat doubleFormat(2, false, true, 0, 0, ' ');
    struct Case
    {
        const char* name;
        CValue stored; // under id 6 before the text is set; empty: nothing stored
        std::string text;
        const CFormat* format;
    };
    const Case cases[] = {
        {"text the format refuses, no value yet", CValue(), "twelve", nullptr},
        {"text the format refuses over a value", CValue(3L), "twelve", nullptr},
        {"stored value of another type than the format's", CValue(2.5), "12", nullptr},
        {"given format of another type than the stored value", CValue(3L), "1,5", &doubleFormat},
    };
    for (const Case& c : cases)
    {
        Fixture f(true);
        f.object.AddField(NewDeclaredLongField(6, nullptr));
        // An empty entry means that nothing is stored at all, so that the HasGetter check below
        // can show that a refused parse leaves no entry behind.
        if (c.stored.GetType() != TypeNone)
            f.object.SetValue(6, c.stored);
        f.sink.calls.clear();
        EXPECT_FALSE(f.object.SetTextStl(6, c.text, c.format)) << c.name;
        EXPECT_FALSE(f.object.SetTextMfc(6, CString(c.text.c_str()), c.format)) << c.name;
        EXPECT_TRUE(f.sink.calls.empty()) << c.name;
        EXPECT_TRUE(f.object.GetValue(6).IsEqual(c.stored)) << c.name;
        EXPECT_EQ(c.stored.GetType() != TypeNone, f.object.HasGetter(6)) << c.name;
    }
}

TEST(DynamicObject, AddsEachFieldOnceWithoutTouchingValues)
{
    Fixture f(true);
    f.object.SetLong(5, 9);
    f.sink.calls.clear();
    // The object owns this field once AddField succeeds. The raw pointer is kept to check that the
    // second field for id 5 did not replace it.
    CField* field = NewDeclaredLongField(5, nullptr);
    EXPECT_TRUE(f.object.AddField(field));
    std::unique_ptr<CField> second(NewDeclaredLongField(5, nullptr));
    EXPECT_FALSE(f.object.AddField(second.get()));
    EXPECT_FALSE(f.object.AddField(nullptr));
    EXPECT_EQ(field, f.object.GetField(5).first);
    EXPECT_EQ("Declared", f.object.GetFieldName(5));
    EXPECT_EQ(9, f.object.GetLong(5));
    EXPECT_TRUE(f.sink.calls.empty());

    f.object.AddField(NewDeclaredLongField(8, nullptr));
    std::set<int> ids;
    f.object.GetFieldIds(ids);
    // Id 5 has both a value and a field, id 8 just a field; the result is the union, without
    // duplicates.
    EXPECT_EQ((std::set<int>{5, 8}), ids) << "ids with a field or a value";
    std::set<CDataObject::FieldRef> fields;
    f.object.GetFields(fields);
    EXPECT_EQ(2u, fields.size());
}

TEST(DynamicObject, RecordHoldsEveryStoredValueWithOrWithoutAField)
{
    CDynamicObject object(true);
    // Id 9 is stored before id 2, yet the record must list id 2 first: values are written in id
    // order, not in order of insertion. The number 258 needs two bytes, so a change in byte order
    // would show too.
    object.SetLong(9, 258);
    object.SetBool(2, true);
    object.AddField(NewDeclaredLongField(4, nullptr)); // a field without a value has nothing to store
    CSerializer store(0);
    object.Serialize(store);
    EXPECT_EQ("01 00 00 00 02 00 00 00 02 00 00 00 01 0A 01 09 00 00 00 01 07 02 01 00 00", StoredHex(store));

    Fixture restored(true);
    CSerializer load(1);
    LoadHex(load, StoredHex(store));
    restored.object.Serialize(load);
    EXPECT_EQ(258, restored.object.GetLong(9));
    EXPECT_TRUE(restored.object.GetBool(2));
    // Loading announces each restored value once, in the order of the record.
    EXPECT_EQ((std::vector<int>{2, 9}), restored.sink.UpdatedIds());
}

// The values are kept as read, so floating bit patterns that an FPU load would change survive.
TEST(DynamicObject, RecordWithFloatingBitPatternsStoresBackByteForByte)
{
    const std::string record = "01 00 00 00 03 00 00 00 "
                               "01 00 00 00 01 0B 01 00 80 7F "             // float signalling NaN
                               "02 00 00 00 01 0C FF FF FF FF FF FF F7 7F " // double signalling NaN
                               "03 00 00 00 01 0C 00 00 00 00 00 00 00 80"; // double negative zero
    CDynamicObject object(true);
    CSerializer load(CSerializer::kRestoring);
    LoadHex(load, record);
    object.Serialize(load);
    CSerializer store(CSerializer::kStoring);
    object.Serialize(store);
    // Bytes are compared, not values: a NaN never equals itself, and negative zero equals positive
    // zero, so comparing values could not tell whether the bits survived.
    EXPECT_EQ(record, StoredHex(store));
}

TEST(DynamicObject, SinksSeeTheWholeObjectWhenItIsDestroyed)
{
    CRecordingSink sink;
    long seen = 0;
    // Runs inside the delete below and reads through the base pointer. It gets 33 only if the
    // sinks are told while the derived part and its values still exist; notifying from the base
    // destructor would be too late.
    sink.onDestroyed = [&](CDataObject* object) { seen = object->GetLong(3); };
    CDynamicObject* object = new CDynamicObject(true);
    object->SetLong(3, 33);
    object->AddSink(&sink);
    delete object;
    EXPECT_EQ(33, seen);
}

TEST(DynamicObject, SinkExceptionOnDestructionStillFreesFieldsAndValues)
{
    int destroyed = 0;
    CRecordingSink throwing;
    CRecordingSink later;
    throwing.onDestroyed = [](CDataObject*) { throw std::runtime_error("sink failed"); };
    CDynamicObject* object = new CDynamicObject(true);
    object->AddField(NewDeclaredLongField(1, new CTrackedFormat(&destroyed)));
    object->AddSink(&throwing);
    object->AddSink(&later);
    // The exception has to leave the destructor, which therefore must not be noexcept, or the
    // program would terminate. Unwinding still destroys the object's members, which the count
    // below confirms.
    EXPECT_THROW(delete object, std::runtime_error);
    EXPECT_EQ(1, destroyed) << "the field map and its fields are freed";
    // The exception ends the round of notifications, so a sink added after the throwing one is not
    // called.
    EXPECT_TRUE(later.calls.empty());
}

// A sink that needs the object's lock from another thread finishes only if the notifying thread has
// left it.
TEST(DynamicObject, NotifiesAfterLeavingItsLock)
{
    CDynamicObject object(true);
    object.AddField(NewDeclaredLongField(6, nullptr));
    CRecordingSink sink;
    std::mutex mutex;
    std::condition_variable done;
    std::vector<long> readByHelper;
    std::vector<bool> finishedInSink;
    std::vector<std::thread> helpers;
    sink.onUpdated = [&](int id, CDataObject* changed)
    {
        // Taken before the helper starts, so that its own result is what is waited for: one entry
        // in the first callback, two in the second.
        const size_t expectedReads = readByHelper.size() + 1;
        helpers.emplace_back(
            [&, id, changed]
            {
                // The read comes before the mutex is taken. A helper blocked on the object's lock
                // would otherwise hold the mutex, and the sink needs it back to return from its
                // timed wait.
                const long read = changed->GetLong(id);
                std::lock_guard<std::mutex> guard(mutex);
                readByHelper.push_back(read);
                done.notify_all();
            });
        std::unique_lock<std::mutex> lock(mutex);
        // The predicate is checked before waiting, so a helper that finished early is not missed.
        // The mutex is released during the wait, which lets the helper add its result.
        finishedInSink.push_back(
            done.wait_for(lock, kDeadlockDeadline, [&] { return readByHelper.size() == expectedReads; }));
    };
    object.AddSink(&sink);
    // Two ways of storing are covered, a typed setter and parsed text, and each causes one
    // callback.
    object.SetLong(6, 4);
    object.SetTextStl(6, "5", nullptr);
    // Joining waits until both setters have returned: a helper stuck on the object's lock could
    // not finish earlier, and joining it inside the callback would deadlock.
    for (std::thread& helper : helpers)
        helper.join();
    EXPECT_EQ((std::vector<bool>{true, true}), finishedInSink) << "the object's lock was held while its sinks ran";
    // The helpers read 4 and then 5, so the new value is already stored when the sinks are called.
    EXPECT_EQ((std::vector<long>{4, 5}), readByHelper);
    // The sink is declared after the object and dies first, so it has to be removed before the
    // scope ends.
    object.RemoveSink(&sink);
}

} // namespace
