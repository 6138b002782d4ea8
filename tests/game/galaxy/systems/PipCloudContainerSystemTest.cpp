#include "engine/services/StringSystem.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityPool.h"
#include "game/entity/IParent.h"
#include "game/entitytypes/EntityClasses.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/pipclouds/IPipCloud.h"
#include "game/planets/pipclouds/PipCloudContainer.h"
#include "game/player/IPlayer.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/units/combat/IDamage.h"
#include "game/units/movement/IHyperspace.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/PlayersTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

// The pip clouds of the orbit bodies, refilled from what the local player sees, on the game's own bodies and ships.

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

/// A star with a planet of player 0, at which a ship of player 0 and a ship of player 1 stand; both players have
/// detected the planet.
class PipCloudContainerSystemTest : public PlayersTest
{
protected:
    PipCloudContainerSystemTest()
        : PlayersTest([] {
              StringSystem::Get().Load();
              LoadGameplayConstants();
              RegisterEntityClasses(EntityPool::Get());
          })
    {
        StringSystem::Get().Load();                     // the local player hears of the planet that it loses
        DebugSwitches::Get().autoAttackDisabled = true; // the two ships stand side by side without a fight
        AddPlayers();
        star.GetIParent()->AddChild(planet);
        // Health and allegiance, so that the planet stays player 0's while the test runs.
        planet.GetIPlanet()->SetHealth(1000.0f);
        planet.GetIPlanet()->SetAllegiance(1.0f);
        for (Entity* body : {&star, &planet})
            body->GetIOrbitBody()->GetPipCloudContainer().CreatePipClouds(GetGalaxy(), body);
        GetGalaxy().FlushAddedEntities();

        IOrbitBody& body = *planet.GetIOrbitBody();
        body.GetAllPlayerInfo().Init(GetGalaxy().GetPlayerSystem().GetAllPlayers());
        for (int viewer : {0, 1})
        {
            body.GetPlayerInfo(viewer)->lastDetectedPlayerOwnerIndex = 0;
            GetPlayer(viewer).detectedOrbitBodies.PushBack(&planet);
        }
        planet.GetIParent()->AddChild(ownShip);
        planet.GetIParent()->AddChild(otherShip);
    }

    /// The local user plays the player, as the game tells both the player system and the program.
    void View(int index)
    {
        PlayerSetup setup;
        setup.slots[index].status = PlayerSetupSlotStatus::Human;
        GetGalaxy().GetPlayerSystem().SetActivePlayerFromSetup(setup);
        SetViewer(index);
    }

    std::vector<Entity*> CloudOf(Entity& body, PipCloudType type)
    {
        Entity* cloud = body.GetIOrbitBody()->GetPipCloudContainer().GetPipCloud(type);
        std::vector<Entity*> members;
        for (Entity* member : cloud->GetIPipCloud()->GetEntities())
            members.push_back(member);
        return members;
    }

    Entity& star = Create("StarYellow");
    Entity& planet = CreateOwned("PlanetTerran", 0);
    Entity& ownShip = CreateOwned("CapitalShipTechBattleship", 0);
    Entity& otherShip = CreateOwned("CapitalShipTechBattleship", 1);
};

TEST_F(PipCloudContainerSystemTest, CloudsHoldWhatTheLocalPlayerSeesAsItsOwnOrItsEnemies)
{
    RunTicks(1);
    EXPECT_THAT(CloudOf(star, PipCloudType::Planets), IsEmpty()) << "no local player, no clouds";

    View(0);
    RunTicks(50);
    EXPECT_THAT(CloudOf(star, PipCloudType::Planets), ElementsAre(&planet));
    EXPECT_THAT(CloudOf(planet, PipCloudType::FriendlyShips), ElementsAre(&ownShip));
    EXPECT_THAT(CloudOf(planet, PipCloudType::EnemyShips), ElementsAre(&otherShip));

    View(1);
    RunTicks(50);
    EXPECT_THAT(CloudOf(planet, PipCloudType::FriendlyShips), ElementsAre(&otherShip));
    EXPECT_THAT(CloudOf(planet, PipCloudType::EnemyShips), ElementsAre(&ownShip));

    planet.GetIParent()->RemoveChild(otherShip);
    RunTicks(50);
    EXPECT_THAT(CloudOf(planet, PipCloudType::FriendlyShips), IsEmpty()) << "an undetected body shows no ships";
    planet.GetIParent()->AddChild(otherShip);
    EXPECT_THAT(CloudOf(star, PipCloudType::Planets), ElementsAre(&planet)) << "the planets of a star always show";

    GetGalaxy().RemoveEntity(otherShip);
    View(0);
    RunTicks(50);
    EXPECT_THAT(CloudOf(planet, PipCloudType::EnemyShips), IsEmpty());
}

