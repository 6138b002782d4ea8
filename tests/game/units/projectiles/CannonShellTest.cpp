/*
 * Drives cannon shells tick by tick towards a planet and checks their speed, position, strike,
 * warning, drawing and saving. The fixture places the two planets and puts a recorder behind the
 * galaxy's notice hook. Tests start a shell directly with Launch, or through a buff's instant
 * action when the firing itself is under test. The expected numbers follow from how many step
 * ticks a test has run, so a changed tick count changes them too. Planets are kept by ID and
 * looked up afresh, and a shell that may be gone is looked up by ID as well.
 */
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/abilities/buffs/BuffReferenceToEffect.h"
#include "game/abilities/buffs/IBuff.h"
#include "game/abilities/buffs/InstantActionContext.h"
#include "game/abilities/buffs/records/BuffInstantAction.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/entitytypes/combat/CannonShell.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/particles/ParticleSystem.h"
#include "game/planets/IPlanet.h"
#include "game/player/IPlayer.h"
#include "game/rules/GalaxyViewer.h"
#include "game/units/projectiles/ICannonShell.h"
#include "game/units/ships/ShipNotices.h"
#include "tests/support/ShipsTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace Velk
{
namespace
{

class RecordedShipNotices final : public ShipNotices
{
public:
    // The player index and the text are dropped, so tests can tell what was raised and about which
    // entity, but not for whom.
    void RaiseGameEvent(int /*playerIndex*/, GameEventType type, StringView, Entity* focus) override
    {
        events.push_back({type, focus});
    }

    struct Event
    {
        GameEventType type;
        Entity* focus;
    };
    std::vector<Event> events;
};

/// Two planets 50,000 apart along x: the cannon's of player 1 at the origin and player 2's target.
class CannonShellTest : public ShipsTest
{
protected:
    CannonShellTest()
    {
        AddPlayers();
        SetPresentationHook(GetGalaxy(), &GalaxyPresentation::shipNotices, &notices);
        Entity& cannonPlanet = CreateShip("PlanetTerran", 1, {});
        Entity& target = CreateShip("PlanetTerran", 2, {targetDistance, 0.0f, 0.0f});
        cannonPlanetID = cannonPlanet.GetID();
        targetID = target.GetID();
        // Less than the 2500 that a shell deals, so a single strike takes the planet to zero.
        target.GetIPlanet()->SetHealth(1400.0f);
    }
    ~CannonShellTest() override
    {
        // The recorder is destroyed right after this body, before the ShipsTest part, so the hook
        // must let go of it here.
        SetPresentationHook(GetGalaxy(), &GalaxyPresentation::shipNotices, nullptr);
        SetViewer(GalaxyViewer::none);
    }

    // Dereferences the lookup unchecked: the ID must belong to an entity still in the galaxy, so
    // Target() cannot be used once the planet has been removed.
    Entity& Find(int id) { return *GetGalaxy().FindEntityById(id); }
    Entity& Target() { return Find(targetID); }

    /// The tech cannon's shell: 1000 a step at first, 40 more each step of 0.1 s, 6000 at most.
    Entity& Launch()
    {
        Entity& shell = Create("CannonShellTech");
        shell.GetICannonShell()->Launch(Target(), GalaxyBasis(), 1, &Find(cannonPlanetID));
        return shell;
    }

    static constexpr float targetDistance = 50000.0f;
    RecordedShipNotices notices;
    int cannonPlanetID = -1;
    int targetID = -1;
};

TEST_F(CannonShellTest, AShellGainsSpeedEachStepAndStrikesOnTheStepThatReachesTheCentre)
{
    Entity& shell = Launch();
    const int shellID = shell.GetID();
    EXPECT_EQ(shell.GetIChild()->GetParent(), &Target());
    EXPECT_EQ(shell.GetIPlayerOwned()->GetPlayerIndex(), 1);

    // The steps run on ticks 0, 10, 20...: after k of them the shell has covered 1000 k + 20 k (k + 1).
    RunTicks(1);
    EXPECT_FLOAT_EQ(shell.GetICannonShell()->GetSpeed(), 1040.0f);
    EXPECT_FLOAT_EQ(shell.GetISpatial()->GetBasis().position.sectorPosition.x, 1040.0f);
    // Ticks 1 to 290 hold 29 steps, which with the one on tick 0 makes 30: 30000 + 20 x 30 x 31 =
    // 48600.
    RunTicks(290);
    EXPECT_FLOAT_EQ(shell.GetISpatial()->GetBasis().position.sectorPosition.x, 48600.0f);
    EXPECT_FLOAT_EQ(Target().GetIPlanet()->GetHealth(), 1400.0f);

    // The 31st step, of 2240, passes the centre 1400 away: the shell's buff deals 2500 to the planet's 1400.
    RunTicks(10);
    EXPECT_EQ(GetGalaxy().FindEntityById(shellID), nullptr);
    // The damage comes through the shell's buff, so the planet gets up to 60 more ticks to reach
    // zero. It stays in the galaxy at zero health, which the lookup relies on.
    EXPECT_TRUE(RunUntil([&] { return Target().GetIPlanet()->GetHealth() == 0.0f; }, 60));
    EXPECT_TRUE(Target().GetIPlanet()->HasBeenBombed());
}

TEST_F(CannonShellTest, ACannonFiresFromItsCarrierForThePlayerOfTheFirstSpawnerAndOthersAreWarned)
{
    SetViewer(2);
    BuffInstantAction action;
    action.type = BuffInstantActionType::CreateCannonShell;
    action.createdEntityType = EntityDefName(u"CannonShellTech");
    InstantActionContext context;
    context.owner = &Find(cannonPlanetID);
    context.target = &Target();
    context.firstSpawnerPlayerOwner = GetGalaxy().GetPlayerSystem().FindPlayer(1);
    BuffInstantActionState::BuffReferenceToEffect reference;
    IBuff::PerformInstantAction(action, reference, context);
    GetGalaxy().FlushAddedEntities();

    // Held by reference, so the count at the end also shows whether the second action added a
    // shell.
    const EntityList& shells = GetGalaxy().GetCannonShells();
    ASSERT_EQ(shells.GetCount(), 1);
    Entity& shell = *shells.Front();
    EXPECT_EQ(shell.GetIPlayerOwned()->GetPlayerIndex(), 1);
    EXPECT_EQ(shell.GetICannonShell()->GetTargetPlanet(), &Target());
    ASSERT_EQ(notices.events.size(), 1u);
    EXPECT_EQ(notices.events[0].type, GameEventType::CannonShellDetected);
    EXPECT_EQ(notices.events[0].focus, &shell);

    context.firstSpawnerPlayerOwner = nullptr;
    IBuff::PerformInstantAction(action, reference, context);
    GetGalaxy().FlushAddedEntities();
    EXPECT_EQ(shells.GetCount(), 1) << "a shell needs the player who fires it";
}

TEST_F(CannonShellTest, AShellWhoseTargetLeavesStrikesNothingAtItsNextStep)
{
    Entity& shell = Launch();
    const int shellID = shell.GetID();
    // Ticks 0 to 4 hold one step and the next is due on tick 10. On tick 5 the shell therefore
    // still exists with its target already cleared, and the ten ticks after that include the step
    // that removes it.
    RunTicks(5);
    GetGalaxy().RemoveEntity(Target());
    RunTicks(1);
    ASSERT_TRUE(GetGalaxy().FindEntityById(shellID));
    EXPECT_EQ(shell.GetICannonShell()->GetTargetPlanet(), nullptr);
    RunTicks(10);
    EXPECT_EQ(GetGalaxy().FindEntityById(shellID), nullptr);
}

TEST_F(CannonShellTest, AShellsFlairLightsWhenItIsFirstDrawn)
{
    ParticleSystem::Get().Initialize();
    auto& shell = static_cast<CannonShell&>(Launch());
    const FlairEffects& flair = shell.GetFlairEffects();
    ASSERT_EQ(flair.GetCount(), 1) << "the mesh's one point that holds Flair-";
    EXPECT_FALSE(flair.GetSimulation(0).IsRunning());
    // More than a check: asking for the mesh to draw is what starts the flair, so the two
    // IsRunning checks must stay on either side of this call.
    EXPECT_EQ(shell.GetMeshForRender(), shell.GetMesh());
    EXPECT_TRUE(flair.GetSimulation(0).IsRunning());
}

TEST_F(CannonShellTest, SaveRuleHoldsWithAShellOnItsWay)
{
    Launch();
    // Eleven steps, on ticks 0 to 100, take the shell 11000 + 20 x 11 x 12 = 13640 along, so the
    // save is taken in flight and between two steps.
    RunTicks(105);
    ExpectSaveRuleHolds(ArchiveType::Text, 250);
    ExpectSaveRuleHolds(ArchiveType::Binary, 20);
}

} // namespace
} // namespace Velk
