// The owned list of clipboard formats an exchange handler offers and tries.
#include "exchange/clipboard/ClipboardFormatList.h"

#include "exchange/clipboard/IClipboardFormat.h"

namespace Quorix
{
namespace GUI
{

CClipboardFormatList::CClipboardFormatList()
{
}

CClipboardFormatList::~CClipboardFormatList()
{
    for (IClipboardFormat* format : m_formats)
        delete format;
}

void CClipboardFormatList::Add(IClipboardFormat* format)
{
    if (format != nullptr)
        m_formats.push_back(format);
}

const std::vector<IClipboardFormat*>& CClipboardFormatList::Get() const
{
    return m_formats;
}

} // namespace GUI
} // namespace Quorix
