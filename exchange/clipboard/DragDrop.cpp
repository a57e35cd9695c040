// The default handler of ole drag and drop.
#include "exchange/clipboard/DragDrop.h"

namespace Quorix
{
namespace GUI
{

CDragDrop::CDragDrop(bool autoDelete) : m_autoDelete(autoDelete)
{
}

CDragDrop::~CDragDrop()
{
}

bool CDragDrop::IsAutoDelete() const
{
    return m_autoDelete;
}

void CDragDrop::AddFormat(IClipboardFormat* format)
{
    m_formats.Add(format);
}

const std::vector<IClipboardFormat*>& CDragDrop::GetFormats() const
{
    return m_formats.Get();
}

} // namespace GUI
} // namespace Quorix
