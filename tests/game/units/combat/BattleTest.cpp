/*
 * Runs whole battles between two sides and checks that the simulation depends neither on who the
 * local player is nor on whether anything is drawn. The fixture deploys the forces and saves them;
 * Fight reloads that save, runs it tick by tick and gathers checksums, the random stream and the
 * survivors to compare. Spectator plays the drawing side, with one frame after each tick. The
 * other two tests start from the deployed galaxy itself: one checks the save rule with effects in
 * flight, the other clears the galaxy and looks for leftovers in its lists.
 */
#include "engine/foundation/math/RandomStreams.h"
#include "game/effects/EffectSystem.h"
#include "game/effects/EffectView.h"
#include "game/effects/ExhaustTrailEffect.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/AIUpdateSystem.h"
#include "game/galaxy/systems/BuffContainers.h"
#include "game/galaxy/systems/DamageSystem.h"
#include "game/galaxy/systems/DebrisSystem.h"
#include "game/galaxy/systems/PlanetModuleSystem.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/galaxy/systems/SquadSystem.h"
#include "game/particles/ParticleSystem.h"
#include "game/rules/GalaxyViewer.h"
#include "game/units/combat/IDamage.h"
#include "game/units/weapons/IWeaponOwner.h"
#include "tests/support/Battlefield.h"
#include "tests/support/ShipsTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

/// Long enough for ships to die on both sides, although their shields absorb ever more of the battle's damage.
constexpr int battleTicks = 6000;

/// One camera that sees everything.
struct WatchingView : EffectView
{
    int GetActiveCameraCount() const override { return 1; }
    bool IsInView(const Entity&, int) const override { return true; }
    bool IsNearby(const Entity&, int) const override { return true; }
};

/// The view's part in each frame: effects run and are drawn, and the ships' engines leave trails.
class Spectator
{
public:
    explicit Spectator(Galaxy& galaxy) : galaxy(galaxy) { effects.Attach(&galaxy); }
    // A destructor's body runs before the members are destroyed, so the effect system lets go of
    // the galaxy while it is still whole.
    ~Spectator() { effects.Attach(nullptr); }

    void Frame(int tick)
    {
        // A dead frigate keeps its entry in engines but gets no further trail updates from here.
        for (Entity* ship : galaxy.GetEntities(EntityType::Frigate))
            if (!IsEntityDead(*ship))
                TrailsOf(*ship).Update(effects, tick, batch);
        // Emptied in each frame, or whatever the updates put there would pile up over thousands of
        // ticks.
        batch.Clear();
        effects.UpdateAll(0.01f);
        effects.RenderAll();
    }

    EffectSystem& GetEffects() { return effects; }

private:
    // Looks the ship up by its entity ID and creates its trails on the first request, so a ship
    // has one effect however many frames it appears in.
    ExhaustTrailEffect& TrailsOf(Entity& ship)
    {
        for (const auto& trails : engines)
            if (trails.first == ship.GetID())
                return *trails.second;
        // The vector may move its pairs as it grows, but the effect itself sits on the heap, so
        // the returned reference outlives later additions.
        auto& trails = engines.emplace_back(ship.GetID(), std::make_unique<ExhaustTrailEffect>(ship)).second;
        trails->Create(u"Trail", 10.0f);
        return *trails;
    }

    Galaxy& galaxy;
    // Must stay ahead of effects, which is built from it: members are built in the order of
    // declaration and destroyed in reverse.
    WatchingView view;
    EffectSystem effects{view};
    ExhaustTrailBatch batch;
    std::vector<std::pair<int, std::unique_ptr<ExhaustTrailEffect>>> engines;
};

class BattleTest : public ShipsTest
{
protected:
    BattleTest()
    {
        ParticleSystem::Get().Initialize();
        AddPlayers();
        battlefield.Deploy(12, 9, 3);
        start = Save(ArchiveType::Binary);
    }

    struct Outcome
    {
        // One checksum per tick, so two battles that part and end with the same counts still
        // compare unequal.
        std::vector<std::uint32_t> sums;
        RandomStream stream;
        int attackers = 0;
        int defenders = 0;
    };

