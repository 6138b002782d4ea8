/*
 * Runs a planet's ship queue from the request to the delivered ship: prices, supply, factories,
 * rally orders, refunds, refusals, saving and the effects that a building factory shows. The
 * fixture gives player 0 a planet and plenty of resources, and tests add finished factories with
 * AddFactory. A request is paid and takes its supply at once; planet passes, which come with the
 * ticks, then hand the queue to free factories and deliver the ships. BuildEffectsTest adds a view
 * whose frames draw a factory, since simulation ticks alone put no effect on show. Entities are
 * kept by id where a load may replace them.
 */
#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/effects/AttachedEffect.h"
#include "game/effects/EffectSystem.h"
#include "game/effects/EffectView.h"
#include "game/effects/EntityEffects.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/entity/IMesh.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/particles/ParticleSystem.h"
#include "game/planets/IPlanet.h"
#include "game/planets/PlanetNotices.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/shipyard/IBuildEffectHolder.h"
#include "game/player/IPlayer.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/GalaxyViewer.h"
#include "game/units/combat/IBombPlanet.h"
#include "game/units/combat/IDamage.h"
#include "game/units/orders/IOrder.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/units/ships/IModuleConstructor.h"
#include "game/units/squads/ISquadOwner.h"
#include "tests/support/ErrorCapture.h"
#include "tests/support/ShipsTest.h"

#include <gmock/gmock.h>

#include <memory>
#include <vector>

namespace Velk
{
namespace
{

// From the definitions: the battleship costs 2000 credits, 400 metal and 250 crystal, takes 25 supply and 90 s to
// build; the light frigate 320 credits and 50 metal, 5 supply and 25 s. A planet pass comes every half second.
const EntityDefName battleship(u"CapitalShipTechBattleship");
const EntityDefName lightFrigate(u"FrigateTechLight");
const Price battleshipPrice(2000.0f, 400.0f, 250.0f);
const Price lightFrigatePrice(320.0f, 50.0f, 0.0f);

/// One camera that sees everything.
struct WatchingView final : EffectView
{
    // Both questions below are answered with yes for any entity, so the number of effects shown
    // does not depend on where a camera stands or looks.
    int GetActiveCameraCount() const override { return 1; }
    bool IsInView(const Entity&, int) const override { return true; }
    bool IsNearby(const Entity&, int) const override { return true; }
};

class ShipBuildQueueTest : public ShipsTest
{
protected:
    ShipBuildQueueTest()
    {
        AddPlayers();
        Entity& planet = CreateOwned("PlanetTerran", 0);
        planetId = planet.GetID();
        planet.GetIPlanet()->ResetHealthAndAllegiance();
        GetGalaxy().FlushAddedEntities();
        PlayerEconomy& economy = GetPlayer(0).GetEconomy();
        economy.AddResource(ResourceType::Credits, 20000.0f);
        economy.AddResource(ResourceType::Metal, 5000.0f);
        economy.AddResource(ResourceType::Crystal, 5000.0f);
        GetPlayer(0).GetResearch().CreateSubjects();
        GetPlayer(0).GetResearch().RecalculateModifiers(false);
        GetPlayer(0).GetResearch().RecalculateModifiers(true);
        economy.RecalculateUsedShipSlots();
        // The queues here hold more supply than the planet's owner may be allowed, so the limit is
        // lifted. The one test about the limit switches it on again for itself.
        DebugSwitches::Get().noSlotRestrictions = true;
    }
    // The switch is shared by the whole program and would otherwise stay on for the tests that
    // follow.
    ~ShipBuildQueueTest() override { DebugSwitches::Get().noSlotRestrictions = false; }

    Entity& GetPlanet() { return *GetGalaxy().FindEntityById(planetId); }
    // The queue belongs to the planet and is fetched through the id, so a call after a load
    // reaches the queue of the loaded planet.
    PlanetCapitalShipManagement& GetQueue() { return GetPlanet().GetIPlanet()->GetShipManagement(); }

