/*
 * Turns a text and an area into lines that the device font draws. DrawText runs DrawLines once for
 * each shadow layer and once for the text itself; DrawLines lets ForEachLine cut the text and
 * moves the area down after each line, and DrawLine aligns and draws it. GetTextHeight counts with
 * the same ForEachLine, so measuring and drawing break at the same places. The drawing steps rely
 * on DrawText having checked deviceFont.
 */
#include "engine/media/fonts/Font.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/Utf.h"
#include "engine/media/device/D3D9Device.h"
#include "platform/devices/graphics/GraphicsDevice.h"

#include <array>
#include <numeric>

namespace Velk
{
namespace
{

constexpr int typeFaceNameCapacity = 256;

/// The characters at which a line may end. The one that ends a line is drawn on neither.
constexpr StringView separators = u" \n";

/// A copy of the text that is drawn under it.
struct DropShadowLayer
{
    Color GetColor(const Color& text) const
    {
        // Opacity multiplies the text's alpha, so the shadow fades with the text: alpha 0.5 under
        // a layer of 0.8 gives 0.4.
        return {text.red * brightness, text.green * brightness, text.blue * brightness, text.alpha * opacity};
    }

    Point offset;
    float brightness = 0.0f;
    float opacity = 0.0f;
};

constexpr std::array standardDropShadow = {DropShadowLayer{.offset = {2, 2}, .brightness = 0.0f, .opacity = 0.4f},
                                           DropShadowLayer{.offset = {1, 1}, .brightness = 0.0f, .opacity = 0.8f}};

/// The height that is set aside for the shadow.
int GetShadowRoom(const TextFormat& format)
{
    return format.noShadow ? 0 : 1;
}

bool IsSeparator(char16_t unit)
{
    return separators.find(unit) != StringView::npos;
}

int GetFirstCharacterLength(StringView text)
{
    StringView rest = text;
    TakeCodePoint(rest);
    return int(text.size() - rest.size());
}

/// Whether the position lies between the two units of one character.
bool SplitsCharacter(StringView text, int position)
{
    return position > 0 && GetFirstCharacterLength(text.substr(position - 1)) > 1;
}

/// The offset from the start of the area, given how much room the text leaves in it.
int GetIndent(HorizontalAlignment alignment, int room)
{
    if (alignment == HorizontalAlignment::Left)
        return 0;
    // Room is negative when the text is wider than the area: at -20, centred text starts 10 to the
    // left and sticks out equally on both sides, while right-aligned text starts 20 to the left.
    return alignment == HorizontalAlignment::Right ? room : room / 2;
}

int GetIndent(VerticalAlignment alignment, int room)
{
    if (alignment == VerticalAlignment::Top)
        return 0;
    return alignment == VerticalAlignment::Bottom ? room : room / 2;
}

} // namespace

TextFormat Font::GetCenteredTextFormat()
{
    return {.horizontal = HorizontalAlignment::Center,
            .vertical = VerticalAlignment::Center,
            .noClip = true,
            .noShadow = true};
}

TextFormat Font::GetCenteredClippedTextFormat()
{
    return {.horizontal = HorizontalAlignment::Center, .vertical = VerticalAlignment::Center};
}

TextFormat Font::GetLeftCenteredTextFormat()
{
    return {.horizontal = HorizontalAlignment::Left, .vertical = VerticalAlignment::Center, .noClip = true};
}

TextFormat Font::GetLeftCenteredTextFormatNoShadow()
{
    return {.horizontal = HorizontalAlignment::Left,
            .vertical = VerticalAlignment::Center,
            .noClip = true,
            .noShadow = true};
}

TextFormat Font::GetTopLeftTextFormat()
{
    return {.horizontal = HorizontalAlignment::Left, .vertical = VerticalAlignment::Top, .noClip = true};
}

TextFormat Font::GetTopLeftTextFormatNoShadow()
{
    return {
        .horizontal = HorizontalAlignment::Left, .vertical = VerticalAlignment::Top, .noClip = true, .noShadow = true};
}

TextFormat Font::GetTopRightTextFormat()
{
    return {.horizontal = HorizontalAlignment::Right, .vertical = VerticalAlignment::Top, .noClip = true};
}

TextFormat Font::GetBottomRightTextFormat()
{
    return {.horizontal = HorizontalAlignment::Right, .vertical = VerticalAlignment::Bottom, .noClip = true};
}

void Font::Describe(Fields& fields)
{
    fields("Height", height);
    fields.String("TypeFaceName", typeFaceName, typeFaceNameCapacity);
}

bool Font::Load(StringView filePath)
{
    if (!LoadRecord(filePath, "Font", *this).wasOpened)
        return false;

    // Changes only after the file was opened, because FontSystem::ReloadFont finds its fonts by
    // this path.
    path = filePath;
    return true;
}

void Font::CreateDeviceFont(GraphicsDevice& device)
{
    deviceFont = device.CreateFont(typeFaceName, height);
}

int Font::GetLineHeight() const
{
    return deviceFont ? deviceFont->GetLineHeight() : -1;
}

int Font::GetTextWidth(StringView text) const
{
    return deviceFont ? deviceFont->GetTextWidth(text) : 0;
}

std::optional<int> Font::FindWrapPosition(StringView text, int width) const
{
    if (GetTextWidth(text) <= width)
        return std::nullopt;

    // The first separator is taken even when the word before it is too wide.
    std::optional<int> lastSeparator;
    // Keeps the last separator before which the text still fits. With characters 10 wide and a
    // width of 50, "abc de fgh" has separators at 3 and 6; the text before 6 measures 60, so the
    // loop stops and 3 is returned.
    for (int position = 0; position < std::ssize(text); ++position)
    {
        if (!IsSeparator(text[position]))
            continue;
        if (lastSeparator && GetTextWidth(text.substr(0, position)) > width)
            break;
        lastSeparator = position;
    }
    return lastSeparator ? lastSeparator : FindLongestFit(text, width);
}

/// How many units of a word that is too wide do fit; nothing when even no text is too wide.
std::optional<int> Font::FindLongestFit(StringView word, int width) const
{
    // Even the empty text, 0 wide, is too wide here, so the search below would have no valid
    // start. The null also ends the loop in ForEachLine.
    if (width < 0)
        return std::nullopt;

    int fitting = 0;
    int tooLong = int(word.size());
    // Halves the gap while `fitting` fits and `tooLong` does not, which the caller has made sure
    // of for the whole word. Eight characters 10 wide in a width of 35 go (0, 8), (0, 4), (2, 4),
    // (3, 4) and give 3.
    while (tooLong - fitting > 1)
    {
        const int middle = std::midpoint(fitting, tooLong);
        if (GetTextWidth(word.substr(0, middle)) <= width)
            fitting = middle;
        else
            tooLong = middle;
    }
    // A character of two units goes whole to the next line.
    return SplitsCharacter(word, fitting) ? fitting - 1 : fitting;
}

void Font::ForEachLine(StringView text, int width, const TextFormat& format, auto visitLine) const
{
    while (const std::optional<int> position = format.wordWrap ? FindWrapPosition(text, width) : std::nullopt)
    {
        // A broken word loses no character, so a line takes at least one, whether or not it fits.
        const bool isAtSeparator = IsSeparator(text[*position]);
        const int length = isAtSeparator ? *position : Max(*position, GetFirstCharacterLength(text));
        // The rest is then a single character wider than the area. Cutting it off would leave an
        // empty text and one line too many.
        if (length == std::ssize(text))
            break;

        visitLine(text.substr(0, length));
        // Each round takes at least one unit, if only the separator, so the loop ends.
        text.remove_prefix(isAtSeparator ? length + 1 : length);
    }
    visitLine(text);
}

int Font::GetTextHeight(StringView text, int width, const TextFormat& format) const
{
    if (!deviceFont)
        return 0;

    // An empty text counts as one line, because ForEachLine visits the rest even when it is empty.
    int lineCount = 0;
    ForEachLine(text, width, format, [&](StringView) { ++lineCount; });
    return lineCount * GetLineHeight() + GetShadowRoom(format);
}

void Font::DrawText(StringView text, const Rectangle& area, const Color& color, const TextFormat& format) const
{
    if (!deviceFont)
        return;

    if (!format.noShadow)
    {
        for (const DropShadowLayer& layer : standardDropShadow)
            DrawLines(text, area.Offset(layer.offset), layer.GetColor(color), format);
    }
    DrawLines(text, area, color, format);
}

void Font::DrawLines(StringView text, Rectangle area, const Color& color, const TextFormat& format) const
{
    const Point lineStep = {0, GetLineHeight() + GetShadowRoom(format)};
    ForEachLine(text, area.GetWidth(), format, [&](StringView line) {
        DrawLine(line, area, color, format);
        area = area.Offset(lineStep);
    });
}

void Font::DrawLine(StringView line, const Rectangle& area, const Color& color, const TextFormat& format) const
{
    // An empty line draws nothing but still moves the next one down, as DrawLines does the
    // stepping.
    if (line.empty())
        return;

    const Point indent = {GetIndent(format.horizontal, WrappingSubtract(area.GetWidth(), GetTextWidth(line))),
                          GetIndent(format.vertical, WrappingSubtract(area.GetHeight(), GetLineHeight()))};
    // Clips to the area of this line, which DrawLines has already moved down, not to that of the
    // whole text.
    const std::optional<Rectangle> clipArea = format.noClip ? std::nullopt : std::optional(area);
    D3D9Device::Get().GetGraphics()->DrawText(*deviceFont, line, area.GetTopLeft() + indent, color, clipArea);
}

} // namespace Velk
