#pragma once

#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/text/StringView.h"

#include <optional>

namespace Velk
{

/// The text that the desktop's programs share.
class Clipboard
{
public:
    virtual ~Clipboard() = default;

    /// An empty text empties the clipboard.
    virtual void SetText(StringView text) = 0;

    /// Nothing when the clipboard holds no text or cannot be opened.
    virtual std::optional<DynamicString> GetText() const = 0;
};

} // namespace Velk