    /// The battle from its start, as the local player sees it or, with none, unseen.
    Outcome Fight(int localPlayer, bool drawn)
    {
        Load(start);
        SetViewer(localPlayer);
        // Made after the load, so that it attaches to the galaxy in its reloaded state, and
        // detached again when Fight returns.
        std::unique_ptr<Spectator> spectator = drawn ? std::make_unique<Spectator>(GetGalaxy()) : nullptr;
        Outcome outcome;
        for (int tick = 0; tick < battleTicks; ++tick)
        {
            const std::vector<std::uint32_t> sums = RunAndSum(1);
            outcome.sums.push_back(sums.back());
            // The frame follows the checksum of its tick, so a change that drawing made to the
            // simulation would show from the next tick on.
            if (spectator)
                spectator->Frame(tick);
            // Latched: one shot by one defence at any tick is enough, and the flag is not reset
            // between fights. The test therefore reads it right after the first, unseen one.
            for (Entity* defence : GetGalaxy().GetEntities(EntityType::PlanetModuleWeaponDefense))
                defencesFired = defencesFired || defence->GetIWeaponOwner()->HasFiredRecently();
        }
        // Shows an extra draw from the simulation's stream, even one that had not yet changed
        // anything else.
        outcome.stream = RandomStreams::Get().simulation;
        outcome.attackers = battlefield.CountForces(0);
        outcome.defenders = battlefield.CountForces(1);
        return outcome;
    }

    Battlefield battlefield{GetGalaxy()};
    std::string start;
    bool defencesFired = false;
};

TEST_F(BattleTest, TheBattleEndsAlikeForEveryLocalPlayerAndDrawnOrNot)
{
    // 13 attackers against 9 frigates and 3 defences.
    const Outcome unseen = Fight(GalaxyViewer::none, false);
    EXPECT_TRUE(defencesFired) << "the planet's defences fire";
    EXPECT_LT(unseen.attackers, 13) << "ships die on both sides";
    EXPECT_LT(unseen.defenders, 12);
    // Both sides and no player at all, each drawn, against the one battle that was neither watched
    // nor drawn.
    for (const int player : {0, 1, GalaxyViewer::none})
    {
        const Outcome seen = Fight(player, true);
        EXPECT_EQ(seen.sums, unseen.sums) << "as player " << player << ", drawn";
        EXPECT_EQ(seen.stream, unseen.stream);
        EXPECT_EQ(seen.attackers, unseen.attackers);
        EXPECT_EQ(seen.defenders, unseen.defenders);
    }
}

TEST_F(BattleTest, TheSaveRuleHoldsInMidBattleWithShotsAndTrailsOnTheirWay)
{
    Spectator spectator(GetGalaxy());
    for (int tick = 0; tick < 600; ++tick)
    {
        RunTicks(1);
        spectator.Frame(tick);
    }
    const EffectSystem& effects = spectator.GetEffects();
    // Without beams, missiles and trails present at this moment, the save rule would be checked on
    // a galaxy that lacks the case the test is about.
    EXPECT_GT(effects.GetBeamList().GetCount(), 0);
    EXPECT_GT(effects.GetMissileList().GetCount(), 0);
    EXPECT_GT(effects.GetTrailList().GetCount(), 0);
    ExpectSaveRuleHolds(ArchiveType::Binary, 200);
}

TEST_F(BattleTest, AnEndedBattleLeavesNoEntityInAnyListOfTheGalaxy)
{
    // In mid-battle the ships aim at each other, deal damage that is on its way, hold orders and buffs, and some have
    // died and play their deaths out.
    RunTicks(3000);
    Galaxy& galaxy = GetGalaxy();
    // The lists must hold something before Clear, or finding them empty afterwards would prove
    // nothing.
    ASSERT_FALSE(galaxy.GetAttackers().IsEmpty());
    ASSERT_FALSE(galaxy.GetDamageSystem().GetDeadEntities().IsEmpty() && battlefield.CountForces(0) == 12);

    galaxy.Clear();
    for (EntityType type : EnumValues<EntityType>())
        EXPECT_TRUE(galaxy.GetEntities(type).IsEmpty()) << EnumName(type);
    const AIUpdateSystem& ai = galaxy.GetAIUpdateSystem();
    for (const EntityList* list :
         {&galaxy.GetMovers(), &galaxy.GetOrderHolders(), &galaxy.GetSpatialEntities(), &galaxy.GetMovingSounds(),
          &galaxy.GetAttackers(), &galaxy.GetPlanetBombers(), &galaxy.GetCannonShells(), &galaxy.GetCargoShips(),
          &galaxy.GetDamageSystem().GetDeadEntities(), &galaxy.GetDamageSystem().GetUpdater().GetEntities(),
          &galaxy.GetDebrisSystem().GetUpdater().GetEntities(), &galaxy.GetPlanetModuleSystem().GetModules(),
          &galaxy.GetBuffContainerSystem().GetBuffContainers(),
          &galaxy.GetBuffContainerSystem().GetContainersWithNewBuffs(), &galaxy.GetSquadSystem().GetSquadOwners()})
        EXPECT_TRUE(list->IsEmpty());
    for (AIUpdateSystem::Updater updater : AIUpdateSystem::passOrder)
        EXPECT_TRUE(ai.GetUpdater(updater).GetEntities().IsEmpty());
    EXPECT_TRUE(galaxy.GetSensorSystem().GetVisibleEntities().IsEmpty());
}

} // namespace
} // namespace Velk
