#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/NumberFormat.h"
#include "engine/media/fonts/FontId.h"
#include "game/player/records/Price.h"

#include <memory>
#include <span>

namespace Velk
{

class Brush;
struct InfoCardEnvironment;

/// One item of a row of a card, laid out from left to right: a text, an icon, a price, an amount of credits, or empty
/// room up to a column. Items are plain values, copied into rows and into the markup cache.
class InfoCardStringInfo
{
public:
    enum class Kind
    {
        None = -1, ///< Takes no room and draws nothing.
        Text,
        BlankText, ///< Empty or only white space: takes the room of its text, and draws nothing.
        Icon,
        Price,
        Credits,
        Spacing ///< Room up to its column.
    };

    struct CreditsValue
    {
        const Brush* brush = nullptr;
        float amount = 0.0f;
        NumberStyle numberStyle = NumberStyle::Floor;
        Color colour;
    };

    /// A blank text.
    InfoCardStringInfo();

    void Reset();
    void InitFromText(StringView newText, const Color& newColour);
    void InitIcon(const InfoCardEnvironment& environment, const Brush* newBrush);
    void InitPrice(const Price& newPrice, bool skipsResourceCheck);
    void InitCredits(const InfoCardEnvironment& environment, float amount, bool checkAffordable);
    void InitCreditsValue(const CreditsValue& value);
    void InitSpacing(int x);

    /// The credits icon of the local race, with the amount in the highlight colour, or in the negative one when the
    /// check is asked for and the local player cannot afford it.
    static CreditsValue MakeCreditsValue(const InfoCardEnvironment& environment, float amount, bool checkAffordable);

    /// Measured on the first call, and kept: later calls return that size whatever they are given. `currentX` is the
    /// width of the row's items before this one, so that a spacing reaches its column.
    Size GetSize(const InfoCardEnvironment& environment, FontId font, int currentX);

    void Draw(const InfoCardEnvironment& environment, const Rectangle& area, FontId font, float alpha) const;

    Kind GetKind() const { return kind; }
    StringView GetText() const { return text; }
    const Color& GetColour() const { return colour; }
    void SetColour(const Color& newColour) { colour = newColour; }
    const CreditsValue& GetCredits() const { return credits; }
    const Price& GetPrice() const { return price; }

private:
    static void DrawCreditsValue(const InfoCardEnvironment& environment, const Rectangle& area, FontId font,
                                 float alpha, const CreditsValue& value);
    static void DrawResourceValue(const InfoCardEnvironment& environment, const Rectangle& area, const Brush* brush,
                                  FontId font, float alpha, int slot, float amount, const float* available);

    Kind kind = Kind::None;
    FixedString<256> text;
    Color colour;
    const Brush* brush = nullptr;
    Size iconSize;
    Price price;
    bool skipResourceCheck = false; ///< Metal and crystal are not compared with the local player's stock.
    CreditsValue credits;
    int spacingX = 0;
    bool isMeasured = false;
    Size measuredSize;
};

/// The rows that card texts make of their string identifiers. A text of the string tables marks with "*" where the
/// values of a request go ("*VALUE0*" to "*VALUE4*") and where columns begin ("*SPACING120*"); it is parsed once per
/// identifier, and later requests only refresh the colours of its plain pieces and the values. Entries stay until the
/// cache is cleared, which the game does when the string tables are loaded again.
class InfoCardMarkupCache
{
public:
    static constexpr int maxLines = 20; ///< Of one text; the pieces past them are left out.
    static constexpr int maxValues = 5; ///< VALUE0 to VALUE4.
    static constexpr int maxTextLength = 511;

    struct LineInfo
    {
        enum class ValueKind
        {
            Plain = -1,
            Value,
            Spacing
        };

        ValueKind valueKind = ValueKind::Plain;
        int valueIndex = -1; ///< Of the value, or the column of a spacing.
        InfoCardStringInfo item;
    };

    using Lines = FixedVector<LineInfo, maxLines>;

    /// The text's rows with the colour and the values; a placeholder whose value is not given shows a blank item. The
    /// lines stay valid until Clear.
    Lines& GetLines(StringView stringId, const Color& colour, std::span<const InfoCardStringInfo> values = {});

    void Clear() { entries.Clear(); }
    int GetEntryCount() const { return entries.GetCount(); }

private:
    struct CacheInfo
    {
        FixedString<256> id;
        Lines lines;
    };

    static Lines Parse(StringView text, const Color& colour);
    static void FillLine(LineInfo& line, std::span<const InfoCardStringInfo> values);

    DynamicVector<std::unique_ptr<CacheInfo>> entries; ///< Held apart, so that the lines handed out stay put.
};

} // namespace Velk
