/*
 * Checks how a string's markup becomes the items of a card line, and how those items are cached
 * and measured. The fixture writes a small string table and loads it, after which the cache looks
 * up a text by its identifier, splits it at the stars and puts the request's values in place of
 * the VALUE tokens. Tests read the result through Describe, which turns each line into its kind
 * and text. The measuring test works on single items with sizes set in the definition.
 */
#include "engine/services/StringSystem.h"
#include "game/galaxy/Galaxy.h"
#include "game/infocards/InfoCardDef.h"
#include "game/infocards/InfoCardEnvironment.h"
#include "game/infocards/InfoCardStringInfo.h"
#include "tests/support/PlayersTest.h"
#include "tests/support/TestFiles.h"

#include <string>
#include <vector>

namespace Velk
{
namespace
{

using Kind = InfoCardStringInfo::Kind;
using Lines = InfoCardMarkupCache::Lines;

constexpr Color amber = {1.0f, 0.75f, 0.25f, 1.0f};

/// The texts of a small string table, each under its own identifier.
constexpr std::pair<std::string_view, std::string_view> texts[] = {
    {"IDS_DAMAGE", "Damage: *VALUE0* per second"},
    {"IDS_COLUMN", "*SPACING120* *VALUE1*"},
    {"IDS_DOUBLESTAR", "A**B"},
    {"IDS_SECONDFIRST", "*VALUE1* and more"},
    {"IDS_NOTPLACEHOLDERS", "a*VALUE5*b*value0*c*VALUE0 *d*SPACING-1*"},
    {"IDS_PLAIN", "No markup at all"},
    {"IDS_LONG",
     "0*VALUE0*1*VALUE0*2*VALUE0*3*VALUE0*4*VALUE0*5*VALUE0*6*VALUE0*7*VALUE0*8*VALUE0*9*VALUE0*10*VALUE0*"},
};

class InfoCardStringInfoTest : public PlayersTest
{
protected:
    InfoCardStringInfoTest()
    {
        // The header states how many entries follow, so the count is taken from the array and
        // stays right when a text is added.
        std::string table = "\xEF\xBB\xBFTXT\nNumStrings " + std::to_string(std::size(texts)) + "\n";
        for (const auto& [id, text] : texts)
            table += "StringInfo\n\tID \"" + std::string(id) + "\"\n\tValue \"" + std::string(text) + "\"\n";
        WriteWholeFile("String/English.str", table);
        // Loading has to follow the writing, as it is this call that makes the identifiers known
        // to the cache's lookups.
        StringSystem::Get().Load();
    }

    /// The kind and text of each line, as "Text:Damage: ".
    static std::vector<std::string> Describe(const Lines& lines)
    {
        std::vector<std::string> described;
        for (const InfoCardMarkupCache::LineInfo& line : lines)
        {
            const InfoCardStringInfo& item = line.item;
            std::string text;
            // Cutting a UTF-16 unit down to one char keeps the text intact just for ASCII, which
            // is what the texts here use.
            for (char16_t unit : item.GetText())
                text += char(unit);
            described.push_back(std::string(EnumKindName(item.GetKind())) + ":" + text);
        }
        return described;
    }

    static std::string_view EnumKindName(Kind kind)
    {
        constexpr std::string_view names[] = {"None", "Text", "BlankText", "Icon", "Price", "Credits", "Spacing"};
        // None is -1 and Text is 0, hence the shift by one. The names must follow the order of the
        // enumerators, or the expectations would compare the wrong words.
        return names[int(kind) + 1];
    }

    static InfoCardStringInfo MakeText(StringView text)
    {
        InfoCardStringInfo item;
        item.InitFromText(text, amber);
        return item;
    }

