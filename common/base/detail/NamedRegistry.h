// CNamedRegistry: the one locked table from class name to factory behind the library's create-by-name registries.
#ifndef COMMON_BASE_DETAIL_NAMEDREGISTRY_H
#define COMMON_BASE_DETAIL_NAMEDREGISTRY_H

#include "common/base/CritSection.h"

#include <map>
#include <string>
#include <utility>

namespace Quorix
{
namespace Common
{

// Maps a class name to a factory of new `Product` objects. Serves the format registry (CFormatRegistry), the
// object factory (CObjectFactory) and any later registry of the same shape (the grid's paint formats): each
// keeps one of these in its private record and forwards its public static calls to it.
//  - The first factory of a name wins; a later Add of the name is refused and changes nothing.
//  - Names compare byte-wise (std::string order); an empty name is a name like any other.
//  - A null factory may be registered; Create then answers null for its name, as for an unknown one.
//  - Every call holds the table's lock for its whole run, the factory's run included, so a factory sees the
//    table as it was when Create began; a factory must therefore not call the registry that runs it.
// Owns its lock and table; any thread may call it.
template<typename Product> class CNamedRegistry
{
public:
    typedef Product* (*Factory)(); // a new object with default settings; the caller owns it

    CNamedRegistry() = default;
    CNamedRegistry(const CNamedRegistry&) = delete;
    CNamedRegistry& operator=(const CNamedRegistry&) = delete;

    // True when the name was new and now has `factory`; false when the name keeps its first factory.
    bool Add(const std::string& className, Factory factory)
    {
        CScopedLock guard(m_lock);
        return m_factories.insert(std::make_pair(className, factory)).second;
    }

    // A new object from the factory of the name; null for an unknown name or a null factory. The caller owns it.
    Product* Create(const std::string& className)
    {
        CScopedLock guard(m_lock);
        typename std::map<std::string, Factory>::const_iterator found = m_factories.find(className);
        if (found == m_factories.end() || found->second == nullptr)
            return nullptr;
        return found->second();
    }

private:
    CCritSection m_lock;                        // held for every whole call, factory runs included
    std::map<std::string, Factory> m_factories; // by class name; first factory wins
};

} // namespace Common
} // namespace Quorix

#endif // COMMON_BASE_DETAIL_NAMEDREGISTRY_H
