// A program that never names a format class: every library format must still be creatable by name,
// from a static initialiser before main as well as later.
#include "common/base/Format.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Quorix::Common::CFormat;
using Quorix::Common::CFormatRegistry;

namespace
{

const char* const kLibraryFormats[] = {
    "Common::CEmptyFormat",
    "Common::CBoolFormat",
    "Common::CDefaultStlStringFormat",
    "Common::CDefaultMfcStringFormat",
    "Common::CCharFormat",
    "Common::CUCharFormat",
    "Common::CShortFormat",
    "Common::CUShortFormat",
    "Common::CLongFormat",
    "Common::CULongFormat",
    "Common::CInt64Format",
    "Common::CFloatFormat",
    "Common::CDoubleFormat",
    "Common::CLongEnumFormat",
};

// The names the registry could not create while this program's static initialisers ran.
struct EarlyLookup
{
    EarlyLookup()
    {
        for (const char* name : kLibraryFormats)
        {
            std::unique_ptr<CFormat> format(CFormatRegistry::Create(name));
            if (!format || format->GetClassName() != name)
                missing.push_back(name);
        }
    }
    std::vector<std::string> missing;
};
const EarlyLookup kEarlyLookup;

TEST(FormatRegistryLink, EveryLibraryFormatIsCreatableByName)
{
    for (const std::string& name : kEarlyLookup.missing)
        ADD_FAILURE() << name << " was missing during static initialisation";
    for (const char* name : kLibraryFormats)
    {
        std::unique_ptr<CFormat> format(CFormatRegistry::Create(name));
        ASSERT_NE(nullptr, format) << name;
        EXPECT_EQ(name, format->GetClassName());
    }
}

} // namespace
