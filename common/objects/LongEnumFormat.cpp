// CLongEnumFormat: the item table, text conversion by it, and its validated record.
#include "common/objects/LongEnumFormat.h"

#include "common/base/Serializer.h"
#include "common/base/Value.h"

#include <map>
#include <set>

namespace Quorix
{
namespace Common
{

// Invariant: every value of order has an item, and every item's value is in order exactly once.
struct CLongEnumFormat::Table
{
    std::map<long, std::string> items; // by value, ascending
    std::vector<long> order;           // the values in the order of addition
};

namespace
{
const char kDamagedRecordMessage[] = "CLongEnumFormat record is damaged and can't be deserialized.";

// A count read from a record; a negative one can only come from damaged data.
long ReadCount(CSerializer& serializer)
{
    long count = 0;
    serializer.ReadLong(count);
    if (count < 0)
        throw CSerializer::SerializationException(kDamagedRecordMessage);
    return count;
}
} // namespace

CLongEnumFormat::CLongEnumFormat() : CNamedFormat(TypeLong), m_pTable(new Table)
{
}

CLongEnumFormat::CLongEnumFormat(const EnumItem* items, int count) : CNamedFormat(TypeLong), m_pTable(new Table)
{
    InitItems(items, count);
}

CLongEnumFormat::CLongEnumFormat(const CLongEnumFormat& other)
    : CNamedFormat(other), m_pTable(new Table(*other.m_pTable))
{
}

CLongEnumFormat::~CLongEnumFormat()
{
}

bool CLongEnumFormat::InitItems(const EnumItem* items, int count)
{
    std::unique_ptr<Table> table(new Table);
    bool unique = true;
    for (int i = 0; items != nullptr && i < count; ++i)
    {
        const std::string text = items[i].text != nullptr ? std::string(items[i].text) : std::string();
        if (!table->items.insert(std::make_pair(items[i].value, text)).second)
        {
            unique = false;
            continue;
        }
        table->order.push_back(items[i].value);
    }
    m_pTable.swap(table);
    return unique;
}

std::string CLongEnumFormat::FormatLongStl(long value, CDataObject*) const
{
    std::map<long, std::string>::const_iterator found = m_pTable->items.find(value);
    return found != m_pTable->items.end() ? found->second : std::string();
}

bool CLongEnumFormat::ParseLongStl(const std::string& text, long& out, CDataObject*) const
{
    for (long value : m_pTable->order)
    {
        std::map<long, std::string>::const_iterator found = m_pTable->items.find(value);
        if (found != m_pTable->items.end() && found->second == text)
        {
            out = value;
            return true;
        }
    }
    return false;
}

bool CLongEnumFormat::IsEnumFormat() const
{
    return true;
}

void CLongEnumFormat::Serialize(CSerializer& serializer)
{
    SerializeSettings(serializer, *m_pTable, &CLongEnumFormat::ExchangeTable);
}

// Restoring builds the table anew from the record alone.
void CLongEnumFormat::ExchangeTable(CSettingsRecord& record, Table& table)
{
    CSerializer& serializer = record.Serializer();
    if (!record.IsRestoring())
    {
        serializer.WriteLong(static_cast<long>(table.order.size()));
        for (long value : table.order)
            serializer.WriteLong(value);
        serializer.WriteLong(static_cast<long>(table.items.size()));
        for (const auto& item : table.items)
        {
            serializer.WriteLong(item.first);
            serializer.WriteStlString(item.second);
        }
        return;
    }
    // Counts are read entry by entry, never reserved: a count larger than the data ends with the
    // serializer's short-input exception after at most the record's own size in reads.
    table = Table();
    std::set<long> listed;
    const long listCount = ReadCount(serializer);
    for (long i = 0; i < listCount; ++i)
    {
        long value = 0;
        serializer.ReadLong(value);
        if (listed.insert(value).second)
            table.order.push_back(value);
    }
    const long itemCount = ReadCount(serializer);
    for (long i = 0; i < itemCount; ++i)
    {
        long value = 0;
        std::string text;
        serializer.ReadLong(value);
        serializer.ReadStlString(text);
        table.items[value] = text; // a value stored twice keeps the later text
    }
    // Restore the invariant: a listed value without an item shows as the empty text, an unlisted item
    // joins the end of the order.
    for (long value : table.order)
        table.items.insert(std::make_pair(value, std::string()));
    for (const auto& item : table.items)
    {
        if (listed.count(item.first) == 0)
            table.order.push_back(item.first);
    }
}

bool CLongEnumFormat::GetItems(ItemList& out) const
{
    for (long value : m_pTable->order)
        out.push_back(std::make_pair(value, GetItemText(value)));
    return !m_pTable->items.empty();
}

bool CLongEnumFormat::AddItem(long value, const std::string& text)
{
    if (!m_pTable->items.insert(std::make_pair(value, text)).second)
        return false;
    m_pTable->order.push_back(value);
    return true;
}

bool CLongEnumFormat::RemoveItem(long value)
{
    if (m_pTable->items.erase(value) == 0)
        return false;
    std::vector<long>& order = m_pTable->order;
    for (std::vector<long>::iterator it = order.begin(); it != order.end(); ++it)
    {
        if (*it == value)
        {
            order.erase(it);
            break;
        }
    }
    return true;
}

const std::string& CLongEnumFormat::GetItemText(long value) const
{
    static const std::string noText;
    std::map<long, std::string>::const_iterator found = m_pTable->items.find(value);
    return found != m_pTable->items.end() ? found->second : noText;
}

std::string CLongEnumFormat::StaticClassName()
{
    return "Common::CLongEnumFormat";
}

} // namespace Common
} // namespace Quorix
