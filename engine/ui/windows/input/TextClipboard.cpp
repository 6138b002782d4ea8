/*
 * Passes text between text entries and the platform's clipboard, which may be absent and so is
 * looked up on each call.
 */
#include "engine/ui/windows/input/TextClipboard.h"

#include "platform/devices/Devices.h"
#include "platform/devices/window/Clipboard.h"

namespace Velk
{

void CopyTextToClipboard(StringView text)
{
    if (Clipboard* clipboard = Devices::Get().clipboard)
        clipboard->SetText(text);
}

void PasteTextFromClipboard(StringBuffer buffer)
{
    const Clipboard* clipboard = Devices::Get().clipboard;
    if (!clipboard)
        return;
    // An empty text still overwrites the buffer.
    if (const std::optional<DynamicString> text = clipboard->GetText())
        buffer.Assign(*text);
}

} // namespace Velk
