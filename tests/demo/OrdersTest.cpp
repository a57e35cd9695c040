// The demonstration document and its orders: generation, reflected fields, texts through the fields' formats and
// the change announcements.
#include "demo/Order.h"
#include "demo/TavolinDoc.h"

#include "common/objects/Field.h"
#include "common/objects/FieldMap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <set>
#include <string>
#include <vector>

namespace
{

const long kSecondsPerDay = 86400;
const unsigned kUnseededState = 1; // the C library's generator before any srand behaves as srand(1)

const char* const kProductNames[] = {"USB Hub", "Webcam", "Microphone", "Blu-ray Drive", "CD ROM Drive", "Modem"};
// The position of a name is its status value, which lets the read-back test use the loop counter
// both as index and as expected status.
const char* const kStatusNames[] = {"Ordered", "Payed", "Refunded", "Cancelled"};

// Records the field ids a data object announces, in order.
class CUpdateLog : public Quorix::Common::CDataObject::ISink
{
public:
    void OnFieldUpdated(int id, Quorix::Common::CDataObject*) override { m_ids.push_back(id); }
    std::vector<int> m_ids;
};

struct ExpectedOrder
{
    int product;
    int count;
    long dayOffset; // days from the base time
    int status;
};

// What the generation rule promises, replayed from the same generator state: for each order the day offset, the
// status, the count and the product, drawn in that order.
std::vector<ExpectedOrder> ExpectedOrders(unsigned seed, int count)
{
    // Seeding changes the C library's shared generator state, and the draws below move it on, so a
    // caller that wants a document to repeat them must seed again first.
    std::srand(seed);
    std::vector<ExpectedOrder> out;
    for (int i = 0; i < count; ++i)
    {
        ExpectedOrder order;
        // The remainder 0 to 6 becomes -3 to 3: a draw of 12 leaves 5 and gives an offset of 2
        // days.
        order.dayOffset = std::rand() % 7 - 3;
        order.status = std::rand() % 4;
        // One to three pieces, so an order with a count of zero is not expected.
        order.count = std::rand() % 3 + 1;
        // Each draw has its own statement because the order of the calls decides which value lands
        // in which field; swapping two lines would change all the orders.
        order.product = std::rand() % 6;
        out.push_back(order);
    }
    return out;
}

TEST(TavolinDocTest, GeneratesHundredOrdersFromTheUnseededGeneratorInCallOrder)
{
    const std::vector<ExpectedOrder> expected = ExpectedOrders(kUnseededState, CTavolinDoc::kGeneratedOrders);
    // Rewinds the generator after the replay used it, so that the constructor below draws the same
    // sequence from its start.
    std::srand(kUnseededState);
    // The document takes its base time from the clock, which can tick over during construction, so
    // the two readings bracket it instead of demanding one exact second.
    const long before = static_cast<long>(std::time(nullptr));
    CTavolinDoc doc;
    const long after = static_cast<long>(std::time(nullptr));

    const std::vector<COrder*>& orders = doc.GetOrders();
    // Fatal on purpose: the loop below indexes the expected orders by the same position, and there
    // are only as many of those as were asked for.
    ASSERT_EQ(100u, orders.size());
    EXPECT_EQ(100, doc.GetLong(CTavolinDoc::kOrdersCountField));
    std::set<int> products;
    std::set<int> statuses;
    for (std::size_t i = 0; i < orders.size(); ++i)
    {
        const COrder& order = *orders[i];
        SCOPED_TRACE("order " + std::to_string(i));
        EXPECT_EQ(expected[i].product, order.GetProduct());
        EXPECT_EQ(expected[i].count, order.GetCount());
        EXPECT_EQ(expected[i].status, order.GetStatus());
        // Whole days from a base time taken during construction: the same time of day as that moment.
        const long base = order.GetTimeStamp() - expected[i].dayOffset * kSecondsPerDay;
        // Taking the offset away again recovers the base time: with an offset of -2 the stamp lies
        // 172800 seconds before the base, and subtracting -172800 leads back to it.
        EXPECT_LE(before, base);
        EXPECT_GE(after, base);
        products.insert(order.GetProduct());
        statuses.insert(order.GetStatus());
    }
    // 100 draws reach every product and status: a generator that repeats one value is caught even if the replay
    // above shared its fault.
    EXPECT_EQ(6u, products.size());
    EXPECT_EQ(4u, statuses.size());
}

TEST(TavolinDocTest, FieldsTellTheDocumentFromOrders)
{
    CTavolinDoc doc;
    // Both kinds of object answer the object type field, the document with 0 and an order with 1,
    // so a caller holding either can tell them apart through the field alone.
    EXPECT_EQ(0, doc.GetLong(CTavolinDoc::kObjectTypeField));
    EXPECT_EQ(100, doc.GetLong(CTavolinDoc::kOrdersCountField));
    EXPECT_FALSE(doc.HasSetter(CTavolinDoc::kOrdersCountField));
    // Writing a field without a setter is refused by the return value and not by an exception.
    EXPECT_FALSE(doc.SetLong(CTavolinDoc::kOrdersCountField, 5));
    EXPECT_EQ("Orders count", doc.GetFieldName(CTavolinDoc::kOrdersCountField));
    for (COrder* order : doc.GetOrders())
        ASSERT_EQ(1, order->GetLong(COrder::kObjectTypeField));
    std::set<int> ids;
    doc.GetFieldIds(ids);
    // The extra parentheses keep the preprocessor from splitting the macro's argument at the comma
    // inside the braces.
    EXPECT_EQ((std::set<int>{0, 2000}), ids);
}

TEST(OrderTest, FieldTableDeclaresNamesTypesAccessorsAndFormats)
{
    struct Case
    {
        int id;
        const char* name;
        int type;
        const char* getterText;
        const char* setterText; // empty: read-only
        bool hasFormat;
    };
    const Case kCases[] = {
        {1000, "Product", Quorix::Common::TypeLong, "&COrder::GetProduct", "", true},
        {1001, "UnitPrice", Quorix::Common::TypeDouble, "&COrder::GetUnitPrice", "", true},
        {1002, "Count", Quorix::Common::TypeLong, "&COrder::GetCount", "&COrder::SetCount", false},
        {1003, "Price", Quorix::Common::TypeDouble, "&COrder::GetPrice", "", true},
        {1004, "TimeStamp", Quorix::Common::TypeLong, "&COrder::GetTimeStamp", "&COrder::SetTimeStamp", true},
        {1005, "Status", Quorix::Common::TypeLong, "&COrder::GetStatus", "&COrder::SetStatus", true},
        {0, "Object type", Quorix::Common::TypeLong, "&COrder::GetObjectType", "", false},
    };
    std::set<int> ids;
    COrder::Fields().GetFieldIds(ids);
    // The table below looks up known ids only, so the total is what catches a field added without
    // a case here.
    EXPECT_EQ(7u, ids.size());
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        Quorix::Common::CField* field = COrder::Fields().GetField(c.id);
        // The checks that follow dereference the field, so a missing one has to end the test.
        ASSERT_NE(nullptr, field);
        EXPECT_EQ(c.name, field->GetName());
        EXPECT_EQ(c.type, field->GetType());
        EXPECT_EQ(c.getterText, field->GetGetterText());
        EXPECT_EQ(c.setterText, field->GetSetterText());
        EXPECT_EQ(c.hasFormat, field->GetFormat() != nullptr);
        // Ties the text to the real accessor: an empty setter text must go with a null setter, and
        // a filled one with a setter that exists.
        EXPECT_EQ(std::string(c.setterText).empty(), field->GetSetter() == nullptr);
    }
}

