// CFieldMap: the ordered, owning table of a class's fields.
#include "common/objects/FieldMap.h"

#include "common/objects/Field.h"

#include <map>
#include <memory>

namespace Quorix
{
namespace Common
{

struct CFieldMap::Impl
{
    std::map<int, std::unique_ptr<CField>> fields; // by id, ascending; owned, none null
};

CFieldMap::CFieldMap() : m_pImpl(new Impl)
{
}

CFieldMap::~CFieldMap()
{
}

bool CFieldMap::AddField(int id, CField* field)
{
    if (field == nullptr || m_pImpl->fields.count(id) != 0)
        return false;
    // The entry is made before it takes the field, so a failed allocation leaves the field the caller's.
    m_pImpl->fields[id].reset(field);
    return true;
}

CField* CFieldMap::GetField(int id) const
{
    const auto found = m_pImpl->fields.find(id);
    return found != m_pImpl->fields.end() ? found->second.get() : nullptr;
}

void CFieldMap::GetFields(std::set<CField*>& out) const
{
    for (const auto& entry : m_pImpl->fields)
        out.insert(entry.second.get());
}

void CFieldMap::GetFieldIds(std::set<int>& out) const
{
    for (const auto& entry : m_pImpl->fields)
        out.insert(entry.first);
}

} // namespace Common
} // namespace Quorix
