// A program that never names a date or time format class: each must still be creatable by name, with
// its type and its date-time answer, from a static initialiser before main as well as later.
#include "common/base/Format.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Quorix::Common::CFormat;
using Quorix::Common::CFormatRegistry;

namespace
{

struct Named
{
    const char* className;
    int type; // the ValueType served
};

const Named kDateTimeFormats[] = {
    {"Common::CLongDateFormat", 7},
    {"Common::CLongMsecTimeFormat", 7},
    {"Common::CInt64DateFormat", 9},
};

// The names the registry could not create while this program's static initialisers ran.
struct EarlyLookup
{
    EarlyLookup()
    {
        for (const Named& named : kDateTimeFormats)
        {
            std::unique_ptr<CFormat> format(CFormatRegistry::Create(named.className));
            if (!format || format->GetClassName() != named.className)
                missing.push_back(named.className);
        }
    }
    std::vector<std::string> missing;
};
const EarlyLookup kEarlyLookup;

TEST(DateTimeFormatRegistry, EachFormatIsCreatableByName)
{
    for (const std::string& name : kEarlyLookup.missing)
        ADD_FAILURE() << name << " was missing during static initialisation";
    for (const Named& named : kDateTimeFormats)
    {
        std::unique_ptr<CFormat> format(CFormatRegistry::Create(named.className));
        ASSERT_NE(nullptr, format) << named.className;
        EXPECT_EQ(named.className, format->GetClassName());
        EXPECT_EQ(named.type, format->GetType()) << named.className;
        EXPECT_TRUE(format->IsDateTimeFormat()) << named.className;
        EXPECT_TRUE(format->IsSerializable()) << named.className;
        std::unique_ptr<CFormat> second(CFormatRegistry::Create(named.className));
        EXPECT_NE(format.get(), second.get()) << named.className << ": a new format on every call";
    }
    EXPECT_EQ(nullptr, CFormatRegistry::Create("CLongDateFormat"));
}

} // namespace
