// Private helpers of the option records: the block-handle plumbing and the version rule of their archive records.
#ifndef GRID_OPTIONS_DETAIL_OPTIONRECORD_H
#define GRID_OPTIONS_DETAIL_OPTIONRECORD_H

#include "mfc/afxobj.h"

#include <new>

namespace Quorix
{
namespace GUI
{
namespace OptionRecord
{

const int kVersion = 1; // version of every option record

// A new block of defaults; null when the allocation fails.
template<class Block> Block* NewBlock()
{
    return new (std::nothrow) Block();
}

// Copies field by field; nothing happens when either block is missing.
template<class Block> void CopyBlock(Block* to, const Block* from)
{
    if (to != nullptr && from != nullptr && to != from)
        *to = *from;
}

// The block to read: the record's own, or the defaults when the allocation failed.
template<class Block> const Block& Read(const Block* block)
{
    static const Block defaults;
    return block != nullptr ? *block : defaults;
}

inline void StoreVersion(CArchive& ar)
{
    ar << kVersion;
}

// Reads the version: true when the fields follow; throws badSchema for a newer version.
inline bool LoadVersion(CArchive& ar)
{
    int version = 0;
    ar >> version;
    if (version > kVersion)
        AfxThrowArchiveException(CArchiveException::badSchema);
    return version > 0;
}

inline void StoreFlag(CArchive& ar, bool value)
{
    ar << static_cast<BYTE>(value ? 1 : 0);
}

inline bool LoadFlag(CArchive& ar)
{
    BYTE value = 0;
    ar >> value;
    return value != 0;
}

} // namespace OptionRecord
} // namespace GUI
} // namespace Quorix

#endif
