/*
 * Builds explosion and exhaust trail definitions as archive text, reads them in and checks what
 * they hold, what is reported and what is written back. The static helpers assemble tab-indented
 * text, which ReadFromText feeds to the shared definitions. A ShipExplosion looks its group up by
 * name in those same definitions, so what is loaded when it is asked decides its answer. Reports
 * pile up until TakeErrors empties them, so each call to it covers what happened since the last
 * one.
 */
#include "game/effects/ExhaustTrailDef.h"
#include "game/effects/ExplosionEffectDefGroupRef.h"
#include "game/effects/ExplosionEffectDefs.h"
#include "game/entitytypes/ships/ShipExplosion.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestFiles.h"

#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

class ExplosionEffectDefsTest : public EngineTest
{
protected:
    // Makes one step, three tabs deep, with the fields that steps of every kind share. Lines in
    // rest have to bring the same three tabs and end with a line break, because the next step or
    // group is appended straight after them.
    static std::string SubExplosion(std::string_view type, std::string_view rest = "")
    {
        return "\t\tsubExplosion\n\t\t\ttype \"" + std::string(type) +
               "\"\n\t\t\tplayTime 0.5\n\t\t\tcameraShakeMaxSize 100\n\t\t\tcameraShakeStrength 0.5\n"
               "\t\t\tcameraShakeDuration 1\n" +
               std::string(rest);
    }

    // Makes a group with a single explosion whose totalPlayTime is 4 and whose
    // makeMeshInvisibleTime is 2. The step count is written as given and not derived from
    // subExplosions, so the caller has to keep the two in agreement.
    static std::string Group(std::string_view name, int subExplosionCount, const std::string& subExplosions)
    {
        return "explosionEffectGroup\n\tgroupName \"" + std::string(name) +
               "\"\n\texplosionEffectDefCount 1\n\texplosionEffectDef\n\t\ttotalPlayTime 4\n"
               "\t\tmakeMeshInvisibleTime 2\n\t\tsubExplosionCount " +
               std::to_string(subExplosionCount) + "\n" + subExplosions;
    }

    /// A group of explosions without steps, one per total play time.
    static std::string GroupOfTimes(std::string_view name, const std::vector<int>& totalPlayTimes)
    {
        std::string group = "explosionEffectGroup\n\tgroupName \"" + std::string(name) +
                            "\"\n\texplosionEffectDefCount " + std::to_string(totalPlayTimes.size()) + "\n";
        for (const int time : totalPlayTimes)
            group += "\texplosionEffectDef\n\t\ttotalPlayTime " + std::to_string(time) +
                     "\n\t\tmakeMeshInvisibleTime 0\n\t\tsubExplosionCount 0\n";
        return group;
    }

    /// The saved state of an explosion, as a ship's record holds it.
    static void ReadState(ShipExplosion& explosion, int defIndex)
    {
        // ASSERT_TRUE returns from the function it stands in, so this helper must return void, and
        // a failure ends the helper but not the calling test.
        ASSERT_TRUE(ReadFromText("defIndex " + std::to_string(defIndex) + "\nisStarted TRUE\ntotalTimeElapsed 0\n",
                                 [&explosion](Fields& fields) { explosion.Describe(fields); }));
    }

    ExplosionEffectDefs& defs = ExplosionEffectDefs::Get();
};

