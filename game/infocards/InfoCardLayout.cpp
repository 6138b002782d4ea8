/*
 * Stacks titles, rows, text lines and gaps into a card from the top down. Each operation measures
 * its block, paints it at the cursor if drawing is on, and only then adds the block to the card's
 * size, which moves the cursor for the next one. Rows of a string identifier go through the markup
 * cache, which supplies the items that AddInfoCardRow measures and draws. The card's state lives
 * in the InfoCardLayout passed along, so the measuring and the drawing run agree only if they make
 * the same calls in the same order.
 */
#include "game/infocards/InfoCardLayout.h"

#include "engine/foundation/text/NumberFormat.h"
#include "engine/media/fonts/Font.h"
#include "engine/media/fonts/FontSystem.h"
#include "engine/ui/painter/LayeredItem.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/entity/Entity.h"
#include "game/entity/IHUD.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/hud/icons/EntityIconDrawing.h"
#include "game/infocards/InfoCardDef.h"
#include "game/infocards/InfoCardEnvironment.h"
#include "game/infocards/InfoCardTranscript.h"
#include "game/player/IPlayer.h"
#include "game/rules/LocalPlayer.h"
#include "game/view/colors/HUDColor.h"

#include <algorithm>
#include <cmath>

namespace Velk
{
namespace
{

constexpr StringView capitalShipListItemId = u"IDSEconomyInfoCardCapitalShipListItem";

/// Below this magnitude a signed value shows as nothing.
constexpr float signedNumberZero = 0.001f;

// AddInfoCardTextLine both measures and paints with this format; the two must stay the same, or
// the height added to the card would not fit the painted line.
constexpr TextFormat lineFormat = {
    .horizontal = HorizontalAlignment::Left, .vertical = VerticalAlignment::Center, .noClip = true, .noShadow = true};
constexpr TextFormat wrappedFormat = {.horizontal = HorizontalAlignment::Left,
                                      .vertical = VerticalAlignment::Top,
                                      .noClip = true,
                                      .wordWrap = true,
                                      .noShadow = true};
constexpr TextFormat titleFormat = {
    .horizontal = HorizontalAlignment::Left, .vertical = VerticalAlignment::Center, .noClip = true};
constexpr TextFormat bigNumberFormat = {
    .horizontal = HorizontalAlignment::Left, .vertical = VerticalAlignment::Top, .noClip = true, .noShadow = true};

const Font& GetFont(FontId font)
{
    return FontSystem::Get().GetFont(font);
}

Color WithLayoutAlpha(const Color& colour, const InfoCardLayout& layout)
{
    // Fades a colour that has its own transparency without losing it: alpha 0.8 on a card at 0.5
    // is painted at 0.4.
    return colour.WithAlpha(colour.alpha * layout.alpha);
}

void PaintText(StringView text, const Rectangle& area, const Color& colour, FontId font, const TextFormat& format)
{
    WindowPainter::Get().PaintText({WindowText(text), area, colour, font, format});
}

/// Grows the card to hold a block of that size at its current height.
void AddBlock(InfoCardLayout& layout, int width, int height)
{
    // Blocks stack, so widths compete and heights add up: a card of 120 by 40 that takes a block
    // of 90 by 16 becomes 120 by 56.
    layout.size.width = std::max(layout.size.width, width);
    layout.size.height += height;
}

/// Where the big number stands clear of the name it follows.
constexpr int bigNumberGapAfterName = 5;

/// A value as words: its text, a price's credits, metal and crystal, or an amount of credits as it is drawn.
DynamicString DescribeValue(const InfoCardStringInfo& value)
{
    DynamicString text;
    switch (value.GetKind())
    {
    case InfoCardStringInfo::Kind::Price:
    {
        const Price& price = value.GetPrice();
        // Whole numbers in a fixed order, with zero amounts kept, so a price of 400 credits and 25
        // crystal reads "400 0 25".
        text.AppendFormat("%.0f %.0f %.0f", price.credits, price.metal, price.crystal);
        return text;
    }
    case InfoCardStringInfo::Kind::Credits:
        text = FormatNumber(value.GetCredits().numberStyle, value.GetCredits().amount);
        return text;
    default:
        // Icons and spacings come here too; Reset has cleared their text, so they leave an empty
        // string that still holds their place among the values.
        return value.GetText();
    }
}

/// The colour of a value's words: an amount of credits has its own.
Color GetValueColour(const InfoCardStringInfo& value)
{
    return value.GetKind() == InfoCardStringInfo::Kind::Credits ? value.GetCredits().colour : value.GetColour();
}

void Transcribe(InfoCardLayout& layout, InfoCardTranscript::EntryKind kind, StringView idOrText, const Color& colour,
                std::span<const InfoCardStringInfo> values = {})
{
    // Without a transcript nothing is recorded, so callers that reach into the new entry
    // afterwards must check for one themselves.
    if (!layout.transcript)
        return;
    InfoCardTranscript::Entry& entry = layout.transcript->entries.emplace_back();
    entry.kind = kind;
    entry.id = idOrText;
    entry.colour = colour;
    for (const InfoCardStringInfo& value : values)
    {
        entry.values.emplace_back(DescribeValue(value));
        entry.valueColours.push_back(GetValueColour(value));
    }
}

/// The layer of the painter's records in which cards draw their titles' icons.
constexpr int titleIconLayer = 11;

bool IsOwnerShownInTitle(Entity& entity)
{
    // Three conditions must hold: the entity can have an owner, the local player may know that
    // owner (an index other than -1), and the entity is one whose theme icon is drawn.
    // AddEntityInfoCardTitle relies on the first two when it reads the owner without checking
    // again.
    const IPlayerOwned* owned = entity.GetIPlayerOwned();
    return owned && owned->GetVisiblePlayerIndex(LocalPlayer::Get().GetIndex()) != -1 &&
           ShouldDrawEntityThemeIcon(entity);
}

/// The entity's icon with its bars and badges, in one record of the titles' layer.
void PaintTitleIcon(Entity& entity, const Rectangle& area, float alpha, const InfoCardDef& def)
{
    LayeredItem record(titleIconLayer);
    const IHUD* hud = entity.GetIHUD();
    // An entity without a HUD part passes a null brush, yet its bars and overlays are still added
    // to the record.
    record.AddBrush({hud ? hud->GetHUDIcon() : nullptr, area, Color(NamedColor::White).WithAlpha(alpha)});
    DrawEntityIconBarsAndThemeIcon(record, area, &entity, alpha, false);
    const Galaxy* galaxy = entity.GetGalaxy();
    // An entity outside any galaxy has no sensor system to ask and counts as not visible for its
    // overlays.
    const bool isVisible = galaxy && galaxy->GetSensorSystem().IsVisibleToActivePlayer(entity);
    DrawEntityIconOverlays(record, area, alpha, &entity, isVisible, 0, def.iconOverlayDef);
    WindowPainter::Get().AddLayeredItem(record);
}

} // namespace

int AddInfoCardStringRowInColorWithValues(StringView stringId, const Color& colour,
                                          std::span<const InfoCardStringInfo> values, InfoCardLayout& layout)
{
    return AddInfoCardStringRowInColorWithValues(stringId, colour, values, layout, layout.environment.def.fontDefault);
}

int AddInfoCardStringRowInColorWithValues(StringView stringId, const Color& colour,
                                          std::span<const InfoCardStringInfo> values, InfoCardLayout& layout,
                                          FontId font)
{
    // Records the identifier and the values as given, before the markup is resolved, so a
    // transcript does not depend on the wording of the string.
    Transcribe(layout, InfoCardTranscript::EntryKind::Row, stringId, colour, values);
    // The lines belong to the cache and are filled anew at the next request for the same
    // identifier, so they have to be measured and drawn before that identifier is used again.
    InfoCardMarkupCache::Lines& lines = layout.markup.GetLines(stringId, colour, values);
    return AddInfoCardRow(layout, {lines.begin(), lines.end()}, font);
}

namespace
{

int AddStringRow(StringView stringId, const Color& colour, std::span<const InfoCardStringInfo> values,
                 InfoCardLayout& layout)
{
    return AddInfoCardStringRowInColorWithValues(stringId, colour, values, layout);
}

} // namespace

void InfoCardLayout::AddCategoryGap()
{
    Transcribe(*this, InfoCardTranscript::EntryKind::Gap, {}, {});
    size.height += environment.def.categoryGapHeight;
    // Taken after the gap is added: a height of 60 and a gap of 8 set both to 68. While the height
    // still equals this value, nothing with a height has followed the gap.
    categoryTop = size.height;
}

// Works in two passes, since the row's height is known only when its last item has been measured.
// The sizes of the first pass are kept for the second, so a row may hold at most
// InfoCardMarkupCache::maxLines items.
int AddInfoCardRow(InfoCardLayout& layout, std::span<InfoCardMarkupCache::LineInfo> lines, FontId font)
{
    // The cache's items keep their first measure, so the measuring and the drawing run give the same row.
    FixedVector<Size, InfoCardMarkupCache::maxLines> sizes;
    int rowWidth = 0;
    int rowHeight = 0;
    for (InfoCardMarkupCache::LineInfo& line : lines)
    {
        // The width so far tells a spacing item where it starts, so that it can fill up to its
        // column. The items must therefore be measured from left to right.
        const Size itemSize = line.item.GetSize(layout.environment, font, rowWidth);
        sizes.PushBack(itemSize);
        rowWidth += itemSize.width;
        rowHeight = std::max(rowHeight, itemSize.height);
    }

    if (layout.draw)
    {
        Point topLeft = layout.GetCursor();
        for (int index = 0; index < sizes.GetCount(); ++index)
        {
            // Every item gets the full height of the row, so that vertically centred texts of
            // different heights share one middle line.
            const Rectangle area = Rectangle::FromPositionAndSize(topLeft, {sizes[index].width, rowHeight});
            lines[index].item.Draw(layout.environment, area, font, layout.alpha);
            WindowPainter::Get().OutlineArea(area, NamedColor::SpringGreen);
            topLeft.x += sizes[index].width;
        }
    }
    // Comes after the drawing because the cursor is derived from the height. With y at 100 and a
    // height of 40 the row is drawn at 140; growing the card first would push it down by its own
    // height.
    AddBlock(layout, rowWidth, rowHeight);
    // This is the width of the whole card, which is more than the row's own width if an earlier
    // block was wider.
    return layout.size.width;
}

int AddInfoCardRowInDefaultFont(std::span<InfoCardMarkupCache::LineInfo> lines, InfoCardLayout& layout)
{
    return AddInfoCardRow(layout, lines, layout.environment.def.fontDefault);
}

void AddInfoCardTextLine(const Color& colour, InfoCardLayout& layout, StringView text)
{
    Transcribe(layout, InfoCardTranscript::EntryKind::Text, text, colour);
    const FontId font = layout.environment.def.fontDefault;
    const Font& measure = GetFont(font);
    const int width = measure.GetTextWidth(text);
    // Measured at the text's own width, so the line has no reason to break.
    const int height = measure.GetTextHeight(text, width, lineFormat);
    if (layout.draw)
        PaintText(text, Rectangle::FromPositionAndSize(layout.GetCursor(), {width, height}),
                  WithLayoutAlpha(colour, layout), font, lineFormat);
    AddBlock(layout, width, height);
}

void AddInfoCardWrappedText(const Color& colour, InfoCardLayout& layout, StringView text)
{
    Transcribe(layout, InfoCardTranscript::EntryKind::Text, text, colour);
    const InfoCardDef& def = layout.environment.def;
    // Depends on what was added before: with a least width of 250, a card of 180 wraps the text at
    // 250 and a card of 320 at 320. Wider rows added later do not wrap it again, so moving this
    // call among the rows can change its height.
    const int width = std::max(def.minWidthForMultiLineString, layout.size.width);
    const int height = GetFont(def.fontDefault).GetTextHeight(text, width, wrappedFormat);
    if (layout.draw)
        PaintText(text, Rectangle::FromPositionAndSize(layout.GetCursor(), {width, height}),
                  WithLayoutAlpha(colour, layout), def.fontDefault, wrappedFormat);
    AddBlock(layout, width, height);
}

// With icon offsets of 4 and 4, an icon of 32 by 32, a name offset of 6 and a text 100 wide, the
// icon spans 4 to 36 and the text 42 to 142 from the card's left edge. The card becomes at least
// 142 wide and grows by 36 in height.
InfoCardTitleAreas LayoutInfoCardTitle(int iconOffsetX, int iconOffsetY, Size iconSize, int nameOffset, StringView text,
                                       FontId font, InfoCardLayout& layout)
{
    // A title is the first row of its card: it stands at the card's top whatever was added before.
    const Rectangle icon = Rectangle::FromPositionAndSize({layout.x + iconOffsetX, layout.y + iconOffsetY}, iconSize);
    const Rectangle name = Rectangle::FromPositionAndSize(icon.GetTopRight() + Point{nameOffset, 0},
                                                          {GetFont(font).GetTextWidth(text), iconSize.height});
    // The areas are in screen coordinates while the size is relative to the card, so the card's
    // corner is subtracted; otherwise the size would differ between the measuring run and the
    // place where the card is drawn.
    layout.size.width = std::max({layout.size.width, icon.right - layout.x, name.right - layout.x});
    layout.size.height += std::max(icon.bottom - layout.y, name.bottom - layout.y);
    return {icon, name};
}

void AddInfoCardTitle(StringView text, InfoCardLayout& layout, const Brush* brush)
{
    Transcribe(layout, InfoCardTranscript::EntryKind::Title, text, Color(NamedColor::White));
    const InfoCardDef& def = layout.environment.def;
    // Runs in both passes, since it is what grows the card; only the painting below depends on the
    // draw flag.
    const InfoCardTitleAreas areas =
        LayoutInfoCardTitle(def.entityIconOffsetFromLeft, def.entityIconOffsetFromTopAndBottom, def.entityIconSize,
                            def.entityNameOffsetFromIcon, text, def.fontEntityName, layout);
    if (!layout.draw)
        return;

    const Color white = Color(NamedColor::White).WithAlpha(layout.alpha);
    // Without a brush the icon's room stays empty and the text keeps its place, so titles with and
    // without an icon line up.
    if (brush)
        WindowPainter::Get().PaintBrush(brush, white, areas.icon);
    PaintText(text, areas.text, white, def.fontEntityName, titleFormat);
}

void AddEntityInfoCardTitle(Entity& entity, InfoCardLayout& layout, StringView name, StringView bigNumberText)
{
    // The check also guards the access to the last entry below, which exists only if Transcribe
    // has just added one.
    if (layout.transcript)
    {
        Transcribe(layout, InfoCardTranscript::EntryKind::Title, name, Color(NamedColor::White));
        // The big number is recorded as a value without a colour, so a title's entry can have more
        // values than value colours.
        if (!bigNumberText.empty())
            layout.transcript->entries.back().values.emplace_back(bigNumberText);
    }
    const InfoCardDef& def = layout.environment.def;
    const InfoCardTitleAreas areas =
        LayoutInfoCardTitle(def.entityIconOffsetFromLeft, def.entityIconOffsetFromTopAndBottom, def.entityIconSize,
                            def.entityNameOffsetFromIcon, name, def.fontEntityName, layout);
    if (!layout.draw)
        return;

    WindowPainter& painter = WindowPainter::Get();
    const Color white = Color(NamedColor::White).WithAlpha(layout.alpha);
    PaintTitleIcon(entity, areas.icon, layout.alpha, def);

    if (IsOwnerShownInTitle(entity))
    {
        // The pointer and the index need no check here, because IsOwnerShownInTitle has just
        // tested both.
        const int owner = entity.GetIPlayerOwned()->GetVisiblePlayerIndex(LocalPlayer::Get().GetIndex());
        const PlayerSystem& players = layout.environment.players;
        // An index for which no player is found leaves the owner's line empty, and the entity's
        // name still takes the lower line.
        Entity* player = players.FindPlayer(owner);
        const StringView ownerName = player ? player->GetIPlayer()->GetName() : StringView();
        const Color ownerColour = HUDColor::Get().GetPlayerDisplayColor(players, owner, layout.alpha);
        // Both lines use the same text area, moved up or down by their offsets; as the format
        // centres text vertically, the offsets count from the middle of the icon's height.
        PaintText(ownerName, areas.text.Offset({0, def.entityNameTopTextOffsetFromCenter}), ownerColour,
                  def.fontPlayerName, titleFormat);
        PaintText(name, areas.text.Offset({0, def.entityNameBottomTextOffsetFromCenter}), white, def.fontEntityName,
                  titleFormat);
    }
    else
        PaintText(name, areas.text, white, def.fontEntityName, titleFormat);

    if (!bigNumberText.empty())
    {
        // Keeps a long name from running into the number. With the text area at 42 and an offset
        // of 120, a name 100 wide ends at 147 with its gap, so the number stands at 162; a name
        // 150 wide pushes it to 197.
        const int afterName = areas.text.left + GetFont(def.fontEntityName).GetTextWidth(name) + bigNumberGapAfterName;
        const Point corner = {std::max(areas.text.left + def.bigNumberOffset.x, afterName),
                              areas.text.top + def.bigNumberOffset.y};
        // The empty rectangle serves only as an anchor: the format aligns to the top left and does
        // not clip, so the number extends right and down from the corner.
        PaintText(bigNumberText, Rectangle::FromPositionAndSize(corner, {}), GetInfoCardHighlightColor(layout),
                  FontId::InfoCardCapitalShipLevel, bigNumberFormat);
    }
    painter.OutlineArea(areas.icon, NamedColor::Cyan);
    painter.OutlineArea(areas.text, NamedColor::Tan);
}

int AddInfoCardStringRowInColor(StringView stringId, const Color& colour, InfoCardLayout& layout)
{
    return AddStringRow(stringId, colour, {}, layout);
}

int AddInfoCardStringRowInWhite(StringView stringId, InfoCardLayout& layout,
                                std::initializer_list<InfoCardStringInfo> values)
{
    // The span points into the caller's initializer list, which lives until the end of the calling
    // statement. That is long enough, since the cache copies the values into its lines.
    return AddStringRow(stringId, Color(NamedColor::White), {values.begin(), values.size()}, layout);
}

int AddInfoCardStringRow(StringView stringId, const InfoCardStringInfo& value, InfoCardLayout& layout)
{
    return AddStringRow(stringId, GetInfoCardNormalColor(layout), {&value, 1}, layout);
}

int AddInfoCardStringRowWithTwoValues(StringView stringId, const InfoCardStringInfo& first,
                                      const InfoCardStringInfo& second, InfoCardLayout& layout)
{
    // The position in the array is the number in the markup: the first value replaces *VALUE0* and
    // the second *VALUE1*.
    const InfoCardStringInfo values[] = {first, second};
    return AddStringRow(stringId, GetInfoCardNormalColor(layout), values, layout);
}

int AddInfoCardStringRowWithThreeValues(StringView stringId, const InfoCardStringInfo& first,
                                        const InfoCardStringInfo& second, const InfoCardStringInfo& third,
                                        InfoCardLayout& layout)
{
    const InfoCardStringInfo values[] = {first, second, third};
    return AddStringRow(stringId, GetInfoCardNormalColor(layout), values, layout);
}

// The fixed extent lets the compiler check that a caller with an array brings exactly the four
// values of this row.
int AddEconomyCapitalShipListRow(std::span<const InfoCardStringInfo, 4> values, InfoCardLayout& layout)
{
    return AddStringRow(capitalShipListItemId, GetInfoCardNormalColor(layout), values, layout);
}

Color GetInfoCardNormalColor(const InfoCardLayout& layout)
{
    return HUDColor::Get().GetNormalColor(layout.alpha);
}

Color GetInfoCardPositiveColor(const InfoCardLayout& layout)
{
    return HUDColor::Get().GetPositiveColor(layout.alpha);
}

Color GetInfoCardNegativeColor(const InfoCardLayout& layout)
{
    return HUDColor::Get().GetNegativeColor(layout.alpha);
}

Color GetInfoCardHighlightColor(const InfoCardLayout& layout)
{
    return HUDColor::Get().GetHighlightColor(layout.alpha);
}

// The threshold is tested before formatting, so 0.0004 gives "0.0" in the normal colour, while
// -2.46 gives "2.5" in the negative one.
SignedNumberText FormatSignedNumberText(float value, float alpha)
{
    const HUDColor& colors = HUDColor::Get();
    SignedNumberText result;
    if (std::fabs(value) < signedNumberZero)
    {
        result.text = u"0.0";
        result.colour = colors.GetNormalColor(alpha);
        return result;
    }
    // The colour tells the sign, so the text shows only the magnitude.
    result.text.Format("%.1f", std::fabs(value));
    result.colour = value > 0.0f ? colors.GetPositiveColor(alpha) : colors.GetNegativeColor(alpha);
    return result;
}

InfoCardStringInfo MakeSignedNumberItem(float value, float alpha)
{
    const SignedNumberText number = FormatSignedNumberText(value, alpha);
    InfoCardStringInfo item;
    // Copies the characters into the item, so the local number may go out of scope.
    item.InitFromText(number.text, number.colour);
    return item;
}

} // namespace Velk