    /// A finished factory of the owner at the planet, at a place of its own.
    int AddFactory(std::string_view definition, const Vector3& position)
    {
        // The module is bound to the planet, placed and finished before the flush, so it is ready
        // for work when the first pass comes. The position counts from the origin of the galaxy,
        // not from the planet. The id is returned because the entity may be replaced by a load.
        Entity& module = CreateModule(definition, GetPlanet(), 0);
        module.GetIPlanetModule()->SetPlanet(&GetPlanet(), nullptr);
        module.GetISpatialModification()->GetModifiableBasis().position = GalaxyPosition().Add(position);
        module.GetIPlanetModule()->FinishConstructionInstantly(&GetPlayer(0).GetEntity());
        GetGalaxy().FlushAddedEntities();
        return module.GetID();
    }

    /// The player's ships of the kind, in the order they were made, without the constructors that the planet spawns
    /// of itself.
    std::vector<Entity*> Ships(EntityType type)
    {
        // The list is a snapshot of pointers, so tests ask for it again after each run and do not
        // keep it while ships are still being added.
        std::vector<Entity*> ships;
        for (Entity* ship : GetGalaxy().GetEntities(type))
            if (ship->GetIPlayerOwned()->GetPlayerIndex() == 0 && !IsModuleConstructor(*ship))
                ships.push_back(ship);
        return ships;
    }

    // A tick is a hundredth of a second: 25.5 s are 2550 ticks, or 51 planet passes.
    void RunSeconds(float seconds) { RunTicks(int(seconds * 100.0f)); }

