// The object factory: unknown names answer null, a registered name creates a new object on every call.
#include "common/objects/ObjectFactory.h"

#include "common/objects/DynamicObject.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Quorix::Common;

namespace
{

CDataObject* CreateDynamic()
{
    return new CDynamicObject(true);
}

// Differs visibly from CreateDynamic: had the second registration replaced the first, Create would
// answer null and the assertions on both objects would fail.
CDataObject* CreateNothing()
{
    return nullptr;
}

TEST(ObjectFactory, AnswersNullForAnUnknownName)
{
    EXPECT_EQ(nullptr, CObjectFactory::Create("COrder"));
    EXPECT_EQ(nullptr, CObjectFactory::Create(""));
}

TEST(ObjectFactory, CreatesANewObjectForARegisteredNameAndKeepsTheFirstCreator)
{
    const std::string name = "QxObjectsTest::CRegisteredObject";
    EXPECT_TRUE(CObjectFactory::Register(name, &CreateDynamic));
    EXPECT_FALSE(CObjectFactory::Register(name, &CreateNothing));
    // Every created object belongs to the caller.
    std::unique_ptr<CDataObject> first(CObjectFactory::Create(name));
    std::unique_ptr<CDataObject> second(CObjectFactory::Create(name));
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_NE(nullptr, dynamic_cast<CDynamicObject*>(first.get()));

    // A null creator is accepted for a free name. Create then answers null, just as for an unknown
    // name, so a successful registration does not guarantee an object.
    EXPECT_TRUE(CObjectFactory::Register("QxObjectsTest::CNullCreator", nullptr));
    EXPECT_EQ(nullptr, CObjectFactory::Create("QxObjectsTest::CNullCreator"));
}

} // namespace
