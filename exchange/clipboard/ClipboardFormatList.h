// CClipboardFormatList: the owned list of clipboard formats an exchange handler offers and tries.
#ifndef EXCHANGE_CLIPBOARD_CLIPBOARDFORMATLIST_H
#define EXCHANGE_CLIPBOARD_CLIPBOARDFORMATLIST_H

#include <vector>

namespace Quorix
{
namespace GUI
{

class IClipboardFormat;

// Owns its formats, in the order they were added, and deletes them at its end. Used on the grid's thread.
class CClipboardFormatList
{
public:
    CClipboardFormatList();
    ~CClipboardFormatList();
    CClipboardFormatList(const CClipboardFormatList&) = delete;
    CClipboardFormatList& operator=(const CClipboardFormatList&) = delete;

    // Appends a format, owned from then on; null is ignored.
    void Add(IClipboardFormat* format);
    const std::vector<IClipboardFormat*>& Get() const;

private:
    std::vector<IClipboardFormat*> m_formats; // owned, in the order of offering and trying
};

} // namespace GUI
} // namespace Quorix

#endif
