/*
 * Checks that info cards cope with data that points at nothing, by leaving out a row, a word or a
 * value. Changed copies of real definitions are written under new names, so the originals stay
 * available for comparison. DescribeCard resolves a definition to its prototype, builds the entity
 * card into a transcript and returns it as lines. The last test builds the card of a stored group
 * instead, whose items name an unknown owner or an unknown definition.
 */
#include "engine/foundation/text/Utf.h"
#include "engine/services/StringSystem.h"
#include "game/abilities/IAbility.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/EntitySystem.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/infocards/EntityGroupInfoCard.h"
#include "game/infocards/EntityInfoCard.h"
#include "game/player/EntityGroup.h"
#include "game/view/colors/HUDColor.h"
#include "tests/support/InfoCardLines.h"
#include "tests/support/PlayersTest.h"
#include "tests/support/TestFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace Velk
{
namespace
{

using ::testing::Contains;
using ::testing::HasSubstr;

/// A definition of the data with one line changed, saved under a name of its own.
void WriteChanged(const std::string& from, const std::string& to, const std::string& line, const std::string& changed)
{
    // The new name is what lets both versions be resolved in one test.
    std::string text = ReadWholeFile("GameInfo/" + from + ".entity");
    // The first match is the one replaced. The line break that ends most of the patterns keeps a
    // number from matching the start of a longer one, such as 1 in 10.
    const std::size_t at = text.find(line);
    // A pattern that is not in the data ends this function before anything is written, so a change
    // in the data shows up here and not as a puzzling card.
    ASSERT_NE(at, std::string::npos) << line;
    text.replace(at, line.size(), changed);
    WriteWholeFile("GameInfo/" + to + ".entity", text);
}

/// Definitions whose values name what does not exist: a tier past the table of lab counts, a squadron without a
/// fighter, a target filter with an entry stored as Invalid, an ability with more levels than its tables hold.
void WriteValuesThatNameNothing()
{
    // Just the number of levels is raised. The tables of values keep their three entries, so
    // levels four and five have none.
    WriteChanged("AbilityTechStrike", "AbilityWithFiveLevels", "maxNumLevels 3\n", "maxNumLevels 5\n");
    WriteChanged("ResearchTechCombatArmor", "ResearchTierPastTheTable", "Tier 1\n", "Tier 9\n");
    WriteChanged("SquadTechCombat", "SquadWithoutFighter", "fighterEntityDef \"FighterTechCombat\"",
                 "fighterEntityDef \"\"");
    // The count has to grow along with the entries. The valid one stands between two invalid ones,
    // to try both a separator before it and one after it.
    WriteChanged("AbilityTechStrike", "AbilityWithInvalidOwnership", "\tnumOwnerships 1\n\townership \"Enemy\"\n",
                 "\tnumOwnerships 3\n\townership \"Invalid\"\n\townership \"Enemy\"\n\townership \"Invalid\"\n");
}

class OutOfRangeInfoCardTest : public PlayersTest
{
protected:
    // The writer goes to the base class because the changed files must exist before a test
    // resolves their names.
    OutOfRangeInfoCardTest() : PlayersTest(WriteValuesThatNameNothing)
    {
        StringSystem::Get().Load();
        HUDColor::Get().Load();
        AddPlayers();
        GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(0);
    }

    /// The entity card of the definition's prototype, an upgrade preview where asked.
    std::vector<std::string> DescribeCard(const char16_t* definition, bool isUpgradePreview = false)
    {
        // The prototype is shared: resolving the same name again gives the same entity, so a level
        // raised on it by a test shows in the cards described afterwards.
        Entity* prototype = EntitySystem::Get().ResolveDefName(EntityDefName(definition), 0);
        EXPECT_NE(prototype, nullptr) << ToUtf8(definition);
        // The check above does not stop the function, and an ASSERT cannot be used in one that
        // returns a value. The empty result avoids the null dereference below.
        if (!prototype)
            return {};
        TranscribedInfoCard built{GetGalaxy().GetPlayerSystem()};
        EntityInfoCardContext context(built.layout, *prototype, nullptr, isUpgradePreview, -1, -1);
        BuildEntityInfoCard(context);
        return DescribeInfoCard(built.transcript);
    }

    /// The value rows of an ability's card: a label, the value now, the arrow's room and the next level's value.
    std::vector<std::string> DescribeValueRows(const char16_t* definition, bool isUpgradePreview)
    {
        std::vector<std::string> rows;
        // The prefix ends in a space, so what is left of a row starts directly with its bracketed
        // label.
        for (const std::string& line : DescribeCard(definition, isUpgradePreview))
            if (line.starts_with("row IDS_INFOCARD_STRINGINFO_BUFFVALUES "))
                rows.push_back(line.substr(std::string_view("row IDS_INFOCARD_STRINGINFO_BUFFVALUES ").size()));
        return rows;
    }

    static bool HasLineStartingWith(const std::vector<std::string>& card, const std::string& start)
    {
        // Comparing just the start lets a test look for a row without knowing the values in it.
        return std::ranges::any_of(card, [&](const std::string& line) { return line.starts_with(start); });
    }
};

TEST_F(OutOfRangeInfoCardTest, ATierPastTheLabCountsTellsOfNoLabs)
{
    const std::string labsNeeded = "row IDS_INFOCARD_LABEL_RESEARCHSUBJECTOUTPUTNEEDED";
    // The unchanged definition shows that this row does appear for a tier inside the table.
    // Without that, its absence below would prove little, as a changed label would pass too.
    EXPECT_TRUE(HasLineStartingWith(DescribeCard(u"ResearchTechCombatArmor"), labsNeeded)) << "tier 1 needs labs";
    const std::vector<std::string> card = DescribeCard(u"ResearchTierPastTheTable");
    // An empty card would also lack the row, so it has to be ruled out first.
    ASSERT_FALSE(card.empty());
    EXPECT_FALSE(HasLineStartingWith(card, labsNeeded));
}

TEST_F(OutOfRangeInfoCardTest, ASquadronWithoutAFighterIsDescribedWithoutACounter)
{
    // The whole card is compared, so an additional row for the missing fighter would fail the
    // test.
    EXPECT_EQ(
        DescribeCard(u"SquadWithoutFighter"),
        (std::vector<std::string>{"title Tech Combat Squadron", "gap", "text A squadron of Tech combats.", "gap"}));
}

TEST_F(OutOfRangeInfoCardTest, AnInvalidTargetOwnershipHasNoWordAndNoSeparator)
{
    const std::vector<std::string> card = DescribeCard(u"AbilityWithInvalidOwnership");
    ASSERT_GE(card.size(), 3u);
    // Invalid, Enemy, Invalid reads as the single word "enemy", with no comma or "and" left over
    // from its neighbours.
    EXPECT_EQ(card[2], "text Targets enemy capital ships, frigates and structures.");
}

TEST_F(OutOfRangeInfoCardTest, AnAbilityLevelPastItsTablesShowsNoValue)
{
    // The lance strike's tables hold three levels: 75 antimatter, 30 s, a reach of 5000 and 600 damage at the last.
    Entity* ability = EntitySystem::Get().ResolveDefName(EntityDefName(u"AbilityWithFiveLevels"), 0);
    ASSERT_NE(ability, nullptr);
    // Three raises bring the ability from unlearned, -1, to level index 2, the last one with
    // entries in the tables.
    for (int level = -1; level < 2; ++level)
        ability->GetIAbility()->RaiseLevel();
    // The third value of a row is the arrow and the fourth the next level's value. Both stay
    // empty, since index 3 lies past the tables although five levels are allowed.
    EXPECT_EQ(DescribeValueRows(u"AbilityWithFiveLevels", true),
              (std::vector<std::string>{"[Antimatter cost] [75] [] []", "[Cooldown in seconds] [30] [] []",
                                        "[Range] [5000] [] []", "[Damage] [600] [] []"}))
        << "the fourth level may be bought but has no value to preview";

    // The current level is now index 3, so there is no value even for the present. The rows
    // disappear entirely, with or without the preview, instead of repeating the values of the
    // third level.
    ability->GetIAbility()->RaiseLevel();
    EXPECT_EQ(DescribeValueRows(u"AbilityWithFiveLevels", true), std::vector<std::string>{});
    EXPECT_EQ(DescribeValueRows(u"AbilityWithFiveLevels", false), std::vector<std::string>{});
}

TEST_F(OutOfRangeInfoCardTest, AStoredGroupItemOfNoPlayerOrNoDefinitionShowsNeither)
{
    EntityGroup group;
    EntityGroupItem& stranger = group.items.EmplaceBack();
    stranger.defType = EntityDefName(u"SquadTechCombat");
    // The index lies past the players of this game, while the definition is a real one. The second
    // item is the reverse: a real player with a definition that does not exist.
    stranger.playerIndex = 20;
    stranger.count = 2;
    EntityGroupItem& unknown = group.items.EmplaceBack();
    unknown.defType = EntityDefName(u"SquadNobodyDefined");
    unknown.playerIndex = 1;
    unknown.count = 1;

    TranscribedInfoCard built{GetGalaxy().GetPlayerSystem()};
    BuildEntityGroupInfoCard({built.layout, group, 1.0f}, EntityGroupValueKind::Count, true, true);
    // Neither item is dropped: each keeps its row and its count, and just the part that cannot be
    // told changes.
    EXPECT_EQ(
        DescribeInfoCard(built.transcript),
        (std::vector<std::string>{"row IDS_ENTITYGROUPINFOCARD_ITEMWITHCOUNT [] [Tech Combat Squadron] [2] [2] []",
                                  "row IDS_ENTITYGROUPINFOCARD_ITEMWITHCOUNT [] [Unknown] [1] [1] []", "gap"}))
        << "a definition that resolves to nothing is named as what cannot be told, without an icon";
    // The failed lookup is also reported as an error. Contains is needed because it is not the
    // sole one.
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Entity Ref not found: SquadNobodyDefined")))
        << "besides the icon of a squadron, which this game has no skin for";
    // Two rows and a gap. The count is asserted before the first entry is read by index.
    ASSERT_EQ(built.transcript.entries.size(), 3u);
    // The second value of the row is the name, and it carries the owner's colour. Index 20 must
    // give the same colour as -1, the index for no player.
    EXPECT_EQ(built.transcript.entries[0].valueColours[1],
              HUDColor::Get().GetPlayerDisplayColor(GetGalaxy().GetPlayerSystem(), -1, 1.0f))
        << "an owner index that names no player is shown as no owner's";
}

} // namespace
} // namespace Velk
