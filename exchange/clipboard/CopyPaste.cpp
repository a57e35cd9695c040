// The default handler of copy, cut and paste.
#include "exchange/clipboard/CopyPaste.h"

namespace Quorix
{
namespace GUI
{

CCopyPaste::CCopyPaste(bool autoDelete) : m_autoDelete(autoDelete)
{
}

CCopyPaste::~CCopyPaste()
{
}

bool CCopyPaste::IsAutoDelete() const
{
    return m_autoDelete;
}

void CCopyPaste::AddFormat(IClipboardFormat* format)
{
    m_formats.Add(format);
}

const std::vector<IClipboardFormat*>& CCopyPaste::GetFormats() const
{
    return m_formats.Get();
}

} // namespace GUI
} // namespace Quorix
