// The name-to-factory table behind the create-by-name registries: its rules, and its lock around a factory's run.
#include "common/base/detail/NamedRegistry.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

namespace
{

using Quorix::Common::CNamedRegistry;

struct CWidget
{
    explicit CWidget(int kind) : m_kind(kind) {}
    int m_kind; // which factory made it
};

CWidget* MakeFirst()
{
    return new CWidget(1);
}

CWidget* MakeSecond()
{
    return new CWidget(2);
}

// 0 for null, else the kind of the new widget.
int KindOf(CNamedRegistry<CWidget>& registry, const std::string& name)
{
    std::unique_ptr<CWidget> widget(registry.Create(name));
    return widget ? widget->m_kind : 0;
}

TEST(NamedRegistry, KeepsTheFirstFactoryOfEachNameAndAnswersNullOtherwise)
{
    CNamedRegistry<CWidget> registry;
    EXPECT_TRUE(registry.Add("Common::CWidget", &MakeFirst));
    EXPECT_FALSE(registry.Add("Common::CWidget", &MakeSecond)) << "a second factory of a name";
    EXPECT_FALSE(registry.Add("Common::CWidget", nullptr)) << "a null factory over a real one";
    EXPECT_TRUE(registry.Add("", &MakeSecond));
    EXPECT_TRUE(registry.Add("Common::CNothing", nullptr));
    EXPECT_TRUE(registry.Add(std::string("Common::CWidget\0x", 17), &MakeSecond));

    const struct
    {
        const char* name;
        std::string className;
        int kind;
    } cases[] = {
        {"the first factory wins", "Common::CWidget", 1},
        {"an empty name is a name", "", 2},
        {"a null factory creates nothing", "Common::CNothing", 0},
        {"an unknown name creates nothing", "Common::CUnknown", 0},
        {"names compare byte-wise, case included", "common::cwidget", 0},
        {"a prefix is another name", "Common::CWidge", 0},
        {"an embedded zero is part of the name", std::string("Common::CWidget\0x", 17), 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.kind, KindOf(registry, c.className)) << c.name;
}

// Named events of this process that let a factory without context tell the test where it is.
std::string EventName(const char* what)
{
    return "QxTest.NamedRegistry." + std::to_string(GetCurrentProcessId()) + "." + what;
}

const DWORD kEventWaitMs = 5000;

// Says it runs, waits until the test lets it finish, and says it finished.
CWidget* MakeSlowly()
{
    const HANDLE hEntered = OpenEventA(EVENT_MODIFY_STATE, FALSE, EventName("entered").c_str());
    const HANDLE hRelease = OpenEventA(SYNCHRONIZE, FALSE, EventName("release").c_str());
    const HANDLE hDone = OpenEventA(EVENT_MODIFY_STATE, FALSE, EventName("done").c_str());
    SetEvent(hEntered);
    WaitForSingleObject(hRelease, kEventWaitMs);
    SetEvent(hDone);
    CloseHandle(hEntered);
    CloseHandle(hRelease);
    CloseHandle(hDone);
    return new CWidget(3);
}

TEST(NamedRegistry, AnAddFromAnotherThreadWaitsUntilARunningFactoryReturns)
{
    const HANDLE hEntered = CreateEventA(nullptr, TRUE, FALSE, EventName("entered").c_str());
    const HANDLE hRelease = CreateEventA(nullptr, TRUE, FALSE, EventName("release").c_str());
    const HANDLE hDone = CreateEventA(nullptr, TRUE, FALSE, EventName("done").c_str());
    const HANDLE hAdding = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    ASSERT_TRUE(hEntered && hRelease && hDone && hAdding);

    CNamedRegistry<CWidget> registry;
    ASSERT_TRUE(registry.Add("slow", &MakeSlowly));
    int createdKind = 0;
    std::thread creator([&] { createdKind = KindOf(registry, "slow"); });
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(hEntered, kEventWaitMs));

    // The adder announces itself just before its call; the factory is let go only then, so an Add that did not
    // wait for the lock would return before the factory finished.
    bool factoryDoneWhenAddReturned = false;
    std::thread adder(
        [&]
        {
            SetEvent(hAdding);
            registry.Add("other", &MakeFirst);
            factoryDoneWhenAddReturned = WaitForSingleObject(hDone, 0) == WAIT_OBJECT_0;
        });
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(hAdding, kEventWaitMs));
    SetEvent(hRelease);
    adder.join();
    creator.join();

    EXPECT_TRUE(factoryDoneWhenAddReturned);
    EXPECT_EQ(3, createdKind);
    EXPECT_EQ(1, KindOf(registry, "other"));
    for (HANDLE h : {hEntered, hRelease, hDone, hAdding})
        CloseHandle(h);
}

} // namespace
