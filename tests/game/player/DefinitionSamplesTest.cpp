/*
 * Loads sample definitions of a race, a research subject and a quest through one helper and
 * compares chosen members with literal values. The helper reads the text and the binary sample,
 * requires that neither leaves input unread, and requires that both write back to the same text.
 * The tests then look at the block read from the text sample, mostly at members deep inside nested
 * arrays.
 */
#include "game/player/quests/IQuestDefinition.h"
#include "game/player/race/IPlayerDef.h"
#include "game/player/research/IResearchSubjectDefinition.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

namespace Velk
{
namespace
{

using PlayerDefinitionSamplesTest = EngineTest;

/// Reads the block that ends a sample, and expects the same of both encodings.
template<class Block>
Block LoadSample(std::string_view fileName, std::initializer_list<Label> leadingLabels = {"entityType"})
{
    // Runs the same reading steps for either encoding, so a difference between the results comes
    // from the sample or the archive and not from the test.
    const auto load = [&](ArchiveType type) {
        Block block;
        const ArchiveResult result = LoadFields(ToFilePath(GetSamplePath(type, fileName)), [&](Fields& fields) {
            FixedString<256> skipped;
            // The labels are read in the order given and their values dropped, which brings the
            // reader to where the block begins.
            for (Label label : leadingLabels)
                fields(label, skipped);
            fields.Inline(block);
        });
        // Unread input fails the test too, so a block that omits a trailing field is noticed even
        // when the fields it knows load well. The expectation does not abort, and the block is
        // returned regardless.
        EXPECT_TRUE(result && !result.hasUnreadInput);
        return block;
    };

    Block block = load(ArchiveType::Text);
    // Both blocks are compared as text, which needs no equality operator on the block type.
    EXPECT_EQ(WriteToText(load(ArchiveType::Binary)), WriteToText(block));
    return block;
}

// A conversion would not notice two fields of one type that had changed places, so these look at the members.

TEST_F(PlayerDefinitionSamplesTest, Race)
{
    const auto race = LoadSample<IPlayerDef>("Player.entity");

    EXPECT_EQ(race.selectablePriorty, 18);
    EXPECT_EQ(race.entities.planetModuleInfo.pages[0][1].GetName(), u"3P");
    EXPECT_EQ(race.entities.frigateInfo.notOnPage[0].GetName(), u"NO");
    EXPECT_EQ(race.data.planetElevatorData.meshNames[PlanetElevatorType::Bunker], u"ga1Oafc0e3R");
    EXPECT_EQ(race.data.musicThemeData.scareThemes[0].GetName(), u"cQQ");
    EXPECT_EQ(race.data.hudSkinData.brushes[HUDBrushId::FogOfWar].GetName(), u"dP13d0");
    EXPECT_EQ(race.data.researchScreenData.fieldInfos[ResearchField::Fleet].blocks[2].title, u"eP");
    EXPECT_EQ(race.data.researchScreenData.shipSlotLevelPictures[4].GetName(), u"Q0aL");
    EXPECT_EQ(race.diplomacy.raceNameParsePrefixFallback, u"M_MRa2");
    EXPECT_EQ(race.playerThemeGroupName, u"KO0RL2K3L");
}

TEST_F(PlayerDefinitionSamplesTest, ResearchSubject)
{
    // Three icon fields follow the type here, so the default list of one label would not reach the
    // start of the block.
    const auto subject = LoadSample<IResearchSubjectDefinition>(
        "ResearchSubject.entity", {"entityType", "hudIcon", "smallHudIcon", "infoCardIcon"});

    EXPECT_EQ(subject.researchWindowLocation.ToString(), u"B1-[83,27]");
    EXPECT_EQ(subject.prerequisites[0].level, 4);
    EXPECT_EQ(subject.baseCost, Price(559.15625f, 858.671875f, 690.953125f));
    EXPECT_EQ(subject.maxNumResearchLevels, 6);
    EXPECT_EQ(subject.floatModifiers[1].linkedWeaponClass, WeaponClassType::Plasma);
    EXPECT_EQ(subject.floatModifiers[1].GetValueAtLevel(2), 43.140625f);
}

TEST_F(PlayerDefinitionSamplesTest, Quest)
{
    const auto quest = LoadSample<IQuestDefinition>("Quest.entity");

    EXPECT_EQ(quest.questType, QuestType::KillShips);
    EXPECT_EQ(quest.reward.crystal, 391.0f);
    EXPECT_EQ(quest.receiverConstraints[0].type, QuestConstraintType::TargetTacticalSlots);
    EXPECT_EQ(quest.targetConstraints[0].min, 67.0f);
    EXPECT_EQ(quest.weight, 45.5625f);
}

} // namespace

} // namespace Velk
