// Private record of CFormatRegistry; only the registry's own sources include it.
#ifndef COMMON_BASE_DETAIL_FORMATREGISTRYIMPL_H
#define COMMON_BASE_DETAIL_FORMATREGISTRYIMPL_H

#include "common/base/Format.h"
#include "common/base/detail/NamedRegistry.h"

namespace Quorix
{
namespace Common
{

struct CFormatRegistry::Impl
{
    CNamedRegistry<CFormat> formats; // class name -> FormatFactory, with the library's formats from construction
};

} // namespace Common
} // namespace Quorix

#endif // COMMON_BASE_DETAIL_FORMATREGISTRYIMPL_H
