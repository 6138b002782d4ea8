#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/RandomStreams.h"
#include "game/ai/planners/ModulePlanetChoice.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/player/IPlayer.h"
#include "tests/support/ComputerPlayersTest.h"

#include <gtest/gtest.h>

// Which of player 0's Terran planets (10 civilian and 6 tactical slots each, and a constructor) a module goes to.

namespace Velk
{
namespace
{

const EntityDefName weaponDefense{u"PlanetModuleTechWeaponDefense"}; ///< 3 tactical slots.
const EntityDefName hangarDefense{u"PlanetModuleTechHangarDefense"}; ///< 4 tactical slots.
const EntityDefName jumpBlocker{u"PlanetModuleTechJumpBlocker"};
const EntityDefName tradePort{u"PlanetModuleTechTradePort"};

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

} // namespace
} // namespace Velk
