// The in-process row format "Quorix.LocalDataFormat".
#ifndef EXCHANGE_CLIPBOARD_LOCALDATAFORMAT_H
#define EXCHANGE_CLIPBOARD_LOCALDATAFORMAT_H

#include "exchange/clipboard/IClipboardFormat.h"

namespace Quorix
{
namespace GUI
{

// NOTE: renders and reads nothing yet.
class CLocalDataFormat : public IClipboardFormat
{
};

} // namespace GUI
} // namespace Quorix

#endif