    int planetId = -1;
};

TEST_F(ShipBuildQueueTest, TheFirstCapitalShipIsFreeAndTheSecondCostsItsPrice)
{
    AddFactory("PlanetModuleTechCapitalShipFactory", Vector3(9000.0f, 0.0f, 0.0f));
    PlanetCapitalShipManagement& queue = GetQueue();
    // While no capital ship has been built or queued, the price is nothing in all three resources.
    EXPECT_EQ(queue.GetShipPrice(battleship, {}, 0, false, false), Price());

    Price before = GetStock(0);
    queue.AddCapitalShipRequest(battleship);
    EXPECT_EQ(Spent(before, GetStock(0)), Price());
    EXPECT_EQ(queue.GetShipPrice(battleship, {}, 0, true, false), Price()); // the queued one is the free one
    before = GetStock(0);
    queue.AddCapitalShipRequest(battleship);
    EXPECT_EQ(Spent(before, GetStock(0)), battleshipPrice);
    // The free ship takes its supply like a paid one: 2 x 25 = 50. Both also hold a capital ship
    // slot while they wait in the queue.
    EXPECT_EQ(queue.GetSlotsUsedByCapitalShips(), 50.0f);
    EXPECT_EQ(GetPlayer(0).GetEconomy().GetShipSlots().GetUsedCapitalShipSlots(false), 2);

    // Cancelling the last refunds it whole; cancelling the free one, now alone again, refunds nothing.
    before = GetStock(0);
    // No tick has run since the requests, so nothing is built and the refund is whole. The request
    // removed is the later one, the one that was paid; removing the free one first would give back
    // nothing here.
    queue.RemoveCapitalShipRequest(battleship);
    EXPECT_EQ(Spent(GetStock(0), before), battleshipPrice);
    before = GetStock(0);
    queue.RemoveCapitalShipRequest(battleship);
    EXPECT_EQ(GetStock(0), before);
    EXPECT_TRUE(queue.GetShipRequests().IsEmpty());
    // Cancelling gives the supply back together with the price, so the empty queue leaves no slot
    // in use.
    EXPECT_EQ(GetPlayer(0).GetEconomy().GetShipSlots().GetUsedSupplySlots(false), 0.0f);
}

TEST_F(ShipBuildQueueTest, FactoriesBuildTheQueueInOrderOneShipEachAtTheirBuildTimes)
{
    const int first = AddFactory("PlanetModuleTechFrigateFactory", Vector3(9000.0f, 0.0f, 0.0f));
    // The two factories stand on opposite sides of the origin, so the place of a new ship tells
    // which of them built it.
    const int second = AddFactory("PlanetModuleTechFrigateFactory", Vector3(-9000.0f, 0.0f, 0.0f));
    PlanetCapitalShipManagement& queue = GetQueue();
    const Price before = GetStock(0);
    for (int ship = 0; ship < 3; ++ship)
        queue.AddFrigateRequest(lightFrigate);
    // Three frigates cost 3 x 320 = 960 credits and 3 x 50 = 150 metal and take 3 x 5 = 15 supply,
    // all of it when they are requested.
    EXPECT_EQ(Spent(before, GetStock(0)), Price(960.0f, 150.0f, 0.0f));
    EXPECT_EQ(queue.GetSlotsUsedByFrigates(), 15.0f);

    // Two build at once, the third waits for a free factory.
    RunSeconds(12.5f);
    // 12.5 s are 25 of the 50 passes that a frigate needs, so two requests stand near 0.5. One
    // pass is worth 0.02, and the tolerance of 0.021 allows for one more or less. The third must
    // be exactly 0, as it has no factory.
    std::vector<float> progress;
    for (const auto& request : queue.GetShipRequests())
        progress.push_back(request.ConstructionPercentage);
    EXPECT_THAT(progress,
                testing::ElementsAre(testing::FloatNear(0.5f, 0.021f), testing::FloatNear(0.5f, 0.021f), 0.0f));

    RunSeconds(13.0f);
    // The test stops if there are not two ships, because the loop below reads both by index.
    ASSERT_EQ(Ships(EntityType::Frigate).size(), 2u);
    EXPECT_EQ(queue.GetShipRequests().GetCount(), 1);
    // A delivered ship leaves the queue and its supply is no longer counted there; the 5 left
    // belong to the waiting frigate.
    EXPECT_EQ(queue.GetSlotsUsedByFrigates(), 5.0f);

    // Each new ship stands before its factory, by the factory's radius and twice its own, facing as it faces.
    for (auto [ship, factoryId] :
         {std::pair(Ships(EntityType::Frigate)[0], first), {Ships(EntityType::Frigate)[1], second}})
    {
        // The ships are listed in the order they were made, so the first belongs to the factory
        // added first.
        Entity& factory = *GetGalaxy().FindEntityById(factoryId);
        const GalaxyBasis& place = factory.GetISpatial()->GetBasis();
        // The sum is taken in double and cut to float at the end, because the position is compared
        // exactly below and another order of rounding could give a neighbouring value.
        const float distance =
            float(double(factory.GetISpatial()->GetRadius()) + 2.0 * ship->GetISpatial()->GetRadius());
        EXPECT_EQ(ship->GetISpatial()->GetBasis().position, place.position.Add(place.rotation.forward * distance));
        // The ship becomes a child of the planet, not of the factory that built it, and starts
        // with a full hull.
        EXPECT_EQ(ship->GetIChild()->GetParent(), &GetPlanet());
        EXPECT_EQ(ship->GetIDamage()->GetCurrentHullPoints(), ship->GetIDamage()->GetMaxHullPoints());
    }

    // The third starts on the next pass, on the first factory, and is done 25 s later.
    RunSeconds(24.5f);
    // 50 s have gone by in all. One second later the third frigate is there, so its delivery falls
    // within the last two passes.
    EXPECT_EQ(Ships(EntityType::Frigate).size(), 2u);
    RunSeconds(1.0f);
    EXPECT_EQ(Ships(EntityType::Frigate).size(), 3u);
    EXPECT_TRUE(queue.GetShipRequests().IsEmpty());
}

TEST_F(ShipBuildQueueTest, NewShipsGoToTheRallyTargetOrToItsPointAndAnOwnerChangeForgetsIt)
{
    AddFactory("PlanetModuleTechFrigateFactory", Vector3(9000.0f, 0.0f, 0.0f));
    Entity& target = CreateOwned("PlanetTerran", -1);
    // The target is moved far away, so that it does not lie at the place of the planet that
    // builds.
    target.GetISpatialModification()->GetModifiableBasis().position = GalaxyPosition().Add({200000.0f, 0.0f, 0.0f});
    GetGalaxy().FlushAddedEntities();
    IPlanet& planet = *GetPlanet().GetIPlanet();

    planet.SetRallyTarget(&target);
    GetQueue().AddFrigateRequest(lightFrigate);
    RunSeconds(25.5f);
    ASSERT_EQ(Ships(EntityType::Frigate).size(), 1u);
    const IOrder::OrderSegment* order = Ships(EntityType::Frigate)[0]->GetIOrder()->GetFrontOrder();
    ASSERT_NE(order, nullptr);
    // A rally target without a point gives an order to move near the entity; a rally point gives
    // an order to a place, with the target as its reference and the offset carried along.
    EXPECT_EQ(order->order, OrderType::MoveTolerance);
    EXPECT_EQ(order->target, &target);

    const Vector3 offset(1500.0f, 0.0f, -700.0f);
    planet.SetRallyPoint(&target, offset);
    GetQueue().AddFrigateRequest(lightFrigate);
    RunSeconds(25.5f);
    ASSERT_EQ(Ships(EntityType::Frigate).size(), 2u);
    // The order is read from the second ship. The first keeps what it got at its delivery, as a
    // new rally point is for ships yet to come.
    order = Ships(EntityType::Frigate)[1]->GetIOrder()->GetFrontOrder();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->order, OrderType::MoveArbitrary);
    EXPECT_EQ(order->target, &target);
    EXPECT_EQ(order->offset, offset);

