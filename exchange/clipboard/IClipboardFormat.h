// One data format in which rows travel through the clipboard and drag and drop.
#ifndef EXCHANGE_CLIPBOARD_ICLIPBOARDFORMAT_H
#define EXCHANGE_CLIPBOARD_ICLIPBOARDFORMAT_H

namespace Quorix
{
namespace GUI
{

// NOTE: declares no rendering or reading operations yet; nothing is copied or dropped so far.
class IClipboardFormat
{
public:
    virtual ~IClipboardFormat() {}
};

} // namespace GUI
} // namespace Quorix

#endif
