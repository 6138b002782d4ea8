#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/EnumArray.h"
#include "engine/media/device/D3D9DeviceChangeCallback.h"
#include "engine/media/fonts/Font.h"
#include "engine/media/fonts/FontId.h"

#include <span>

namespace Velk
{

/// Owns the fonts of the user interface. From LoadFonts to Shutdown it makes them on each new device.
class FontSystem final : public GlobalSystem<FontSystem>, private D3D9DeviceChangeCallback
{
public:
    ~FontSystem() override { Shutdown(); }

    /// Reads each font's file from the folder "Font", and registers the typefaces that lie there. A font whose file is
    /// missing stays as it was. Call it again when a file has changed.
    void LoadFonts();

    /// Reads the file of each font that was loaded from that path again, and remakes its device font.
    void ReloadFont(StringView path);
    void Shutdown();

    /// Whatever is no id gives a font that draws nothing.
    const Font& GetFont(FontId id) const { return IsValid(id) ? fonts[id] : noFont; }
    std::span<const Font> GetFonts() const { return fonts; }

private:
    void OnDeviceCreated() override;
    void OnDeviceDestroyed() override;

    EnumArray<FontId, Font> fonts;
    Font noFont;
};

} // namespace Velk
