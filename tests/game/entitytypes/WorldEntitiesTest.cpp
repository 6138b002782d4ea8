/*
 * Pins down, for each kind of small entity, which of its values enter the checksum, which go into
 * an archive, and what it shows on screen. The fixture creates each entity by its definition name
 * and hands it out as its own class, so the tests call the class directly instead of running
 * ticks. Two further parts support the later tests: a fake source of theme icons, which the nodes
 * reach through a static pointer, and a second fixture that mixes test planets with real lanes to
 * save a running galaxy.
 */
#include "engine/foundation/math/RandomStream.h"
#include "engine/ui/brushes/Brush.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "game/entity/EntityPool.h"
#include "game/entity/IArchive.h"
#include "game/entity/ICheckSum.h"
#include "game/entity/IHUD.h"
#include "game/entitytypes/EntityClasses.h"
#include "game/entitytypes/bodies/PlanetBonus.h"
#include "game/entitytypes/bodies/PlanetConnection.h"
#include "game/entitytypes/interface/EmpireWindowNode.h"
#include "game/entitytypes/interface/PipCloud.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/pipclouds/IPipCloudDef.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/GalaxyTest.h"
#include "tests/support/PlanetTestEntities.h"

#include <gtest/gtest.h>

// The small entities of the world, made from the game's data: lanes, planet bonuses, pip clouds and the nodes of the
// empire window.

namespace Velk
{
namespace
{

class WorldEntitiesTest : public GalaxyTest
{
protected:
    // The static_cast checks nothing at run time, so a definition named here must be one whose
    // entity type is registered to the class it is cast to. The same holds for the three creators
    // below.
    PlanetConnection& CreateLane() { return static_cast<PlanetConnection&>(Create("PlanetConnection")); }
    PlanetBonus& CreateBonus() { return static_cast<PlanetBonus&>(Create("PlanetBonusRichVeins")); }
    EmpireWindowNode& CreateNode() { return static_cast<EmpireWindowNode&>(Create("EmpireWindowNode")); }
    PipCloud& CreateCloud() { return static_cast<PipCloud&>(Create("PipCloudFriendlyShips")); }

