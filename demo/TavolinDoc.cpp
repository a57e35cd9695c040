// CTavolinDoc: order generation, the document's reflected fields.
#include "demo/TavolinDoc.h"

#include "demo/Order.h"

#include "common/objects/Field.h"
#include "common/objects/FieldMap.h"

#include <cstdlib>
#include <ctime>

using Quorix::Common::CField;
using Quorix::Common::CFieldMap;

namespace
{

// Supplies the demonstration's data: the constructor creates the orders on the heap, the
// destructor frees them, and GetOrders lends them out in between. The document also has a
// reflected field map of its own, filled while globals are initialised, through which its order
// count and object type can be read like the fields of an order.
const long kSecondsPerDay = 86400;
const int kDayOffsets = 7; // -3 to +3 days around now
const int kFirstDayOffset = -3;
const int kMaxCount = 3; // 1 to 3 pieces
const char kTitle[] = "Quorix";

bool DeclareDocumentFields()
{
    CFieldMap& map = CTavolinDoc::Fields();
    CField* const fields[] = {
        new CField(CTavolinDoc::kOrdersCountField, "Orders count", &CTavolinDoc::GetOrdersCount, nullptr, nullptr,
                   "&CTavolinDoc::GetOrdersCount", "0"),
        new CField(CTavolinDoc::kObjectTypeField, "Object type", &CTavolinDoc::GetObjectType, nullptr, nullptr,
                   "&CTavolinDoc::GetObjectType", "0"),
    };
    for (CField* field : fields)
        map.AddField(field->GetId(), field);
    return true;
}

// Initialising this constant fills the map. Fields creates the map on its first call, so it is
// ready by then.
const bool kDocumentFieldsDeclared = DeclareDocumentFields();

} // namespace

IMPLEMENT_DYNCREATE(CTavolinDoc, CDocument)

// The generator is never seeded, so every run makes the same orders; only the base time differs. The order of the
// rand() and time() calls is part of that promise.
CTavolinDoc::CTavolinDoc()
{
    m_orders.reserve(kGeneratedOrders);
    for (int i = 0; i < kGeneratedOrders; ++i)
    {
        // A remainder of 5 gives 5 - 3 = 2 days, or 172800 seconds ahead; 0 gives three days back.
        const long offset = (std::rand() % kDayOffsets + kFirstDayOffset) * kSecondsPerDay;
        const int status = std::rand() % COrder::kStatusCount;
        const long timeStamp = static_cast<long>(std::time(nullptr)) + offset;
        const int count = std::rand() % kMaxCount + 1;
        const int product = std::rand() % COrder::kProductCount;
        m_orders.push_back(new COrder(product, count, timeStamp, status));
    }
}

CTavolinDoc::~CTavolinDoc() noexcept
{
    // The vector holds plain pointers, so destroying it would not free the orders.
    for (COrder* order : m_orders)
        delete order;
    m_orders.clear();
}

BOOL CTavolinDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    // A single-document template reuses its document object, so the New command comes here without
    // running the constructor again, and the orders stay the same.
    SetTitle(kTitle);
    return TRUE;
}

void CTavolinDoc::Serialize(CArchive&)
{
}

const std::vector<COrder*>& CTavolinDoc::GetOrders() const
{
    // Returns a reference to the document's own list. The orders still belong to the document, so
    // callers must not delete them.
    return m_orders;
}

long CTavolinDoc::GetOrdersCount() const
{
    return static_cast<long>(m_orders.size());
}

long CTavolinDoc::GetObjectType() const
{
    return 0;
}

CFieldMap* CTavolinDoc::GetFieldMap()
{
    return &Fields();
}

CFieldMap& CTavolinDoc::Fields()
{
    static CFieldMap map;
    return map;
}