TEST(OrderTest, ValuesAndTextsThroughTheFieldFormats)
{
    struct Case
    {
        const char* name;
        int product;
        int count;
        int status;
        double unitPrice;
        double price;
        const char* productText;
        const char* statusText;
    };
    // The price is unit price times count, as in 3 x 12.01 = 36.03. The last two cases step just
    // outside both ranges, above and below: such values give a price of zero and empty texts and
    // don't fail.
    const Case kCases[] = {
        {"blu-ray drive twice", 3, 2, 0, 457.0, 914.0, "Blu-ray Drive", "Ordered"},
        {"usb hub once", 0, 1, 1, 57.14, 57.14, "USB Hub", "Payed"},
        {"webcam thrice", 1, 3, 2, 12.01, 36.03, "Webcam", "Refunded"},
        {"modem", 5, 1, 3, 112.05, 112.05, "Modem", "Cancelled"},
        {"microphone", 2, 2, 0, 24.87, 49.74, "Microphone", "Ordered"},
        {"cd rom drive", 4, 1, 0, 23.23, 23.23, "CD ROM Drive", "Ordered"},
        {"product outside the table", 6, 2, 4, 0.0, 0.0, "", ""},
        {"negative product", -1, 2, -1, 0.0, 0.0, "", ""},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        COrder order(c.product, c.count, 0, c.status);
        EXPECT_DOUBLE_EQ(c.unitPrice, order.GetDouble(COrder::kUnitPriceField));
        // The multiplication may round in binary floating point, so the total gets a small
        // tolerance, while the unit price is compared as a plain double.
        EXPECT_NEAR(c.price, order.GetDouble(COrder::kPriceField), 1e-9);
        EXPECT_EQ(c.productText, order.GetTextStl(COrder::kProductField, nullptr));
        EXPECT_EQ(c.statusText, order.GetTextStl(COrder::kStatusField, nullptr));
        EXPECT_EQ(c.count, order.GetLong(COrder::kCountField));
    }
}