    // Takes the archive interface and not a class, so one helper serves lanes, bonuses, nodes and
    // clouds. The text holds the entity's own state alone, which lets a test compare it whole or
    // by its first and last field.
    static std::string StateText(IArchive& entity)
    {
        return WriteToText([&entity](Fields& fields) { entity.DescribeState(fields); });
    }
};

TEST_F(WorldEntitiesTest, LaneSumsItsEndsAndNotItsLength)
{
    PlanetConnection& lane = CreateLane();
    // Any two entities stand for the bodies at the ends.
    Entity& endA = CreateBonus();
    Entity& endB = CreateBonus();
    // Read before Setup, so that the difference below drops whatever a lane without ends already
    // sums. The subtraction is unsigned and stays right even if the sum wraps.
    const std::uint32_t fresh = lane.GetCheckSum();

    lane.Setup(endA, endB, 1000.0f, PlanetConnectionType::PhaseLane);
    const std::uint32_t joined = lane.GetCheckSum();
    EXPECT_EQ(joined - fresh, std::uint32_t(endA.GetID() + endB.GetID()));

    // The ends stay the same while the length and the type both change, so an equal sum shows that
    // neither of them is counted.
    lane.Setup(endA, endB, 2500.0f, PlanetConnectionType::Wormhole);
    EXPECT_EQ(lane.GetCheckSum(), joined);
    lane.GetCultureInfoFromB()[3].culturePoints = 1.0f; // the pattern 0x3F800000
    // The float is summed by its bits: 1.0f adds 1065353216, where a conversion to an integer
    // would add just 1.
    EXPECT_EQ(lane.GetCheckSum() - joined, 0x3F800000u);
    EXPECT_EQ(lane.GetDefinition().GetEntityType(), EntityType::PlanetConnection);
}

TEST_F(WorldEntitiesTest, LaneSavesItsTypeLast)
{
    PlanetConnection& lane = CreateLane();
    lane.Setup(CreateBonus(), CreateBonus(), 1000.0f, PlanetConnectionType::Wormhole);
    const std::string text = StateText(lane);
    EXPECT_TRUE(text.starts_with("endPointA")) << text;
    // The type may be written as a number or as a quoted name, and both forms pass; what matters
    // is that no field follows it.
    EXPECT_TRUE(text.ends_with("type 1\n") || text.ends_with("type \"Wormhole\"\n")) << text;
}

TEST_F(WorldEntitiesTest, BonusSumsItsLevelAndSavesMinusOneUntilPicked)
{
    PlanetBonus& bonus = CreateBonus();
    EXPECT_EQ(bonus.GetUpgradeLevelNeeded(), -1);
    // The level is the whole sum: -1 as an unsigned 32-bit number is 4294967295, with no
    // identifier added.
    EXPECT_EQ(bonus.GetCheckSum(), 4294967295u);
    EXPECT_EQ(StateText(bonus), "upgradeLevelNeeded -1\n");

    PlanetBonus& copy = CreateBonus();
    // One DescribeState serves both directions: the first function writes the state of one bonus,
    // the second reads it into another of the same definition.
    CopyThrough(
        ArchiveType::Binary, [&bonus](Fields& fields) { bonus.DescribeState(fields); },
        [&copy](Fields& fields) { copy.DescribeState(fields); });
    EXPECT_EQ(copy.GetUpgradeLevelNeeded(), -1);

    // "PlanetBonusRichVeins" needs a level of 0 to 2.
    RandomStream random(7);
    bonus.PickUpgradeLevelNeeded(random);
    EXPECT_GE(bonus.GetUpgradeLevelNeeded(), 0);
    EXPECT_LE(bonus.GetUpgradeLevelNeeded(), 2);
    EXPECT_EQ(bonus.GetCheckSum(), std::uint32_t(bonus.GetUpgradeLevelNeeded()));
    BrushSystem::Get().LoadBrushSets();
    const Brush* icon = bonus.GetIHUD()->GetHUDIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetName(), u"EntityIconPlanetBonus") << "the picture of its kind";
}

TEST_F(WorldEntitiesTest, NodeShowsTheHyperspaceIconInWhiteAndNothingOtherwise)
{
    EmpireWindowNode& node = CreateNode();
    const Color window(0.2f, 0.4f, 0.6f, 0.8f);
    // With neither the flag nor a grouped entity, both arguments are ignored: red is 0 and not the
    // window's 0.2, and alpha is 0 and not 0.5.
    const Color empty = node.GetNodeColor(window, 0.5f);
    EXPECT_EQ(empty.red, 0.0f);
    EXPECT_EQ(empty.alpha, 0.0f);
    EXPECT_EQ(node.GetNodeIcon(), nullptr);

    node.SetIsHyperspaceNode(true);
    node.GetGroupedEntities().PushBack(&CreateBonus());
    const Color white = node.GetNodeColor(window, 0.5f);
    EXPECT_EQ(white.red, 1.0f);
    EXPECT_EQ(white.green, 1.0f);
    EXPECT_EQ(white.blue, 1.0f);
    // The alpha is the second argument, 0.5, and not the 0.8 of the window's colour.
    EXPECT_EQ(white.alpha, 0.5f);
    EXPECT_EQ(node.GetNodeIcon(), nullptr); // the data's icon is empty
    EXPECT_EQ(node.GetICheckSum(), nullptr);
}

/// Gives every entity its identifier as a red value, and remembers what it was asked.
class FakeThemeIcons final : public EntityThemeIcons
{
public:
    ThemeIcon GetEntityPlayerThemeIcon(Entity& entity, PlayerThemeType kind, float alpha) const override
    {
        askedKind = kind;
        return {&brush, Color(float(entity.GetID()), 0.0f, 0.0f, alpha)};
    }

