// The default handler of copy, cut and paste.
#ifndef EXCHANGE_CLIPBOARD_COPYPASTE_H
#define EXCHANGE_CLIPBOARD_COPYPASTE_H

#include "exchange/clipboard/ClipboardFormatList.h"
#include "exchange/clipboard/ICopyPaste.h"

#include <vector>

namespace Quorix
{
namespace GUI
{

class IClipboardFormat;

// Default ICopyPaste: owns its list of clipboard formats, tried in the order they were added. Used on the grid's
// thread. NOTE: holds its formats only; it exchanges no rows yet.
class CCopyPaste : public ICopyPaste
{
public:
    explicit CCopyPaste(bool autoDelete);
    ~CCopyPaste() override;
    CCopyPaste(const CCopyPaste&) = delete;
    CCopyPaste& operator=(const CCopyPaste&) = delete;

    bool IsAutoDelete() const override;
    // Appends a format, owned from then on; null is ignored.
    virtual void AddFormat(IClipboardFormat* format);
    virtual const std::vector<IClipboardFormat*>& GetFormats() const;

private:
    CClipboardFormatList m_formats; // offered and tried in order
    bool m_autoDelete;              // the grid that holds this object deletes it at its end
};

} // namespace GUI
} // namespace Quorix

#endif
