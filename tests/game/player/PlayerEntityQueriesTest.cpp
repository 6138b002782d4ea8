/*
 * Checks two ways of counting a player's planet modules: by definition, where only working modules
 * count, and by planet with a trade port, where one still under construction counts as well. The
 * fixture places planets of player 0 around one star, and Build puts modules on them through the
 * planet's own module code, either finished or just begun. The test then compares the counts
 * before and after a second trade port is begun.
 */
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/RandomStreams.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/player/IPlayer.h"
#include "game/player/economy/PlayerEconomy.h"
#include "tests/support/ComputerPlayersTest.h"

#include <gtest/gtest.h>

// The counts of a player's modules that the computer players and quests ask for.

namespace Velk
{
namespace
{

const EntityDefName tradePort{u"PlanetModuleTechTradePort"};
const EntityDefName refinery{u"PlanetModuleTechRefinery"};

class PlayerEntityQueriesTest : public ComputerPlayersTest
{
protected:
    // The star has to exist before the first AddPlanet, which dereferences it.
    PlayerEntityQueriesTest() { star = &CreateStar({}); }

    Entity& AddPlanet(const Vector3& offset)
    {
        Entity& planet = CreatePlanet(*star, offset, 0);
        planet.GetIOrbitBody()->SetInitialRotation(planet.GetISpatial()->GetBasis().rotation);
        // Registers a constructor frigate of the same owner, player 0, with the planet's modules.
        planet.GetIPlanet()->GetModules().AddModuleConstructor(CreateShipAt("FrigateTechConstructor", planet, 0));
        return planet;
    }

    /// Finished at once when forced; otherwise paid for and only begun.
    Entity* Build(Entity& planet, const EntityDefName& name, bool forced)
    {
        PlanetModules& modules = planet.GetIPlanet()->GetModules();
        GalaxyPosition position;
        // The place is drawn from the simulation's random stream. Null means that no place was
        // found, so callers assert on the result.
        if (!modules.FindModulePosition(position, RandomStreams::Get().simulation, name))
            return nullptr;
        Entity* module = modules.BuildModule(position, nullptr, name, forced, false);
        // New entities wait until they are flushed, so this has to happen before the module is
        // counted.
        GetGalaxy().FlushAddedEntities();
        return module;
    }

    // The name must belong to a loaded definition, as the result is dereferenced unchecked.
    const EntityDef& Definition(const EntityDefName& name) { return *EntitySystem::Get().FindDefinition(name); }

    Entity* star = nullptr;
};

TEST_F(PlayerEntityQueriesTest, WorkingModulesCountByDefinitionAndTradePortsByPlanetWorkingOrNot)
{
    Entity& home = AddPlanet({100000.0f, 0.0f, 0.0f});
    Entity& colony = AddPlanet({0.0f, 0.0f, 100000.0f});
    // The third planet stays without modules, so a count of all planets would give 3 where 1 is
    // expected.
    AddPlanet({-100000.0f, 0.0f, 0.0f});
    ASSERT_NE(Build(home, tradePort, true), nullptr);
    ASSERT_NE(Build(home, refinery, true), nullptr);
    ASSERT_NE(Build(colony, refinery, true), nullptr);

    IPlayer& player = GetPlayer(0);
    EXPECT_EQ(player.CountWorkingPlanetModulesOfDef(Definition(refinery)), 2);
    EXPECT_EQ(player.CountWorkingPlanetModulesOfDef(Definition(tradePort)), 1);
    EXPECT_EQ(player.CountPlanetsWithTradePort(), 1);

    // A trade port only begun counts for its planet, not among the working modules.
    player.GetEconomy().AddResource(ResourceType::Credits, 100000.0f);
    player.GetEconomy().AddResource(ResourceType::Metal, 100000.0f);
    player.GetEconomy().AddResource(ResourceType::Crystal, 100000.0f);
    // The begun port raises the planets with a trade port from 1 to 2, while the working trade
    // ports stay at 1. The credits, metal and crystal added above are there to pay for it.
    Entity* begun = Build(colony, tradePort, false);
    ASSERT_NE(begun, nullptr);
    ASSERT_FALSE(begun->GetIPlanetModule()->IsWorking());
    EXPECT_EQ(player.CountPlanetsWithTradePort(), 2);
    EXPECT_EQ(player.CountWorkingPlanetModulesOfDef(Definition(tradePort)), 1);
}

} // namespace
} // namespace Velk
