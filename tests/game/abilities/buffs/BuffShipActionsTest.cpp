/*
 * Performs instant buff actions on real ships and planets and checks what they do to the game. A
 * test fills the shared action, then Perform builds a context of owner, spawners, target and
 * level, runs the action and flushes newly added entities. Effects such as taunts and spawned
 * ships are read at once, while applied buffs and dealt damage are read after a tick. The action
 * lives as long as the test, so settings made for one call still hold for the next.
 */
#include "game/abilities/IAntiMatterPool.h"
#include "game/abilities/buffs/BuffReferenceToEffect.h"
#include "game/abilities/buffs/IBuff.h"
#include "game/abilities/buffs/InstantActionContext.h"
#include "game/abilities/buffs/records/BuffInstantAction.h"
#include "game/abilities/targeting/records/TargetFilter.h"
#include "game/entity/Entity.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entitytypes/ships/Frigate.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/records/SpawnShips.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/planets/resources/PlanetResources.h"
#include "game/planets/upgrades/PlanetUpgrade.h"
#include "game/player/IPlayer.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IDamage.h"
#include "game/units/movement/IHyperspace.h"
#include "game/units/orders/IOrder.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/units/squads/IFighter.h"
#include "game/units/squads/ISquad.h"
#include "game/units/squads/ISquadOwner.h"
#include "tests/support/SquadsTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace Velk
{
namespace
{

/// Actions performed by hand on the game's own ships at the unowned planet, as an ability of the carrier would.
class BuffShipActionsTest : public SquadsTest
{
protected:
    // For the usual case in which the owner of the buff is also the one who first cast it.
    void Perform(BuffInstantActionType type, Entity& owner, Entity* target, Entity* lastSpawner, int level)
    {
        Perform(type, owner, owner, target, lastSpawner, level);
    }

    // Takes the first spawner separately, for actions where the buff sits on one entity and was
    // cast by another. The first spawner must have a player part, since its player is looked up
    // without a check; target and last spawner may be null.
    void Perform(BuffInstantActionType type, Entity& owner, Entity& firstSpawner, Entity* target, Entity* lastSpawner,
                 int level)
    {
        // Only the type is set here. Counts, filters and entity types must be put into the action
        // before the call.
        action.type = type;
        InstantActionContext context;
        context.owner = &owner;
        context.firstSpawner = &firstSpawner;
        context.firstSpawnerPlayerOwner = firstSpawner.GetIPlayerOwned()->GetPlayer();
        context.lastSpawner = lastSpawner;
        context.target = target;
        context.level = level;
        context.value = 0.0f;
        context.damageFlag = true;
        BuffInstantActionState::BuffReferenceToEffect reference;
        IBuff::PerformInstantAction(action, reference, context);
        // Lets tests count and inspect created entities straight after the call, without running a
        // tick that would also move the game on.
        GetGalaxy().FlushAddedEntities();
    }

    // Writes the same number for three levels, so the result does not depend on which of levels 0
    // to 2 a test performs.
    static void SetCount(BuffLevelFloatTable& table, float count) { table.values = {count, count, count}; }

    BuffInstantAction action;
};

// The taunt is set on the squad, but its fighters are what shoot, so it has to be passed on to
// them.
TEST_F(BuffShipActionsTest, ATauntReachesTheFightersOfASquadAtOnce)
{
    Entity& carrier = CreateCarrier(0);
    Entity& squad = AddSquad(carrier, combatType, 2);
    Entity& enemy = CreateFrigateAt(1, {3000.0f, 0.0f, 0.0f});

    // The enemy is passed as last spawner and becomes the taunt target. No tick runs before the
    // checks, so the fighters must already have changed targets when the call returns.
    Perform(BuffInstantActionType::SetTauntTargetToLastSpawner, squad, nullptr, &enemy, 0);
    EXPECT_EQ(squad.GetIAttacker()->GetTauntTarget(), &enemy);
    ASSERT_EQ(squad.GetISquad()->GetFighters().GetCount(), 2);
    for (Entity* fighter : squad.GetISquad()->GetFighters())
        EXPECT_EQ(fighter->GetIAttacker()->GetCurrentTarget(), &enemy);
}

TEST_F(BuffShipActionsTest, AFrigateMadeByABuffIsNewAtItsLevelAndBuildsModulesOnlyAtAPlanetOfItsOwn)
{
    Entity& carrier = CreateCarrier(0);
    action.createdEntityType = EntityDefName(u"FrigatePsiConstructor");
    SetCount(action.spawnCount, 1.0f);

    // At level 1, with the level's weapons, for the carrier's player, whose planet it may build on.
    planet->GetIPlayerOwned()->SetPlayerIndex(0);
    Perform(BuffInstantActionType::CreateFrigate, carrier, nullptr, &carrier, 1);
    // A reference to the galaxy's own list, not a snapshot: the second creation below is seen
    // through it as a count of 2.
    const EntityList& frigates = GetGalaxy().GetEntities(EntityType::Frigate);
    ASSERT_EQ(frigates.GetCount(), 1);
    auto& first = static_cast<Frigate&>(*frigates.Front());
    // Equals the level passed to Perform, so the frigate takes over the level of the buff.
    EXPECT_EQ(first.GetWeaponLevel(), 1);
    EXPECT_EQ(first.GetIPlayerOwned()->GetPlayerIndex(), 0);
    // Being new means starting with a full antimatter pool.
    EXPECT_EQ(first.GetIAntiMatterPool()->GetAntiMatter(), first.GetIAntiMatterPool()->GetMaxAntiMatter());
    EXPECT_TRUE(planet->GetIPlanet()->GetModules().GetModuleConstructors().Contains(&first));

    // At another player's planet it may not.
    planet->GetIPlayerOwned()->SetPlayerIndex(1);
    Perform(BuffInstantActionType::CreateFrigate, carrier, nullptr, &carrier, 0);
    // The first frigate is still there, so the count has to be 2 before the last entry can be
    // taken as the new one.
    ASSERT_EQ(frigates.GetCount(), 2);
    Entity* second = frigates.Back();
    EXPECT_FALSE(planet->GetIPlanet()->GetModules().GetModuleConstructors().Contains(second));
}

// Starting a colonisation and sending vehicles are separate results of one action: a refused start
// does not hold the vehicles back.
TEST_F(BuffShipActionsTest, AColonisationStartsWhereItMayAndItsVehiclesLeaveEitherWay)
{
    Entity& carrier = CreateCarrier(0, {20000.0f, 0.0f, 0.0f});
    action.createdEntityType = EntityDefName(u"EntryVehicleTechColonize");
    // One vehicle for each call, which makes the totals below 1 and then 2.
    SetCount(action.spawnCount, 1.0f);

    Perform(BuffInstantActionType::ColonizePlanet, carrier, planet, &carrier, 0);
    // The planet is claimed as soon as the action is performed, before the vehicle has had time to
    // arrive.
    EXPECT_EQ(planet->GetIPlanet()->GetColonizingPlayerIndex(), 0);
    EXPECT_EQ(GetGalaxy().GetEntities(EntityType::EntryVehicle).GetCount(), 1);

    // Already being colonised, the planet refuses another start, and the vehicle leaves all the same.
    EXPECT_NE(planet->GetIPlanet()->GetCanColonizeStatus(0, false), CanColonizeStatus::CanColonize);
    Perform(BuffInstantActionType::ColonizePlanet, carrier, planet, &carrier, 0);
    EXPECT_EQ(GetGalaxy().GetEntities(EntityType::EntryVehicle).GetCount(), 2);
}

TEST_F(BuffShipActionsTest, ASquadActionMakesAFullSquadOfIllusionsForACarrierThatHasHangars)
{
    Entity& carrier = CreateCarrier(0);
    const ISquadOwner& hangars = *carrier.GetISquadOwner();
    // Takes the squad type from the carrier's own hangar definition, so it is one this ship could
    // really launch.
    action.createdEntityType = hangars.GetSquadOwnerDefinition().squadTypes[combatType].squad;
    SetCount(action.expiryTime, 30.0f);
    Perform(BuffInstantActionType::CreateSquad, carrier, nullptr, &carrier, 0);
    const EntityList& squads = GetGalaxy().GetEntities(EntityType::Squad);
    ASSERT_EQ(squads.GetCount(), 1);
    const ISquad& squad = *squads.Front()->GetISquad();
    EXPECT_EQ(squads.Front()->GetDefinition().GetName(), action.createdEntityType);
    // The squad counts as an illusion of the carrier that made it.
    EXPECT_EQ(squad.GetIllusionOwner(), &carrier);
    // It starts with its full number of fighters, with no time spent building them.
    EXPECT_EQ(squad.GetFighters().GetCount(), squad.GetMaxNumFighters());
    // The new squad exists in the galaxy but is not entered among the hangars' own squads.
    EXPECT_TRUE(hangars.GetSquads().IsEmpty());
}

TEST_F(BuffShipActionsTest, PopulationAddedToAPlanetStopsAtItsMaximum)
{
    planet->GetIPlayerOwned()->SetPlayerIndex(0);
    IPlanet& part = *planet->GetIPlanet();
    // A small known start: 1 plus the 3 added below gives 4.
    part.GetResources().SetPopulation(1.0f);
    const float maximum = part.GetUpgrade().GetPopulationValues().scaledMaxPopulation;
    // If the maximum were 4 or less, the first addition could already be cut off and would not
    // show plain adding.
    ASSERT_GT(maximum, 4.0f);

    SetCount(action.population, 3.0f);
    Perform(BuffInstantActionType::AddPopulationToPlanet, *planet, nullptr, planet, 0);
    EXPECT_EQ(part.GetResources().GetPopulation(), 4.0f);
    // Adding the whole maximum to a population of 4 would overshoot by 4, so the result shows the
    // limit at work.
    SetCount(action.population, maximum);
    Perform(BuffInstantActionType::AddPopulationToPlanet, *planet, nullptr, planet, 0);
    EXPECT_EQ(part.GetResources().GetPopulation(), maximum);
}

// The same action and filter fields are used for two ways of finding targets: the fighters linked
// to the carrier, and the body the carrier is at.
TEST_F(BuffShipActionsTest, ABuffGoesToTheFightersOfTheCarriersSquadsOrToItsPlanetWhenTheFilterTakesIt)
{
    Entity& carrier = CreateCarrier(0);
    Entity& squad = AddSquad(carrier, combatType, 2);
    const EntityDefName jammed(u"BuffTechJammed");
    action.buffType = jammed;
    action.targetFilter.objects.PushBack(TargetFilterObjectType::Fighter);
    action.targetFilter.ownerships.PushBack(TargetOwnershipType::Player);
    // The carrier is passed as owner and last spawner, with no target, as the action finds the
    // fighters through the carrier's squads.
    Perform(BuffInstantActionType::ApplyBuffToTargetsLinked, carrier, nullptr, &carrier, 0);

    // The unowned planet is taken by a filter of unowned planets, and refused by one of the player's own.
    action.targetFilter.objects[0] = TargetFilterObjectType::Planet;
    Perform(BuffInstantActionType::ApplyBuffToLocalOrbitBody, carrier, nullptr, &carrier, 0);
    // The absence of the buff is checked after a tick, just as its presence is below, so a buff
    // still on its way cannot pass for a refusal.
    RunTicks(1);
    EXPECT_FALSE(planet->GetIBuffContainer()->FindBuffOfType(jammed));
    // Only the ownership changes between the two attempts, so the different outcome is due to the
    // filter.
    action.targetFilter.ownerships[0] = TargetOwnershipType::NoOwner;
    Perform(BuffInstantActionType::ApplyBuffToLocalOrbitBody, carrier, nullptr, &carrier, 0);
    RunTicks(1);
    EXPECT_TRUE(planet->GetIBuffContainer()->FindBuffOfType(jammed));

    // Looked at after both planet attempts. The fighters got the buff from the first call, when
    // the filter still asked for the player's fighters.
    for (Entity* fighter : squad.GetISquad()->GetFighters())
    {
        Entity* buff = fighter->GetIBuffContainer()->FindBuffOfType(jammed);
        ASSERT_TRUE(buff);
        // The buff remembers the last spawner of the context it was applied with.
        EXPECT_EQ(buff->GetIBuff()->lastSpawner, &carrier);
    }
    // The carrier passes the buff on and does not receive it.
    EXPECT_FALSE(carrier.GetIBuffContainer()->FindBuffOfType(jammed));
}

TEST_F(BuffShipActionsTest, DamageIsPaidBackByItsShareOfWhatArrivedAndOnlyToWhoDealtIt)
{
    Entity& carrier = CreateCarrier(0);
    Entity& enemy = CreateFrigateAt(1, {3000.0f, 0.0f, 0.0f});
    IDamage& damage = *enemy.GetIDamage();
    const float shields = damage.GetCurrentShieldPoints();
    // The 100 points expected below must fit in the shields; otherwise part of the damage would
    // not show in the shield points.
    ASSERT_GT(shields, 100.0f);
    // A share, not a percentage: 0.25 of 400 is 100.
    SetCount(action.damageRetaliationPerc, 0.25f);

    // A quarter of the 400 that arrived, to the dealer's shields; without a dealer, nothing.
    action.type = BuffInstantActionType::RetaliateDamage;
    // Built by hand because Perform has no way to pass the incoming damage or its source.
    InstantActionContext context;
    context.owner = &carrier;
    context.level = 0;
    context.incomingDamage = 400.0f;
    context.hullDamage = 0.0f;
    context.shieldDamage = 400.0f;
    context.damageFlag = true;
    BuffInstantActionState::BuffReferenceToEffect reference;
    // No damage source is set yet, so this call must pass without effect. The second call, with
    // the source set, accounts for the whole loss.
    IBuff::PerformInstantAction(action, reference, context);
    context.damageSource = &enemy;
    IBuff::PerformInstantAction(action, reference, context);
    // The loss is read after a tick and an update of the damage part, not directly after the
    // action.
    RunTicks(1);
    damage.FastUpdate();
    EXPECT_EQ(damage.GetCurrentShieldPoints(), shields - 100.0f);
}

// A lost ship can be used for one resurrection. The first carrier takes its level, and the second
// finds none left and stays at level 0.
TEST_F(BuffShipActionsTest, ACapitalShipRisesOnceToTheLevelOfItsPlayersLostShipOfItsType)
{
    Entity& lost = CreateCarrier(0);
    lost.GetICapitalShip()->SetExperienceLevel(3, false);
    // Reports the loss directly, so the record exists without having to destroy the carrier in
    // combat.
    GetPlayer(0).GetShipResurrection().OnCapitalShipDestroyed(lost);
    Entity& first = CreateCarrier(0);
    Entity& second = CreateCarrier(0);

    // Level 3, with the experience that reaches it: what level 2 needs for the next.
    Perform(BuffInstantActionType::ResurrectCapitalShip, first, nullptr, &first, 0);
    EXPECT_EQ(first.GetICapitalShip()->GetExperienceLevel(), 3);
    EXPECT_EQ(first.GetICapitalShip()->GetExperiencePoints(), 675.0f);
    Perform(BuffInstantActionType::ResurrectCapitalShip, second, nullptr, &second, 0);
    EXPECT_EQ(second.GetICapitalShip()->GetExperienceLevel(), 0);
}

// The roles are reversed here: the buff sits on the enemy, and the carrier that cast it becomes
// the target.
TEST_F(BuffShipActionsTest, ATauntMakesItsCarrierAttackTheFirstSpawner)
{
    Entity& carrier = CreateCarrier(0);
    Entity& enemy = CreateFrigateAt(1, {3000.0f, 0.0f, 0.0f});
    Perform(BuffInstantActionType::ForceAttackFirstSpawner, enemy, carrier, nullptr, &carrier, 0);
    const IOrder& orders = *enemy.GetIOrder();
    // The attack is an automatic one and must already be the current order. This also has to hold
    // before the first order segment is read.
    ASSERT_EQ(orders.GetCurrentOrderType(), OrderType::AttackAuto);
    EXPECT_EQ(orders.GetOrderSegments().Front().target, &carrier);
}

// The fraction is dropped and not rounded: 2.9 adds two illusions, where rounding would add three.
TEST_F(BuffShipActionsTest, IllusionFightersJoinTheCarriersSquadByTheWholePartOfTheirCount)
{
    Entity& carrier = CreateCarrier(0);
    Entity& squad = AddSquad(carrier, combatType, 1);
    SetCount(action.numFighters, 2.9f);
    SetCount(action.expiryTime, 30.0f);
    Perform(BuffInstantActionType::CreateIllusionFighters, carrier, nullptr, &carrier, 0);
    int illusions = 0;
    for (Entity* fighter : squad.GetISquad()->GetFighters())
        illusions += fighter->GetIFighter()->IsIllusion() ? 1 : 0;
    // One real fighter was there before, so 1 plus 2 makes 3. Counting the illusions separately
    // shows that the real one was not turned into an illusion.
    EXPECT_EQ(squad.GetISquad()->GetFighters().GetCount(), 3);
    EXPECT_EQ(illusions, 2);
}

// Attackers of the carrier lose their target whether it was set by the user or by the AI. An enemy
// at the same planet that is after another ship keeps its own.
TEST_F(BuffShipActionsTest, TheEnemiesAtTheCarriersBodyThatTargetItChooseAgain)
{
    // What each player knows of the planet lists the enemies there as they arrive.
    planet->GetIOrbitBody()->GetAllPlayerInfo().Init(GetGalaxy().GetPlayerSystem().GetAllPlayers());
    Entity& carrier = CreateCarrier(0);
    Entity& escort = CreateFrigateAt(0, {0.0f, 0.0f, 3000.0f});
    Entity& ordered = CreateFrigateAt(1, {3000.0f, 0.0f, 0.0f});
    Entity& chosen = CreateFrigateAt(1, {-3000.0f, 0.0f, 0.0f});
    Entity& elsewhere = CreateFrigateAt(1, {3000.0f, 0.0f, 3000.0f});
    ordered.GetIAttacker()->SetUserTarget(&carrier);
    chosen.GetIAttacker()->SetAITarget(&carrier);
    // Makes sure the targets were really taken; without this, a target that was null from the
    // start would pass the checks below.
    ASSERT_EQ(ordered.GetIAttacker()->GetCurrentTarget(), &carrier);
    ASSERT_EQ(chosen.GetIAttacker()->GetCurrentTarget(), &carrier);
    elsewhere.GetIAttacker()->SetUserTarget(&escort);

    Perform(BuffInstantActionType::ForceAttackersToRepickAttackTarget, carrier, nullptr, &carrier, 0);
    // No tick runs after the action, so the target is seen empty before a new one can be chosen.
    EXPECT_EQ(ordered.GetIAttacker()->GetCurrentTarget(), nullptr);
    EXPECT_EQ(chosen.GetIAttacker()->GetCurrentTarget(), nullptr);
    EXPECT_EQ(elsewhere.GetIAttacker()->GetCurrentTarget(), &escort);
}

TEST_F(BuffShipActionsTest, ExtractorsGoUpOnThePlanetsFreeAsteroidsForTheSpawnersPlayerAndNoFurther)
{
    Entity& home = CreatePlanetWithResources("PlanetTerran", 0);
    const PlanetModules& modules = home.GetIPlanet()->GetModules();
    const int asteroids = home.GetIPlanet()->GetResources().GetResourceAsteroids().GetCount();
    ASSERT_GT(asteroids, 0);
    // Asks for one extractor more than there are asteroids, so the number built is bounded by the
    // asteroids and not by the count.
    SetCount(action.spawnCount, float(asteroids + 1));
    // Neither a target nor a last spawner is passed: the planet owns the buff, and the extractors
    // go to the player of the first spawner, here the planet itself.
    Perform(BuffInstantActionType::SpawnResourceExtractors, home, nullptr, nullptr, 0);
    ASSERT_EQ(modules.GetAllModules().GetCount(), asteroids) << "one on each asteroid";
    for (Entity* extractor : modules.GetAllModules())
    {
        EXPECT_EQ(extractor->GetIPlayerOwned()->GetPlayerIndex(), 0);
        EXPECT_FALSE(extractor->GetIPlanetModule()->IsPlaceHolder()) << "finished at once";
    }

    // Asks for the same number again with every asteroid taken, and must add nothing.
    Perform(BuffInstantActionType::SpawnResourceExtractors, home, nullptr, nullptr, 0);
    EXPECT_EQ(modules.GetAllModules().GetCount(), asteroids) << "none is left free";
}

// Two things are needed before ships arrive: a recipe for the level and free supply for the
// player. Each is taken away in turn before the call that succeeds.
TEST_F(BuffShipActionsTest, TheLevelsRecipeOfShipsJumpsInForTheFirstSpawnersPlayerAsFarAsItsSupplyReaches)
{
    Entity& carrier = CreateCarrier(0);
    SpawnShipsWithInternalFleetPoints recipe;
    recipe.requiredShips.PushBack({});
    recipe.requiredShips[0].type = EntityDefName(u"FrigateTechLight");
    // Equal minimum and maximum fix the number of ships at two, so the expected count does not
    // depend on chance.
    recipe.requiredShips[0].minCount = 2;
    recipe.requiredShips[0].maxCount = 2;
    recipe.minFleetPoints = 1000.0f;
    recipe.maxFleetPoints = 1000.0f;
    // The single recipe belongs to level 0, as the index in the list is the level.
    action.spawnShips.PushBack(recipe);
    action.spawnShipsHyperspaceSpawnType = HyperspaceSpawnType::FleetBeacon;
    // Walks the galaxy's list anew at each call, so it can be used before and after spawning, and
    // leaves out frigates of other players.
    const auto frigatesOf = [&](int owner) {
        std::vector<Entity*> frigates;
        for (Entity* frigate : GetGalaxy().GetEntities(EntityType::Frigate))
            if (frigate->GetIPlayerOwned()->GetPlayerIndex() == owner)
                frigates.push_back(frigate);
        return frigates;
    };

    Perform(BuffInstantActionType::SpawnShipsAtPlanet, carrier, nullptr, nullptr, 0);
    EXPECT_TRUE(frigatesOf(0).empty()) << "no supply is free";

    // Supply is granted before the try at level 1, so that try can fail only for want of a recipe.
    GetPlayer(0).GetEconomy().GetShipSlots().maxSupplySlots = 1000.0f;
    Perform(BuffInstantActionType::SpawnShipsAtPlanet, carrier, nullptr, nullptr, 1);
    EXPECT_TRUE(frigatesOf(0).empty()) << "a level without a recipe spawns nothing";
    Perform(BuffInstantActionType::SpawnShipsAtPlanet, carrier, nullptr, nullptr, 0);
    const std::vector<Entity*> spawned = frigatesOf(0);
    ASSERT_EQ(spawned.size(), 2u);
    for (Entity* frigate : spawned)
        EXPECT_EQ(frigate->GetIHyperspace()->GetSpawnType(), HyperspaceSpawnType::FleetBeacon);
}

} // namespace
} // namespace Velk
