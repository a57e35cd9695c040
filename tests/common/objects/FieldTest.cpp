// Fields and field maps: accessor types, stored texts, copies with their formats, ownership in a map.
#include "common/objects/Field.h"

#include "SampleObjects.h"
#include "common/objects/FieldMap.h"
#include "common/objects/LongEnumFormat.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Quorix::Common;
using namespace QxObjectsTest;

namespace
{

// The caller owns the returned field, and the field owns the format passed in. Each result
// therefore has to end in a smart pointer, a delete or a map that accepts it.
CField* NewLongField(int id, CFormat* format)
{
    return new CField(id, "Long", &CSample::GetLongValue, &CSample::SetLongValue, format, "&CSample::GetLongValue",
                      "&CSample::SetLongValue");
}

TEST(Field, KeepsNameAsGivenAndEmptiesAbsentAccessorTexts)
{
    struct Case
    {
        const char* name;
        const char* fieldName;
        const char* getterText;
        const char* setterText;
        const char* expectedName;
        const char* expectedGetterText;
        const char* expectedSetterText;
    };
    // Accessor texts are judged by their first character: null, "", "0" and "0x" all end up empty,
    // while any other text is kept. Names follow a different rule: "007" stays "007", and only a
    // null name turns into the empty one.
    const Case cases[] = {
        {"texts as declared", "Count", "&CSample::GetCount", "&CSample::SetCount", "Count", "&CSample::GetCount",
         "&CSample::SetCount"},
        {"read-only field passes 0 for its setter", "Status", "&CSample::GetStatus", "0", "Status",
         "&CSample::GetStatus", ""},
        {"null texts", nullptr, nullptr, nullptr, "", "", ""},
        {"empty texts", "", "", "", "", "", ""},
        {"a name beginning with 0 is a name", "007", "0", "0x", "007", "", ""},
    };
    for (const Case& c : cases)
    {
        // The accessor pointers are real in every case, so an emptied text depends on the text
        // alone and not on whether the accessor exists.
        CField field(1, c.fieldName, &CSample::GetCount, &CSample::SetCount, nullptr, c.getterText, c.setterText);
        EXPECT_EQ(c.expectedName, field.GetName()) << c.name;
        EXPECT_EQ(c.expectedGetterText, field.GetGetterText()) << c.name;
        EXPECT_EQ(c.expectedSetterText, field.GetSetterText()) << c.name;
    }
}

TEST(Field, TypeComesFromTheAccessors)
{
    struct Case
    {
        const char* name;
        int id;
        int expectedType;
        bool hasGetter;
        bool hasSetter;
    };
    // The type follows the accessor signatures, with int carried as long. When one accessor is
    // absent the other decides: the read-only field gets TypeLong from its getter, the write-only
    // field from its setter.
    const Case cases[] = {
        {"CString", kMfcStringField, TypeMfcString, true, true},
        {"std::string, setter by value", kStlStringField, TypeStlString, true, true},
        {"char", kCharField, TypeChar, true, true},
        {"unsigned char", kUCharField, TypeUChar, true, true},
        {"short", kShortField, TypeShort, true, true},
        {"unsigned short, non-const getter", kUShortField, TypeUShort, true, true},
        {"long", kLongField, TypeLong, true, true},
        {"unsigned long, setter with a result", kULongField, TypeULong, true, true},
        {"64-bit", kInt64Field, TypeInt64, true, true},
        {"bool", kBoolField, TypeBool, true, true},
        {"float", kFloatField, TypeFloat, true, true},
        {"double", kDoubleField, TypeDouble, true, true},
        {"pointer", kPointerField, TypePointer, true, true},
        {"int accessors are a long field", kCountField, TypeLong, true, true},
        {"setter given as 0", kReadOnlyField, TypeLong, true, false},
        {"type from the setter alone", kWriteOnlyField, TypeLong, false, true},
    };
    for (const Case& c : cases)
    {
        const CField* field = CSample::Fields().GetField(c.id);
        // An unknown id answers null, so this has to stop the test before the field is
        // dereferenced below.
        ASSERT_NE(nullptr, field) << c.name;
        EXPECT_EQ(c.id, field->GetId()) << c.name;
        EXPECT_EQ(c.expectedType, field->GetType()) << c.name;
        EXPECT_EQ(c.hasGetter, field->GetGetter() != nullptr) << c.name;
        EXPECT_EQ(c.hasSetter, field->GetSetter() != nullptr) << c.name;
    }
}

TEST(Field, IntAccessorsReadAndWriteThroughTheLongCarrier)
{
    CSample sample;
    const CField* field = CSample::Fields().GetField(kCountField);
    ASSERT_NE(nullptr, field->GetTypedGetter<long>());
    ASSERT_NE(nullptr, field->GetTypedSetter<long>());
    // A typed accessor is handed out only for the field's own carrier type. Callers must ask for
    // long here, although GetCount and SetCount use int.
    EXPECT_EQ(nullptr, field->GetTypedGetter<double>());

    // The long -7 reaches SetCount as an int and lands in m_count. The getter then widens it back
    // to -7L, so the sign survives both conversions.
    field->GetTypedSetter<long>()->Set(sample, -7L);
    EXPECT_EQ(-7, sample.m_count);
    EXPECT_EQ(-7L, field->GetTypedGetter<long>()->Get(sample));
}

TEST(Field, CloneHasItsOwnCopyOfTheFormat)
{
    const EnumItem items[] = {{1, "one"}, {2, "two"}};
    std::unique_ptr<CField> original(NewLongField(7, new CLongEnumFormat(items, 2)));
    std::unique_ptr<CField> clone(original->Clone());

    ASSERT_NE(nullptr, clone->GetFormat());
    EXPECT_NE(original->GetFormat(), clone->GetFormat());
    EXPECT_EQ("Common::CLongEnumFormat", clone->GetFormat()->GetClassName());
    EXPECT_EQ("two", clone->GetFormat()->FormatLongStl(2, nullptr));
    EXPECT_EQ(7, clone->GetId());
    EXPECT_EQ(TypeLong, clone->GetType());
    EXPECT_EQ("Long", clone->GetName());
    EXPECT_EQ("&CSample::GetLongValue", clone->GetGetterText());
    EXPECT_EQ("&CSample::SetLongValue", clone->GetSetterText());

    // Accessors belong to the class and not to one field object: the clone writes 12 into the
    // sample's m_long, and the original reads the same member.
    CSample sample;
    clone->GetTypedSetter<long>()->Set(sample, 12L);
    EXPECT_EQ(12L, original->GetTypedGetter<long>()->Get(sample));

    // With the clone gone, the original's format must still work. If both fields shared one
    // format, this call would use a deleted object.
    clone.reset();
    EXPECT_EQ("one", original->GetFormat()->FormatLongStl(1, nullptr));
}

TEST(Field, EachCopyDeletesOnlyItsOwnFormat)
{
    // Both formats count into this one integer, because a copied CTrackedFormat keeps the pointer.
    // It goes from 0 to 1 with the copy and to 2 with the original.
    int destroyed = 0;
    CField* original = NewLongField(7, new CTrackedFormat(&destroyed));
    CField* copy = new CField(*original);
    delete copy;
    EXPECT_EQ(1, destroyed);
    EXPECT_EQ("#5", original->GetFormat()->FormatLongStl(5, nullptr));
    delete original;
    EXPECT_EQ(2, destroyed);

    // A field without a format is copied as such: the clone gets null and no default format.
    std::unique_ptr<CField> plain(NewLongField(8, nullptr));
    std::unique_ptr<CField> plainClone(plain->Clone());
    EXPECT_EQ(nullptr, plainClone->GetFormat());
}

TEST(FieldMap, RefusesNullAndDuplicateIdsAndKeepsTheFirstField)
{
    int destroyed = 0;
    CFieldMap map;
    CField* first = NewLongField(7, nullptr);
    CField* duplicate = NewLongField(7, new CTrackedFormat(&destroyed));

    // A null field is refused without reserving its id, so looking up 3 below still answers null.
    EXPECT_FALSE(map.AddField(3, nullptr));
    EXPECT_TRUE(map.AddField(7, first));
    // The return value decides ownership. After true the map deletes the field, after false the
    // caller must, which is why only the duplicate is deleted by hand at the end.
    EXPECT_FALSE(map.AddField(7, duplicate));
    EXPECT_EQ(first, map.GetField(7));
    EXPECT_EQ(nullptr, map.GetField(3));
    EXPECT_EQ(nullptr, map.GetField(-1));
    EXPECT_EQ(nullptr, map.GetField(-2));

    delete duplicate; // refused: still the caller's
    EXPECT_EQ(1, destroyed);
}

TEST(FieldMap, DeletesEveryAcceptedFieldAndNoRefusedOne)
{
    // Declared ahead of the refused field, so the counter is still alive when that field's format
    // is destroyed at the end of the test.
    int destroyed = 0;
    std::unique_ptr<CField> refused(NewLongField(1, new CTrackedFormat(&destroyed)));
    {
        CFieldMap map;
        EXPECT_TRUE(map.AddField(1, NewLongField(1, new CTrackedFormat(&destroyed))));
        EXPECT_TRUE(map.AddField(2, NewLongField(2, new CTrackedFormat(&destroyed))));
        // Passing get() leaves ownership with the unique_ptr. Had the map kept this pointer, the
        // field would be deleted twice.
        EXPECT_FALSE(map.AddField(1, refused.get()));
    }
    // Leaving the block destroys the map with its two accepted fields. A count of 3 would mean the
    // refused field was deleted too.
    EXPECT_EQ(2, destroyed);
    EXPECT_EQ("#4", refused->GetFormat()->FormatLongStl(4, nullptr));
}

TEST(FieldMap, ListsEachFieldOnceAndKeepsWhatTheCallerHeld)
{
    CFieldMap map;
    CField* a = NewLongField(5, nullptr);
    CField* b = NewLongField(9, nullptr);
    map.AddField(5, a);
    map.AddField(9, b);
    std::unique_ptr<CField> foreign(NewLongField(1, nullptr));

    // The set already holds one field of the map and one from outside. GetFields adds to it
    // without clearing: a appears once, b is new and the foreign field stays, three entries in
    // all.
    std::set<CField*> fields = {a, foreign.get()};
    map.GetFields(fields);
    EXPECT_EQ((std::set<CField*>{a, b, foreign.get()}), fields);

    // Ids merge the same way: {5, 100} joined with the map's 5 and 9 gives {5, 9, 100}.
    std::set<int> ids = {5, 100};
    map.GetFieldIds(ids);
    EXPECT_EQ((std::set<int>{5, 9, 100}), ids);
}

} // namespace
