// COrder: one order of the demonstration document, shown as a row of the grid.
#ifndef DEMO_ORDER_H
#define DEMO_ORDER_H

#include "common/objects/DataObject.h"

// An order of one product: its count, time stamp and status, read and changed through reflected fields so the
// grid can show and edit it. The setters announce what they change. Used on the GUI thread only.
class COrder : public Quorix::Common::CDataObject
{
public:
    enum FieldId
    {
        kObjectTypeField = 0,
        kProductField = 1000,
        kUnitPriceField = 1001,
        kCountField = 1002,
        kPriceField = 1003,
        kTimeStampField = 1004,
        kStatusField = 1005
    };
    enum Status
    {
        kOrdered = 0,
        kPayed = 1,
        kRefunded = 2,
        kCancelled = 3
    };
    static const int kProductCount = 6;
    static const int kStatusCount = 4;

    COrder(int product, int count, long timeStamp, int status);

    int GetProduct() const;
    double GetUnitPrice() const; // 0.0 for a product index outside the table
    int GetCount() const;
    double GetPrice() const; // unit price x count
    long GetTimeStamp() const;
    int GetStatus() const;
    long GetObjectType() const; // 1: an order (the document answers 0)

    void SetCount(int count);          // announces the count, then the price
    void SetTimeStamp(long timeStamp); // announces the time stamp
    void SetStatus(int status);        // announces every field: the status changes how the whole row is drawn

    Quorix::Common::CFieldMap* GetFieldMap() override;
    static Quorix::Common::CFieldMap& Fields();

private:
    int m_product;    // index into the product table, 0-5
    int m_count;      // pieces ordered, 1-3 when generated
    long m_timeStamp; // seconds since 1970, as the C library's time
    int m_status;     // Status
};

#endif
