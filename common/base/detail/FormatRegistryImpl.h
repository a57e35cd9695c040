// Private record of CFormatRegistry; only the registry's own sources include it.
#ifndef COMMON_BASE_DETAIL_FORMATREGISTRYIMPL_H
#define COMMON_BASE_DETAIL_FORMATREGISTRYIMPL_H

#include "common/base/CritSection.h"
#include "common/base/Format.h"

#include <map>
#include <string>

namespace Quorix
{
namespace Common
{

struct CFormatRegistry::Impl
{
    CCritSection lock;                              // held for every whole call, factory runs included
    std::map<std::string, FormatFactory> factories; // by class name, byte-wise order; first factory wins

    bool Add(const std::string& className, FormatFactory factory)
    {
        return factories.insert(std::make_pair(className, factory)).second;
    }
};

} // namespace Common
} // namespace Quorix

#endif // COMMON_BASE_DETAIL_FORMATREGISTRYIMPL_H
