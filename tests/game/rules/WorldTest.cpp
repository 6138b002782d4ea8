#include "engine/foundation/math/RandomStream.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "game/entity/EntityDefFile.h"
#include "game/entity/EntitySystem.h"
#include "game/galaxy/scenarios/GalaxyScenario.h"
#include "game/galaxy/scenarios/GalaxyScenarioDef.h"
#include "game/galaxy/scenarios/GalaxyScenarioList.h"
#include "game/player/appearance/PlayerPicturesDef.h"
#include "game/player/appearance/PlayerThemesDef.h"
#include "game/rules/NameSystem.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/rules/events/GameEventData.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

namespace Velk
{
namespace
{

using testing::Contains;

/// Loads all of data/ in the game's order. Any report fails the test.
class WorldTest : public EngineTest
{
protected:
    WorldTest()
    {
        CopyData("data");
        StringSystem::Get().Load();
        BrushSystem::Get().LoadBrushSets();
        LoadGameplayConstants();
        GameEventData::Get().Load();
        NameSystem::Get().Build();
        PlayerThemesDef::Get().Load();
        PlayerPicturesDef::Get().Load();
        EntitySystem::Get().LoadAllDefinitions();
        EXPECT_TRUE(GalaxyScenarioDef::Get().Load());
    }
};

TEST_F(WorldTest, AllOfItLoadsWithoutAReport)
{
    EXPECT_NE(GameplayConstantsSystem::Get().fileCheckSum, 0u);
    EXPECT_FALSE(EntitySystem::Get().GetManifest().empty());
    for (const EntityManifest& entry : EntitySystem::Get().GetManifest())
    {
        const ArchiveResult result = LoadDefinition(entry.path).result;
        EXPECT_TRUE(result && !result.hasUnreadInput) << ToUtf8(entry.path);
    }

    GalaxyScenarioList smallMaps;
    smallMaps.Scan(GalaxyScenarioFileLocation::BuiltInSmall);
    EXPECT_THAT(smallMaps, Contains(u"Crossing"));
}

TEST_F(WorldTest, EveryDefinitionIsWrittenAsTheEngineWritesIt)
{
    for (const EntityManifest& entry : EntitySystem::Get().GetManifest())
    {
        ASSERT_TRUE(entry.definition) << ToUtf8(entry.path);
        ASSERT_TRUE(SaveDefinition(*entry.definition, u"Copy.entity", ArchiveType::Text));
        EXPECT_EQ(ReadWholeFile("Copy.entity"), ReadWholeFile(FilePath(entry.path).ToNative())) << ToUtf8(entry.path);
    }
}

TEST_F(WorldTest, EveryNameInTheScenarioResolves)
{
    GalaxyScenario scenario;
    ASSERT_TRUE(scenario.Load(u"Crossing", GalaxyScenarioFileLocation::BuiltInSmall));
    EXPECT_EQ(scenario.GetBrowseNameText(), u"The Crossing");
    EXPECT_FALSE(scenario.GetBrowseDescriptionText().IsEmpty());

    RandomStream stream(1);
    for (const GalaxyScenarioStar& star : scenario.stars)
    {
        EXPECT_TRUE(GalaxyScenario::ResolveStarType(star.type, stream).IsSet());
        for (const GalaxyScenarioPlanet& planet : star.planets)
            EXPECT_TRUE(GalaxyScenario::ResolvePlanetType(planet.type, stream).IsSet());
    }

    scenario.AddAutoPlayers(GalaxyScenarioDef::Get().autoAddPlayers);
    scenario.AddAutoPlayers(GalaxyScenarioDef::Get().autoAddMilitiaPlayers);
    for (const GalaxyScenarioPlayer& faction : scenario.GetOtherPlayers())
    {
        EXPECT_TRUE(GalaxyScenario::FindPlayerType(faction.overrideRaceName));
        EXPECT_FALSE(faction.nameInfo.GetInGameNameText().empty());
    }
}

TEST_F(WorldTest, TheScenarioDefinitionSurvivesBothEncodings)
{
    GalaxyScenarioDef& def = GalaxyScenarioDef::Get();
    const std::string binary = WriteToBinary(def);
    def.starTypes.Clear();
    def.autoAddMilitiaPlayers.Clear();

    EXPECT_TRUE(ReadFromBinary(binary, def));
    ASSERT_TRUE(SaveRecord(u"Copy", ArchiveType::Text, def));
    EXPECT_EQ(ReadWholeFile("Copy"), ReadWholeFile("GameInfo/galaxyScenarioDef.galaxyScenarioDef"));
}

} // namespace
} // namespace Velk