    InfoCardDef def;
    InfoCardEnvironment environment{def, GetGalaxy().GetPlayerSystem()};
    InfoCardMarkupCache cache;
};

TEST_F(InfoCardStringInfoTest, MarkupSplitsAtStarsIntoPlainPiecesValuesAndColumns)
{
    using testing::ElementsAre;
    const InfoCardStringInfo values[] = {MakeText(u"first"), MakeText(u"second")};
    const Color white = {1.0f, 1.0f, 1.0f, 1.0f};
    EXPECT_THAT(Describe(cache.GetLines(u"IDS_DAMAGE", white, values)),
                ElementsAre("Text:Damage: ", "Text:first", "Text: per second"));
    // The text opens with a star, so its first piece is read as a token. The single space between
    // the two tokens is kept as a piece of its own, of the blank kind.
    EXPECT_THAT(Describe(cache.GetLines(u"IDS_COLUMN", white, values)),
                ElementsAre("Spacing:", "BlankText: ", "Text:second"));
    // Plain pieces and tokens take turns, and a dropped piece does not count as a turn, so B comes
    // second and falls in a token's place.
    EXPECT_THAT(Describe(cache.GetLines(u"IDS_DOUBLESTAR", white, values)), ElementsAre("Text:A", "None:"))
        << "the empty piece is dropped, and B is read as a token";
    EXPECT_THAT(Describe(cache.GetLines(u"IDS_SECONDFIRST", white, values)),
                ElementsAre("Text:second", "Text: and more"));
    // A token must match exactly: an index of 5, lower case, a trailing space and a negative
    // column each give None. That differs from a valid VALUE token without a value, which gives a
    // blank text.
    EXPECT_THAT(Describe(cache.GetLines(u"IDS_NOTPLACEHOLDERS", white, values)),
                ElementsAre("Text:a", "None:", "Text:b", "None:", "Text:c", "None:", "Text:d", "None:"));
    EXPECT_THAT(Describe(cache.GetLines(u"IDS_PLAIN", white)), ElementsAre("Text:No markup at all"));
    // Eleven numbers and eleven values make 22 pieces, so the last two are cut.
    EXPECT_EQ(cache.GetLines(u"IDS_LONG", white, values).GetCount(), InfoCardMarkupCache::maxLines)
        << "the first twenty pieces of a longer text";
    EXPECT_TRUE(cache.GetLines(u"", white).IsEmpty());
    // The entry for this text already exists from the first request, and the value shown then must
    // not linger in it.
    EXPECT_THAT(Describe(cache.GetLines(u"IDS_DAMAGE", white)),
                ElementsAre("Text:Damage: ", "BlankText:", "Text: per second"))
        << "a value that the request lacks shows blank";
}

TEST_F(InfoCardStringInfoTest, ALaterRequestRefreshesTheValuesAndThePlainPiecesColourButNotTheirText)
{
    const InfoCardStringInfo first[] = {MakeText(u"10")};
    const InfoCardStringInfo second[] = {MakeText(u"25")};
    cache.GetLines(u"IDS_DAMAGE", {1.0f, 1.0f, 1.0f, 1.0f}, first);
    // The result refers to lines held by the cache, where the second request has renewed the entry
    // made by the first.
    const Lines& lines = cache.GetLines(u"IDS_DAMAGE", amber, second);
    EXPECT_THAT(Describe(lines), testing::ElementsAre("Text:Damage: ", "Text:25", "Text: per second"));
    EXPECT_EQ(lines[0].item.GetColour(), amber);
    EXPECT_EQ(cache.GetEntryCount(), 1) << "one entry for each text, whoever holds its identifier";

    // The lines read above belong to the cache, so they must not be used after this.
    cache.Clear();
    EXPECT_EQ(cache.GetEntryCount(), 0);
}

TEST_F(InfoCardStringInfoTest, TheFirstMeasureOfAnItemSticks)
{
    def.stringInfoIconSizeDefault = {16, 16};
    def.stringInfoTextSizeCredits = {50, 18};
    def.stringInfoTextSizeResource = {40, 14};

    InfoCardStringInfo spacing;
    spacing.InitSpacing(120);
    // A column's width depends on where the row stands: from 40 to column 120 is 80. The next
    // call, from 0, would give 120 if the item were measured again.
    EXPECT_EQ(spacing.GetSize(environment, FontId::Invalid, 40), (Size{80, 0}));
    EXPECT_EQ(spacing.GetSize(environment, FontId::Invalid, 0), (Size{80, 0})) << "kept from the first measure";

    InfoCardStringInfo behind;
    behind.InitSpacing(20);
    EXPECT_EQ(behind.GetSize(environment, FontId::Invalid, 40), (Size{0, 0})) << "a column already passed";

    InfoCardStringInfo price;
    price.InitPrice({100.0f, 50.0f, 25.0f}, false);
    // Three icons of 16, one credits text of 50 and two resource texts of 40 make 178. The height
    // is that of the tallest part, the credits text.
    EXPECT_EQ(price.GetSize(environment, FontId::Invalid, 0), (Size{3 * 16 + 50 + 2 * 40, 18}));
    InfoCardStringInfo credits;
    credits.InitCredits(environment, 100.0f, true);
    // The icon's 16 is counted although there is no brush to draw it with.
    EXPECT_EQ(credits.GetSize(environment, FontId::Invalid, 0), (Size{16 + 50, 18}));
    EXPECT_EQ(credits.GetCredits().brush, nullptr) << "no local player, no race to draw the icon";

    InfoCardStringInfo blank;
    blank.InitFromText(u"   ", amber);
    EXPECT_EQ(blank.GetKind(), Kind::BlankText);
}

} // namespace
} // namespace Velk