TEST_F(PipCloudContainerSystemTest, AnEntityThatLeavesLeavesTheCloudThatItWasFiledInWhereverItIsNow)
{
    View(0);
    RunTicks(50);
    ASSERT_THAT(CloudOf(planet, PipCloudType::FriendlyShips), ElementsAre(&ownShip));

    // It moves on to the star before the clouds are filled again, and leaves there.
    planet.GetIParent()->RemoveChild(ownShip);
    star.GetIParent()->AddChild(ownShip);
    GetGalaxy().RemoveEntity(ownShip);
    GetGalaxy().RemoveEntity(otherShip);
    GetGalaxy().FlushRemovedEntities();
    EXPECT_THAT(CloudOf(planet, PipCloudType::FriendlyShips), IsEmpty());
    EXPECT_THAT(CloudOf(planet, PipCloudType::EnemyShips), IsEmpty());
    EXPECT_THAT(CloudOf(star, PipCloudType::Planets), ElementsAre(&planet));

    // The planet leaves while it is filed in the star's cloud, and the star's cloud lets it go.
    GetGalaxy().RemoveEntity(planet);
    GetGalaxy().FlushRemovedEntities();
    EXPECT_THAT(CloudOf(star, PipCloudType::Planets), IsEmpty());
}

TEST_F(PipCloudContainerSystemTest, AnEntityGoesToTheCloudOfWhatTheLocalPlayerIsShown)
{
    View(0);
    for (int side : {0, 2})
        GetPlayer(side).GetAlliance().SetAllianceStatus(2 - side, AllianceType::CeaseFire, true);
    Entity& allyShip = CreateOwned("CapitalShipTechBattleship", 2);
    Entity& deadShip = CreateOwned("CapitalShipTechBattleship", 0);
    deadShip.GetIDamage()->Kill();
    Entity& cargoShip = CreateOwned("FrigateTechTradeShip", 0);
    Entity& enemyConstructor = CreateOwned("FrigateTechConstructor", 1);
    Entity& enemyModule = CreateModule("PlanetModuleTechCultureCenter", planet, 1);
    Entity& charging = CreateOwned("CapitalShipTechBattleship", 0);
    charging.GetIHyperspace()->SetState(HyperspaceState::Charging);
    Entity& jumping = CreateOwned("CapitalShipTechBattleship", 0);
    jumping.GetIHyperspace()->SetState(HyperspaceState::Hyperspace);
    Entity& unowned = CreateOwned("PlanetTerran", -1);
    Entity& unseen = CreateOwned("PlanetTerran", 2); // its owner as player 0 last saw it: nobody
    unseen.GetIOrbitBody()->GetAllPlayerInfo().Init(GetGalaxy().GetPlayerSystem().GetAllPlayers());

    const PlayerSystem& players = GetGalaxy().GetPlayerSystem();
    const struct
    {
        Entity* entity;
        bool requireNormalSpace;
        PipCloudType type;
    } cases[] = {
        {nullptr, true, PipCloudType::Invalid},           {&ownShip, true, PipCloudType::FriendlyShips},
        {&otherShip, true, PipCloudType::EnemyShips},     {&allyShip, true, PipCloudType::FriendlyShips},
        {&deadShip, true, PipCloudType::Invalid},         {&cargoShip, true, PipCloudType::Invalid},
        {&enemyConstructor, true, PipCloudType::Modules}, {&enemyModule, true, PipCloudType::Modules},
        {&charging, true, PipCloudType::FriendlyShips},   {&jumping, true, PipCloudType::Invalid},
        {&jumping, false, PipCloudType::FriendlyShips},   {&planet, true, PipCloudType::Planets},
        {&unowned, true, PipCloudType::Invalid},          {&unseen, true, PipCloudType::Invalid},
    };
    for (const auto& [entity, requireNormalSpace, type] : cases)
        EXPECT_EQ(ChoosePipCloudType(entity, requireNormalSpace, players), type)
            << (entity ? entity->GetID() : -1) << (requireNormalSpace ? " in normal space" : " anywhere");

    // While everything is visible the true owner counts.
    DebugSwitches::Get().allEntitiesVisible = true;
    EXPECT_EQ(ChoosePipCloudType(&unseen, true, players), PipCloudType::Planets);
    DebugSwitches::Get().allEntitiesVisible = false;
}

TEST_F(PipCloudContainerSystemTest, ALocalPlayerOfNoSlotSeesOnlyThePlanetsOfTheStars)
{
    SetViewer(11); // no such player: no detected bodies, and so the whole galaxy is shown
    RunTicks(1);
    EXPECT_THAT(CloudOf(star, PipCloudType::Planets), ElementsAre(&planet));
    EXPECT_THAT(CloudOf(planet, PipCloudType::FriendlyShips), IsEmpty());
    EXPECT_THAT(CloudOf(planet, PipCloudType::EnemyShips), IsEmpty());
}

TEST_F(PipCloudContainerSystemTest, TheLocalPlayerDoesNotChangeTheChecksum)
{
    View(0);
    RunTicks(10);
    const std::string saved = Save(ArchiveType::Binary);
    const std::vector<std::uint32_t> asPlayer0 = RunAndSum(200);
    ASSERT_THAT(CloudOf(planet, PipCloudType::FriendlyShips), ElementsAre(&ownShip));

    Load(saved);
    View(1);
    EXPECT_EQ(RunAndSum(200), asPlayer0);
}

} // namespace
} // namespace Velk
