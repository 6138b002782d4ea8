#pragma once

#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/text/StringView.h"
#include "engine/media/fonts/TextFormat.h"
#include "platform/devices/graphics/DeviceFont.h"

#include <memory>
#include <optional>

namespace Velk
{

class GraphicsDevice;

/// A typeface at one height. It measures, wraps, aligns and shadows text; the device draws the glyphs.
/// While there is no device, it draws nothing and all text measures 0.
class Font : public Record
{
public:
    static TextFormat GetCenteredTextFormat();
    static TextFormat GetCenteredClippedTextFormat();
    static TextFormat GetLeftCenteredTextFormat();
    static TextFormat GetLeftCenteredTextFormatNoShadow();
    static TextFormat GetTopLeftTextFormat();
    static TextFormat GetTopLeftTextFormatNoShadow();
    static TextFormat GetTopRightTextFormat();
    static TextFormat GetBottomRightTextFormat();

    void Describe(Fields& fields) override;

    /// False, with the font as it was, when the file is no archive.
    bool Load(StringView filePath);

    /// Of the file that was loaded last.
    StringView GetPath() const { return path; }
    StringView GetTypeFaceName() const { return typeFaceName; }

    void CreateDeviceFont(GraphicsDevice& device);
    void ReleaseDeviceFont() { deviceFont.reset(); }

    /// -1 while there is no device.
    int GetLineHeight() const;

    int GetTextWidth(StringView text) const;
    int GetTextHeight(StringView text, int width, const TextFormat& format) const;

    /// Where the first line ends: at a space or a newline, or else inside the only word. Nothing when the text fits.
    std::optional<int> FindWrapPosition(StringView text, int width) const;

    /// Draws at once, so quads that Prim2D still holds will lie over the text.
    void DrawText(StringView text, const Rectangle& area, const Color& color, const TextFormat& format) const;

private:
    std::optional<int> FindLongestFit(StringView word, int width) const;
    void ForEachLine(StringView text, int width, const TextFormat& format, auto visitLine) const;
    void DrawLines(StringView text, Rectangle area, const Color& color, const TextFormat& format) const;
    void DrawLine(StringView line, const Rectangle& area, const Color& color, const TextFormat& format) const;

    DynamicString path;
    int height = -1;
    DynamicString typeFaceName;
    std::unique_ptr<DeviceFont> deviceFont;
};

} // namespace Velk