TEST_F(ExplosionEffectDefsTest, EachKindOfStepReadsOnlyItsOwnFields)
{
    const std::string effect =
        SubExplosion("Effect", "\t\t\tlocation \"Surface\"\n\t\t\tparticleSystemName \"Fire\"\n"
                               "\t\t\texplosionSounds\n\t\t\t\tsoundCount 1\n\t\t\t\tsound \"Boom\"\n");
    const std::string sound = SubExplosion("Sound", "\t\t\texplosionSounds\n\t\t\t\tsoundCount 0\n");
    // The empty second group shows whether each step took exactly its own lines: one field too
    // many or too few would put the rest out of step or leave input unread.
    const std::string body = "explosionEffectGroupCount 2\n" +
                             Group("Frigate", 3, effect + sound + SubExplosion("Invalid")) + Group("Module", 0, "");
    const ArchiveResult result = ReadFromText(body, defs);
    ASSERT_TRUE(result && !result.hasUnreadInput);

    ASSERT_EQ(defs.groups.GetCount(), 2);
    const ExplosionEffectDef& def = defs.groups[0].defs[0];
    EXPECT_EQ(def.totalPlayTime, 4.0f);
    EXPECT_EQ(def.makeMeshInvisibleTime, 2.0f);
    ASSERT_EQ(def.subExplosions.GetCount(), 3);
    EXPECT_EQ(def.subExplosions[0].location, SubExplosionLocation::Surface);
    EXPECT_EQ(def.subExplosions[0].particleSystemName.GetName(), u"Fire");
    EXPECT_EQ(def.subExplosions[0].explosionSounds.GetCount(), 1);
    EXPECT_EQ(def.subExplosions[0].cameraShakeStrength, 0.5f);
    EXPECT_EQ(def.subExplosions[1].type, SubExplosionType::Sound);
    EXPECT_EQ(def.subExplosions[1].location, SubExplosionLocation::Center);
    EXPECT_EQ(def.subExplosions[2].type, SubExplosionType::Invalid);
    EXPECT_EQ(def.subExplosions[2].playTime, 0.5f);
}

// Thirteen steps are asked for and twelve kept, but the thirteenth still has to be consumed.
// Otherwise the reader would meet its lines where it expects the group Module, and the name
// checked at the end would be wrong.
TEST_F(ExplosionEffectDefsTest, StepsBeyondTwelveAreReadAndDropped)
{
    std::string steps;
    for (int step = 0; step < 13; ++step)
        steps += SubExplosion("Sound", "\t\t\texplosionSounds\n\t\t\t\tsoundCount 0\n");
    const std::string body = "explosionEffectGroupCount 2\n" + Group("Frigate", 13, steps) + Group("Module", 0, "");
    const ArchiveResult result = ReadFromText(body, defs);

    EXPECT_TRUE(result && !result.hasUnreadInput);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("subExplosionCount exceeds the maximum allowed. 13 requested but "
                                                    "only 12 allowed.")));
    EXPECT_EQ(defs.groups[0].defs[0].subExplosions.GetCount(), 12);
    EXPECT_EQ(defs.groups[1].groupName, u"Module");
}

// The report does not fail the read: the step stays in the list with the type Invalid, so the list
// still has the one entry its count announced.
TEST_F(ExplosionEffectDefsTest, AnUnknownKindIsReportedAndDoesNothing)
{
    const std::string body = "explosionEffectGroupCount 1\n" + Group("Frigate", 1, SubExplosion("Flash"));
    EXPECT_TRUE(ReadFromText(body, defs));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to convert 'Flash' to an enum value.")));
    EXPECT_EQ(defs.groups[0].defs[0].subExplosions[0].type, SubExplosionType::Invalid);
}

TEST_F(ExplosionEffectDefsTest, GroupsAreFoundByTheirExactName)
{
    ASSERT_TRUE(
        ReadFromText("explosionEffectGroupCount 2\n" + Group("Frigate", 0, "") + Group("frigate", 0, ""), defs));
    // The two names differ only in the case of one letter, so a lookup that ignored case could not
    // tell the groups apart.
    EXPECT_EQ(defs.FindGroup(u"frigate"), &defs.groups[1]);
    EXPECT_EQ(defs.FindGroup(u"Frigate"), &defs.groups[0]);
    EXPECT_EQ(defs.FindGroup(u"FRIGATE"), nullptr);
}

// The text read holds times and a step count for the explosion, yet writing gives back just the
// group's name, the count and a bare explosionEffectDef heading. Written text therefore cannot
// restore the definitions.
TEST_F(ExplosionEffectDefsTest, WritingLeavesTheDefinitionsOut)
{
    ASSERT_TRUE(ReadFromText("explosionEffectGroupCount 1\n" + Group("Frigate", 0, ""), defs));
    EXPECT_EQ(WriteToText(defs), "explosionEffectGroupCount 1\nexplosionEffectGroup\n\tgroupName \"Frigate\"\n"
                                 "\texplosionEffectDefCount 1\n\texplosionEffectDef\n");
}

