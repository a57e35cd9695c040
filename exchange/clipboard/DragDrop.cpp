// The default handler of ole drag and drop.
#include "exchange/clipboard/DragDrop.h"

#include "exchange/clipboard/IClipboardFormat.h"

namespace Quorix
{
namespace GUI
{

CDragDrop::CDragDrop(bool autoDelete) : m_autoDelete(autoDelete)
{
}

CDragDrop::~CDragDrop()
{
    for (IClipboardFormat* format : m_formats)
        delete format;
}

bool CDragDrop::IsAutoDelete() const
{
    return m_autoDelete;
}

void CDragDrop::AddFormat(IClipboardFormat* format)
{
    if (format != nullptr)
        m_formats.push_back(format);
}

const std::vector<IClipboardFormat*>& CDragDrop::GetFormats() const
{
    return m_formats;
}

} // namespace GUI
} // namespace Quorix
