#include "game/effects/ExhaustTrailDef.h"
#include "game/effects/ExplosionEffectDefs.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestFiles.h"

#include <string>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

class ExplosionEffectDefsTest : public EngineTest
{
protected:
    static std::string SubExplosion(std::string_view type, std::string_view rest = "")
    {
        return "\t\tsubExplosion\n\t\t\ttype \"" + std::string(type) +
               "\"\n\t\t\tplayTime 0.5\n\t\t\tcameraShakeMaxSize 100\n\t\t\tcameraShakeStrength 0.5\n"
               "\t\t\tcameraShakeDuration 1\n" +
               std::string(rest);
    }

    static std::string Group(std::string_view name, int subExplosionCount, const std::string& subExplosions)
    {
        return "explosionEffectGroup\n\tgroupName \"" + std::string(name) +
               "\"\n\texplosionEffectDefCount 1\n\texplosionEffectDef\n\t\ttotalPlayTime 4\n"
               "\t\tmakeMeshInvisibleTime 2\n\t\tsubExplosionCount " +
               std::to_string(subExplosionCount) + "\n" + subExplosions;
    }

    ExplosionEffectDefs& defs = ExplosionEffectDefs::Get();
};

TEST_F(ExplosionEffectDefsTest, EachKindOfStepReadsOnlyItsOwnFields)
{
    const std::string effect =
        SubExplosion("Effect", "\t\t\tlocation \"Surface\"\n\t\t\tparticleSystemName \"Fire\"\n"
                               "\t\t\texplosionSounds\n\t\t\t\tsoundCount 1\n\t\t\t\tsound \"Boom\"\n");
    const std::string sound = SubExplosion("Sound", "\t\t\texplosionSounds\n\t\t\t\tsoundCount 0\n");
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
    EXPECT_EQ(defs.FindGroup(u"frigate"), &defs.groups[1]);
    EXPECT_EQ(defs.FindGroup(u"Frigate"), &defs.groups[0]);
    EXPECT_EQ(defs.FindGroup(u"FRIGATE"), nullptr);
}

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