TEST_F(ExplosionEffectDefsTest, LoadingReadsTheDataFolderAndAMissingFileChangesNothing)
{
    defs.Load();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Explosions.ExplosionData")));
    EXPECT_TRUE(defs.groups.IsEmpty());

    WriteWholeFile("GameInfo/Explosions.ExplosionData", "TXT\nexplosionEffectGroupCount 1\n" + Group("Fighter", 0, ""));
    defs.Load();
    EXPECT_NE(defs.FindGroup(u"Fighter"), nullptr);
}

TEST_F(ExplosionEffectDefsTest, AReloadThatShortensTheGroupKeepsTheDrawnIndexModuloTheNewCount)
{
    ASSERT_TRUE(ReadFromText("explosionEffectGroupCount 1\n" + GroupOfTimes("Frigate", {1, 2, 3}), defs));
    const ExplosionEffectDefGroupRef group(u"Frigate");
    ShipExplosion explosion;
    explosion.Pick(group);
    // Sets the drawn index to 2, whatever Pick drew, which makes the third explosion with its time
    // of 3 the chosen one.
    ReadState(explosion, 2);
    EXPECT_EQ(explosion.GetTotalPlayTime(), 3.0f);

    // The explosion is neither picked nor read again, so its answer shows that it keeps an index
    // and goes back to the definitions when it is asked.
    defs.groups.Clear();
    ASSERT_TRUE(ReadFromText("explosionEffectGroupCount 1\n" + GroupOfTimes("Frigate", {1, 2}), defs));
    // 2 modulo 2.
    EXPECT_EQ(explosion.GetTotalPlayTime(), 1.0f);
}

TEST_F(ExplosionEffectDefsTest, AGroupThatIsMissingIsReportedAtEachLookup)
{
    const ExplosionEffectDefGroupRef unknown(u"Nowhere");
    ShipExplosion unloaded;
    unloaded.Pick(unknown);
    EXPECT_TRUE(TakeErrors().empty()) << "no explosions at all: their file was missing, and said so";
    ASSERT_TRUE(ReadFromText("explosionEffectGroupCount 1\n" + GroupOfTimes("Frigate", {4}), defs));

    // With a group loaded, a name that is not found is worth a report, whereas the pick above met
    // no groups at all and stayed silent.
    ShipExplosion lost;
    lost.Pick(unknown);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ExplosionEffectGroup 'Nowhere' not found.")));
    // Nothing was drawn, so nothing more is looked up.
    EXPECT_EQ(lost.GetTotalPlayTime(), 0.0f);
    EXPECT_TRUE(TakeErrors().empty());

    const ExplosionEffectDefGroupRef group(u"Frigate");
    ShipExplosion kept;
    kept.Pick(group);
    EXPECT_EQ(kept.GetTotalPlayTime(), 4.0f);
    defs.groups.Clear();
    ASSERT_TRUE(ReadFromText("explosionEffectGroupCount 1\n" + GroupOfTimes("Module", {4}), defs));
    EXPECT_EQ(kept.GetTotalPlayTime(), 0.0f);
    // Only a started explosion looks its group up to answer.
    kept.Start();
    EXPECT_TRUE(kept.ShowsMesh());
    // One report comes from asking for the total time and one from ShowsMesh, which answers true
    // when the group cannot be found, so the ship stays visible.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ExplosionEffectGroup 'Frigate' not found."),
                                          HasSubstr("ExplosionEffectGroup 'Frigate' not found.")));
}

TEST_F(ExplosionEffectDefsTest, TheExhaustTrailReadsItsThreeValuesInOrder)
{
    ExhaustTrailDef& trail = ExhaustTrailDef::Get();
    ASSERT_TRUE(ReadFromText("segmentLifeTime 1.5\nsegmentMaxLength 60\nsegmentMaxAngle 0.25\n", trail));
    EXPECT_EQ(trail.segmentLifeTime, 1.5f);
    EXPECT_EQ(trail.segmentMaxLength, 60.0f);
    EXPECT_EQ(trail.segmentMaxAngle, 0.25f);
}

} // namespace
} // namespace Velk
