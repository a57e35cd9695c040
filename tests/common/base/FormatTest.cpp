// CFormat: the value dispatchers, the base record, the shared defaults and the format registry.
#include "common/base/Format.h"

#include "common/base/Serializer.h"
#include "common/base/Value.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/ByteRecords.h"

using namespace Quorix::Common;
using QxTest::FromHex;
using QxTest::ToHex;

namespace
{

// Answers every typed slot with the slot's name and parses every type to a fixed sample, so a test sees
// which slot a dispatcher reached.
class CProbeFormat : public CFormat
{
public:
    // The type is passed on unchecked, so a test can build a probe with a number that belongs to
    // no type, such as 14.
    CProbeFormat(int type, bool accept) : CFormat(type), m_accept(accept) {}

// One use defines the four overrides of a type: two that format and two that parse. The stringised
// name goes into the formatted text, so "Stl:Long" tells both the slot and the string form. Both
// parse forms store the same sample, so a parse reveals the slot it reached by the value it
// leaves, but not which of the two string forms ran.
#define QX_PROBE_SLOT(Name, FormatArg, ParseOut, sample)                                                               \
    std::string Format##Name##Stl(FormatArg, CDataObject*) const override                                              \
    {                                                                                                                  \
        return "Stl:" #Name;                                                                                           \
    }                                                                                                                  \
    CString Format##Name##Mfc(FormatArg, CDataObject*) const override                                                  \
    {                                                                                                                  \
        return "Mfc:" #Name;                                                                                           \
    }                                                                                                                  \
    bool Parse##Name##Stl(const std::string&, ParseOut& out, CDataObject*) const override                              \
    {                                                                                                                  \
        return Accept(out, sample);                                                                                    \
    }                                                                                                                  \
    bool Parse##Name##Mfc(const CString&, ParseOut& out, CDataObject*) const override                                  \
    {                                                                                                                  \
        return Accept(out, sample);                                                                                    \
    }

    // Samples differ between slots, and several would change in a neighbouring type: 60000 becomes
    // -5536 in a signed short, 250 becomes -6 in a signed char, and the 64-bit sample doesn't fit
    // into 32 bits. A dispatcher that went through the wrong width is thus caught. kRoutes repeats
    // these values, so the two lists must be changed together.
    QX_PROBE_SLOT(Pointer, void*, void*, reinterpret_cast<void*>(0x1234))
    QX_PROBE_SLOT(Double, double, double, 2.5)
    QX_PROBE_SLOT(Float, float, float, 1.5f)
    QX_PROBE_SLOT(Bool, bool, bool, true)
    QX_PROBE_SLOT(Int64, long long, long long, -(1LL << 40))
    QX_PROBE_SLOT(ULong, unsigned long, unsigned long, 4000000000UL)
    QX_PROBE_SLOT(Long, long, long, -7L)
    QX_PROBE_SLOT(UShort, unsigned short, unsigned short, static_cast<unsigned short>(60000))
    QX_PROBE_SLOT(Short, short, short, static_cast<short>(-300))
    QX_PROBE_SLOT(UChar, unsigned char, unsigned char, static_cast<unsigned char>(250))
    QX_PROBE_SLOT(Char, char, char, static_cast<char>(-5))
    QX_PROBE_SLOT(StlString, const std::string&, std::string, std::string("parsed stl"))
    QX_PROBE_SLOT(MfcString, const CString&, CString, CString("parsed mfc"))
#undef QX_PROBE_SLOT

    CFormat* Clone() const override
    {
        return new CProbeFormat(*this);
    }

private:
    // The out-value is assigned only on success, so whatever a refused parse changes in a CValue
    // was changed by the dispatcher and not by the slot.
    template<typename T, typename S> bool Accept(T& out, const S& sample) const
    {
        if (!m_accept)
            return false;
        out = sample;
        return true;
    }

    bool m_accept; // whether the typed parses succeed
};

// Overrides no typed slot, so every answer is the base's own.
class CBareFormat : public CFormat
{
public:
    explicit CBareFormat(int type) : CFormat(type) {}

