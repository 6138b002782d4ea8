/*
 * Runs debug menu commands on a selection of entities and checks what they leave behind. A test
 * sets a command's option in the shared DebugMenu, with a distance, angle or type where the
 * command takes one, runs the commands once and reads the entity or the option back. Positions and
 * rotations are written beforehand, so the expected numbers follow from a known start.
 */
#include "engine/core/debug/DebugMenu.h"
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/ISpatial.h"
#include "game/planets/IPlanet.h"
#include "game/session/DeveloperCommands.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GalaxyTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

namespace Velk
{
namespace
{

class DeveloperCommandsTest : public GalaxyTest
{
protected:
    void Run(std::vector<Entity*> selection) { commands.RunDeveloperCommands(selection, nullptr); }

    static GalaxyBasis& BasisOf(Entity& entity) { return entity.GetISpatialModification()->GetModifiableBasis(); }

    DebugMenu& options = DebugMenu::Get();
    DeveloperCommands commands{options};
};

TEST_F(DeveloperCommandsTest, EachCommandActsOnceAndIsConsumedEvenWithoutASelection)
{
    // All are switched on together and run once with nothing selected, so clearing an option can't
    // depend on a loop over entities.
    const DeveloperOption commandOptions[] = {
        DeveloperOption::ApplyBuffDoAction, DeveloperOption::TranslateForward, DeveloperOption::TranslateCross,
        DeveloperOption::TranslateUp,       DeveloperOption::RotateObjects,    DeveloperOption::TogglePlanetHasRings,
    };
    for (DeveloperOption option : commandOptions)
        options.SetBool(option, true);
    Run({});
    for (DeveloperOption option : commandOptions)
        EXPECT_FALSE(options.GetBool(option)) << EnumName(option);
}

TEST_F(DeveloperCommandsTest, AMoveGoesAlongTheEntitysOwnAxisAndIntoTheNextSector)
{
    Entity& ship = Create("FrigateTechScout");
    GalaxyPosition start;
    // Along z this is 50 short of a sector's end: 99950 + 100 = 100050, which has to carry over as
    // sector 1 and 50 within it.
    start.sectorPosition = {500.0f, 600.0f, 99950.0f};
    BasisOf(ship).position = start;
    BasisOf(ship).rotation = Matrix33();
    options.SetFloat(DeveloperOption::TranslateDist, 100.0f);

    options.SetBool(DeveloperOption::TranslateForward, true);
    Run({&ship});
    // A reference into the ship's basis, so the checks after the second run read the new position
    // through it.
    const GalaxyPosition& moved = ship.GetISpatial()->GetBasis().position;
    EXPECT_EQ(moved.sectorIndexZ, 1);
    EXPECT_FLOAT_EQ(moved.sectorPosition.z, 50.0f);
    EXPECT_EQ(moved.sectorPosition.x, 500.0f);

    // The cross axis is the first row, the up axis the second.
    options.SetBool(DeveloperOption::TranslateCross, true);
    // The distance of 100 is still set, since a run clears the command but not the distance: x
    // goes from 500 to 600 and y from 600 to 700.
    options.SetBool(DeveloperOption::TranslateUp, true);
    Run({&ship});
    EXPECT_FLOAT_EQ(moved.sectorPosition.x, 600.0f);
    EXPECT_FLOAT_EQ(moved.sectorPosition.y, 700.0f);
}

TEST_F(DeveloperCommandsTest, ATurnIsAboutTheUpAxis)
{
    Entity& ship = Create("FrigateTechScout");
    BasisOf(ship).rotation = Matrix33();
    options.SetFloat(DeveloperOption::RotateObjectsAngle, 90.0f);
    options.SetBool(DeveloperOption::RotateObjects, true);
    Run({&ship});

    // A quarter turn takes forward from +z to +x and right from +x to -z. Sine and cosine are
    // rounded, hence the tolerance.
    const Matrix33& rotation = ship.GetISpatial()->GetBasis().rotation;
    EXPECT_NEAR(rotation.forward.x, 1.0f, 1e-5f);
    EXPECT_NEAR(rotation.forward.z, 0.0f, 1e-5f);
    EXPECT_NEAR(rotation.right.z, -1.0f, 1e-5f);
    EXPECT_EQ(rotation.up.y, 1.0f);
}

TEST_F(DeveloperCommandsTest, TheRingsOfSelectedPlanetsAreSwitchedAndOtherEntitiesAreSkipped)
{
    Entity& planet = Create("PlanetTerran");
    Entity& ship = Create("FrigateTechScout");
    const bool hadRings = planet.GetIPlanet()->HasRings();
    options.SetBool(DeveloperOption::TogglePlanetHasRings, true);
    // The ship comes first, so an entity that isn't a planet must be passed over without ending
    // the walk through the selection.
    Run({&ship, &planet});
    EXPECT_EQ(planet.GetIPlanet()->HasRings(), !hadRings);
}

TEST_F(DeveloperCommandsTest, TheBuffTypeWrapsAroundTheListOfBuffs)
{
    const auto& buffs = EntitySystem::Get().GetAllDefNames().buffs;
    const auto found = std::ranges::find_if(
        buffs, [](const EntityDefName& name) { return name.GetName() == StringView(u"BuffPsiJammed"); });
    ASSERT_NE(found, buffs.end());
    // With 10 buffs and the index 3, the loop asks for 23 and -7, and both must come to 3. In C++
    // -7 % 10 is -7, so a plain remainder wouldn't do.
    const int index = int(found - buffs.begin());

    // Past the end it starts again; below the start it counts back from the end.
    for (const int selectType : {index + 2 * buffs.GetCount(), index - buffs.GetCount()})
    {
        // A new ship for each value, so the buff from the first pass can't satisfy the second.
        Entity& ship = Create("FrigateTechScout");
        options.SetInt(DeveloperOption::ApplyBuffSelectType, selectType);
        options.SetBool(DeveloperOption::ApplyBuffDoAction, true);
        Run({&ship});
        RunTicks(1);
        EXPECT_NE(ship.GetIBuffContainer()->FindBuffOfType(*found), nullptr) << selectType;
    }
}

using DeveloperCommandsWithoutBuffsTest = EngineTest;

TEST_F(DeveloperCommandsWithoutBuffsTest, AskingForABuffWhereNoneIsDefinedDoesNothing)
{
    ASSERT_TRUE(EntitySystem::Get().GetAllDefNames().buffs.IsEmpty());
    DebugMenu& options = DebugMenu::Get();
    // Wrapping 3 around a list of length 0 would divide by zero, so the empty list has to be
    // handled before that.
    options.SetInt(DeveloperOption::ApplyBuffSelectType, 3);
    options.SetBool(DeveloperOption::ApplyBuffDoAction, true);

    DeveloperCommands(options).RunDeveloperCommands({}, nullptr);
    EXPECT_FALSE(options.GetBool(DeveloperOption::ApplyBuffDoAction));
}

} // namespace
} // namespace Velk
