/*
 * Holds one item of a card row (text, icon, price, credits or spacing) and the cache that turns a
 * marked-up string into such items. GetLines parses a string on its first request and on later
 * ones only refreshes colours and values; the row code then calls GetSize on each item and Draw
 * with the area that results. The sizes in GetSize and the positions in the drawing methods come
 * from the same definition fields and must change together. An item keeps its first measure until
 * it is reset, which each Init method does before anything else.
 */
#include "game/infocards/InfoCardStringInfo.h"

#include "engine/foundation/text/StringUtilities.h"
#include "engine/media/fonts/Font.h"
#include "engine/media/fonts/FontSystem.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/entity/Entity.h"
#include "game/hud/brushes/HUDBrushes.h"
#include "game/infocards/InfoCardDef.h"
#include "game/infocards/InfoCardEnvironment.h"
#include "game/player/IPlayer.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/player/records/ResourceType.h"
#include "game/view/colors/HUDColor.h"

#include <algorithm>

namespace Velk
{
namespace
{

// Written without the asterisks that enclose them in a string, because Parse has already split the
// text at those.
constexpr StringView valueToken = u"VALUE";
constexpr StringView spacingToken = u"SPACING";

/// Left-aligned, vertically centred, on one line, unclipped and without a shadow.
constexpr TextFormat itemTextFormat = {
    .horizontal = HorizontalAlignment::Left, .vertical = VerticalAlignment::Center, .noClip = true, .noShadow = true};

Color GetOpaqueWhite()
{
    return Color(NamedColor::White);
}

/// The local player's stock of the resource with its orders in flight; null without a local player.
std::optional<float> FindAvailable(const InfoCardEnvironment& environment, ResourceType resource)
{
    Entity* player = environment.GetLocalPlayer();
    const UISimulationValue<float>* stock = player ? player->GetIPlayer()->GetEconomy().FindStock(resource) : nullptr;
    // A resource for which the economy has no stock gives null as well, just like a missing
    // player.
    return stock ? std::optional(stock->Get(true)) : std::nullopt;
}

/// The column of "SPACING<n>": a decimal integer after leading white space and a sign, up to the first other
/// character; 0 when there is none.
int ReadColumn(StringView digits)
{
    // For example, " -12px" reads as -12, "+40" as 40 and an empty text as 0.
    std::size_t at = 0;
    while (at < digits.size() && IsWhiteSpace(digits[at]))
        ++at;
    const bool isNegative = at < digits.size() && digits[at] == u'-';
    if (at < digits.size() && (digits[at] == u'-' || digits[at] == u'+'))
        ++at;
    long long value = 0;
    for (; at < digits.size() && digits[at] >= u'0' && digits[at] <= u'9' && value < 1'000'000'000; ++at)
        value = value * 10 + (digits[at] - u'0');
    return int(isNegative ? -value : value);
}

/// Stretched over its place, for an icon's picture may be larger than the place that the card's layout gives it.
void PaintIcon(const Brush* brush, const Rectangle& area, float alpha)
{
    if (brush)
        WindowPainter::Get().PaintBrushItem({.brush = brush,
                                             .area = area,
                                             .color = GetOpaqueWhite().WithAlpha(alpha),
                                             .mode = BrushDrawMode::StretchBoth});
}

void PaintItemText(StringView text, const Rectangle& area, const Color& colour, FontId font)
{
    WindowPainter::Get().PaintText({WindowText(text), area, colour, font, itemTextFormat});
}

} // namespace

InfoCardStringInfo::InfoCardStringInfo()
{
    Reset();
    // Differs from the state after Reset: blank text is measured with the font and so holds a
    // line's height, while None takes no room at all.
    kind = Kind::BlankText;
}

void InfoCardStringInfo::Reset()
{
    kind = Kind::None;
    text.Clear();
    colour = GetOpaqueWhite();
    brush = nullptr;
    iconSize = {};
    price = {};
    skipResourceCheck = false;
    credits = {};
    spacingX = 0;
    // Dropping the measure here is what lets a reused item take the size of its new content.
    isMeasured = false;
    measuredSize = {};
}

void InfoCardStringInfo::InitFromText(StringView newText, const Color& newColour)
{
    // Clears the item's own text first, so the new text must not be a view of it.
    Reset();
    text = newText; // Cut to what fits.
    colour = newColour;
    // Blank text is measured like other text, so it still separates its neighbours, but Draw skips
    // it.
    kind = IsWhiteSpaceOnly(text) ? Kind::BlankText : Kind::Text;
}

void InfoCardStringInfo::InitIcon(const InfoCardEnvironment& environment, const Brush* newBrush)
{
    Reset();
    kind = Kind::Icon;
    brush = newBrush;
    iconSize = environment.def.stringInfoIconSizeDefault;
}

void InfoCardStringInfo::InitPrice(const Price& newPrice, bool skipsResourceCheck)
{
    Reset();
    kind = Kind::Price;
    price = newPrice;
    skipResourceCheck = skipsResourceCheck;
}

void InfoCardStringInfo::InitCredits(const InfoCardEnvironment& environment, float amount, bool checkAffordable)
{
    // Brush and colour are settled now and not at drawing time, so a later change of the stock
    // shows only when the item is made again.
    InitCreditsValue(MakeCreditsValue(environment, amount, checkAffordable));
}

void InfoCardStringInfo::InitCreditsValue(const CreditsValue& value)
{
    Reset();
    kind = Kind::Credits;
    credits = value;
}

void InfoCardStringInfo::InitSpacing(int x)
{
    Reset();
    kind = Kind::Spacing;
    spacingX = x;
}

InfoCardStringInfo::CreditsValue InfoCardStringInfo::MakeCreditsValue(const InfoCardEnvironment& environment,
                                                                      float amount, bool checkAffordable)
{
    const HUDColor& colors = HUDColor::Get();
    const std::optional<float> available = FindAvailable(environment, ResourceType::Credits);
    // An amount equal to the stock is affordable: with 500 in stock, 500 is highlighted and 501
    // turns negative. An unknown stock does not make an amount unaffordable.
    const bool isUnaffordable = checkAffordable && available && amount > *available;
    return {.brush = HUDBrushes(environment.players).GetResourceInfoCardIconBrush(ResourceType::Credits),
            .amount = amount,
            .numberStyle = NumberStyle::Floor,
            .colour = isUnaffordable ? colors.GetNegativeColor(1.0f) : colors.GetHighlightColor(1.0f)};
}

// The font and the column of the first call decide the size. Later calls return it whatever they
// pass, until the item is reset.
Size InfoCardStringInfo::GetSize(const InfoCardEnvironment& environment, FontId font, int currentX)
{
    if (isMeasured)
        return measuredSize;

    const InfoCardDef& def = environment.def;
    const Size icon = def.stringInfoIconSizeDefault;
    const Size creditsText = def.stringInfoTextSizeCredits;
    const Size resourceText = def.stringInfoTextSizeResource;
    // Prices and credits share this height, so that the two kinds give rows of equal height.
    const int valueHeight = std::max({icon.height, creditsText.height, resourceText.height});
    switch (kind)
    {
    case Kind::Text:
    case Kind::BlankText:
    {
        const Font& measure = FontSystem::Get().GetFont(font);
        measuredSize = {measure.GetTextWidth(text), measure.GetLineHeight()};
        break;
    }
    case Kind::Icon:
        measuredSize = iconSize;
        break;
    case Kind::Price:
        // Three icons, one credits text and two resource texts. With icons 16 wide and texts of 50
        // and 40, that is 48 + 50 + 80 = 178.
        measuredSize = {3 * icon.width + creditsText.width + 2 * resourceText.width, valueHeight};
        break;
    case Kind::Credits:
        measuredSize = {icon.width + creditsText.width, valueHeight};
        break;
    case Kind::Spacing:
        // Fills the row up to its column: for column 120, a row that has reached 70 gets 50 more.
        // A row already at 130 gets 0, as a negative width would pull the following items back
        // over the text.
        measuredSize = {std::max(spacingX - currentX, 0), 0};
        break;
    case Kind::None:
        measuredSize = {};
        break;
    }
    isMeasured = true;
    return measuredSize;
}

void InfoCardStringInfo::Draw(const InfoCardEnvironment& environment, const Rectangle& area, FontId font,
                              float alpha) const
{
    switch (kind)
    {
    case Kind::Text:
        PaintItemText(text, area, colour.WithAlpha(colour.alpha * alpha), font);
        break;
    case Kind::Icon:
        PaintIcon(brush, area, alpha);
        break;
    case Kind::Price:
    {
        // The credits are looked up at each draw, so a price that stays in the cache follows the
        // current stock.
        DrawCreditsValue(environment, area, font, alpha, MakeCreditsValue(environment, price.credits, true));
        const InfoCardDef& def = environment.def;
        // Metal and crystal start behind the credits' icon and text. With the widths 16, 50 and
        // 40, metal begins at 66 and crystal at 122, and crystal ends at 178, the width that
        // GetSize reports.
        const Rectangle resources =
            area.Offset({def.stringInfoIconSizeDefault.width + def.stringInfoTextSizeCredits.width, 0});
        const HUDBrushes brushes(environment.players);
        const std::optional<float> metal = FindAvailable(environment, ResourceType::Metal);
        const std::optional<float> crystal = FindAvailable(environment, ResourceType::Crystal);
        // Without a local player nothing is in stock, so every amount shows as one that cannot be met.
        constexpr float nothing = -1.0f;
        // The substitute is below zero because the check is a strict comparison: a stock of 0
        // would still cover an amount of 0.
        const float metalAvailable = metal.value_or(nothing);
        const float crystalAvailable = crystal.value_or(nothing);
        // A null pointer switches the comparison off, and the amount is then highlighted whatever
        // the stock.
        DrawResourceValue(environment, resources, brushes.GetResourceInfoCardIconBrush(ResourceType::Metal), font,
                          alpha, 0, price.metal, skipResourceCheck ? nullptr : &metalAvailable);
        DrawResourceValue(environment, resources, brushes.GetResourceInfoCardIconBrush(ResourceType::Crystal), font,
                          alpha, 1, price.crystal, skipResourceCheck ? nullptr : &crystalAvailable);
        break;
    }
    case Kind::Credits:
        DrawCreditsValue(environment, area, font, alpha, credits);
        break;
    // These kinds act only through their size: they move the items after them and paint nothing.
    case Kind::BlankText:
    case Kind::Spacing:
    case Kind::None:
        break;
    }
}

void InfoCardStringInfo::DrawCreditsValue(const InfoCardEnvironment& environment, const Rectangle& area, FontId font,
                                          float alpha, const CreditsValue& value)
{
    const Size icon = environment.def.stringInfoIconSizeDefault;
    // The icon keeps its defined size at the top left, even where the row is higher.
    const Rectangle iconArea = Rectangle::FromPositionAndSize(area.GetTopLeft(), icon);
    PaintIcon(value.brush, iconArea, alpha);
    const Rectangle textArea = Rectangle::FromPositionAndSize(iconArea.GetTopRight(), {area.GetWidth(), icon.height});
    PaintItemText(FormatNumber(value.numberStyle, value.amount), textArea, value.colour, font);
}

void InfoCardStringInfo::DrawResourceValue(const InfoCardEnvironment& environment, const Rectangle& area,
                                           const Brush* resourceBrush, FontId font, float alpha, int slot, float amount,
                                           const float* available)
{
    const InfoCardDef& def = environment.def;
    const Size icon = def.stringInfoIconSizeDefault;
    const Size textSize = def.stringInfoTextSizeResource;
    // Each slot is one icon and one resource text wide, so slot 1 starts where slot 0 ends.
    const Point origin = area.GetTopLeft() + Point{slot * (icon.width + textSize.width), 0};
    const Rectangle iconArea = Rectangle::FromPositionAndSize(origin, icon);
    PaintIcon(resourceBrush, iconArea, alpha);

    const HUDColor& colors = HUDColor::Get();
    const bool isShort = available && *available < amount;
    const Color colour = isShort ? colors.GetNegativeColor(alpha) : colors.GetHighlightColor(alpha);
    WindowText amountText;
    amountText.Format("%.0f", amount);
    PaintItemText(amountText, Rectangle::FromPositionAndSize(iconArea.GetTopRight(), textSize), colour, font);
}

// Finds the entry by a linear search over the identifiers used so far and adds one on the first
// request, so the string is looked up and parsed once per identifier. The reference leads into a
// separately allocated entry, so it stays valid while further entries are added.
InfoCardMarkupCache::Lines& InfoCardMarkupCache::GetLines(StringView stringId, const Color& colour,
                                                          std::span<const InfoCardStringInfo> values)
{
    for (const std::unique_ptr<CacheInfo>& entry : entries)
    {
        if (entry->id.View() != stringId)
            continue;
        for (LineInfo& line : entry->lines)
        {
            // Plain text differs between requests only in its colour. Value and spacing lines are
            // filled again, because their content or their starting column may have changed.
            if (line.valueKind == LineInfo::ValueKind::Plain)
                line.item.SetColour(colour);
            else
                FillLine(line, values);
        }
        return entry->lines;
    }

    auto entry = std::make_unique<CacheInfo>();
    entry->id = stringId;
    // An empty identifier is cached as an entry without lines, which gives a row of no size.
    if (!stringId.empty())
    {
        const StringView text = StringSystem::Get().GetString(stringId);
        entry->lines = Parse(text.substr(0, maxTextLength), colour);
        for (LineInfo& line : entry->lines)
            if (line.valueKind != LineInfo::ValueKind::Plain)
                FillLine(line, values);
    }
    entries.PushBack(std::move(entry));
    return entries.Back()->lines;
}

// Splits at the asterisks, with plain text and tokens taking turns: "Cost: *VALUE0* per turn"
// gives plain text, value 0 and plain text. Pieces that no longer fit into the lines are dropped.
InfoCardMarkupCache::Lines InfoCardMarkupCache::Parse(StringView text, const Color& colour)
{
    Lines lines;
    // A leading asterisk makes the first piece empty. The loop skips empty pieces without changing
    // turns, so the first token has to be announced here.
    bool isToken = !text.empty() && text.front() == u'*';
    for (std::size_t start = 0; start < text.size() && !lines.IsFull();)
    {
        const std::size_t end = std::min(text.find(u'*', start), text.size());
        const StringView piece = text.substr(start, end - start);
        start = end + 1;
        if (piece.empty())
            continue;

        LineInfo& line = lines.EmplaceBack();
        if (!isToken)
            line.item.InitFromText(piece, colour);
        else if (piece.size() == valueToken.size() + 1 && piece.starts_with(valueToken) && piece.back() >= u'0' &&
                 piece.back() < u'0' + maxValues)
        {
            // Reached only by a single digit below maxValues, as the length is checked too;
            // "VALUE12" is no value.
            line.valueKind = LineInfo::ValueKind::Value;
            line.valueIndex = piece.back() - u'0';
        }
        else if (piece.starts_with(spacingToken))
        {
            line.valueKind = LineInfo::ValueKind::Spacing;
            line.valueIndex = ReadColumn(piece.substr(spacingToken.size()));
        }
        else
            line.item.Reset();
        // Changes turns after each piece that was kept. An unknown token counts too: it leaves an
        // item that takes no room, and the text after it is still read as plain.
        isToken = !isToken;
    }
    return lines;
}

void InfoCardMarkupCache::FillLine(LineInfo& line, std::span<const InfoCardStringInfo> values)
{
    line.item.Reset();
    // A value that the caller did not give becomes blank text, so the row keeps its line height.
    // For a spacing, column -1 means none and leaves the item empty.
    if (line.valueKind == LineInfo::ValueKind::Value)
        line.item = line.valueIndex < std::ssize(values) ? values[line.valueIndex] : InfoCardStringInfo();
    else if (line.valueKind == LineInfo::ValueKind::Spacing && line.valueIndex != -1)
        line.item.InitSpacing(line.valueIndex);
}

} // namespace Velk
