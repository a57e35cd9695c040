// The tab-separated text format (CF_TEXT).
#ifndef EXCHANGE_CLIPBOARD_TEXTCLIPBOARDFORMAT_H
#define EXCHANGE_CLIPBOARD_TEXTCLIPBOARDFORMAT_H

#include "exchange/clipboard/IClipboardFormat.h"

namespace Quorix
{
namespace GUI
{

// NOTE: renders nothing yet.
class CTextClipboardFormat : public IClipboardFormat
{
};

} // namespace GUI
} // namespace Quorix

#endif
