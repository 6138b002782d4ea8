/*
 * Checks which name the player is shown for a planet, a capital ship and a frigate, each compared
 * with its prototype or its definition's name. Entities in the galaxy and the prototypes resolved
 * by EntitySystem go through the same GetEntityDisplayName, so the tests show where the two part
 * ways.
 */
#include "engine/services/StringSystem.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/EntityPool.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IName.h"
#include "game/entitytypes/EntityClasses.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/infocards/EntityDisplayName.h"
#include "game/planets/IOrbitBody.h"
#include "tests/support/PlayersTest.h"

namespace Velk
{
namespace
{

class EntityDisplayNameTest : public PlayersTest
{
protected:
    EntityDisplayNameTest() : PlayersTest([] { RegisterEntityClasses(EntityPool::Get()); })
    {
        StringSystem::Get().Load();
        AddPlayers();
    }

    static StringView Text(StringView id) { return StringSystem::Get().GetString(id); }

    // The resolved pointer is dereferenced unchecked, so the definition must exist in the loaded
    // data.
    static Entity& GetPrototype(StringView definition)
    {
        return *EntitySystem::Get().ResolveDefName(EntityDefName(definition));
    }
};

TEST_F(EntityDisplayNameTest, APlanetNotYetExploredGivesNothingAwayWhileItsPrototypeIsNamedByItsType)
{
    Entity& planet = CreatePlanetWithResources("PlanetTerran", -1);
    SetViewer(0);
    GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(0);
    EXPECT_EQ(GetEntityDisplayName(&planet), Text(u"IDS_UNDETECTED_ENTITY_NAME"));
    // Pins the text itself, so that the comparison above cannot pass on two equally wrong strings.
    EXPECT_EQ(Text(u"IDS_UNDETECTED_ENTITY_NAME"), u"Unknown");

    // Only this flag of player 0's record changes, and the next call already gives the planet's
    // own name.
    planet.GetIOrbitBody()->GetPlayerInfo(0)->isExplored = true;
    EXPECT_EQ(GetEntityDisplayName(&planet), planet.GetIName()->GetName());
    EXPECT_NE(GetEntityDisplayName(&GetPrototype(u"PlanetTerran")), Text(u"IDS_UNDETECTED_ENTITY_NAME"));
    EXPECT_EQ(GetEntityDisplayName(nullptr), u"");
}

TEST_F(EntityDisplayNameTest, ACapitalShipInTheGalaxyShowsItsOwnNameAndItsPrototypeItsDefinitions)
{
    Entity& ship = CreateOwned("CapitalShipTechBattleship", 0);
    ship.GetIName()->SetName(u"Resolute");
    EXPECT_EQ(GetEntityDisplayName(&ship), u"Resolute");

    const StringView definitionName = GetEntityDisplayName(&GetPrototype(u"CapitalShipTechBattleship"));
    // Renaming one ship must not reach the prototype that stands for its definition.
    EXPECT_NE(definitionName, u"Resolute");
    EXPECT_EQ(GetEntityDefDisplayName(EntityDefName(u"CapitalShipTechBattleship"), GetGalaxy().GetPlayerSystem()),
              definitionName);
}

TEST_F(EntityDisplayNameTest, AFrigateIsNamedByItsDefinitionWithOrWithoutAnEntity)
{
    Entity& frigate = CreateOwned("FrigateTechScout", 0);
    // Rules out that both sides of the comparison below are merely the name for something
    // undetected.
    EXPECT_NE(GetEntityDisplayName(&frigate), Text(u"IDS_UNDETECTED_ENTITY_NAME"));
    EXPECT_EQ(GetEntityDisplayName(&frigate),
              GetEntityDefDisplayName(EntityDefName(u"FrigateTechScout"), GetGalaxy().GetPlayerSystem()));
}

} // namespace
} // namespace Velk
