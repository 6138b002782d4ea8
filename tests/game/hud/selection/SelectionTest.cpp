/*
 * Exercises the selection shared by the whole game: what it holds and in which order, which entity
 * is sub-selected, whom it notifies, and how it is saved and restored. The selection is a single
 * object that outlives each test, so every fixture here empties it when it is torn down. Further
 * tests cover the sound of a newly selected ship and the way a fighter stands for its squad.
 * Loading needs the identifiers resolved before the unresolved entries are dropped.
 */
#include "game/entity/Entity.h"
#include "game/entity/UIDMap.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/selection/Selection.h"
#include "game/rules/LocalStateSwitch.h"
#include "game/units/interface/IUnitSound.h"
#include "game/units/interface/IUserInterface.h"
#include "game/units/squads/ISquad.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/ShipsTest.h"
#include "tests/support/SquadsTest.h"

#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

// Counts the notifications, and reports as folded the one entity that a test names; with null, no
// entity is folded.
class CountedChanges final : public SelectionListener
{
public:
    void OnSelectionChanged() override { ++count; }
    bool IsFoldedInEmpireWindow(Entity& entity) const override { return &entity == folded; }

    int count = 0;
    Entity* folded = nullptr;
};

class SelectionTest : public ShipsTest
{
protected:
    SelectionTest()
    {
        AddPlayers();
        GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(0);
        selection.SetListener(&changes);
    }
    // The shared selection outlives this fixture, so it has to let go of the entities and of the
    // listener, which is a member here. The entities go first, while the listener is still alive
    // to be told.
    ~SelectionTest() override
    {
        selection.SelectOnly(nullptr);
        selection.SetListener(nullptr);
    }

    std::vector<Entity*> Selected() const
    {
        return {selection.GetSelectedEntities().begin(), selection.GetSelectedEntities().end()};
    }

    Entity& Ship(int owner = 0) { return CreateShip(frigateName, owner, {0, 0, 0}); }

    Selection& selection = Selection::Get();
    CountedChanges changes;
};

TEST_F(SelectionTest, KeepsDisplayOrderAndTheFirstEntityAddedAsTheSubSelection)
{
    Entity& planet = CreateOwned("PlanetTerran", 0);
    Entity& ship = CreateShip(capitalShipName, 0, {0, 0, 0});
    // The planet is added first and so becomes the sub-selection, yet the ship is displayed before
    // it. Adding the ship again changes nothing, which leaves two notifications for three calls.
    selection.Add(planet);
    selection.Add(ship);
    selection.Add(ship);

    EXPECT_THAT(Selected(), ElementsAre(&ship, &planet));
    EXPECT_EQ(selection.GetSubSelectedEntity(), &planet);
    EXPECT_EQ(changes.count, 2);

    // The planet was sub-selected until now, but replacing the selection does not record it as the
    // previous one, unlike the removal tested below.
    selection.SelectOnly(&ship);
    EXPECT_THAT(Selected(), ElementsAre(&ship));
    EXPECT_EQ(selection.GetSubSelectedEntity(), &ship);
    EXPECT_EQ(selection.GetPreviouslySubSelectedEntity(), nullptr);
}

TEST_F(SelectionTest, RemovingTheSubSelectedEntityPassesItOnAndForgetsItWhenItLeavesTheGalaxy)
{
    Entity& first = Ship();
    Entity& second = Ship();
    selection.Add(first);
    selection.Add(second);

    selection.Remove(first);
    EXPECT_EQ(selection.GetSubSelectedEntity(), &second);
    EXPECT_EQ(selection.GetPreviouslySubSelectedEntity(), &first);

    // Destroyed once it is no longer selected, it is still forgotten.
    selection.OnEntityRemoved(first);
    EXPECT_EQ(selection.GetPreviouslySubSelectedEntity(), nullptr);

    // Leaving the galaxy also takes an entity out of the selection. With nobody left to pass the
    // sub-selection to, both the present and the previous one are null.
    selection.OnEntityRemoved(second);
    EXPECT_THAT(Selected(), IsEmpty());
    EXPECT_EQ(selection.GetSubSelectedEntity(), nullptr);
    EXPECT_EQ(selection.GetPreviouslySubSelectedEntity(), nullptr);

    // The first ship is no longer selected, so removing it again must not notify the listener.
    const int before = changes.count;
    selection.Remove(first);
    EXPECT_EQ(changes.count, before);
}

TEST_F(SelectionTest, CyclingGoesRoundTheOwnEntitiesAndReachesOthersOnlyWithoutThem)
{
    Entity& a = Ship();
    Entity& b = Ship();
    Entity& enemy = Ship(1);
    // The enemy is added first, so it starts as the sub-selection although it is displayed last.
    for (Entity* entity : {&enemy, &a, &b})
        selection.Add(*entity);
    ASSERT_THAT(Selected(), ElementsAre(&a, &b, &enemy));
    const auto cycle = [&](bool forward) {
        selection.CycleSubSelected(forward, selection.GetSelectedEntities());
        return selection.GetSubSelectedEntity();
    };

    // From the enemy, the first step forward lands on a, the next on b, and then it wraps to a
    // without stopping at the enemy. One step back from a wraps to b.
    EXPECT_EQ(cycle(true), &a);
    EXPECT_EQ(cycle(true), &b);
    EXPECT_EQ(cycle(true), &a);
    EXPECT_EQ(cycle(false), &b);

    // An entity that the empire window shows folded is passed over.
    Entity& fleet = CreateOwned("Fleet", 0);
    // The list to cycle through is separate from the selection: the fleet was never added, yet it
    // can be sub-selected. Starting at b, the steps forward give a and then the fleet.
    const EntityList list = {&a, &fleet, &b};
    selection.CycleSubSelected(true, list);
    EXPECT_EQ(selection.GetSubSelectedEntity(), &a);
    selection.CycleSubSelected(true, list);
    EXPECT_EQ(selection.GetSubSelectedEntity(), &fleet);
    // The fleet is sub-selected at the moment it is folded, so it has no place among the
    // candidates. Stepping back then starts from the end and gives b, not a, and stepping forward
    // from b wraps to a.
    changes.folded = &fleet;
    selection.CycleSubSelected(false, list);
    EXPECT_EQ(selection.GetSubSelectedEntity(), &b);
    selection.CycleSubSelected(true, list);
    EXPECT_EQ(selection.GetSubSelectedEntity(), &a);

    selection.SelectOnly(&enemy);
    EXPECT_EQ(cycle(true), &enemy);
}

