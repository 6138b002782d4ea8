/*
 * Checks which role IsEntityFrigateOfRole grants to two frigates, a capital ship and a null
 * entity, by running one table of cases over entities that the fixture creates.
 */
#include "game/entity/Entity.h"
#include "game/units/ships/IFrigate.h"
#include "tests/support/ShipsTest.h"

#include <gtest/gtest.h>

namespace Velk
{
namespace
{

class FrigateTest : public ShipsTest
{
};

TEST_F(FrigateTest, AFrigatesRoleIsItsDefinitionsAndAnythingElseHasNone)
{
    using enum FrigateRoleType;
    Entity& light = Create(frigateName);
    Entity& scout = Create("FrigateTechScout");
    Entity& capitalShip = Create(capitalShipName);
    struct Case
    {
        Entity* entity;
        FrigateRoleType role;
        bool expected;
    };
    // Invalid is the role of whatever is no frigate, so it holds for the capital ship and for
    // null, while null asked for Light gives false.
    for (const Case& roleCase : {Case{&light, Light, true}, Case{&light, Scout, false}, Case{&scout, Scout, true},
                                 Case{&capitalShip, Scout, false}, Case{&capitalShip, Invalid, true},
                                 Case{nullptr, Invalid, true}, Case{nullptr, Light, false}})
        EXPECT_EQ(IsEntityFrigateOfRole(roleCase.entity, roleCase.role), roleCase.expected) << int(roleCase.role);
}

} // namespace
} // namespace Velk
