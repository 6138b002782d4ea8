/*
 * Checks how planet, upgrade, module and pip layout definitions are written to and read from
 * archives. The tests fill a definition, write it as text or copy it through an archive, and
 * compare the labels, the order and the values that come out. Several of them feed in lists longer
 * than a definition may hold, where the surplus has to be consumed as well as dropped so that the
 * fields behind it are still read correctly.
 */
#include "game/planets/IPlanetDefinition.h"
#include "game/planets/modules/IPlanetModuleDefinition.h"
#include "game/planets/pipclouds/PipCloudEmpireWindowRenderDef.h"
#include "game/planets/upgrades/CanQueueNextStageStatus.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

namespace Velk
{
namespace
{

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

using PlanetDefinitionsTest = EngineTest;

// The part that the text of every stage begins with, whatever its path. The time matches the
// `upgradeTime` of 30 that the stage test sets, and the prices are the untouched defaults.
const std::string priceAndTime =
    "price\n\tcredits 0.000000\n\tmetal 0.000000\n\tcrystal 0.000000\nupgradeTime 30.000000\n";

TEST_F(PlanetDefinitionsTest, ANewPlanetWritesItsDefaults)
{
    EXPECT_THAT(WriteToText(IPlanetDefinition()),
                AllOf(StartsWith("meshInfoCount 0\nminZoomDistanceMult 1.000000\nglowColor 0\nringColor 0\n"),
                      HasSubstr("isAsteroid FALSE\nhealthRegenRate -1.000000\n"),
                      EndsWith("ringsChance 0.000000\n"
                               "isColonizable TRUE\n"
                               "planetTypeForResearch \"Invalid\"\n"
                               "skyboxScalarsCount 0\n"
                               "requiredPlanetBonusesCount 0\n"
                               "possibleRandomPlanetBonusesCount 0\n"
                               "ambienceSoundID \"\"\n"
                               "renderAsVolcanic FALSE\n")));
}

TEST_F(PlanetDefinitionsTest, ReadingAPlanetAgainStartsItsListsAfresh)
{
    IPlanetDefinition planet;
    planet.meshInfos.EmplaceBack().meshName = u"Tundra";
    planet.skyboxScalars.EmplaceBack().ambientScalar = 0.5f;
    planet.requiredPlanetBonuses = {EntityDefName(u"Caves")};
    planet.possibleRandomPlanetBonuses = {EntityDefName(u"Ore"), EntityDefName(u"Storms")};

    IPlanetDefinition loaded;
    // Both rounds read into the same object. If reading appended to the lists, the second round
    // would leave 4 possible bonuses where 2 are expected.
    for (ArchiveType type : bothArchiveTypes)
        CopyThrough(type, planet, loaded);

    EXPECT_EQ(WriteToText(loaded), WriteToText(planet));
    EXPECT_THAT(WriteToText(loaded),
                HasSubstr("requiredPlanetBonusesCount 1\nbonus \"Caves\"\n"
                          "possibleRandomPlanetBonusesCount 2\nbonus \"Ore\"\nbonus \"Storms\"\n"));
}

TEST_F(PlanetDefinitionsTest, APlanetKeepsFiveLooksAndTenSkyboxes)
{
    DynamicVector<IPlanetDefinition::MeshInfo> looks;
    DynamicVector<IPlanetDefinition::SkyboxScalars> skyboxes;
    looks.Resize(7);
    skyboxes.Resize(12);

    // Starts from the text of a default planet and swaps two of its empty lists for overlong ones,
    // so that all the other fields stay valid and in their places.
    std::string text = WriteToText(IPlanetDefinition());
    const auto replaceEmptyList = [&](const std::string& countLabel, Label itemLabel, auto& items) {
        const std::string emptyList = countLabel + " 0\n";
        // The label has to occur in the text with a count of 0: if it were not found, the
        // replacement would throw for a position past the end.
        text.replace(text.find(emptyList), emptyList.size(),
                     WriteToText([&](Fields& fields) { fields.List(countLabel, itemLabel, items); }));
    };
    replaceEmptyList("meshInfoCount", "meshInfo", looks);
    replaceEmptyList("skyboxScalarsCount", "skyboxScalars", skyboxes);

    IPlanetDefinition planet;
    // No unread input means that the 2 surplus looks and the 2 surplus skyboxes were read past.
    // Left in the text, they would stand where the next label is expected.
    EXPECT_FALSE(ReadFromText(text, planet).hasUnreadInput);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("7 requested but only 5"), HasSubstr("12 requested but only 10")));
    EXPECT_EQ(planet.meshInfos.GetCount(), 5);
    EXPECT_EQ(planet.skyboxScalars.GetCount(), 10);
}

