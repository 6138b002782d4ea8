#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/RandomStreams.h"
#include "game/ai/planners/ModulePlanetChoice.h"
#include "game/ai/player/MissionManagement.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/player/FleetInfo.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/units/combat/IDamage.h"
#include "game/units/missions/records/MissionAttackType.h"
#include "tests/support/ComputerPlayersTest.h"

#include <gmock/gmock.h>

#include <set>

// Which of player 0's Terran planets (10 civilian and 6 tactical slots each, and a constructor) a module goes to.

namespace Velk
{
namespace
{

const EntityDefName weaponDefense{u"PlanetModuleTechWeaponDefense"}; ///< 3 tactical slots.
const EntityDefName hangarDefense{u"PlanetModuleTechHangarDefense"}; ///< 4 tactical slots.
const EntityDefName jumpBlocker{u"PlanetModuleTechJumpBlocker"};
const EntityDefName tradePort{u"PlanetModuleTechTradePort"};
const EntityDefName frigateFactory{u"PlanetModuleTechFrigateFactory"};
const EntityDefName phaseGate{u"PlanetModuleTechPhaseGate"};

class ModulePlanetChoiceTest : public ComputerPlayersTest
{
protected:
    ModulePlanetChoiceTest()
    {
        star = &CreateStar({});
        home = &AddPlanet({100000.0f, 0.0f, 0.0f});
    }

    Entity& AddPlanet(const Vector3& offset)
    {
        Entity& planet = CreatePlanet(*star, offset, 0);
        planet.GetIOrbitBody()->SetInitialRotation(planet.GetISpatial()->GetBasis().rotation);
        planet.GetIPlanet()->GetModules().AddModuleConstructor(CreateShipAt("FrigateTechConstructor", planet, 0));
        return planet;
    }

    Entity* Choose(const EntityDefName& module)
    {
        return FindPlanetForModule(GetPlayer(0).GetEntity(), *EntitySystem::Get().ResolveDefName(module, 0));
    }

    void BuildForced(Entity& planet, const EntityDefName& name)
    {
        PlanetModules& modules = planet.GetIPlanet()->GetModules();
        GalaxyPosition position;
        ASSERT_TRUE(modules.FindModulePosition(position, RandomStreams::Get().simulation, name));
        ASSERT_NE(modules.BuildModule(position, nullptr, name, true, false), nullptr);
        GetGalaxy().FlushAddedEntities();
    }

    Entity* star = nullptr;
    Entity* home = nullptr;
};

TEST_F(ModulePlanetChoiceTest, TacticalModulesGoOnlyWhereAThreatIsNearAndWeaponDefensesTakeHalfTheSlots)
{
    EXPECT_EQ(Choose(weaponDefense), nullptr) << "free slots, but no threatening neighbour";
    Link(*home, CreatePlanet(*star, {0.0f, 0.0f, 100000.0f}, 1));
    EXPECT_EQ(Choose(weaponDefense), home);

    // One weapon defense takes 3 of the 6 tactical slots, and 3 is not below 6 x 0.5: no second one, even where an
    // upgrade would raise the slots. A hangar defense, too large for the 3 left, finds the planet in the second
    // pass; a jump blocker waits for more than three weapon and hangar defenses.
    BuildForced(*home, weaponDefense);
    EXPECT_EQ(Choose(weaponDefense), nullptr);
    EXPECT_EQ(Choose(hangarDefense), home);
    EXPECT_EQ(Choose(jumpBlocker), nullptr);
}

TEST_F(ModulePlanetChoiceTest, ATradePortGoesWhereThereIsNoneYet)
{
    Entity& colony = AddPlanet({0.0f, 0.0f, 100000.0f});
    BuildForced(*home, tradePort);
    EXPECT_EQ(Choose(tradePort), &colony);
    BuildForced(colony, tradePort);
    EXPECT_EQ(Choose(tradePort), nullptr) << "in neither pass";
}

TEST_F(ModulePlanetChoiceTest, CivilianModulesShunPlanetsWhereEnemiesOutgunThePlayerAndFactoriesFaceTheAttack)
{
    Entity& front = AddPlanet({0.0f, 0.0f, 100000.0f});
    Entity& rear = AddPlanet({0.0f, 0.0f, -100000.0f});
    Entity& target = CreatePlanet(*star, {0.0f, 0.0f, 150000.0f}, 1);

    // An enemy frigate last seen at the home planet, where the player has nothing: no civilian module goes there.
    Entity& frigate = CreateShipAt("FrigateTechLight", target, 1);
    frigate.GetIDamage()->SetHullAndShieldPoints(frigate.GetIDamage()->GetMaxHullPoints(), 0.0f);
    EntityList enemies = {&frigate};
    GetKnowledge(*home, 0).lastDetectedFleetInfoOfEnemyEntities.AddEntitiesOfList(enemies);

    // Without an attack the factory goes to either safe planet; against the enemy planet, to the one nearest it.
    std::set<Entity*> chosen;
    for (int seed = 1; seed <= 20; ++seed)
    {
        RandomStreams::Get().simulation.SetSeed(seed);
        chosen.insert(Choose(frigateFactory));
    }
    EXPECT_EQ(chosen, (std::set<Entity*>{&front, &rear}));
    GetAI(0).GetMissionManagement().AddAttackMission(&target, nullptr, MissionAttackType::AttackPlanet);
    for (int seed = 1; seed <= 5; ++seed)
    {
        RandomStreams::Get().simulation.SetSeed(seed);
        EXPECT_EQ(Choose(frigateFactory), &front) << "seed " << seed;
    }

    // A phase gate goes where a frigate factory stands and no phase gate yet.
    BuildForced(rear, frigateFactory);
    EXPECT_EQ(Choose(phaseGate), &rear);
    BuildForced(rear, phaseGate);
    EXPECT_THAT(Choose(phaseGate), testing::AnyOf(&front, &rear))
        << "once no factory is without a gate, any safe planet";
}

} // namespace
} // namespace Velk
