// CTavolinDoc: the demonstration program's document, 100 generated orders that the view shows as rows.
#ifndef DEMO_TAVOLINDOC_H
#define DEMO_TAVOLINDOC_H

#include "common/objects/DataObject.h"
#include "mfc/afxdocvw.h"

#include <vector>

class COrder;

// Generates its orders when constructed and owns them; nothing is loaded or saved. Also a data object of its
// own, so the grid can show the document as one more row (its object type 0 tells it from the orders).
// GUI thread only.
class CTavolinDoc : public CDocument, public Quorix::Common::CDataObject
{
    DECLARE_DYNCREATE(CTavolinDoc)

public:
    enum FieldId
    {
        kObjectTypeField = 0,
        kOrdersCountField = 2000
    };
    static const int kGeneratedOrders = 100;

    CTavolinDoc();
    // CDocument's destructor cannot throw, so a sink that throws while the document goes ends the program.
    ~CTavolinDoc() noexcept override;

    BOOL OnNewDocument() override;         // titles the document "Quorix"
    void Serialize(CArchive& ar) override; // nothing is stored

    const std::vector<COrder*>& GetOrders() const;
    long GetOrdersCount() const;
    long GetObjectType() const; // 0: the document (orders answer 1)

    Quorix::Common::CFieldMap* GetFieldMap() override;
    static Quorix::Common::CFieldMap& Fields();

private:
    std::vector<COrder*> m_orders; // owned, in generation order
};

#endif