TEST_F(PlanetDefinitionsTest, AStageStoresTheValuesOfItsPath)
{
    // Each field gets a different number, so a value written under the wrong label is noticed at
    // once.
    PlanetUpgradePathStageDef stage;
    stage.upgradeTime = 30.0f;
    stage.maxPopulation = 1.0f;
    stage.populationGrowthRate = 2.0f;
    stage.taxRateAdjustment = 3.0f;
    stage.maxModuleSlotCount = {4.0f, 5.0f};
    stage.maxModuleConstructorCount = 6;
    stage.isHomePlanet = true;
    stage.maxHealth = 7.0f;

    using enum PlanetUpgradePathType;
    // The tax adjustment of 3 appears under two labels, as a penalty on the population path and as
    // a bonus on the home path. The artifact path adds no values of its own.
    const std::pair<PlanetUpgradePathType, std::string> cases[] = {
        {Population, "maxPopulation 1.000000\npopulationGrowthRate 2.000000\ndevelopmentTaxPenalty 3.000000\n"},
        {CivilianModules, "maxModuleSlotCount:Civilian 4.000000\nmaxModuleConstructorCount 6\n"},
        {TacticalModules, "maxModuleSlotCount:Tactical 5.000000\nmaxModuleConstructorCount 6\n"},
        {Home, "isHomePlanet TRUE\nhomePlanetTaxRateBonus 3.000000\n"},
        {ArtifactLevel, ""},
        {Infrastructure, "maxHealth 7.000000\n"},
    };
    for (const auto& [pathType, values] : cases)
    {
        // Only the path type changes between the rounds; the other fields keep their values and
        // yet stay out of the text, so the type alone decides the layout.
        stage.pathType = pathType;
        EXPECT_EQ(WriteToText(stage), priceAndTime + values);
    }
}

TEST_F(PlanetDefinitionsTest, SurplusStagesAreReadInTheLayoutOfTheirPathAndDropped)
{
    DynamicVector<PlanetUpgradePathStageDef> stages;
    for (int i = 0; i < 12; ++i)
    {
        stages.EmplaceBack().pathType = PlanetUpgradePathType::Infrastructure;
        // The health equals the index, 0 to 11, which tells which stages were kept: the first ten
        // end with 9.
        stages.Back().maxHealth = float(i);
    }

    for (ArchiveType type : bothArchiveTypes)
    {
        // The copy fails unless it uses up the file.
        PlanetUpgradePathDef path = PlanetUpgradeDef().paths[PlanetUpgradePathType::Infrastructure];
        CopyThrough(
            type, [&](Fields& fields) { fields.List("stageCount", "stage", stages); }, path);

        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("stageCount exceeds the maximum allowed. 12 requested")));
        ASSERT_EQ(path.stages.GetCount(), 10);
        EXPECT_EQ(path.stages.Back().pathType, PlanetUpgradePathType::Infrastructure);
        EXPECT_EQ(path.stages.Back().maxHealth, 9.0f);
    }
}

TEST_F(PlanetDefinitionsTest, EachQueueStatusHasItsText)
{
    EXPECT_EQ(DynamicString(GetCanQueueNextStageStatusStringId(CanQueueNextStageStatus::LastStageQueued)),
              u"IDS_PLANETUPGRADEPATHCANQUEUENEXTSTAGESTATUS_LASTSTAGEQUEUED");
    // Count is no status but the number of them, and it yields an empty id rather than a lookup
    // past the end.
    EXPECT_TRUE(GetCanQueueNextStageStatusStringId(CanQueueNextStageStatus::Count).empty());
}

TEST_F(PlanetDefinitionsTest, AModulesTurningSpeedIsStoredInDegrees)
{
    IPlanetModuleDefinition module;
    module.buildTime = 30.0f;
    module.maxHullPoints = 900.0f;
    module.maxShieldPoints = 200.0f;
    // A quarter turn in radians, half of pi, which the file holds as 90 degrees. Reading converts
    // it back, so the value in memory stays in radians.
    module.angularSpeed = 1.5707964f;
    EXPECT_THAT(WriteToText(module), HasSubstr("ExperiencePointsForDestroying -1.000000\nangularSpeed 90.000000\n"));
    EXPECT_FLOAT_EQ(CopyThrough(ArchiveType::Text, module).angularSpeed, 1.5707964f);
}

TEST_F(PlanetDefinitionsTest, ReadsThePipLayoutOfTheEmpireWindow)
{
    PipCloudEmpireWindowRenderDef layout;
    ReadFromText("pipRootOffset [ 1 , 2 ]\npipSize [ 3 , 4 ]\npipSpacing 5\nborderSize [ 6 , 7 ]\nminHPips 8\n"
                 "maxVPips 9\ncloudBackdropCursorOver \"Over\"\ncloudBackdropSelected \"Selected\"\n",
                 layout);
    EXPECT_EQ(layout.pipSize, (Point{3, 4}));
    EXPECT_EQ(layout.borderSize, (Point{6, 7}));
    EXPECT_EQ(layout.maxVPips, 9);
    // This is the last field of the text, so finding the right name in it shows that the reader
    // kept in step with all the fields before it.
    EXPECT_EQ(DynamicString(layout.cloudBackdropSelected.GetName()), u"Selected");
}

} // namespace
} // namespace Velk
