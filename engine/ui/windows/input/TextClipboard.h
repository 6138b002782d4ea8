#pragma once

// The desktop's clipboard as text entries use it. Without a clipboard, neither function does anything.

#include "engine/foundation/text/StringBuffer.h"
#include "engine/foundation/text/StringView.h"

namespace Velk
{

/// An empty text empties the clipboard.
void CopyTextToClipboard(StringView text);

/// Stores as much as fits. When the clipboard holds no text, the buffer stays as it was.
void PasteTextFromClipboard(StringBuffer buffer);

} // namespace Velk