TEST(OrderTest, PricesShowWithTheDollarSuffixAndDecimalComma)
{
    struct Case
    {
        int product;
        int count;
        const char* priceText;
    };
    // A whole amount shows no decimals (2 x 457 is 914), a fraction follows a comma, and thousands
    // are set apart by a space (3 x 457 is 1371).
    const Case kCases[] = {
        {3, 2, "914$"},
        {0, 1, "57,14$"},
        {3, 3, "1 371$"},
    };
    for (const Case& c : kCases)
    {
        COrder order(c.product, c.count, 0, 0);
        EXPECT_EQ(c.priceText, order.GetTextStl(COrder::kPriceField, nullptr)) << c.product << " x " << c.count;
    }
}

TEST(OrderTest, EnumerationFormatsReadTheirTextsBack)
{
    COrder order(0, 1, 0, 0);
    for (int status = 0; status < COrder::kStatusCount; ++status)
    {
        ASSERT_TRUE(order.SetTextStl(COrder::kStatusField, kStatusNames[status], nullptr)) << kStatusNames[status];
        EXPECT_EQ(status, order.GetStatus());
    }
    // An unknown name is refused and leaves the order as it was, so the status is still 3, the
    // last value the loop set.
    EXPECT_FALSE(order.SetTextStl(COrder::kStatusField, "Lost", nullptr));
    EXPECT_EQ(3, order.GetStatus());
    // Read-only: the product cannot be set even by a valid name.
    EXPECT_FALSE(order.SetTextStl(COrder::kProductField, kProductNames[2], nullptr));
    EXPECT_EQ(0, order.GetProduct());
}

TEST(OrderTest, SettersAnnounceTheirFields)
{
    struct Case
    {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing and so
        // convert to it.
        void (*change)(COrder&);
        std::vector<int> announced;
    };
    // The ids are compared as a sequence, so the count has to be announced before the price that
    // depends on it. The status announces -1 in place of its own id 1005.
    const Case kCases[] = {
        {"count, then the price that follows it", [](COrder& o) { o.SetCount(3); }, {1002, 1003}},
        {"time stamp", [](COrder& o) { o.SetTimeStamp(86400); }, {1004}},
        {"status: the whole row", [](COrder& o) { o.SetStatus(2); }, {-1}},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        // A fresh order with count 1, stamp 0 and status 0, so each case changes its field to a
        // different value.
        COrder order(3, 1, 0, 0);
        CUpdateLog log;
        order.AddSink(&log);
        c.change(order);
        // The log is declared after the order and destroyed before it, so the order must let go of
        // the pointer while the log still exists.
        order.RemoveSink(&log);
        EXPECT_EQ(c.announced, log.m_ids);
    }
    COrder order(3, 1, 0, 0);
    // Setting through the field table must have the same effect as calling the setter: the price
    // follows at once, 2 x 457 = 914.
    EXPECT_TRUE(order.SetLong(COrder::kCountField, 2));
    EXPECT_DOUBLE_EQ(914.0, order.GetPrice());
    EXPECT_TRUE(order.SetLong(COrder::kTimeStampField, 172800));
    EXPECT_EQ(172800, order.GetTimeStamp());
}

} // namespace