    Brush brush;
    // Mutable because the interface's method is const. It starts as a kind other than the expected
    // one, so the check for PlanetIcon passes only if the node really asked.
    mutable PlayerThemeType askedKind = PlayerThemeType::Icon;
};

TEST_F(WorldEntitiesTest, GroupNodeShowsThePlanetIconOfItsFirstEntity)
{
    FakeThemeIcons icons;
    // The pointer is static, so every node shares this source, which is a local of the test.
    EmpireWindowNode::SetThemeIcons(&icons);
    EmpireWindowNode& node = CreateNode();
    Entity& first = CreateBonus();
    node.GetGroupedEntities().PushBack(&first);
    node.GetGroupedEntities().PushBack(&CreateBonus());

    EXPECT_EQ(node.GetNodeIcon(), &icons.brush);
    EXPECT_EQ(icons.askedKind, PlayerThemeType::PlanetIcon);
    const Color color = node.GetNodeColor(Color(0.5f, 0.5f, 0.5f), 0.25f);
    // Red carries the identifier, so the colour tells which of the two grouped entities the node
    // asked about.
    EXPECT_EQ(color.red, float(first.GetID()));
    EXPECT_EQ(color.alpha, 0.25f);

    // Must come before the fake is destroyed, or the static pointer would dangle into later tests.
    // The same node then has no icon, although its group is still filled.
    EmpireWindowNode::SetThemeIcons(nullptr);
    EXPECT_EQ(node.GetNodeIcon(), nullptr);
}

TEST_F(WorldEntitiesTest, NodeSavesItsFlagAndClouds)
{
    EmpireWindowNode& node = CreateNode();
    node.SetIsHyperspaceNode(true);
    EmpireWindowNode& copy = CreateNode();
    CopyThrough(
        ArchiveType::Text, [&node](Fields& fields) { node.DescribeState(fields); },
        [&copy](Fields& fields) { copy.DescribeState(fields); });
    EXPECT_TRUE(copy.IsHyperspaceNode());
    EXPECT_TRUE(StateText(node).starts_with("isHyperspaceNode TRUE\npipCloudContainer\n")) << StateText(node);
    // The cast gives the address of the base part, which need not equal the node's own address.
    EXPECT_EQ(node.GetIPipCloudContainer(), static_cast<IPipCloudContainer*>(&node));
    EXPECT_EQ(&node.GetIPipCloudContainer()->GetPipCloudContainer(), &node.GetPipCloudContainer());
}

TEST_F(WorldEntitiesTest, PipCloudStaysOutOfTheChecksum)
{
    PipCloud& cloud = CreateCloud();
    EXPECT_EQ(cloud.GetICheckSum(), nullptr);
    EXPECT_EQ(cloud.GetIPipCloud()->GetDefinition().pipCloudType, PipCloudType::FriendlyShips);

    Entity& holder = CreateBonus();
    Entity& member = CreateBonus();
    cloud.SetOrbitBody(&holder);
    cloud.AddEntity(member);
    // The sum still answers when called directly: the identifiers of the cloud, its orbit body and
    // its one member.
    EXPECT_EQ(cloud.GetCheckSum(), std::uint32_t(cloud.GetID() + holder.GetID() + member.GetID()));
    EXPECT_EQ(StateText(cloud).rfind("orbitBody", 0), 0u) << StateText(cloud);
}

/// Lanes between planets of the planets' own tests, with the game's classes for everything else.
class WorldSaveTest : public GalaxyTest
{
protected:
    // The function goes to the base constructor, so it must not use this fixture's members. The
    // planet class is registered last, so that it stands over whatever the calls before it
    // registered for that type.
    WorldSaveTest()
        : GalaxyTest([] {
              AddPlanetTestEntityClasses();
              RegisterEntityClasses(EntityPool::Get());
              EntityPool::Get().Register(EntityType::Planet, EntityClass::Of<TestPlanet>());
          })
    {}
};

TEST_F(WorldSaveTest, SaveRuleHoldsOverLanesWithCultureAndClouds)
{
    Entity& planetA = Create("PlanetTerran");
    Entity& planetB = Create("PlanetTerran");
    auto& lane = static_cast<PlanetConnection&>(Create("PlanetConnection"));
    lane.Setup(planetA, planetB, 1200.0f, PlanetConnectionType::PhaseLane);
    lane.GetCultureInfoFromA()[2].culturePoints = 12.5f;
    // The two values differ, 12.5 and 10, so a save that mixed up the current and the previous
    // points would show.
    lane.GetCultureInfoFromA()[2].prevCulturePoints = 10.0f;
    planetA.GetIOrbitBody()->GetPipCloudContainer().CreatePipClouds(GetGalaxy(), &planetA);
    // Entities made during play join the galaxy's lists when a tick flushes them, so one tick runs
    // before the first save.
    RunTicks(1);
    for (ArchiveType type : bothArchiveTypes)
        ExpectSaveRuleHolds(type, 5);
}

} // namespace
} // namespace Velk
