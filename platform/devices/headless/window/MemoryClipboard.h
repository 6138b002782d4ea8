#pragma once

#include "platform/devices/window/Clipboard.h"

namespace Velk
{

/// A clipboard that no other program shares.
class MemoryClipboard final : public Clipboard
{
public:
    void SetText(StringView newText) override { text = newText; }
    std::optional<DynamicString> GetText() const override
    {
        return text.IsEmpty() ? std::nullopt : std::optional(text);
    }

private:
    DynamicString text;
};

} // namespace Velk
