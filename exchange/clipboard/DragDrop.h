// The default handler of ole drag and drop.
#ifndef EXCHANGE_CLIPBOARD_DRAGDROP_H
#define EXCHANGE_CLIPBOARD_DRAGDROP_H

#include "exchange/clipboard/ClipboardFormatList.h"
#include "exchange/clipboard/IDragDrop.h"

#include <vector>

namespace Quorix
{
namespace GUI
{

class IClipboardFormat;

// Default IDragDrop: owns its list of clipboard formats, tried in the order they were added. Used on the grid's
// thread. NOTE: holds its formats only; it exchanges no rows yet.
class CDragDrop : public IDragDrop
{
public:
    explicit CDragDrop(bool autoDelete);
    ~CDragDrop() override;
    CDragDrop(const CDragDrop&) = delete;
    CDragDrop& operator=(const CDragDrop&) = delete;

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
