// CPaintFormatRegistry: creates the paint formats that columns store, by class name.
#ifndef PRESENTATION_DRAW_PAINTFORMATREGISTRY_H
#define PRESENTATION_DRAW_PAINTFORMATREGISTRY_H

#include "mfc/afxstr.h"

#include <memory>

namespace Quorix
{
namespace GUI
{

class ICellPaintFormat;
class IColumnPaintFormat;
class IHeaderPaintFormat;
class ILinePaintFormat;

// Each factory returns a new paint format that the caller owns.
typedef ICellPaintFormat* (*CellPaintFormatFactory)();
typedef ILinePaintFormat* (*LinePaintFormatFactory)();
typedef IColumnPaintFormat* (*ColumnPaintFormatFactory)();
typedef IHeaderPaintFormat* (*HeaderPaintFormatFactory)();

// The process-wide table from class name to factory, one map per kind of paint format (the same name may
// stand in several kinds). Names compare case-sensitively, byte by byte. Normally filled by static
// initializers and read afterwards; each table locks every call anyway, because a column record may be loaded
// on any thread. The lock is held while a factory runs: a factory must not call the registry.
class CPaintFormatRegistry
{
public:
    static CPaintFormatRegistry& Instance(); // built on first use, destroyed at exit

    // Adds the pair and answers true; false, keeping the first factory, when the name is already in that map.
    bool RegisterCellPaintFormat(const CString& name, CellPaintFormatFactory factory);
    bool RegisterLinePaintFormat(const CString& name, LinePaintFormatFactory factory);
    bool RegisterColumnPaintFormat(const CString& name, ColumnPaintFormatFactory factory);
    bool RegisterHeaderPaintFormat(const CString& name, HeaderPaintFormatFactory factory);

    // A new format from the name's factory (caller owns it); null when the name is not in that map or its
    // factory is null. Line and header formats are never stored, so they have no creation by name.
    ICellPaintFormat* CreateCellPaintFormat(const CString& name);
    IColumnPaintFormat* CreateColumnPaintFormat(const CString& name);

    CPaintFormatRegistry(const CPaintFormatRegistry&) = delete;
    CPaintFormatRegistry& operator=(const CPaintFormatRegistry&) = delete;

private:
    CPaintFormatRegistry();
    ~CPaintFormatRegistry();

    struct Impl;
    std::unique_ptr<Impl> m_pImpl; // the private record
};

} // namespace GUI
} // namespace Quorix

#endif // PRESENTATION_DRAW_PAINTFORMATREGISTRY_H
