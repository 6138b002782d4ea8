#pragma once

#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/media/fonts/FontId.h"
#include "game/infocards/InfoCardStringInfo.h"

#include <initializer_list>
#include <span>

namespace Velk
{

class Brush;
class Entity;
struct InfoCardEnvironment;
struct InfoCardTranscript;

/// The card that a builder adds rows to, from the top down. Every builder runs twice for a card shown: once with
/// drawing off to measure it, once drawing at its place, so each operation lays out alike in both runs and paints
/// only while `draw` is set. Everything starts at the left edge, at the card's current height.
struct InfoCardLayout
{
    /// The gap that a builder leaves before each new group of rows.
    void AddCategoryGap();

    /// The current height below the content's top-left corner, on the screen.
    Point GetCursor() const { return {x, y + size.height}; }

    const InfoCardEnvironment& environment;
    InfoCardMarkupCache& markup;
    int x = 0; ///< The content's top-left corner.
    int y = 0;
    float alpha = -1.0f; ///< Multiplies the alpha of all that is painted; the measuring run paints nothing.
    bool draw = false;
    Size size;                                ///< The widest extent reached, and the sum of the heights added.
    int categoryTop = 0;                      ///< The height at the end of the last category gap.
    InfoCardTranscript* transcript = nullptr; ///< Hears every entry while given; the measuring run's alike.
};

/// The icon area and the text area of a title.
struct InfoCardTitleAreas
{
    Rectangle icon;
    Rectangle text;
};

/// A row of items from left to right, as high as its highest; the card's width after it.
int AddInfoCardRow(InfoCardLayout& layout, std::span<InfoCardMarkupCache::LineInfo> lines, FontId font);
int AddInfoCardRowInDefaultFont(std::span<InfoCardMarkupCache::LineInfo> lines, InfoCardLayout& layout);

/// One line, not wrapped, in the default font.
void AddInfoCardTextLine(const Color& colour, InfoCardLayout& layout, StringView text);

/// A block broken into lines at the card's width, or at the least width of such blocks while the card is narrower.
void AddInfoCardWrappedText(const Color& colour, InfoCardLayout& layout, StringView text);

/// Places a title's icon and text as the card's first row, and grows the card by them.
InfoCardTitleAreas LayoutInfoCardTitle(int iconOffsetX, int iconOffsetY, Size iconSize, int nameOffset, StringView text,
                                       FontId font, InfoCardLayout& layout);

/// A title of an icon and a text, in the title font.
void AddInfoCardTitle(StringView text, InfoCardLayout& layout, const Brush* brush);

/// The title of an entity's card: its icon with its bars and marks, its name, above it its owner's name where the local
/// player may know the owner, and a big number beside the name where one is given.
void AddEntityInfoCardTitle(Entity& entity, InfoCardLayout& layout, StringView name, StringView bigNumberText = {});

// Rows of a string identifier's marked-up text, in the colour given or in the normal one, with the values given.
int AddInfoCardStringRowInColor(StringView stringId, const Color& colour, InfoCardLayout& layout);
int AddInfoCardStringRowInColorWithValues(StringView stringId, const Color& colour,
                                          std::span<const InfoCardStringInfo> values, InfoCardLayout& layout);
int AddInfoCardStringRowInColorWithValues(StringView stringId, const Color& colour,
                                          std::span<const InfoCardStringInfo> values, InfoCardLayout& layout,
                                          FontId font);
int AddInfoCardStringRowInWhite(StringView stringId, InfoCardLayout& layout,
                                std::initializer_list<InfoCardStringInfo> values = {});
int AddInfoCardStringRow(StringView stringId, const InfoCardStringInfo& value, InfoCardLayout& layout);
int AddInfoCardStringRowWithTwoValues(StringView stringId, const InfoCardStringInfo& first,
                                      const InfoCardStringInfo& second, InfoCardLayout& layout);
int AddInfoCardStringRowWithThreeValues(StringView stringId, const InfoCardStringInfo& first,
                                        const InfoCardStringInfo& second, const InfoCardStringInfo& third,
                                        InfoCardLayout& layout);
int AddEconomyCapitalShipListRow(std::span<const InfoCardStringInfo, 4> values, InfoCardLayout& layout);

// The card's colours, with the layout's alpha.
Color GetInfoCardNormalColor(const InfoCardLayout& layout);
Color GetInfoCardPositiveColor(const InfoCardLayout& layout);
Color GetInfoCardNegativeColor(const InfoCardLayout& layout);
Color GetInfoCardHighlightColor(const InfoCardLayout& layout);

/// A value's magnitude with one decimal, and its sign as the colour: positive, negative, or normal for what rounds
/// to nothing.
struct SignedNumberText
{
    FixedString<64> text;
    Color colour;
};

SignedNumberText FormatSignedNumberText(float value, float alpha);
InfoCardStringInfo MakeSignedNumberItem(float value, float alpha);

} // namespace Velk
