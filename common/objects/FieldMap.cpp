// CFieldMap: the ordered, owning table of a class's fields.
#include "common/objects/FieldMap.h"

#include "common/objects/Field.h"

#include <map>

namespace Quorix
{
namespace Common
{

struct CFieldMap::Impl
{
    std::map<int, CField*> fields; // by id, ascending; every field owned, none null
};

CFieldMap::CFieldMap() : m_pImpl(new Impl)
{
}

CFieldMap::~CFieldMap()
{
    for (const auto& entry : m_pImpl->fields)
        delete entry.second;
}

bool CFieldMap::AddField(int id, CField* field)
{
    if (field == nullptr)
        return false;
    return m_pImpl->fields.insert(std::make_pair(id, field)).second;
}

CField* CFieldMap::GetField(int id) const
{
    std::map<int, CField*>::const_iterator found = m_pImpl->fields.find(id);
    return found != m_pImpl->fields.end() ? found->second : nullptr;
}

void CFieldMap::GetFields(std::set<CField*>& out) const
{
    for (const auto& entry : m_pImpl->fields)
        out.insert(entry.second);
}

void CFieldMap::GetFieldIds(std::set<int>& out) const
{
    for (const auto& entry : m_pImpl->fields)
        out.insert(entry.first);
}

} // namespace Common
} // namespace Quorix
