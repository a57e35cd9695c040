// COrder's accessors, the product table and the declaration of the order's reflected fields.
#include "demo/Order.h"

#include "common/datetime/LongDateFormat.h"
#include "common/numeric/FloatFormat.h"
#include "common/objects/Field.h"
#include "common/objects/FieldMap.h"
#include "common/objects/LongEnumFormat.h"

using Quorix::Common::CDoubleFormat;
using Quorix::Common::CField;
using Quorix::Common::CFieldMap;
using Quorix::Common::CLongDateFormat;
using Quorix::Common::CLongEnumFormat;
using Quorix::Common::EnumItem;

namespace
{

// Connects orders to generic code that reads and changes them by field id. While globals are
// initialised, DeclareOrderFields pairs each id with a getter and, where there is one, a setter
// and a format, in the one map that Fields holds for the whole class. Product name and unit price
// come from a fixed table, so an order stores just an index into it. Setters store the value first
// and then call NotifyUpdate, so a listener that reads back gets the new value.
struct Product
{
    const char* name;
    double unitPrice;
};

// The position is the product number that orders store, so reordering entries changes what an
// existing index means. With fewer entries than kProductCount the code still compiles, but leaves
// a null name and a price of 0.0.
const Product kProducts[COrder::kProductCount] = {
    {"USB Hub", 57.14},       {"Webcam", 12.01},       {"Microphone", 24.87},
    {"Blu-ray Drive", 457.0}, {"CD ROM Drive", 23.23}, {"Modem", 112.05},
};

const EnumItem kStatusItems[COrder::kStatusCount] = {
    {COrder::kOrdered, "Ordered"},
    {COrder::kPayed, "Payed"},
    {COrder::kRefunded, "Refunded"},
    {COrder::kCancelled, "Cancelled"},
};

// Prices: three decimals without trailing zeros, a blank between thousands, the dollar after the number.
const char kPricePrecision = 3;
const char kPriceSuffix = '$';
const char kPriceSeparator = ' ';
const int kTimeStampFlags = 14; // two-digit year, month and day; no time of day

CDoubleFormat* NewPriceFormat()
{
    return new CDoubleFormat(kPricePrecision, false, false, '\0', kPriceSuffix, kPriceSeparator);
}

// Builds the format once, on the first call, with names taken from kProducts: index 3 becomes the
// item {3, "Blu-ray Drive"}.
const CLongEnumFormat& ProductsFormat()
{
    static const CLongEnumFormat format = []
    {
        EnumItem items[COrder::kProductCount];
        for (int i = 0; i < COrder::kProductCount; ++i)
            items[i] = EnumItem{i, kProducts[i].name};
        return CLongEnumFormat(items, COrder::kProductCount);
    }();
    return format;
}

bool DeclareOrderFields()
{
    CFieldMap& map = COrder::Fields();
    CField* const fields[] = {
        new CField(COrder::kProductField, "Product", &COrder::GetProduct, nullptr,
                   new CLongEnumFormat(ProductsFormat()), "&COrder::GetProduct", "0"),
        new CField(COrder::kUnitPriceField, "UnitPrice", &COrder::GetUnitPrice, nullptr, NewPriceFormat(),
                   "&COrder::GetUnitPrice", "0"),
        new CField(COrder::kCountField, "Count", &COrder::GetCount, &COrder::SetCount, nullptr, "&COrder::GetCount",
                   "&COrder::SetCount"),
        new CField(COrder::kPriceField, "Price", &COrder::GetPrice, nullptr, NewPriceFormat(), "&COrder::GetPrice",
                   "0"),
        new CField(COrder::kTimeStampField, "TimeStamp", &COrder::GetTimeStamp, &COrder::SetTimeStamp,
                   new CLongDateFormat(kTimeStampFlags), "&COrder::GetTimeStamp", "&COrder::SetTimeStamp"),
        new CField(COrder::kStatusField, "Status", &COrder::GetStatus, &COrder::SetStatus,
                   new CLongEnumFormat(kStatusItems, COrder::kStatusCount), "&COrder::GetStatus", "&COrder::SetStatus"),
        new CField(COrder::kObjectTypeField, "Object type", &COrder::GetObjectType, nullptr, nullptr,
                   "&COrder::GetObjectType", "0"),
    };
    for (CField* field : fields)
        map.AddField(field->GetId(), field);
    return true;
}

// Initialising this constant is what runs the declaration. Keep it below the tables, as globals of
// one file are initialised from top to bottom.
const bool kOrderFieldsDeclared = DeclareOrderFields();

} // namespace

COrder::COrder(int product, int count, long timeStamp, int status)
    : m_product(product), m_count(count), m_timeStamp(timeStamp), m_status(status)
{
}

CFieldMap* COrder::GetFieldMap()
{
    return &Fields();
}

CFieldMap& COrder::Fields()
{
    // A local static is constructed on the first call, so the map exists whenever start-up code
    // asks for it.
    static CFieldMap map;
    return map;
}

int COrder::GetProduct() const
{
    return m_product;
}

double COrder::GetUnitPrice() const
{
    return m_product >= 0 && m_product < kProductCount ? kProducts[m_product].unitPrice : 0.0;
}

int COrder::GetCount() const
{
    return m_count;
}

double COrder::GetPrice() const
{
    // Computed on each call: product 3 with a count of 2 gives 457.0 x 2 = 914.0.
    return GetUnitPrice() * m_count;
}

long COrder::GetTimeStamp() const
{
    return m_timeStamp;
}

int COrder::GetStatus() const
{
    return m_status;
}

long COrder::GetObjectType() const
{
    return 1;
}

void COrder::SetCount(int count)
{
    m_count = count;
    NotifyUpdate(kCountField);
    // The price is derived from the count and has no setter, so nothing else would announce its
    // change.
    NotifyUpdate(kPriceField);
}

void COrder::SetTimeStamp(long timeStamp)
{
    m_timeStamp = timeStamp;
    NotifyUpdate(kTimeStampField);
}

void COrder::SetStatus(int status)
{
    m_status = status;
    NotifyUpdate(kAllFieldsId);
}
