// The four paint-format interfaces: cell, line, column and header painters that a grid or a column holds.
#ifndef PRESENTATION_DRAW_PAINTFORMATS_H
#define PRESENTATION_DRAW_PAINTFORMATS_H

#include "mfc/afxstr.h"

class CArchive;

namespace Quorix
{
namespace GUI
{

// For now the interfaces carry only what owning, copying, naming and storing a paint format needs; they
// declare no drawing operation. A format is stored with its column only when GetVersion is not 0; then its
// GetClassName is written and its Serialize writes and reads the rest of its record. Formats are stateless
// by design, so one thread at a time suffices.

class ICellPaintFormat
{
public:
    virtual ~ICellPaintFormat() {}
    virtual ICellPaintFormat* Clone() const = 0; // a new format of the same class and settings; caller owns it
    virtual int GetVersion() const { return 0; }
    virtual CString GetClassName() const { return CString(); }
    virtual void Serialize(CArchive&) {}
};

class ILinePaintFormat
{
public:
    virtual ~ILinePaintFormat() {}
    virtual int GetVersion() const { return 0; }
    virtual CString GetClassName() const { return CString(); }
    virtual void Serialize(CArchive&) {}
};

class IColumnPaintFormat
{
public:
    virtual ~IColumnPaintFormat() {}
    virtual IColumnPaintFormat* Clone() const = 0; // a new format of the same class and settings; caller owns it
    virtual int GetVersion() const { return 0; }
    virtual CString GetClassName() const { return CString(); }
    virtual void Serialize(CArchive&) {}
};

class IHeaderPaintFormat
{
public:
    virtual ~IHeaderPaintFormat() {}
    virtual int GetVersion() const { return 0; }
    virtual CString GetClassName() const { return CString(); }
    virtual void Serialize(CArchive&) {}
};

} // namespace GUI
} // namespace Quorix

#endif // PRESENTATION_DRAW_PAINTFORMATS_H
