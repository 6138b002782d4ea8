#pragma once

#include "platform/devices/window/Clipboard.h"

namespace Velk
{

/// The desktop's clipboard, through SDL's video, which must be open.
class SdlClipboard final : public Clipboard
{
public:
    void SetText(StringView text) override;
    std::optional<DynamicString> GetText() const override;
};

} // namespace Velk
