// The subscription registry: pairs of objects and rows, and the dispatcher as the object's sink from its first
// pair to its last. Rows here are opaque addresses (the registry does not touch a row to subscribe it); no
// change is delivered while they are subscribed.
#include "DispatchFixture.h"

#include "support/PumpUntil.h"

using namespace Quorix::GUI;

namespace QxTest
{
namespace
{

// Distinct row addresses that are never dereferenced.
struct CRowTokens
{
    int storage[3] = {};
    CGridItem* Row(int i) { return reinterpret_cast<CGridItem*>(&storage[i]); }
};

// Whether the dispatcher is a sink of the object: a change then joins the dispatcher's queue.
bool HasDispatcherSink(CPlainObject& object)
{
    CDispatcher& dispatcher = CDispatchRegistry::Instance().GetDispatcher();
    const size_t before = dispatcher.GetQueuedCount();
    object.NotifyUpdate(0);
    return dispatcher.GetQueuedCount() == before + 1;
}

} // namespace

TEST_F(DispatchTest, TheSinkComesWithTheFirstPairOnceAndGoesWithTheLast)
{
    CPlainObject object;
    CRowTokens rows;
    EXPECT_FALSE(HasDispatcherSink(object));

    Registry().Subscribe(&object, rows.Row(0));
    Registry().Subscribe(&object, rows.Row(1)); // a second row, say in another grid
    const size_t before = Dispatcher().GetQueuedCount();
    object.NotifyUpdate(0);
    EXPECT_EQ(before + 1, Dispatcher().GetQueuedCount()) << "the dispatcher must be the object's sink once";

    Registry().Unsubscribe(&object, rows.Row(0));
    EXPECT_TRUE(HasDispatcherSink(object));
    Registry().Unsubscribe(&object, rows.Row(2)); // never subscribed: nothing changes
    EXPECT_TRUE(HasDispatcherSink(object));
    Registry().Unsubscribe(&object, rows.Row(1));
    EXPECT_FALSE(HasDispatcherSink(object));
    EXPECT_FALSE(Registry().HasSubscribers(&object));

    // The changes queued meanwhile find no rows.
    PumpUntil([&]() { return Dispatcher().GetQueuedCount() == 0; });
}

TEST_F(DispatchTest, PairQueriesAnswerForEachPairAndRefuseNulls)
{
    CPlainObject first;
    CPlainObject second;
    CRowTokens rows;
    Registry().Subscribe(&first, rows.Row(0));
    Registry().Subscribe(&first, rows.Row(1));
    Registry().Subscribe(&second, rows.Row(1));
    Registry().Subscribe(nullptr, rows.Row(2));
    Registry().Subscribe(&second, nullptr);

    struct Case
    {
        const char* name;
        CPlainObject* object;
        int row; // -1: null row
        bool subscribed;
    };
    const Case cases[] = {
        {"first pair", &first, 0, true},
        {"second row of the same object", &first, 1, true},
        {"a row shared with another object", &second, 1, true},
        {"a pair never made", &second, 0, false},
        {"null object", nullptr, 2, false},
        {"null row", &second, -1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.subscribed, Registry().IsSubscribed(c.object, c.row < 0 ? nullptr : rows.Row(c.row))) << c.name;
    EXPECT_TRUE(Registry().HasSubscribers(&first));
    EXPECT_TRUE(Registry().HasSubscribers(&second));
    EXPECT_FALSE(Registry().HasSubscribers(nullptr));

    Registry().Unsubscribe(&first, rows.Row(1));
    EXPECT_TRUE(Registry().IsSubscribed(&first, rows.Row(0)));
    EXPECT_FALSE(Registry().IsSubscribed(&first, rows.Row(1)));
    EXPECT_TRUE(Registry().IsSubscribed(&second, rows.Row(1))) << "only the named pair goes";
    Registry().Unsubscribe(nullptr, rows.Row(0));
    Registry().Unsubscribe(&first, nullptr);
    EXPECT_TRUE(Registry().IsSubscribed(&first, rows.Row(0)));

    Registry().Unsubscribe(&first, rows.Row(0));
    Registry().Unsubscribe(&second, rows.Row(1));
    EXPECT_FALSE(Registry().HasSubscribers(&first));
    EXPECT_FALSE(Registry().HasSubscribers(&second));
}

TEST_F(DispatchTest, RemovingTheFirstOfAnObjectsRowsKeepsTheOthers)
{
    CPlainObject object;
    CRowTokens rows;
    for (int i = 0; i < 3; ++i)
        Registry().Subscribe(&object, rows.Row(i));
    struct Step
    {
        int removed;
        bool left[3];
    };
    const Step steps[] = {{0, {false, true, true}}, {2, {false, true, false}}, {1, {false, false, false}}};
    for (const Step& step : steps)
    {
        Registry().Unsubscribe(&object, rows.Row(step.removed));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(step.left[i], Registry().IsSubscribed(&object, rows.Row(i)))
                << "row " << i << " after removing row " << step.removed;
    }
    EXPECT_FALSE(Registry().HasSubscribers(&object));
    EXPECT_FALSE(HasDispatcherSink(object));
}

TEST_F(DispatchTest, GetItemsAndDispatchTolerateNulls)
{
    std::vector<CGridItem*> items;
    Registry().GetItems(nullptr, &items, nullptr);
    EXPECT_TRUE(items.empty());
    CPlainObject object;
    Registry().GetItems(&object, nullptr, nullptr); // no out vector: nothing, no crash
    Registry().Dispatch(UpdateRecord{nullptr, 1});
    EXPECT_TRUE(m_log.records.empty());
    Registry().RemoveObject(nullptr);
}

} // namespace QxTest