    SetOwner(GetPlanet(), 1);
    // Target, use of the offset and the offset itself are all cleared, so the new owner's ships
    // are not sent to the old owner's point.
    EXPECT_EQ(planet.GetRallyTarget(), nullptr);
    EXPECT_FALSE(planet.UsesRallyOffset());
    EXPECT_EQ(planet.GetRallyOffset(), Vector3());
}

/// Records the rally markers that the planets start, as the effect system would show them.
class RecordedMarkers final : public EntityEffects
{
public:
    AttachedEffect* AddMarkerEffect(const EffectPlacement& placement) override
    {
        // The recorder owns each effect and hands out a plain pointer, which the planet keeps.
        // Holding the effects by unique_ptr keeps their addresses when the vector grows, so older
        // pointers stay valid.
        markers.push_back(std::make_unique<AttachedEffect>(view, placement, 0.0f));
        return markers.back().get();
    }

    // The markers are built with this view. It is declared before them and so is destroyed after
    // them.
    EffectView view;
    std::vector<std::unique_ptr<AttachedEffect>> markers;
};

TEST_F(ShipBuildQueueTest, OnlyTheLocalPlayerSeesItsRallyMarkerWhichMovesWithThePoint)
{
    RecordedMarkers effects;
    // From here on the galaxy's planets start their markers in the recorder, which lives on the
    // stack of this test.
    SetPresentationHook(GetGalaxy(), &GalaxyPresentation::entityEffects, &effects);
    Entity& target = CreateOwned("PlanetTerran", -1);
    GetGalaxy().FlushAddedEntities();
    IPlanet& planet = *GetPlanet().GetIPlanet();

    planet.SetRallyTarget(&target);
    EXPECT_TRUE(effects.markers.empty()) << "not the local player's planet";

    // Markers are started when a rally is set, so the earlier target gets none by the change of
    // viewer; the next call starts the first one.
    SetViewer(0);
    planet.SetRallyPoint(&target, Vector3(0.0f, 0.0f, 2000.0f));
    ASSERT_EQ(effects.markers.size(), 1u);
    const AttachedEffect& first = *effects.markers[0];
    EXPECT_EQ(planet.GetRallyEffect(), &first);
    EXPECT_EQ(first.GetEntity(), &target);
    // The marker stays until the planet stops it and does not run out by itself.
    EXPECT_TRUE(first.IsKeptAlive());
    // The offset is held along the axes of the galaxy, so the marker does not swing around when
    // the target turns.
    EXPECT_EQ(first.GetPlacement().offset.space, CoordinateSpace::Galaxy);
    EXPECT_EQ(first.GetPlacement().offset.offset, Vector3(0.0f, 0.0f, 2000.0f));

    // A new point stops the old marker and starts one of its own.
    planet.SetRallyTarget(&target);
    ASSERT_EQ(effects.markers.size(), 2u);
    // The stopped marker can still be asked, because the recorder and not the planet owns it.
    EXPECT_TRUE(first.IsFinished());
    EXPECT_EQ(planet.GetRallyEffect(), effects.markers[1].get());

    SetOwner(GetPlanet(), 1);
    // The owner change both ends the marker and clears the planet's pointer to it. Clearing the
    // pointer alone would leave a marker running that nothing could stop.
    EXPECT_TRUE(effects.markers[1]->IsFinished());
    EXPECT_EQ(planet.GetRallyEffect(), nullptr);
    SetViewer(GalaxyViewer::none);
    // The hook must not outlast the recorder, which ends with this test while the galaxy lives on
    // in the fixture.
    SetPresentationHook(GetGalaxy(), &GalaxyPresentation::entityEffects, nullptr);
}

TEST_F(ShipBuildQueueTest, TheFirstCapitalShipBuiltIsTheKing)
{
    AddFactory("PlanetModuleTechCapitalShipFactory", Vector3(9000.0f, 0.0f, 0.0f));
    GetQueue().AddCapitalShipRequest(battleship);
    GetQueue().AddCapitalShipRequest(battleship);
    RunSeconds(90.5f);
    // With one capital ship factory the two ships are built one after the other, 90 s each, so
    // just one exists after 90.5 s.
    ASSERT_EQ(Ships(EntityType::CapitalShip).size(), 1u);
    RunSeconds(90.5f);
    const std::vector<Entity*> ships = Ships(EntityType::CapitalShip);
    ASSERT_EQ(ships.size(), 2u);
    EXPECT_TRUE(ships[0]->GetICapitalShip()->IsKing());
    // Both ships are of the same type and owner, so the order of delivery alone makes the first
    // the king.
    EXPECT_FALSE(ships[1]->GetICapitalShip()->IsKing());
    EXPECT_TRUE(GetPlayer(0).GetEconomy().HasBuiltFirstCapitalShip());
    EXPECT_EQ(ships[0]->GetICapitalShip()->GetExperienceLevel(), 0);
    // Set up from its mesh, which has two "Bomb" points and two "Hangar" points.
    EXPECT_EQ(ships[0]->GetIBombPlanet()->GetBombEffectPointCount(), 2);
    EXPECT_EQ(ships[0]->GetISquadOwner()->GetHangarPoints().GetCount(), 2);
}

TEST_F(ShipBuildQueueTest, APlanetThatLosesItsLastFactoryRefundsTheQueue)
{
    const int factoryId = AddFactory("PlanetModuleTechFrigateFactory", Vector3(9000.0f, 0.0f, 0.0f));
    GetQueue().AddFrigateRequest(lightFrigate);
    GetQueue().AddFrigateRequest(lightFrigate);
    // 5 s are 10 of the 50 passes of a frigate. The second request waits for the only factory and
    // has no progress.
    RunSeconds(5.0f); // a fifth of the first

    Entity& factory = *GetGalaxy().FindEntityById(factoryId);
    // The progress has to be read now, because the refund empties the queue and takes the request
    // with it.
    const float progress = GetQueue().GetFrigateRequestProgress(lightFrigate);
    factory.GetIDamage()->Kill();
    // The stock is read after the kill, so the difference holds what the next call pays back and
    // nothing else.
    const Price before = GetStock(0);
    PlanetNotices notices;
    // One pass is run by hand for the frigate line, without ticks. It finds no factory left for
    // its role and gives all requests back.
    GetQueue().UpdateConstruction(0.5f, false, PlanetModuleRoleType::FrigateFactory,
                                  GameEventType::PlayerFrigateCreated, u"IDS_GAMEMESSAGE_PLAYERFRIGATECREATED",
                                  notices);

    // 320 whole for the waiting one; 80% whole and 20% at the salvage rate of 0.3 for the other.
    const float kept = float(1.0 - progress + progress * 0.3);
    const Price refund = Spent(GetStock(0), before);
    // With a progress of 0.2 the share kept is 0.8 + 0.2 x 0.3 = 0.86. That makes 320 + 275.2 =
    // 595.2 credits and 50 + 43 = 93 metal.
    EXPECT_NEAR(refund.credits, 320.0f + 320.0f * kept, 0.01f);
    EXPECT_NEAR(refund.metal, 50.0f + 50.0f * kept, 0.1f);
    EXPECT_TRUE(GetQueue().GetShipRequests().IsEmpty());
}

TEST_F(ShipBuildQueueTest, ANameOfNoShipIsRefusedAndNothingIsPaid)
{
    AddFactory("PlanetModuleTechFrigateFactory", Vector3(9000.0f, 0.0f, 0.0f));
    const Price before = GetStock(0);
    // The capture has to exist before the requests, since it collects the messages that they
    // report.
    ErrorCapture errors;
    // The two names fail in different ways: the first has a definition, but of the wrong kind for
    // this line, and the second has none.
    GetQueue().AddFrigateRequest(battleship); // a capital ship on the frigate line
    GetQueue().AddCapitalShipRequest(EntityDefName(u"NoSuchShip"));
    EXPECT_THAT(errors.Take(),
                testing::ElementsAre("Ship request refused: 'CapitalShipTechBattleship' is no frigate.\n",
                                     "Entity Ref not found: NoSuchShip\n"));
    // A refused request must leave no trace. The stock is compared exactly, as not even a payment
    // with a refund after it is expected.
    EXPECT_EQ(GetStock(0), before);
    EXPECT_TRUE(GetQueue().GetShipRequests().IsEmpty());
}

TEST_F(ShipBuildQueueTest, TheStatusRefusesInItsOrder)
{
    using enum CanRequestShipStatus;
    PlanetCapitalShipManagement& queue = GetQueue();
    // The first argument names a capital ship and the second a frigate; the other one is left
    // empty, and the answer is about the line that is asked for.
    EXPECT_EQ(queue.GetCanRequestShipStatus({}, lightFrigate), NoFrigateFactories);
    EXPECT_EQ(queue.GetCanRequestShipStatus(battleship, {}), NoCapitalShipFactories);
    AddFactory("PlanetModuleTechFrigateFactory", Vector3(9000.0f, 0.0f, 0.0f));
    EXPECT_EQ(queue.GetCanRequestShipStatus({}, lightFrigate), CanRequest);

    DebugSwitches::Get().noSlotRestrictions = false;
    const PlayerEconomyShipSlots& slots = GetPlayer(0).GetEconomy().GetShipSlots();
    // The limit must leave room for one frigate at least, or the loop below would fill nothing.
    ASSERT_GE(slots.maxQueuedSupplySlots, 5.0f);
    // The division is cut to whole ships: with 22 points free, 4 frigates fit and use 20, and a
    // fifth would need 25.
    const int fits = int((slots.maxQueuedSupplySlots - slots.GetUsedSupplySlots(false)) / 5.0f);
    for (int ship = 0; ship < fits; ++ship)
        queue.AddFrigateRequest(lightFrigate);
    EXPECT_EQ(queue.GetCanRequestShipStatus({}, lightFrigate), NotEnoughShipSlots);

    // The queue is still full, so the limit is lifted again; otherwise the missing slots would be
    // named before the missing metal.
    DebugSwitches::Get().noSlotRestrictions = true;
    PlayerEconomy& economy = GetPlayer(0).GetEconomy();
    // Taking away the amount in stock leaves exactly 0 metal, while there are credits enough.
    economy.AddResource(ResourceType::Metal, -economy.GetResource(ResourceType::Metal));
    EXPECT_EQ(queue.GetCanRequestShipStatus({}, lightFrigate), NotEnoughMetal);
    GetPlanet().GetIPlayerOwned()->SetPlayerIndex(-1);
    // The metal is still missing and the factory still stands, so the missing owner is named ahead
    // of both.
    EXPECT_EQ(queue.GetCanRequestShipStatus({}, lightFrigate), NoPlayerOwner);
}

/// The galaxy shown in one view, whose frames draw the factories.
class BuildEffectsTest : public ShipBuildQueueTest
{
protected:
    BuildEffectsTest()
    {
        // The particle system has to be ready before the first frame, because the effects look up
        // their definitions there.
        ParticleSystem::Get().Initialize();
        effects.Attach(&GetGalaxy());
    }
    // The effect system lets go of the galaxy first. The galaxy belongs to the base fixture, which
    // is destroyed after this class.
    ~BuildEffectsTest() override { effects.Attach(nullptr); }

