// CLongEnumFormat: TypeLong values that stand for named states, shown as their item's text.
#ifndef COMMON_OBJECTS_LONGENUMFORMAT_H
#define COMMON_OBJECTS_LONGENUMFORMAT_H

#include "common/base/detail/NamedFormat.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Quorix
{
namespace Common
{

// One element of the table a CLongEnumFormat is built from; a null or empty text is the empty text.
struct EnumItem
{
    long value;
    const char* text;
};

// Keeps a table of items, each a long value with its text, at most one per value, and the order in which
// they were added (the order of the drop-down list that edits such a cell). A value formats as its item's
// text, empty without an item; a text parses as the value of the first item in that order that carries
// exactly it (same bytes: case counts, blanks are not trimmed). Only the long slots convert.
//
// The record: int32 version 1, int32 n, the n values of the order list, int32 m, then the m items in
// ascending value order, each an int32 value and a serializer string. Restoring reads into a new table
// that replaces the old one only when the record was read whole and its counts are not negative; a value
// listed twice is kept once, a listed value without an item gets the empty text, and an item that is not
// listed is appended to the order. No lock, no shared state: a format is used by its owner's thread.
class CLongEnumFormat : public CNamedFormat<CLongEnumFormat>
{
public:
    typedef std::vector<std::pair<long, std::string>> ItemList; // (value, text) in the order of addition

    CLongEnumFormat();                                 // no items
    CLongEnumFormat(const EnumItem* items, int count); // InitItems; a repeated value keeps its first text
    CLongEnumFormat(const CLongEnumFormat& other);     // a table of its own with the same items and order
    ~CLongEnumFormat() override;

    // Replaces the table with the array's items in array order; null or count <= 0 gives an empty table.
    // A value that repeats keeps its first text, and the answer is then false.
    bool InitItems(const EnumItem* items, int count);

    std::string FormatLongStl(long value, CDataObject* object) const override;
    bool ParseLongStl(const std::string& text, long& out, CDataObject* object) const override;

    bool IsEnumFormat() const override; // true
    void Serialize(CSerializer& serializer) override;

    // Appends the items in the order of addition to out (which keeps what it held); true when the format
    // has at least one item.
    virtual bool GetItems(ItemList& out) const;
    // Adds a new value at the end of the order (true); an existing value keeps its text (false).
    virtual bool AddItem(long value, const std::string& text);
    // Removes the value's item and its place in the order; false when there was none.
    virtual bool RemoveItem(long value);
    // The text of the value's item; a shared empty text when there is none. Never adds an item.
    virtual const std::string& GetItemText(long value) const;

    static std::string StaticClassName(); // "Common::CLongEnumFormat"

private:
    struct Table;

    static void ExchangeTable(CSettingsRecord& record, Table& table); // the record after the version
    std::unique_ptr<Table> m_pTable;                                  // owned, never null
};

} // namespace Common
} // namespace Quorix

#endif // COMMON_OBJECTS_LONGENUMFORMAT_H
