// CPaintFormatRegistry: four tables from class name to factory, one per kind of paint format.
#include "presentation/draw/PaintFormatRegistry.h"

#include "common/base/detail/NamedRegistry.h"
#include "presentation/draw/PaintFormats.h"

#include <string>

namespace Quorix
{
namespace GUI
{

namespace
{

// std::string keys keep every byte of the name and order them byte by byte.
std::string KeyOf(const CString& name)
{
    return std::string(static_cast<LPCSTR>(name), static_cast<size_t>(name.GetLength()));
}

} // namespace

struct CPaintFormatRegistry::Impl
{
    Common::CNamedRegistry<ICellPaintFormat> cells;     // map 0
    Common::CNamedRegistry<ILinePaintFormat> lines;     // map 1
    Common::CNamedRegistry<IColumnPaintFormat> columns; // map 2
    Common::CNamedRegistry<IHeaderPaintFormat> headers; // map 3
};

CPaintFormatRegistry::CPaintFormatRegistry() : m_pImpl(new Impl)
{
}

CPaintFormatRegistry::~CPaintFormatRegistry()
{
}

CPaintFormatRegistry& CPaintFormatRegistry::Instance()
{
    static CPaintFormatRegistry registry;
    return registry;
}

bool CPaintFormatRegistry::RegisterCellPaintFormat(const CString& name, CellPaintFormatFactory factory)
{
    return m_pImpl->cells.Add(KeyOf(name), factory);
}

bool CPaintFormatRegistry::RegisterLinePaintFormat(const CString& name, LinePaintFormatFactory factory)
{
    return m_pImpl->lines.Add(KeyOf(name), factory);
}

bool CPaintFormatRegistry::RegisterColumnPaintFormat(const CString& name, ColumnPaintFormatFactory factory)
{
    return m_pImpl->columns.Add(KeyOf(name), factory);
}

bool CPaintFormatRegistry::RegisterHeaderPaintFormat(const CString& name, HeaderPaintFormatFactory factory)
{
    return m_pImpl->headers.Add(KeyOf(name), factory);
}

ICellPaintFormat* CPaintFormatRegistry::CreateCellPaintFormat(const CString& name)
{
    return m_pImpl->cells.Create(KeyOf(name));
}

IColumnPaintFormat* CPaintFormatRegistry::CreateColumnPaintFormat(const CString& name)
{
    return m_pImpl->columns.Create(KeyOf(name));
}

} // namespace GUI
} // namespace Quorix