    CFormat* Clone() const override { return new CBareFormat(*this); }
};

// Overrides only the std::string slots of its string type: echoes the value, and parses the text behind a
// marker (refusing "refuse"), so a test sees what text the base's CString slots hand over.
class CEchoStlFormat : public CFormat
{
public:
    CEchoStlFormat() : CFormat(TypeStlString) {}

    std::string FormatStlStringStl(const std::string& value, CDataObject*) const override { return "<" + value + ">"; }
    // The marker shows that the text went through this slot, and "refuse" gives the tests a
    // failing parse that leaves the out-value untouched.
    bool ParseStlStringStl(const std::string& text, std::string& out, CDataObject*) const override
    {
        if (text == "refuse")
            return false;
        out = "parsed:" + text;
        return true;
    }
    CFormat* Clone() const override { return new CEchoStlFormat(*this); }
};

struct RouteCase
{
    int type;
    const char* slot;
    CValue sample; // a value of the type, and what the probe's parse of that type yields
};

// One row for each probe slot. The sample has two uses: it is the value to format, and it is the
// expected result after parsing arbitrary text, because the probe ignores the text.
const RouteCase kRoutes[] = {
    {TypeMfcString, "MfcString", CValue(CString("parsed mfc"))},
    {TypeStlString, "StlString", CValue(std::string("parsed stl"))},
    {TypeChar, "Char", CValue(static_cast<char>(-5))},
    {TypeUChar, "UChar", CValue(static_cast<unsigned char>(250))},
    {TypeShort, "Short", CValue(static_cast<short>(-300))},
    {TypeUShort, "UShort", CValue(static_cast<unsigned short>(60000))},
    {TypeLong, "Long", CValue(-7L)},
    {TypeULong, "ULong", CValue(4000000000UL)},
    {TypeInt64, "Int64", CValue(-(1LL << 40))},
    {TypeBool, "Bool", CValue(true)},
    {TypeFloat, "Float", CValue(1.5f)},
    {TypeDouble, "Double", CValue(2.5)},
    {TypePointer, "Pointer", CValue(reinterpret_cast<void*>(0x1234))},
};

TEST(FormatDispatch, EveryTypeReachesItsOwnSlot)
{
    for (const RouteCase& route : kRoutes)
    {
        CProbeFormat format(route.type, true);
        EXPECT_EQ(std::string("Stl:") + route.slot, format.FormatStl(route.sample, nullptr)) << route.slot;
        EXPECT_EQ(CString("Mfc:") + route.slot, format.FormatMfc(route.sample, nullptr)) << route.slot;

        // The value starts empty, so its type after the parse was set by the dispatcher. The type
        // is compared separately from the payload, which makes a wrong type visible by itself.
        CValue fromStl;
        EXPECT_TRUE(format.ParseStl("any", fromStl, nullptr)) << route.slot;
        EXPECT_EQ(route.type, fromStl.GetType()) << route.slot;
        EXPECT_TRUE(fromStl.IsEqual(route.sample)) << route.slot;

        CValue fromMfc;
        EXPECT_TRUE(format.ParseMfc("any", fromMfc, nullptr)) << route.slot;
        EXPECT_TRUE(fromMfc.IsEqual(route.sample)) << route.slot;
    }
}

struct FormatRuleCase
{
    const char* name;
    // This is separate from the value's type because the rows are about pairs that don't match.
    int formatType;
    CValue value;
    const char* slot; // the typed slot reached, empty when none
};

TEST(FormatDispatch, FormattingNeedsTheFormatsType)
{
    // A mismatch normally reaches no slot, even between types as close as long and unsigned long.
    // The two string types are the exception: either string format accepts either string value,
    // and the value's own type picks the slot. A CString value given to a TypeStlString format
    // therefore arrives at MfcString.
    const FormatRuleCase cases[] = {
        {"another type gives empty text", TypeLong, CValue(5UL), ""},
        {"empty value gives empty text", TypeLong, CValue(), ""},
        {"empty value with a type-0 format", TypeNone, CValue(), ""},
        {"CString value through a std::string format", TypeStlString, CValue(CString("a")), "MfcString"},
        {"std::string value through a CString format", TypeMfcString, CValue(std::string("a")), "StlString"},
        {"unknown format type", 14, CValue(5L), ""},
    };
    for (const FormatRuleCase& c : cases)
    {
        CProbeFormat format(c.formatType, true);
        const std::string slot(c.slot);
        // An empty slot name stands for no call at all, so the expected text is then empty too,
        // without the "Stl:" prefix that a reached slot would add.
        EXPECT_EQ(slot.empty() ? "" : "Stl:" + slot, format.FormatStl(c.value, nullptr)) << c.name;
        EXPECT_EQ(ToMfcString(slot.empty() ? "" : "Mfc:" + slot), format.FormatMfc(c.value, nullptr)) << c.name;
    }
}

// The value before and the value after are both given, so a row can state that a refusal changes
// neither type nor payload.
struct ParseRuleCase
{
    const char* name;
    int formatType;
    bool accept;  // the typed parse succeeds
    CValue start; // the value parsed into
    bool result;
    CValue after;
};

TEST(FormatDispatch, ParsingStoresOnlyIntoAnEmptyValueOrOneOfTheFormatsType)
{
    // Parsing is stricter than formatting: the value must be empty or have exactly the format's
    // type, and even the other string type is refused. Rows that begin with 100 and end with -7
    // show a real overwrite, while the row that stays at 100 shows that a rejected text stores
    // nothing. A format without a usable type refuses even an empty value, since it has no type to
    // give it.
    const ParseRuleCase cases[] = {
        {"empty value takes the type", TypeLong, true, CValue(), true, CValue(-7L)},
        {"same type takes the payload", TypeLong, true, CValue(100L), true, CValue(-7L)},
        {"another type refuses", TypeLong, true, CValue(1.25), false, CValue(1.25)},
        {"the other string type refuses", TypeStlString, true, CValue(CString("keep")), false, CValue(CString("keep"))},
        {"a rejected text changes nothing", TypeLong, false, CValue(100L), false, CValue(100L)},
        {"a rejected text leaves an empty value", TypeLong, false, CValue(), false, CValue()},
        {"type-0 format refuses", TypeNone, true, CValue(), false, CValue()},
        {"unknown format type refuses", 14, true, CValue(), false, CValue()},
    };
    for (const ParseRuleCase& c : cases)
    {
        CProbeFormat format(c.formatType, c.accept);
        // Each string form gets its own copy of the start value. With a shared one, the first
        // parse could fill an empty value and the second would then test a different rule.
        CValue viaStl(c.start);
        EXPECT_EQ(c.result, format.ParseStl("text", viaStl, nullptr)) << c.name;
        EXPECT_EQ(c.after.GetType(), viaStl.GetType()) << c.name;
        EXPECT_TRUE(viaStl.IsEqual(c.after)) << c.name;

        CValue viaMfc(c.start);
        EXPECT_EQ(c.result, format.ParseMfc("text", viaMfc, nullptr)) << c.name;
        EXPECT_TRUE(viaMfc.IsEqual(c.after)) << c.name;
    }
}

TEST(FormatBase, TypedSlotsAnswerNothingAndTheRecordIsTheVersion)
{
    // Through CFormat's own definitions, on a format whose every slot is the base's.
    CBareFormat format(TypeLong);
    // The qualified name makes these calls non-virtual, so the base's definitions run whatever a
    // derived class may override.
    EXPECT_EQ("", format.CFormat::FormatLongStl(5, nullptr));
    EXPECT_TRUE(format.CFormat::FormatDoubleMfc(1.5, nullptr).IsEmpty());
    long out = 42;
    EXPECT_FALSE(format.CFormat::ParseLongStl("5", out, nullptr));
    EXPECT_EQ(42L, out);
    EXPECT_EQ("", format.GetClassName());
    EXPECT_FALSE(format.IsSerializable());
    EXPECT_FALSE(format.IsDateTimeFormat());
    EXPECT_FALSE(format.IsEnumFormat());

    EXPECT_EQ("01 00 00 00", ToHex(QxTest::StoreBytes([&](CSerializer& s) { s.SerializeFormat(format); })));
    // These bytes hold 2147483647, lowest byte first. The base reads that version and goes on,
    // unlike the concrete formats, which refuse version 2, so a derived format has to make that
    // check itself.
    QxTest::Reader reader(FromHex("FF FF FF 7F AA"));
    reader.serializer.SerializeFormat(format);
    char sentinel = 0;
    reader.serializer.ReadChar(sentinel);
    EXPECT_EQ('\xAA', sentinel) << "the base record is exactly four bytes, whatever they hold";
}

TEST(FormatBase, CStringSlotsConvertTheTextAndCallTheStlSlot)
{
    CEchoStlFormat format;
    const std::string zero("a\0b", 3);
    // The three bytes a, 00 and b gain two brackets, which gives five. A conversion that stopped
    // at the zero would hand over only "a" and the result would be "<a>", of length 3.
    const CString formatted = format.FormatStlStringMfc(zero, nullptr);
    EXPECT_EQ(5, formatted.GetLength()) << "every byte, the zero included, reaches the CString";
    EXPECT_EQ(std::string("<a\0b>", 5), ToStlString(formatted));
    EXPECT_EQ(CString("<x>"), format.FormatMfc(CValue(std::string("x")), nullptr));

    std::string out = "keep";
    // The CString is built with an explicit length so that the zero byte is in the input; the
    // marker in the result proves that the CString slot passed its converted text to the
    // std::string slot.
    EXPECT_TRUE(format.ParseStlStringMfc(CString(zero.data(), 3), out, nullptr));
    EXPECT_EQ("parsed:" + zero, out);
    out = "keep";
    EXPECT_FALSE(format.ParseStlStringMfc("refuse", out, nullptr));
    EXPECT_EQ("keep", out) << "a refused parse leaves the out-value alone";
    EXPECT_TRUE(format.FormatLongMfc(5, nullptr).IsEmpty()) << "a slot without an Stl override stays empty";
}

TEST(FormatDefaults, OneSharedFormatPerType)
{
    // The loop runs through 14, a number without a type of its own, so it also shows that the
    // fallback is never null. Asking twice must give the same object: the defaults are shared, and
    // callers must not delete them.
    for (int type = TypeNone; type <= 14; ++type)
    {
        CFormat* format = CFormat::GetDefaultFormat(type);
        ASSERT_NE(nullptr, format) << type;
        EXPECT_EQ(format, CFormat::GetDefaultFormat(type)) << type;
    }
    CFormat* none = CFormat::GetDefaultFormat(TypeNone);
    EXPECT_EQ(TypeNone, none->GetType());
    EXPECT_EQ("Common::CEmptyFormat", none->GetClassName());
    // Numbers above and below the known types fall back to the very object used for TypeNone, not
    // to another one like it.
    EXPECT_EQ(none, CFormat::GetDefaultFormat(14));
    EXPECT_EQ(none, CFormat::GetDefaultFormat(-1));
    CFormat* pointer = CFormat::GetDefaultFormat(TypePointer);
    // TypePointer has the same class as TypeNone but needs an object of its own, because the type
    // is stored in the object and one instance could not report both.
    EXPECT_NE(none, pointer);
    EXPECT_EQ(TypePointer, pointer->GetType());
    EXPECT_EQ("Common::CEmptyFormat", pointer->GetClassName());

    const struct
    {
        int type;
        const char* className;
    } named[] = {
        {TypeMfcString, "Common::CDefaultMfcStringFormat"},
        {TypeStlString, "Common::CDefaultStlStringFormat"},
        {TypeChar, "Common::CCharFormat"},
        {TypeUChar, "Common::CUCharFormat"},
        {TypeShort, "Common::CShortFormat"},
        {TypeUShort, "Common::CUShortFormat"},
        {TypeLong, "Common::CLongFormat"},
        {TypeULong, "Common::CULongFormat"},
        {TypeInt64, "Common::CInt64Format"},
        {TypeBool, "Common::CBoolFormat"},
        {TypeFloat, "Common::CFloatFormat"},
        {TypeDouble, "Common::CDoubleFormat"},
    };
    for (const auto& n : named)
    {
        EXPECT_EQ(n.className, CFormat::GetDefaultFormat(n.type)->GetClassName()) << n.type;
        EXPECT_EQ(n.type, CFormat::GetDefaultFormat(n.type)->GetType()) << n.type;
    }
}

// The probe doesn't override GetClassName, so it reports the base's empty name. Tests recognise
// objects from this factory by TypeLong, and the registry has to go by the name it was given, not
// by the object's.
CFormat* CreateProbe()
{
    return new CProbeFormat(TypeLong, true);
}

TEST(FormatRegistry, CreatesByFullClassNameOnly)
{
    std::unique_ptr<CFormat> first(CFormatRegistry::Create("Common::CBoolFormat"));
    std::unique_ptr<CFormat> second(CFormatRegistry::Create("Common::CBoolFormat"));
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    // Unlike the shared defaults, each creation gives a separate object, which the caller owns and
    // must delete.
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ("Common::CBoolFormat", first->GetClassName());
    EXPECT_EQ(nullptr, CFormatRegistry::Create("CBoolFormat"));
    EXPECT_EQ(nullptr, CFormatRegistry::Create(""));
    EXPECT_EQ(&CFormatRegistry::Instance(), &CFormatRegistry::Instance());
}

TEST(FormatRegistry, FirstFactoryOfANameWins)
{
    // A refused registration must also leave the old factory in place. If the probe had replaced
    // it, the class name read below would be empty.
    EXPECT_FALSE(CFormatRegistry::Register("Common::CBoolFormat", &CreateProbe));
    std::unique_ptr<CFormat> format(CFormatRegistry::Create("Common::CBoolFormat"));
    ASSERT_NE(nullptr, format);
    EXPECT_EQ("Common::CBoolFormat", format->GetClassName());

    // The registry is one instance for the whole program and keeps this entry after the test ends.
    // The name repeats the test's own so that it doesn't collide with those of other tests.
    EXPECT_TRUE(CFormatRegistry::Register("Test::FirstFactoryOfANameWins", &CreateProbe));
    // A null factory can't be used to remove or clear an entry: the name is taken, so the call is
    // refused and the probe is still created.
    EXPECT_FALSE(CFormatRegistry::Register("Test::FirstFactoryOfANameWins", nullptr));
    std::unique_ptr<CFormat> probe(CFormatRegistry::Create("Test::FirstFactoryOfANameWins"));
    ASSERT_NE(nullptr, probe);
    EXPECT_EQ(TypeLong, probe->GetType());
}

TEST(FormatRegistry, NullFactoryCreatesNothing)
{
    // Registration doesn't look at the factory, so null is accepted and occupies the name. Create
    // then has to check for it before calling, and gives the same null as for an unknown name.
    EXPECT_TRUE(CFormatRegistry::Register("Test::NullFactoryCreatesNothing", nullptr));
    EXPECT_EQ(nullptr, CFormatRegistry::Create("Test::NullFactoryCreatesNothing"));
}

// Both run during static initialisation of this program, in whatever order the linker chose relative
// to the library's own static initialisers.
const CFormatRegistration kProbeRegistration("Test::RegisteredFromStaticInitialiser", &CreateProbe);

// The constructor does the work, so defining one object at namespace scope runs a creation before
// main, when gtest has not started and no expectation can be reported. Only the resulting name is
// kept for a later test.
struct EarlyCreation
{
    EarlyCreation()
    {
        std::unique_ptr<CFormat> format(CFormatRegistry::Create("Common::CDefaultStlStringFormat"));
        // The fallback text makes a failed creation appear in the test's message and avoids a call
        // through a null pointer during start-up.
        className = format ? format->GetClassName() : "nothing";
    }
    std::string className; // what the registry created before main
};
const EarlyCreation kEarlyCreation;

TEST(FormatRegistry, WorksFromStaticInitialisers)
{
    // The library's own format must be available even if the library's static initialisers had not
    // yet run when the name was recorded.
    EXPECT_EQ("Common::CDefaultStlStringFormat", kEarlyCreation.className);
    // The opposite direction: an entry registered before main must still be there now, and not be
    // lost when the registry is set up later.
    std::unique_ptr<CFormat> probe(CFormatRegistry::Create("Test::RegisteredFromStaticInitialiser"));
    ASSERT_NE(nullptr, probe);
    EXPECT_EQ(TypeLong, probe->GetType());
}

} // namespace
