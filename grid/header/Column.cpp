// CColumn: properties under a data lock, listeners under their own lock, and the column's archive record.
#include "grid/header/Column.h"

#include "common/base/CritSection.h"
#include "common/base/Format.h"
#include "common/base/Serializer.h"
#include "grid/header/detail/ListenerList.h"
#include "presentation/draw/PaintFormatRegistry.h"
#include "presentation/draw/PaintFormats.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace Quorix
{
namespace GUI
{

using Common::CScopedLock;

namespace
{
const int kColumnRecordVersion = 1;
const int kMissingColumnId = -2;
const int kNoImage = -1;
const int kMinSetWidthPx = 1;
const UINT kRecordChunkBytes = 4096; // format data is read in pieces, so a forged length allocates no more than arrives

int ClampWidth(int width)
{
    return width < 0 ? 0 : width;
}

// Reads exactly count bytes; endOfFile when the archive ends first.
std::string ReadBlock(CArchive& ar, int count)
{
    std::string bytes;
    char chunk[kRecordChunkBytes];
    UINT remaining = static_cast<UINT>(count);
    while (remaining > 0)
    {
        const UINT part = std::min(remaining, kRecordChunkBytes);
        if (ar.Read(chunk, part) != part)
            AfxThrowArchiveException(CArchiveException::endOfFile);
        bytes.append(chunk, part);
        remaining -= part;
    }
    return bytes;
}

CString ReadMfcString(CArchive& ar)
{
    CString text;
    ar >> text;
    return text;
}

} // namespace

// Everything a column record carries, plus the image position. Movable, so a load can fill a fresh one and
// swap it in whole.
struct ColumnProperties
{
    int id = kMissingColumnId;                       // field id; -1 and -2 are no valid column ids
    std::string caption;                             // header text
    int width = 0;                                   // pixels, never negative
    std::unique_ptr<ICellPaintFormat> cellPaint;     // owned; null: the grid's default
    std::unique_ptr<IColumnPaintFormat> columnPaint; // owned; may be null
    int alignment = AlignLeft;                       // ColumnAlignment
    int imageIndex = kNoImage;                       // cell image; -1 none
    int headerImageIndex = kNoImage;                 // header image; -1 none
    std::unique_ptr<Common::CFormat> format;         // owned; null: the field's default format
    bool visible = true;                             //
    bool editable = false;                           // cells may be edited in place
    std::string description;                         // free text
    int imagePosition = 0;                           // cell image beside the text; 0 left; nothing changes it
};

struct CColumn::Impl
{
    mutable Common::CCritSection dataLock; // guards props
    ColumnProperties props;                // the column's state
    CListenerList<INotify> listeners;      // told of every change; never locked while a listener runs
};

IMPLEMENT_SERIAL(CColumn, CObject, 1)

CColumn::CColumn() : m_pImpl(new Impl)
{
}

CColumn::CColumn(int id, const std::string& caption, int width, int alignment, bool editable, int imageIndex,
                 int headerImageIndex, Common::CFormat* format, ICellPaintFormat* cellPaintFormat,
                 IColumnPaintFormat* columnPaintFormat, const std::string& description)
    : m_pImpl(new Impl)
{
    ColumnProperties& p = m_pImpl->props;
    p.id = id;
    p.caption = caption;
    p.width = ClampWidth(width);
    p.cellPaint.reset(cellPaintFormat);
    p.columnPaint.reset(columnPaintFormat);
    p.alignment = alignment;
    p.imageIndex = imageIndex;
    p.headerImageIndex = headerImageIndex;
    p.format.reset(format);
    p.editable = editable;
    p.description = description;
}

CColumn::~CColumn()
{
    Notify(ColumnDestroyed);
}

int CColumn::GetId() const
{
    CScopedLock guard(m_pImpl->dataLock);
    return m_pImpl->props.id;
}

std::string CColumn::GetCaption() const
{
    CScopedLock guard(m_pImpl->dataLock);
    return m_pImpl->props.caption;
}

std::string CColumn::GetDescription() const
{
    CScopedLock guard(m_pImpl->dataLock);
    return m_pImpl->props.description;
}

int CColumn::GetWidth() const
{
    CScopedLock guard(m_pImpl->dataLock);
    return m_pImpl->props.width;
}

int CColumn::GetAlignment() const
{
    CScopedLock guard(m_pImpl->dataLock);
    return m_pImpl->props.alignment;
}

Common::CFormat* CColumn::GetFormat() const
{
    CScopedLock guard(m_pImpl->dataLock);
    return m_pImpl->props.format.get();
}

ICellPaintFormat* CColumn::GetCellPaintFormat() const
{
    CScopedLock guard(m_pImpl->dataLock);
    return m_pImpl->props.cellPaint.get();
}

IColumnPaintFormat* CColumn::GetColumnPaintFormat() const
{
    CScopedLock guard(m_pImpl->dataLock);
    return m_pImpl->props.columnPaint.get();
}

int CColumn::GetImageIndex() const
{
    CScopedLock guard(m_pImpl->dataLock);
    return m_pImpl->props.imageIndex;
}

int CColumn::GetHeaderImageIndex() const
{
    CScopedLock guard(m_pImpl->dataLock);
    return m_pImpl->props.headerImageIndex;
}

bool CColumn::IsVisible() const
{
    CScopedLock guard(m_pImpl->dataLock);
    return m_pImpl->props.visible;
}

bool CColumn::IsEditable() const
{
    CScopedLock guard(m_pImpl->dataLock);
    return m_pImpl->props.editable;
}

int CColumn::GetImagePosition() const
{
    CScopedLock guard(m_pImpl->dataLock);
    return m_pImpl->props.imagePosition;
}

bool CColumn::SetWidth(int width)
{
    if (width < kMinSetWidthPx)
        return false;
    bool changed = false;
    {
        CScopedLock guard(m_pImpl->dataLock);
        changed = m_pImpl->props.width != width;
        m_pImpl->props.width = width;
    }
    if (changed)
        Notify(ColumnWidthChanged);
    return true;
}

void CColumn::SetVisible(bool visible)
{
    bool changed = false;
    {
        CScopedLock guard(m_pImpl->dataLock);
        changed = m_pImpl->props.visible != visible;
        m_pImpl->props.visible = visible;
    }
    if (changed)
        Notify(ColumnVisibilityChanged);
}

void CColumn::Advise(INotify* listener)
{
    m_pImpl->listeners.Add(listener);
}

void CColumn::Unadvise(INotify* listener)
{
    m_pImpl->listeners.Remove(listener);
}

void CColumn::Notify(int code)
{
    for (INotify* listener : m_pImpl->listeners.Snapshot())
        listener->OnColumnChanged(this, code);
}

namespace
{

void StoreColumn(CArchive& ar, const ColumnProperties& p)
{
    ar << kColumnRecordVersion << p.id << Common::ToMfcString(p.caption) << p.width << p.alignment << p.imageIndex
       << p.headerImageIndex << static_cast<BYTE>(p.visible ? 1 : 0) << static_cast<BYTE>(p.editable ? 1 : 0)
       << Common::ToMfcString(p.description);

    const bool storeFormat = p.format != nullptr && p.format->IsSerializable();
    ar << static_cast<BYTE>(storeFormat ? 1 : 0);
    if (storeFormat)
    {
        Common::CSerializer serializer(0);
        serializer.SerializeFormat(*p.format);
        const int size = serializer.GetSize();
        ar << Common::ToMfcString(p.format->GetClassName()) << size;
        if (size > 0)
        {
            std::string bytes(static_cast<size_t>(size), '\0');
            serializer.GetData(&bytes[0]);
            ar.Write(bytes.data(), static_cast<UINT>(size));
        }
    }

    const bool storeCell = p.cellPaint != nullptr && p.cellPaint->GetVersion() != 0;
    ar << static_cast<int>(storeCell ? 1 : 0);
    if (storeCell)
    {
        ar << p.cellPaint->GetClassName();
        p.cellPaint->Serialize(ar);
    }

    const bool storeColumn = p.columnPaint != nullptr && p.columnPaint->GetVersion() != 0;
    ar << static_cast<int>(storeColumn ? 1 : 0);
    if (storeColumn)
    {
        ar << p.columnPaint->GetClassName();
        p.columnPaint->Serialize(ar);
    }
}

// Reads a record into p, a fresh set of properties; false for a version of 0 or less (nothing read after
// it). Raises on a newer version, an unknown paint-format class and a record cut short.
bool LoadColumn(CArchive& ar, ColumnProperties& p)
{
    int version = 0;
    ar >> version;
    if (version > kColumnRecordVersion)
        AfxThrowArchiveException(CArchiveException::badSchema);
    if (version <= 0)
        return false;

    BYTE visible = 0;
    BYTE editable = 0;
    ar >> p.id;
    p.caption = Common::ToStlString(ReadMfcString(ar));
    ar >> p.width >> p.alignment >> p.imageIndex >> p.headerImageIndex >> visible >> editable;
    p.width = ClampWidth(p.width);
    p.visible = visible != 0;
    p.editable = editable != 0;
    p.description = Common::ToStlString(ReadMfcString(ar));

    BYTE hasFormat = 0;
    ar >> hasFormat;
    if (hasFormat != 0)
    {
        const CString className = ReadMfcString(ar);
        int size = 0;
        ar >> size;
        // An unknown class is skipped: its data is read past and the column keeps no format.
        p.format.reset(Common::CFormatRegistry::Create(Common::ToStlString(className)));
        if (size > 0)
        {
            const std::string bytes = ReadBlock(ar, size);
            if (p.format != nullptr)
            {
                Common::CSerializer serializer(1);
                serializer.SetData(bytes.data(), size);
                serializer.SerializeFormat(*p.format);
            }
        }
    }

    int hasCell = 0;
    ar >> hasCell;
    if (hasCell != 0)
    {
        p.cellPaint.reset(CPaintFormatRegistry::Instance().CreateCellPaintFormat(ReadMfcString(ar)));
        if (p.cellPaint == nullptr)
            AfxThrowArchiveException(CArchiveException::badSchema);
        p.cellPaint->Serialize(ar);
    }

    int hasColumn = 0;
    ar >> hasColumn;
    if (hasColumn != 0)
    {
        p.columnPaint.reset(CPaintFormatRegistry::Instance().CreateColumnPaintFormat(ReadMfcString(ar)));
        if (p.columnPaint == nullptr)
            AfxThrowArchiveException(CArchiveException::badSchema);
        p.columnPaint->Serialize(ar);
    }
    return true;
}

} // namespace

void CColumn::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        CScopedLock guard(m_pImpl->dataLock);
        StoreColumn(ar, m_pImpl->props);
        return;
    }
    // Read outside the lock into fresh properties; the old ones are freed after the lock is released.
    ColumnProperties loaded;
    if (!LoadColumn(ar, loaded))
        return;
    {
        CScopedLock guard(m_pImpl->dataLock);
        loaded.imagePosition = m_pImpl->props.imagePosition;
        std::swap(loaded, m_pImpl->props);
    }
}

} // namespace GUI
} // namespace Quorix
