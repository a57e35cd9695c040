// CPaintFormatRegistry: four locked maps from class name to factory.
#include "presentation/draw/PaintFormatRegistry.h"

#include "common/base/CritSection.h"
#include "presentation/draw/PaintFormats.h"

#include <map>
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

template<typename Factory> bool AddFactory(std::map<std::string, Factory>& factories, const CString& name, Factory f)
{
    return factories.insert(std::make_pair(KeyOf(name), f)).second;
}

template<typename Factory>
auto CreateFrom(const std::map<std::string, Factory>& factories, const CString& name) -> decltype(Factory()())
{
    typename std::map<std::string, Factory>::const_iterator found = factories.find(KeyOf(name));
    if (found == factories.end() || found->second == nullptr)
        return nullptr;
    return found->second();
}

} // namespace

struct CPaintFormatRegistry::Impl
{
    Common::CCritSection lock;                               // guards the four maps
    std::map<std::string, CellPaintFormatFactory> cells;     // map 0
    std::map<std::string, LinePaintFormatFactory> lines;     // map 1
    std::map<std::string, ColumnPaintFormatFactory> columns; // map 2
    std::map<std::string, HeaderPaintFormatFactory> headers; // map 3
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
    Common::CScopedLock guard(m_pImpl->lock);
    return AddFactory(m_pImpl->cells, name, factory);
}

bool CPaintFormatRegistry::RegisterLinePaintFormat(const CString& name, LinePaintFormatFactory factory)
{
    Common::CScopedLock guard(m_pImpl->lock);
    return AddFactory(m_pImpl->lines, name, factory);
}

bool CPaintFormatRegistry::RegisterColumnPaintFormat(const CString& name, ColumnPaintFormatFactory factory)
{
    Common::CScopedLock guard(m_pImpl->lock);
    return AddFactory(m_pImpl->columns, name, factory);
}

bool CPaintFormatRegistry::RegisterHeaderPaintFormat(const CString& name, HeaderPaintFormatFactory factory)
{
    Common::CScopedLock guard(m_pImpl->lock);
    return AddFactory(m_pImpl->headers, name, factory);
}

ICellPaintFormat* CPaintFormatRegistry::CreateCellPaintFormat(const CString& name)
{
    Common::CScopedLock guard(m_pImpl->lock);
    return CreateFrom(m_pImpl->cells, name);
}

IColumnPaintFormat* CPaintFormatRegistry::CreateColumnPaintFormat(const CString& name)
{
    Common::CScopedLock guard(m_pImpl->lock);
    return CreateFrom(m_pImpl->columns, name);
}

} // namespace GUI
} // namespace Quorix
