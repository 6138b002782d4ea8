/*
 * Draws a fixed-width bitmap font from glyph pictures kept as text, at the cell size that the
 * constructor fixes. GetCoverage scales a glyph by area: it asks IsInked which dots of the 6 by 12
 * design have ink, and adds up how much of the pixel each of them covers, which GetOverlap works
 * out along one axis at a time. Nothing is cached, so every pixel asked for walks the design
 * again. GetTextWidth needs the cell width alone and never looks at the glyphs.
 */
#include "platform/devices/headless/graphics/BuiltInFont.h"

#include "engine/foundation/text/Utf.h"

#include <algorithm>
#include <string_view>

namespace Velk
{
namespace
{

/// A cell as it is drawn below. It has a blank column on the right and blank rows above and below the glyph.
constexpr Size designCell = {6, 12};
constexpr Size glyphSize = {5, 9};
// Two blank rows and nine of the glyph make eleven, which leaves the twelfth row of the cell
// blank.
constexpr int glyphTop = 2;

constexpr char32_t firstCharacter = U' ';
// Code 127, the place after the tilde, so that codes 32 to 127 make 96 glyphs and fill six bands
// of 16.
constexpr char32_t boxCharacter = U'~' + 1;
constexpr int glyphsPerBand = 16;

// Indexed by band, then by row of the glyph; a row holds 16 glyphs side by side, six columns
// apart, and anything but a space is ink. The last two rows hold tails, such as those of g and p.
// The last glyph of a row goes without its blank column, so a string has 15 * 6 + 5 = 95
// characters. Keep that length when a glyph changes, as IsInked indexes the string without a
// bounds check.
constexpr std::string_view glyphBands[][glyphSize.height] = {
    {
        "        #    # #   # #    #   ##  #  ##     #      #   #                                      #",
        "        #    # #   # #   #### ##  # #  #    #     #     #   # # #   #                         #",
        "        #    # #  ##### # #      #  #  #    #    #       #   ###    #                        # ",
        "        #          # #   ###    #    ##          #       #  ##### #####       #####         #  ",
        "        #         #####   # #  #    # # #        #       #   ###    #                      #   ",
        "                   # #  ####  #  ## #  #         #       #  # # #   #    ##          ##   #    ",
        "        #          # #    #   #  ##  ## #         #     #                ##          ##   #    ",
        "                                                   #   #                  #                    ",
        "                                                                         #                     ",
    },
    {
        " ###    #    ###   ###     #  #####  ###  #####  ###   ###                  #       #      ### ",
        "#   #  ##   #   # #   #   ##  #     #         # #   # #   #                #         #    #   #",
        "#  ## # #       #     #  # #  ####  #        #  #   # #   #  ##    ##     #   #####   #       #",
        "# # #   #     ##    ##  #  #      # ####     #   ###   ####  ##    ##    #             #     # ",
        "##  #   #    #        # #####     # #   #   #   #   #     #               #   #####   #     #  ",
        "#   #   #   #     #   #    #  #   # #   #   #   #   #     #  ##    ##      #         #         ",
        " ###  ##### #####  ###     #   ###   ###    #    ###   ###   ##    ##       #       #       #  ",
        "                                                                    #                          ",
        "                                                                   #                           ",
    },
    {
        " ###    #   ####   ###  ####  ##### #####  ###  #   # #####   ### #   # #     #   # #   #  ### ",
        "#   #  # #  #   # #   # #   # #     #     #   # #   #   #       # #  #  #     ## ## ##  # #   #",
        "# ### #   # #   # #     #   # #     #     #     #   #   #       # # #   #     # # # ##  # #   #",
        "# # # #   # ####  #     #   # ####  ####  #  ## #####   #       # ##    #     # # # # # # #   #",
        "# ### ##### #   # #     #   # #     #     #   # #   #   #       # # #   #     #   # #  ## #   #",
        "#     #   # #   # #   # #   # #     #     #   # #   #   #   #   # #  #  #     #   # #  ## #   #",
        " #### #   # ####   ###  ####  ##### #      #### #   # #####  ###  #   # ##### #   # #   #  ### ",
        "                                                                                               ",
        "                                                                                               ",
    },
    {
        "####   ###  ####   ###  ##### #   # #   # #   # #   # #   # #####  ###  #      ###    #        ",
        "#   # #   # #   # #   #   #   #   # #   # #   # #   # #   #     #  #    #        #   # #       ",
        "#   # #   # #   # #       #   #   # #   # #   #  # #   # #     #   #     #       #  #   #      ",
        "####  #   # ####   ###    #   #   #  # #  # # #   #     #     #    #      #      #             ",
        "#     #   # #  #      #   #   #   #  # #  # # #  # #    #    #     #       #     #             ",
        "#     # # # #   # #   #   #   #   #   #   ## ## #   #   #   #      #        #    #             ",
        "#      ###  #   #  ###    #    ###    #   #   # #   #   #   #####  #        #    #             ",
        "         ##                                                        ###         ###        #####",
        "                                                                                               ",
    },
    {
        " #          #               #         ###       #       #      #  #      ##                    ",
        "  #         #               #        #          #                 #       #                    ",
        "       ###  ####   ####  ####  ###  ####   #### ####   ##     ##  #   #   #   ####  ####   ### ",
        "          # #   # #     #   # #   #  #    #   # #   #   #      #  #  #    #   # # # #   # #   #",
        "       #### #   # #     #   # #####  #    #   # #   #   #      #  ###     #   # # # #   # #   #",
        "      #   # #   # #     #   # #      #    #   # #   #   #      #  #  #    #   # # # #   # #   #",
        "       #### ####   ####  ####  ####  #     #### #   #  ###     #  #   #    ## # # # #   #  ### ",
        "                                              #             #  #                               ",
        "                                           ###               ##                                ",
    },
    {
        "                         #                                           ##   #   ##          #####",
        "                         #                                          #     #     #         #   #",
        "####   #### # ##   #### ####  #   # #   # #   # #   # #   # #####   #     #     #    #    #   #",
        "#   # #   # ##  # #      #    #   # #   # #   #  # #  #   #    #  ##      #      ## # # # #   #",
        "#   # #   # #      ###   #    #   #  # #  # # #   #   #   #   #     #     #     #      #  #   #",
        "#   # #   # #         #  #    #   #  # #  # # #  # #  #   #  #      #     #     #         #   #",
        "####   #### #     ####    ###  ####   #    # #  #   #  #### #####   #     #     #         #####",
        "#         #                                               #          ##   #   ##               ",
        "#         #                                            ###                                     ",
    },
};

bool IsInked(char32_t character, Point dot)
{
    const int row = dot.y - glyphTop;
    // Codes below the space must go first, as the unsigned subtraction below would wrap round for
    // them. The blank column must go too: for the last glyph of a band it lies past the end of the
    // string. A negative column is not tested for, so callers pass 0 or more.
    if (character < firstCharacter || dot.x >= glyphSize.width || row < 0 || row >= glyphSize.height)
        return false;
    // Whatever lies past the tilde lands on the box: code 233 becomes 127, which is glyph 95, the
    // last of the last band.
    const int glyph = int(std::min(character, boxCharacter) - firstCharacter);
    // The exclamation mark, code 33, is glyph 1 of band 0, so its dot {2, 2} is read from row 0 at
    // column 1 * 6 + 2 = 8, which is inked.
    return glyphBands[glyph / glyphsPerBand][row][glyph % glyphsPerBand * designCell.width + dot.x] != ' ';
}

/// The share of a pixel that a dot of the design covers, along an axis on which the cell has so many of each.
float GetOverlap(int pixel, int pixelCount, int dot, int dotCount)
{
    // The axis is cut into pixelCount * dotCount units, so a pixel is dotCount units long, a dot
    // is pixelCount units long, and both have whole-numbered edges. With 18 pixels for 12 dots,
    // pixel 1 spans 12 to 24 and dot 0 spans 0 to 18: they share 6 units, half of the pixel.
    const int start = std::max(pixel * dotCount, dot * pixelCount);
    const int end = std::min((pixel + 1) * dotCount, (dot + 1) * pixelCount);
    // Dots that lie apart from the pixel give a negative length, which must count as nothing.
    return float(std::max(end - start, 0)) / float(dotCount);
}

} // namespace

BuiltInFont::BuiltInFont(int height)
{
    cellSize.height = height > 0 ? std::min(height, maxHeight) : defaultHeight;
    // Rounding up keeps the width at 1 or more: a height of 1 gives (1 + 1) / 2 = 1, and 13 gives
    // 7.
    cellSize.width = (cellSize.height + 1) / 2;
}

int BuiltInFont::GetTextWidth(StringView text) const
{
    int width = 0;
    // The loop ends because TakeCodePoint shortens the text. A line break has no special case
    // here, and the blank column of the last character counts as well.
    for (; !text.empty(); TakeCodePoint(text))
        width += cellSize.width;
    return width;
}

float BuiltInFont::GetCoverage(char32_t character, Point pixel) const
{
    float coverage = 0.0f;
    for (int y = 0; y < designCell.height; ++y)
    {
        const float rowShare = GetOverlap(pixel.y, cellSize.height, y, designCell.height);
        // A row that misses the pixel is skipped whole. For a pixel outside the cell that is so
        // for every row or every column, and the coverage stays 0.
        for (int x = 0; x < designCell.width && rowShare > 0.0f; ++x)
        {
            // The two shares multiply into an area. In a cell 6 high and 3 wide a pixel spans two
            // dots each way, so each inked dot adds 0.5 * 0.5 = 0.25.
            if (IsInked(character, {x, y}))
                coverage += rowShare * GetOverlap(pixel.x, cellSize.width, x, designCell.width);
        }
    }
    return coverage;
}

} // namespace Velk