TEST_F(SelectionTest, AShipThatArrivesOutOfTheLocalPlayersSightLeavesTheSelection)
{
    Entity& own = Ship();
    // The distance puts this ship beyond what the local player detects, while the other one is the
    // player's own.
    Entity& enemy = CreateShip(frigateName, 1, {900000, 0, 0});
    for (Entity* entity : {&own, &enemy})
    {
        selection.Add(*entity);
        entity->GetIUserInterface()->MarkInSelection(0.0f);
    }

    selection.RemoveIfNotDetected(own);
    selection.RemoveIfNotDetected(enemy);
    EXPECT_THAT(Selected(), ElementsAre(&own));

    // Without a local player nobody is out of sight.
    selection.Add(enemy);
    GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(-1);
    selection.RemoveIfNotDetected(enemy);
    EXPECT_EQ(selection.GetSelectedEntities().GetCount(), 2);
}

TEST_F(SelectionTest, ASnapshotHoldsNoSelectionAndALoadDropsWhatNoLongerExists)
{
    Entity& kept = Ship();
    Entity& lost = Ship();
    // The lost ship is added first and so is saved as the sub-selection; after the load this has
    // to pass to the kept ship.
    selection.Add(lost);
    selection.Add(kept);
    const std::string saved = WriteToText(selection);
    EXPECT_THAT(saved, testing::StartsWith("SelectedEntities 2\n"));
    {
        // The object works for as long as it lives, so the block confines it to this one write and
        // the load below is unaffected.
        LocalStateLeftOut snapshot;
        EXPECT_EQ(WriteToText(selection), "SelectedEntities 0\nSubSelectedEntity -1\n");
    }

    UIDMap identifiers;
    identifiers.Register(kept, kept.GetID());
    ASSERT_TRUE(ReadFromText(saved, selection));
    identifiers.ResolveFixups();
    selection.DropUnresolved();
    EXPECT_THAT(Selected(), ElementsAre(&kept));
    EXPECT_EQ(selection.GetSubSelectedEntity(), &kept);
}

/// Frigates, which sound when they are selected.
class SelectionSoundTest : public ShipsTest
{
protected:
    SelectionSoundTest()
    {
        AddPlayers();
        GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(0);
    }
    ~SelectionSoundTest() override { selection.SelectOnly(nullptr); }

    static IUnitSound::UnitSoundEvent LastSound(Entity& entity) { return entity.GetIUnitSound()->GetLastEvent(); }

    Selection& selection = Selection::Get();
};

TEST_F(SelectionSoundTest, OnlyTheFirstOfTheLocalPlayersEntitiesSelectedAtOnceSoundsItsSelection)
{
    using Event = IUnitSound::UnitSoundEvent;
    Entity& enemy = CreateShip(frigateName, 1, {});
    Entity& first = CreateShip(frigateName, 0, {});
    Entity& second = CreateShip(frigateName, 0, {});
    // An enemy stays silent when it is selected. The selection is then emptied, so that the next
    // ship is again the first of its batch.
    selection.Add(enemy);
    EXPECT_EQ(LastSound(enemy), Event::Invalid);

    selection.SelectOnly(nullptr);
    selection.Add(first);
    selection.Add(second);
    EXPECT_EQ(LastSound(first), Event::OnSelected);
    EXPECT_EQ(LastSound(second), Event::Invalid);
}

class SelectionOfSquadsTest : public SquadsTest
{
protected:
    ~SelectionOfSquadsTest() override { selection.SelectOnly(nullptr); }

    Selection& selection = Selection::Get();
};

TEST_F(SelectionOfSquadsTest, AFighterBringsItsSquadWhichTakesItsFightersAway)
{
    Entity& squad = AddSquad(CreateCarrier(0), combatType, 2);
    const EntityList& fighters = squad.GetISquad()->GetFighters();
    ASSERT_EQ(fighters.GetCount(), 2);
    Entity& fighter = *fighters.Front();

    // Adding one fighter selects its squad, and the squad, not the fighter, becomes the
    // sub-selection.
    selection.Add(fighter);
    EXPECT_TRUE(selection.IsSelected(squad));
    EXPECT_EQ(selection.GetSubSelectedEntity(), &squad);

    // The second fighter joins a squad that is already selected; removing the squad must leave
    // neither fighter behind.
    selection.Add(*fighters.Back());
    selection.Remove(squad);
    EXPECT_TRUE(selection.GetSelectedEntities().IsEmpty());
    EXPECT_EQ(selection.GetSubSelectedEntity(), nullptr);
}

} // namespace

} // namespace Velk
