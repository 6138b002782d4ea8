// Strike craft in battle: 200 tech carriers of two players at one planet, each with its squads, 15,000 fighters in
// all, every squad ordered against an enemy carrier. Reports the galaxy's ticks per second while they fight, with the
// fighters' AI spread over 50 ticks as the game spreads it, their steering, their weapons and the squad passes.

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/media/meshes/MeshSystem.h"
#include "engine/services/StringSystem.h"
#include "game/effects/ExplosionEffectDefs.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/EntityPool.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/rules/GameClock.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/session/GameSystems.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IDamage.h"
#include "game/units/orders/IOrder.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/units/squads/IFighter.h"
#include "game/units/squads/ISquad.h"
#include "game/units/squads/ISquadDefinition.h"
#include "game/units/squads/ISquadOwner.h"
#include "tests/support/SquadsTest.h"
#include "tests/support/TestFiles.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace Velk
{
namespace
{

// Builds a battle of two equal fleets round one planet and times it in blocks of ticks. Battle's
// constructor loads the game data, makes the forces, binds StaggeredAIPass to the galaxy's AI step
// and runs one block before the timed loop starts. Each benchmark iteration then runs a further
// block on the same battle, so losses and positions carry over from one iteration to the next. The
// pass and the players are members of Battle that the galaxy is given to work with, and the
// destructor clears the galaxy while they still exist.
constexpr int carriersPerPlayer = 100;
constexpr int fightersPerCarrier = 75;
// 75 does not divide by 6, so a carrier gets 12 full squads and a 13th of 3, which makes 2,600
// squads in all.
constexpr int fightersPerSquad = 6;
constexpr int aiPeriod = 50;
// Two whole AI periods, so each block gives every slot the same number of turns. A length that is
// no multiple of 50 would favour some slots.
constexpr int ticksPerRun = 100;

/// The AI step spread as the game spreads it: each tick one fiftieth of the units and of the fighters take their
/// fast step, and their choice of targets.
class StaggeredAIPass final : public GalaxyPass
{
public:
    explicit StaggeredAIPass(Galaxy& galaxy) : galaxy(galaxy) {}

    void RunPass(GalaxyTickStep, int tick, float) override
    {
        // Tick 107 gives slot 7, which takes the entities at 7, 57, 107 and so on: 300 of 15,000
        // fighters in one tick.
        const int slot = tick % aiPeriod;
        for (EntityType type : {EntityType::CapitalShip, EntityType::Squad})
        {
            // The count starts anew for each type. It also moves on past dead units, because the
            // increment comes before the test for death, so a dead unit still in the list shifts
            // no other to a different slot.
            int index = 0;
            for (Entity* unit : galaxy.GetEntities(type))
                if (index++ % aiPeriod == slot && !IsEntityDead(*unit))
                {
                    unit->GetIOrder()->UpdateFast(0.0f);
                    unit->GetIOrder()->GetOrderAI().UpdateSlow();
                }
        }
        int index = 0;
        for (Entity* fighter : galaxy.GetEntities(EntityType::Fighter))
            if (index++ % aiPeriod == slot && !IsEntityDead(*fighter))
            {
                fighter->GetIFighter()->UpdateAIFast();
                fighter->GetIAttacker()->UpdateTargets();
            }
    }

private:
    Galaxy& galaxy;
};

class Battle
{
    // Declared ahead of the galaxy and so destroyed after it, since members go in reverse order.
    WorkingFolder workingFolder;
    TemporaryFolder userFolder;
    GameSystems systems{{.userDataFolder = userFolder.GetPath().u16string()}};

public:
    Battle()
    {
        std::filesystem::copy(GetSourcePath("data"), workingFolder.GetPath(), std::filesystem::copy_options::recursive);
        EntityPool::Get().SetCapacities();
        EntitySystem::Get().LoadAllDefinitions();
        MeshSystem::Get().SetMeshFolder(u"Mesh");
        StringSystem::Get().Load();
        LoadGameplayConstants();
        ExplosionEffectDefs::Get().Load();
        GameClock::Get().Reset();
        // A fixed seed starts the simulation's random stream alike in each Battle, which matters
        // because the benchmark library may call the function several times to settle its
        // iteration count.
        RandomStreams::Get().simulation.SetSeed(1);
        galaxy.SetCombatPlayers(&players);
        galaxy.StartRunning();
        MakeForces();
        galaxy.BindPass(GalaxyTickStep::AI, ai);
        // Two rounds of the AI pass before timing, so the first measured tick does not meet units
        // that have never had their turn.
        Run(ticksPerRun);
    }

    ~Battle()
    {
        // The players and the AI pass are declared after the galaxy and are destroyed before it,
        // so the entities have to go here, and the pointer to the players after them.
        galaxy.Clear();
        galaxy.SetCombatPlayers(nullptr);
    }

    void Run(int ticks)
    {
        for (int tick = 0; tick < ticks; ++tick)
        {
            galaxy.Update();
            GameClock::Get().AdvanceTick();
        }
    }

    int CountFlying() const
    {
        int flying = 0;
        for (Entity* fighter : galaxy.GetEntities(EntityType::Fighter))
            if (!fighter->GetIFighter()->IsDocked())
                ++flying;
        return flying;
    }

    Galaxy galaxy;

private:
    // The name must be one that the galaxy can make an entity from, as the returned pointer is
    // dereferenced at once.
    Entity& Create(const char* name)
    {
        FixedString<80> text;
        text.GetBuffer().AssignUtf8(name);
        return *galaxy.CreateEntity(EntityDefName(text));
    }

    void MakeForces()
    {
        Entity& planet = Create("PlanetTerran");
        galaxy.FlushAddedEntities();
        Entity* carriers[2][carriersPerPlayer] = {};
        for (int player = 0; player < 2; ++player)
            for (int index = 0; index < carriersPerPlayer; ++index)
            {
                Entity& carrier = Create("CapitalShipTechCarrier");
                carrier.GetICapitalShip()->OnBuilt(player);
                planet.GetIParent()->AddChild(carrier);
                // A hundred steps of 0.0628318 make one full turn, so each fleet stands on an
                // ellipse, in ten heights, centred 6000 to its side of the origin. Index 25 of
                // player 0 gets x near 0, height 5 * 300 = 1500 and z = -6000 + 2000 = -4000.
                const float angle = float(index) * 0.0628318f;
                const float side = player == 0 ? -1.0f : 1.0f;
                carrier.GetISpatialModification()->GetModifiableBasis().position = GalaxyPosition().Add(
                    {Cos(angle) * 4000.0f, float(index % 10) * 300.0f, side * 6000.0f + Sin(angle) * 2000.0f});
                carriers[player][index] = &carrier;
            }
        galaxy.FlushAddedEntities();

        // Arming waits until both fleets exist, because each carrier needs a pointer to its
        // opposite number: carrier 7 of one player is set against carrier 7 of the other.
        for (int player = 0; player < 2; ++player)
            for (int index = 0; index < carriersPerPlayer; ++index)
                Arm(*carriers[player][index], *carriers[1 - player][index]);
        galaxy.FlushAddedEntities();
    }

    void Arm(Entity& carrier, Entity& enemy)
    {
        ISquadOwner& keeper = *carrier.GetISquadOwner();
        // Only the first squad type is used, so the carrier's definition must list at least one.
        const EntityDefName& squadName = keeper.GetSquadOwnerDefinition().squadTypes[0].squad;
        for (int made = 0; made < fightersPerCarrier; made += fightersPerSquad)
        {
            Entity& squad = *galaxy.CreateEntity(squadName);
            keeper.AttachSquad(squad);
            ++keeper.GetSquadTypeInfo(0).requested;
            const EntityDefName& fighterName = squad.GetISquad()->GetSquadDefinition().fighterType;
            // The second condition cuts the last squad short: with 72 made, it stops at i = 3.
            for (int i = 0; i < fightersPerSquad && made + i < fightersPerCarrier; ++i)
            {
                Entity& fighter = *galaxy.CreateEntity(fighterName);
                fighter.GetIPlayerOwned()->SetPlayerIndex(squad.GetIPlayerOwned()->GetPlayerIndex());
                IDamage& damage = *fighter.GetIDamage();
                // Fighters start with a full hull and no shield points.
                damage.SetHullAndShieldPoints(damage.GetMaxHullPoints(), 0.0f);
                squad.GetISquad()->AddFighter(fighter);
            }
            squad.GetIOrder()->PushAttackOrder(&enemy, IOrder::replace);
            squad.GetIAttacker()->SetUserTarget(&enemy);
        }
    }

    WarringPlayers players;
    StaggeredAIPass ai{galaxy};
};

void TicksOfAStrikeCraftBattle(benchmark::State& state)
{
    Battle battle;
    for (auto _ : state)
        battle.Run(ticksPerRun);
    // The library divides a rate counter by the measured time, so 8 iterations count as 800 ticks
    // over the time they took.
    state.counters["ticks/s"] =
        benchmark::Counter(double(state.iterations()) * ticksPerRun, benchmark::Counter::kIsRate);
    // Both counts are read after the last tick, so they show what the battle has left, not what it
    // began with.
    state.counters["fighters"] = double(battle.galaxy.GetEntities(EntityType::Fighter).GetCount());
    state.counters["flying"] = double(battle.CountFlying());
}

BENCHMARK(TicksOfAStrikeCraftBattle)->Unit(benchmark::kMillisecond)->MinTime(5.0);

} // namespace
} // namespace Velk
