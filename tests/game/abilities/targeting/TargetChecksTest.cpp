/*
 * Exercises target filters, the predicates behind them and the functions that collect targets,
 * using ships created in a small test world. A filter passes its target through checks for phase,
 * ownership, object kind, constraints and range, and the first one that fails may raise a notice,
 * which the recorders below capture. The collecting functions apply such a filter to the
 * candidates around an orbit body and append those that pass to a list. Ships are told apart by
 * player number: 0 acts, 2 is its friend, 1 its enemy and -1 stands for no owner.
 */
#include "game/abilities/AbilityNotices.h"
#include "game/abilities/targeting/TargetCollections.h"
#include "game/abilities/targeting/TargetPredicates.h"
#include "game/abilities/targeting/records/TargetFilter.h"
#include "game/planets/CanColonizeStatus.h"
#include "game/player/IPlayer.h"
#include "tests/game/abilities/AbilityFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Velk
{
namespace
{

using ::testing::ElementsAre;

/// Records the events that refusals raise.
class RecordedNotices final : public AbilityNotices
{
public:
    // Events are kept in the order raised and without merging repeats, so a test can check both
    // which check refused first and that no second notice followed.
    void RaiseGameEvent(GameEventType type, StringView /*text*/) override { events.push_back(type); }

    std::vector<GameEventType> events;
};

// The entries keep the order in which they are given, which matters for ownerships: the first one
// listed chooses the refusal message. Constraints may be left out, but an empty object list
// matches no target.
TargetFilter MakeFilter(std::initializer_list<TargetOwnershipType> ownerships,
                        std::initializer_list<TargetFilterObjectType> objects,
                        std::initializer_list<TargetConstraintType> constraints = {})
{
    TargetFilter filter;
    for (TargetOwnershipType ownership : ownerships)
        filter.ownerships.PushBack(ownership);
    for (TargetFilterObjectType object : objects)
        filter.objects.PushBack(object);
    for (TargetConstraintType constraint : constraints)
        filter.constraints.PushBack(constraint);
    return filter;
}

class TargetChecksTest : public AbilityFixture
{
protected:
    TargetChecksTest()
    {
        // Friendship is set between players 0 and 2 only, which leaves player 1 as the enemy in
        // these tests.
        players.MakeFriends(0, 2);
        user.MakeKind(EntityInterface::ICapitalShip);
    }

    /// A capital ship of the player at `x`.
    TestCaster& Ship(int player, float x = 100.0f)
    {
        TestCaster& ship = CreateCaster({}, player, x);
        ship.MakeKind(EntityInterface::ICapitalShip);
        return ship;
    }

    // Checks the target on behalf of player 0, with the user also passed as the entity from which
    // range is measured. Tests that need a null player or a null origin call IsValidTarget
    // directly.
    bool IsValid(const TargetFilter& filter, Entity& target, AbilityNotices* notices = nullptr,
                 TargetRangeInfo range = {})
    {
        return filter.IsValidTarget(&target, &user, &player, &user, false, notices, range);
    }

    // These two are initialised before the constructor body runs, which is why the body can
    // already turn the user into a capital ship.
    Entity& player = GetPlayer(0);
    TestCaster& user = CreateCaster({}, 0, 0.0f);
};

TEST_F(TargetChecksTest, AnOwnershipHoldsByTheActingPlayersRelations)
{
    using enum TargetOwnershipType;
    TestCaster& own = Ship(0);
    TestCaster& friendly = Ship(2);
    TestCaster& enemy = Ship(1);
    TestCaster& neutral = Ship(-1);
    struct Case
    {
        TargetOwnershipType ownership;
        bool own, friendly, enemy, neutral;
    };
    // Friendly covers both own and allied ships, while Allied leaves out the player's own. Invalid
    // matches none of the four.
    const Case cases[] = {
        {Player, true, false, false, false},  {Allied, false, true, false, false},
        {Friendly, true, true, false, false}, {Enemy, false, false, true, false},
        {NoOwner, false, false, false, true}, {Invalid, false, false, false, false},
    };
    for (const Case& c : cases)
    {
        // The object kind fits all four ships, so the ownership alone decides each result.
        const TargetFilter filter = MakeFilter({c.ownership}, {TargetFilterObjectType::CapitalShip});
        EXPECT_EQ(IsValid(filter, own), c.own) << EnumName(c.ownership);
        EXPECT_EQ(IsValid(filter, friendly), c.friendly) << EnumName(c.ownership);
        EXPECT_EQ(IsValid(filter, enemy), c.enemy) << EnumName(c.ownership);
        EXPECT_EQ(IsValid(filter, neutral), c.neutral) << EnumName(c.ownership);
    }

    // Without ownerships nothing holds for a player, and without a player every ownership is accepted.
    const TargetFilter none = MakeFilter({}, {TargetFilterObjectType::CapitalShip});
    EXPECT_FALSE(IsValid(none, own));
    EXPECT_TRUE(none.IsValidTarget(&enemy, &user, nullptr, &user, false, nullptr, {}));
}

TEST_F(TargetChecksTest, TheFirstRefusalIsToldAndTheFirstOwnershipListedChoosesItsMessage)
{
    TestCaster& neutral = Ship(-1);
    RecordedNotices notices;
    // The neutral ship meets neither ownership. Enemy is listed first, so the hostile notice is
    // expected and not one for Player.
    EXPECT_FALSE(IsValid(
        MakeFilter({TargetOwnershipType::Enemy, TargetOwnershipType::Player}, {TargetFilterObjectType::CapitalShip}),
        neutral, &notices));
    // The ownership now holds, so the refusal comes from the next check, the object kind. The
    // empty object list below is refused with the same notice.
    EXPECT_FALSE(
        IsValid(MakeFilter({TargetOwnershipType::NoOwner}, {TargetFilterObjectType::Frigate}), neutral, &notices));
    EXPECT_FALSE(IsValid(MakeFilter({TargetOwnershipType::NoOwner}, {}), neutral, &notices));
    EXPECT_THAT(notices.events,
                ElementsAre(GameEventType::UseAbilityUnmetOwnerHostile, GameEventType::UseAbilityNoValidObjectType,
                            GameEventType::UseAbilityNoValidObjectType));

    // A phased-out target is refused before anything else.
    GiveFlag(neutral, "PhaseOut");
    RunTicks(51);
    notices.events.clear();
    // This filter would also fail on ownership and on its empty object list. The single phase
    // notice shows that the phase check comes first and ends the checking.
    EXPECT_FALSE(IsValid(MakeFilter({TargetOwnershipType::Player}, {}), neutral, &notices));
    EXPECT_THAT(notices.events, ElementsAre(GameEventType::UseAbilityPhaseSpaceTarget));
}

TEST_F(TargetChecksTest, AColonizeRefusalNamesThePlanetAsTheReaderMayKnowIt)
{
    /// Knows no planet by name, as a player who has explored none.
    class NamelessNotices final : public AbilityNotices
    {
    public:
        // The text is copied into a string of its own, because a view need not stay valid after
        // the call.
        void RaiseGameEvent(GameEventType /*type*/, StringView text) override { texts.emplace_back(text); }
        StringView GetNoticeEntityName(Entity& /*entity*/) override { return u"Unknown"; }

        std::vector<std::u16string> texts;
    };
    NamelessNotices notices;
    // The entity here is a ship standing in for a planet. The message takes its name from
    // GetNoticeEntityName, so the reader of the notice decides what it is called.
    TargetFilter::ReportColonizeRefusal(Ship(1), &player, CanColonizeStatus::AlreadyOwned, &notices);
    EXPECT_THAT(notices.texts, ElementsAre(u"Unknown is already owned."));
}

TEST_F(TargetChecksTest, EachConstraintHoldsAsItsTargetStands)
{
    using enum TargetConstraintType;
    TestCaster& whole = Ship(0);
    TestCaster& hurt = Ship(0);
    hurt.ApplyDamageNow(nullptr, 201.5f, false, {}); // the shields take 200, the hull 1.5
    TestCaster& scratched = Ship(0);
    // The shields take 200 and the hull exactly 1, leaving 999 of 1000. That is too little to
    // count as hull damage, whereas the 1.5 points of the ship above are enough.
    scratched.ApplyDamageNow(nullptr, 201.0f, false, {});
    TestCaster& drained = Ship(0);
    // With a maximum of zero the ship has no antimatter pool, and therefore no shortage either.
    drained.maxAntiMatter = 0.0f;
    TestCaster& neutral = Ship(-1);
    TestCaster& building = Ship(0);
    GiveFlag(building, "ActivelyBeingConstructed");
    GiveFlag(building, "CanBeCaptured");
    RunTicks(51);
    EXPECT_EQ(hurt.GetCurrentHullPoints(), 998.5f);

    struct Case
    {
        TargetConstraintType constraint;
        Entity* target;
        bool holds;
        GameEventType refusal; ///< Invalid for none.
    };
    // Some constraints refuse without a notice: CanBeJumpBlocked and IsExplored are expected to
    // fail with no event. An untouched ship is expected to be short of antimatter, so
    // HasAntiMatterShortage holds for it.
    const Case cases[] = {
        {NotSelf, &whole, true, GameEventType::Invalid},
        {NotSelf, &user, false, GameEventType::UseAbilityUnmetConstraintNotSelf},
        {HasHullDamage, &hurt, true, GameEventType::Invalid},
        {HasHullDamage, &scratched, false, GameEventType::UseAbilityUnmetConstraintHasHullDamage},
        {HasShieldDamage, &scratched, true, GameEventType::Invalid},
        {HasShieldDamage, &whole, false, GameEventType::UseAbilityUnmetConstraintHasShieldDamage},
        {CanHaveShields, &whole, true, GameEventType::Invalid},
        {HasAntiMatterPool, &whole, true, GameEventType::Invalid},
        {HasAntiMatterPool, &drained, false, GameEventType::UseAbilityUnmetConstraintHasAntimatter},
        {HasAntiMatterShortage, &whole, true, GameEventType::Invalid},
        {HasAntiMatterShortage, &drained, false, GameEventType::UseAbilityUnmetConstraintHasAntiMatterShortage},
        {CanBeJumpBlocked, &whole, false, GameEventType::Invalid},
        {CanBeCaptured, &building, true, GameEventType::Invalid},
        {CanBeCaptured, &whole, false, GameEventType::UseAbilityUnmetConstraintCanBeCaptured},
        {IsActivelyBeingConstructed, &building, true, GameEventType::Invalid},
        {NotActivelyBeingConstructed, &building, false,
         GameEventType::UseAbilityUnmetConstraintModuleNotActivelyBeingConstructed},
        {NotActivelyBeingConstructed, &whole, true, GameEventType::Invalid},
        {WithinCurrentSolarSystem, &whole, true, GameEventType::Invalid},
        {IsPsi, &whole, true, GameEventType::Invalid},
        {IsPsi, &neutral, false, GameEventType::UseAbilityUnmetConstraintIsPsi},
        {IsExplored, &whole, false, GameEventType::Invalid},
        {HasWeapons, &whole, false, GameEventType::UseAbilityUnmetConstraintHasWeapons},
        {Invalid, &whole, true, GameEventType::Invalid},
    };
    for (const Case& c : cases)
    {
        // A fresh recorder for each case keeps the notices of earlier cases out of the comparison.
        RecordedNotices notices;
        // Both ownerships are listed so that the neutral ship of the IsPsi case gets as far as the
        // constraint instead of being refused for its owner.
        const TargetFilter filter = MakeFilter({TargetOwnershipType::Player, TargetOwnershipType::NoOwner},
                                               {TargetFilterObjectType::CapitalShip}, {c.constraint});
        EXPECT_EQ(IsValid(filter, *c.target, &notices), c.holds) << EnumName(c.constraint);
        // Invalid becomes an empty list, so a case without a refusal event also fails if any
        // notice is raised.
        const std::vector<GameEventType> expected =
            c.refusal == GameEventType::Invalid ? std::vector<GameEventType>() : std::vector{c.refusal};
        EXPECT_EQ(notices.events, expected) << EnumName(c.constraint);
    }
}

TEST_F(TargetChecksTest, AModuleIsAPlaceHolderUntilItsConstructionStarts)
{
    TestCaster& module = CreateCaster({}, 0, 100.0f);
    module.MakeKind(EntityInterface::IPlanetModule);
    const TargetFilter built = MakeFilter({TargetOwnershipType::Player}, {TargetFilterObjectType::PlanetModule});
    const TargetFilter placed =
        MakeFilter({TargetOwnershipType::Player}, {TargetFilterObjectType::PlaceHolderPlanetModule});
    // The two object kinds exclude each other: the same module matches only the placeholder filter
    // before the call to CompleteConstruction and only the built one after it.
    EXPECT_FALSE(IsValid(built, module));
    EXPECT_TRUE(IsValid(placed, module));
    module.GetModulePart().CompleteConstruction(nullptr);
    EXPECT_TRUE(IsValid(built, module));
    EXPECT_FALSE(IsValid(placed, module));
}

TEST_F(TargetChecksTest, ADistanceEqualToTheRangeIsOutOfItAndMinusOneSetsNoLimit)
{
    TestCaster& ship = Ship(0, 520.0f); // 500 apart, less the two radii of 10
    const TargetFilter filter = MakeFilter({TargetOwnershipType::Player}, {TargetFilterObjectType::CapitalShip});
    RecordedNotices notices;
    // The distance is 520 - 10 - 10 = 500. A range of 500 refuses it, since the distance must be
    // smaller than the range; 500.5 accepts it.
    EXPECT_FALSE(IsValid(filter, ship, &notices, {500.0f, TargetRangeMode::Distance}));
    EXPECT_TRUE(IsValid(filter, ship, &notices, {500.5f, TargetRangeMode::Distance}));
    EXPECT_TRUE(IsValid(filter, ship, &notices, {-1.0f, TargetRangeMode::Distance}));
    // All three calls share one recorder, so the single event belongs to the first; the two
    // accepted calls raised nothing.
    EXPECT_THAT(notices.events, ElementsAre(GameEventType::UseAbilityTargetNotInRange));
    // Without an origin the target is refused, even though a range of -1 sets no limit.
    EXPECT_FALSE(
        filter.IsValidTarget(&ship, &user, &player, nullptr, false, nullptr, {-1.0f, TargetRangeMode::Distance}));
    EXPECT_FALSE(IsValid(filter, ship, nullptr, {0.0f, TargetRangeMode::Path})); // it cannot move
}

TEST_F(TargetChecksTest, CollectionsGatherTheLivingCandidatesOfTheOrbitBodyInOrder)
{
    TestCaster& near = Ship(1, 200.0f);
    TestCaster& far = Ship(1, 5000.0f);
    TestCaster& dead = Ship(1, 300.0f);
    TestCaster& own = Ship(0, 100.0f);
    // At 300 and owned by the enemy, this ship would pass the filter and lie within the radius
    // used below. Only its death keeps it out of the lists.
    dead.Kill();
    const TargetFilter enemies = MakeFilter({TargetOwnershipType::Enemy}, {TargetFilterObjectType::CapitalShip});

    EntityList atBody;
    CollectTargetsAtOrbitBody(enemies, atBody, user, &player);
    EXPECT_THAT(atBody, ElementsAre(&near, &far));

    EntityList inRadius;
    // The radius of 1000 takes in the ship at 200 and leaves out the one at 5000. The final -1
    // means no limit on the number of targets.
    CollectTargetsInRadius(enemies, inRadius, &user, &player, user, 1000.0f, -1);
    EXPECT_THAT(inRadius, ElementsAre(&near));

    // Entries already in the list count towards the limit, and without a user nothing is collected.
    EntityList full;
    full.PushBack(&own);
    full.PushBack(&own);
    // The list already holds two entries and the limit is two, so nothing is added although the
    // radius of -1 would let both enemy ships in. The existing entries stay, even though they do
    // not match the filter.
    CollectTargetsInRadius(enemies, full, &user, &player, user, -1.0f, 2);
    EXPECT_EQ(full.GetCount(), 2);
    EntityList unused;
    CollectTargetsInRadius(enemies, unused, nullptr, &player, user, -1.0f, -1);
    EXPECT_TRUE(unused.IsEmpty());

    // The column from the user to the far ship holds it twice, and the near one that stands on the way.
    near.PlaceAt(2500.0f);
    own.PlaceAt(2500.0f);
    own.GetModifiableBasis().position = own.GetBasis().position.Add(Vector3{0.0f, 400.0f, 0.0f});
    EntityList column;
    // The far ship comes first as the end of the column and again in its turn among the
    // candidates. Duplicates are not removed, so code that acts on each entry reaches it twice.
    CollectTargetsInColumn(enemies, column, &user, &player, user, far, 50.0f, -1);
    EXPECT_THAT(column, ElementsAre(&far, &near, &far));

    // The orbit body is a candidate of its own.
    EntityList planets;
    CollectTargetsAtOrbitBody(MakeFilter({TargetOwnershipType::NoOwner}, {TargetFilterObjectType::Planet}), planets,
                              user, &player);
    EXPECT_THAT(planets, ElementsAre(orbitBody));
}

TEST_F(TargetChecksTest, DamagePredicatesCountWhatIsMissing)
{
    TestCaster& ship = Ship(0);
    EXPECT_EQ(GetHullDamage(ship), 0.0f);
    // The 250 points are split in order: the shields absorb 200 and the hull loses the remaining
    // 50.
    ship.ApplyDamageNow(nullptr, 250.0f, false, {});
    EXPECT_EQ(GetShieldDamage(ship), 200.0f);
    EXPECT_EQ(GetHullDamage(ship), 50.0f);
    EXPECT_TRUE(HasHullDamage(ship));
    EXPECT_TRUE(HasShieldDamage(ship));
    EXPECT_FALSE(HasAntiMatterShortage(*orbitBody));
    // The hull is at 999 of 1000. HasHullDamage needs more than one point missing, the same
    // threshold that the scratched ship meets in the constraint test.
    ship.SetHullAndShieldPoints(999.0f, 0.0f); // exactly one point missing
    EXPECT_FALSE(HasHullDamage(ship));

    // A module's hull counts as far as its construction has come: before it starts, none of it is missing.
    TestCaster& module = CreateCaster({}, 0, 100.0f);
    module.MakeKind(EntityInterface::IPlanetModule);
    module.SetHullAndShieldPoints(400.0f, 0.0f);
    // Before construction the expected hull is 0, so 0 - 400 gives -400. The negative result is
    // not clamped, and it does not count as damage.
    EXPECT_EQ(GetHullDamage(module), -400.0f);
    EXPECT_FALSE(HasHullDamage(module));
    module.GetModulePart().CompleteConstruction(nullptr);
    // Completion raises the expected hull to 1000 but leaves the 400 points as they are, so 600
    // are now missing.
    EXPECT_EQ(GetHullDamage(module), 600.0f);
    EXPECT_TRUE(HasHullDamage(module));
}

} // namespace
} // namespace Velk