    /// A frame of the view: the factory is drawn, then the effects run.
    void Frame(int factoryId)
    {
        // The mesh is asked for as a renderer would do it, and the result is not needed. This
        // comes before the update, so that effects put up by the drawing are in the list when it
        // runs.
        GetGalaxy().FindEntityById(factoryId)->GetIMesh()->GetMeshForRender();
        effects.UpdateAll(0.01f);
        effects.RenderAll();
    }

    const EffectList<AttachedEffect>& GetShown() const { return effects.GetAttachedList(EffectListKind::AttachedBuff); }

    WatchingView view;
    // The effect system is built on the view and so has to be declared after it: members are made
    // in this order and destroyed in the reverse one.
    EffectSystem effects{view};
};

TEST_F(BuildEffectsTest, AFactoryShowsAnEffectAtEachBuildPointOfItsMeshFromTheStartOfABuildToTheDelivery)
{
    const int factoryId = AddFactory("PlanetModuleTechFrigateFactory", Vector3(9000.0f, 0.0f, 0.0f));
    Entity& factory = *GetGalaxy().FindEntityById(factoryId);
    IBuildEffectHolder& holder = *factory.GetIBuildEffectHolder();
    // The mesh names "Build-FactorySparks" at points 0 and 1, at (-80, 20, 0) and (80, 20, 0), and "ShipBuild" at 2.
    EXPECT_EQ(holder.GetBuildEffectCount(), 2);
    EXPECT_EQ(holder.GetShipBuildPoint(), 2);
    const GalaxyBasis& place = factory.GetISpatial()->GetBasis();
    // The third point lies 120 in front of the factory's centre. It is turned with the factory
    // before it is added to its position.
    EXPECT_EQ(holder.GetShipBuildBasis().position, place.position.Add(Vector3(0.0f, 0.0f, 120.0f) * place.rotation));
    Frame(factoryId);
    EXPECT_EQ(GetShown().GetCount(), 0) << "an idle factory";

    GetQueue().AddFrigateRequest(lightFrigate);
    // Half a second holds one pass, in which the free factory takes the request. The flag is set
    // by the simulation, but the list of shown effects is filled by the next frame.
    RunSeconds(0.5f);
    ASSERT_TRUE(holder.AreBuildEffectsActive());
    Frame(factoryId);
    ASSERT_EQ(GetShown().GetCount(), 2);
    for (int slot = 0; slot < 2; ++slot)
    {
        // The slots follow the order of the points in the mesh, so slot 0 sits at -80 and slot 1
        // at 80.
        AttachedEffect& effect = *holder.GetBuildEffect(slot);
        EXPECT_EQ(effect.GetEntity(), &factory);
        EXPECT_EQ(effect.GetPlacement().offset.offset, Vector3(slot == 0 ? -80.0f : 80.0f, 20.0f, 0.0f));
        // The definition is what follows the dash in the name of the point: "Build-FactorySparks"
        // asks for "FactorySparks".
        EXPECT_EQ(effect.GetPlacement().definition, ParticleSystem::Get().FindOrLoadDefinition(u"FactorySparks"));
    }
    // Once started, each frame keeps its particles running.
    Frame(factoryId);
    EXPECT_TRUE(holder.GetBuildEffect(0)->GetSimulation().IsRunning());
    EXPECT_EQ(GetShown().GetCount(), 2) << "kept, not added again";

    // A second factory of the kind takes the points that the first one found.
    const int secondId = AddFactory("PlanetModuleTechFrigateFactory", Vector3(-9000.0f, 0.0f, 0.0f));
    // The count is right at once, although this factory has not been drawn.
    EXPECT_EQ(GetGalaxy().FindEntityById(secondId)->GetIBuildEffectHolder()->GetBuildEffectCount(), 2);

    // The light frigate is delivered after 25 s: the effects stop and the next render pass reaps them.
    RunSeconds(25.0f);
    ASSERT_EQ(Ships(EntityType::Frigate).size(), 1u);
    EXPECT_FALSE(holder.AreBuildEffectsActive());
    // The holder drops its pointers at the delivery, ahead of the frame that removes the effects.
    // It is therefore never left pointing at an effect that has been reaped.
    EXPECT_EQ(holder.GetBuildEffect(0), nullptr);
    EXPECT_EQ(holder.GetBuildEffect(1), nullptr);
    Frame(factoryId);
    EXPECT_EQ(GetShown().GetCount(), 0);
}

TEST_F(BuildEffectsTest, ACancelledBuildStopsItsFactorysEffectsAndAnotherBuildStartsThemAgain)
{
    const int factoryId = AddFactory("PlanetModuleTechFrigateFactory", Vector3(9000.0f, 0.0f, 0.0f));
    IBuildEffectHolder& holder = *GetGalaxy().FindEntityById(factoryId)->GetIBuildEffectHolder();
    GetQueue().AddFrigateRequest(lightFrigate);
    RunSeconds(0.5f);
    Frame(factoryId);
    ASSERT_EQ(GetShown().GetCount(), 2);

    GetQueue().RemoveFrigateRequest(lightFrigate);
    // No tick lies between the cancel and this check: the removal itself tells the factory to stop
    // and does not wait for the next pass.
    EXPECT_FALSE(holder.AreBuildEffectsActive());
    Frame(factoryId);
    EXPECT_EQ(GetShown().GetCount(), 0);

    GetQueue().AddFrigateRequest(lightFrigate);
    // The new build needs a pass to start and a frame to show, in this order, just as the first
    // one did.
    RunSeconds(0.5f);
    Frame(factoryId);
    EXPECT_EQ(GetShown().GetCount(), 2);
}

TEST_F(BuildEffectsTest, TheSaveRuleHoldsWhileAFactoryShowsItsBuildEffects)
{
    const int factoryId = AddFactory("PlanetModuleTechFrigateFactory", Vector3(9000.0f, 0.0f, 0.0f));
    GetQueue().AddFrigateRequest(lightFrigate);
    RunSeconds(0.5f);
    Frame(factoryId);
    ASSERT_EQ(GetShown().GetCount(), 2);

    ExpectSaveRuleHolds(ArchiveType::Binary, 300);
    // The loaded factory, a new entity, shows its effects again from the next pass on.
    Frame(factoryId);
    // The id still finds the factory after the load. The holder is fetched anew, since one taken
    // before would belong to the entity that was replaced.
    EXPECT_TRUE(GetGalaxy().FindEntityById(factoryId)->GetIBuildEffectHolder()->AreBuildEffectsActive());
    EXPECT_EQ(GetShown().GetCount(), 2);
}

TEST_F(ShipBuildQueueTest, TheSaveRuleHoldsWithAQueueHalfBuiltAndAnUpgradeUnderWay)
{
    AddFactory("PlanetModuleTechFrigateFactory", Vector3(9000.0f, 0.0f, 0.0f));
    AddFactory("PlanetModuleTechCapitalShipFactory", Vector3(-9000.0f, 0.0f, 0.0f));
    // Each line has a factory of its own, so battleship and first frigate are built side by side
    // while the second frigate waits. The population stage runs on the same planet passes.
    GetQueue().AddCapitalShipRequest(battleship);
    GetQueue().AddFrigateRequest(lightFrigate);
    GetQueue().AddFrigateRequest(lightFrigate);
    GetPlanet().GetIPlanet()->GetUpgrade().GetPath(PlanetUpgradePathType::Population).QueueNextStage();
    RunSeconds(20.0f);

    // At 20 s the first frigate is at 20 / 25 = 0.8. The 1000 ticks are 10 s and carry it over its
    // delivery, so the rule is checked while a ship leaves the queue and the next one starts.
    ExpectSaveRuleHolds(ArchiveType::Text, 1000);
    ExpectSaveRuleHolds(ArchiveType::Binary, 200);
    EXPECT_EQ(Ships(EntityType::Frigate).size(), 1u); // at 25 s; the second is due at 50 s
}

} // namespace
} // namespace Velk
