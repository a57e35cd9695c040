// The default handler of copy, cut and paste.
#include "exchange/clipboard/CopyPaste.h"

#include "exchange/clipboard/IClipboardFormat.h"

namespace Quorix
{
namespace GUI
{

CCopyPaste::CCopyPaste(bool autoDelete) : m_autoDelete(autoDelete)
{
}

CCopyPaste::~CCopyPaste()
{
    for (IClipboardFormat* format : m_formats)
        delete format;
}

bool CCopyPaste::IsAutoDelete() const
{
    return m_autoDelete;
}

void CCopyPaste::AddFormat(IClipboardFormat* format)
{
    if (format != nullptr)
        m_formats.push_back(format);
}

const std::vector<IClipboardFormat*>& CCopyPaste::GetFormats() const
{
    return m_formats;
}

} // namespace GUI
} // namespace Quorix
