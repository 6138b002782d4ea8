#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/abilities/buffs/BuffReferenceToEffect.h"
#include "game/abilities/buffs/IBuff.h"
#include "game/abilities/buffs/InstantActionContext.h"
#include "game/abilities/buffs/records/BuffInstantAction.h"
#include "game/effects/AttachedEffect.h"
#include "game/effects/EffectParticleSimulation.h"
#include "game/effects/EffectSystem.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IChild.h"
#include "game/entity/ISpatial.h"
#include "game/entitytypes/combat/EntryVehicle.h"
#include "game/galaxy/Galaxy.h"
#include "game/particles/ParticleSystem.h"
#include "game/planets/IPlanet.h"
#include "game/units/projectiles/IEntryVehicle.h"
#include "tests/support/ShipsTest.h"
#include "tests/support/WatchingEffectView.h"

#include <gtest/gtest.h>

#include <vector>

namespace Velk
{
namespace
{

/// A battleship of player 1 20,000 from player 2's planet, which has no mesh: its surface is where its radius of 5200
/// ends, and a craft lands at its centre.
class EntryVehicleTest : public ShipsTest
{
protected:
    EntryVehicleTest()
    {
        AddPlayers();
        planetID = CreateShip("PlanetTerran", 2, {}).GetID();
        carrierID = CreateShip(capitalShipName, 1, {20000.0f, 0.0f, 0.0f}).GetID();
    }

    Entity& Find(int id) { return *GetGalaxy().FindEntityById(id); }
    Entity& Planet() { return Find(planetID); }

    /// The carrier's action of sending `count` vehicles down with its buff.
    void LaunchFromCarrier(float count, Entity* target)
    {
        BuffInstantAction action;
        action.type = BuffInstantActionType::ApplyBuffToTargetWithEntryVehicles;
        action.createdEntityType = EntityDefName(u"EntryVehicleTechColonize");
        action.spawnCount.values = {count, count, count};
        InstantActionContext context;
        context.owner = &Find(carrierID);
        context.target = target;
        context.level = 0;
        BuffInstantActionState::BuffReferenceToEffect reference;
        IBuff::PerformInstantAction(action, reference, context);
        GetGalaxy().FlushAddedEntities();
    }

    int planetID = -1;
    int carrierID = -1;
};

TEST_F(EntryVehicleTest, VehiclesFlyDownEnterTheAtmosphereAndLandOnThePlanet)
{
    LaunchFromCarrier(2.9f, &Planet());
    const EntityList& vehicles = GetGalaxy().GetEntities(EntityType::EntryVehicle);
    ASSERT_EQ(vehicles.GetCount(), 2) << "2.9 launches 2";
    EXPECT_EQ(Planet().GetIPlanet()->GetIncomingEntryVehicles().GetCount(), 2);
    Entity& vehicle = *vehicles.Front();
    const int vehicleID = vehicle.GetID();
    EXPECT_EQ(vehicle.GetIChild()->GetParent(), &Planet());
    EXPECT_EQ(vehicle.GetIEntryVehicle()->GetEntryState(), IEntryVehicle::approaching);
    // It aims at the surface of the planet's sphere, on the side it comes from; the sphere's flat faces lie within
    // 1.3 percent of the radius.
    const Vector3 impact = GalaxyPosition::GetVectorTo(Planet().GetISpatial()->GetBasis().position,
                                                       vehicle.GetIEntryVehicle()->GetImpactPoint());
    EXPECT_NEAR(impact.GetLength(), 5170.0f, 35.0f);
    EXPECT_GT(impact.x, 0.0f) << "facing the carrier";
    // Space reaches 7800 from the planet's centre, and the atmosphere is three quarters of the gap to the surface.
    EXPECT_EQ(vehicle.GetIEntryVehicle()->GetAtmosphereEntryDistance(), 1950.0f); // (7800 - 5200) x 0.75

    // In the atmosphere once the surfaces are that close, 5200 + 18 + 1950 from the centre, and down when its move
    // is done.
    ASSERT_TRUE(
        RunUntil([&] { return vehicle.GetIEntryVehicle()->GetEntryState() != IEntryVehicle::approaching; }, 4000));
    const float distance = GalaxyPosition::GetVectorTo(vehicle.GetISpatial()->GetBasis().position,
                                                       Planet().GetISpatial()->GetBasis().position)
                               .GetLength();
    EXPECT_LE(distance, 7168.03f);
    EXPECT_GT(distance, 5218.03f) << "before the surfaces touch";
    EXPECT_EQ(vehicle.GetIEntryVehicle()->GetEntryState(), IEntryVehicle::enteringAtmosphere);
    EXPECT_TRUE(RunUntil([&] { return !GetGalaxy().FindEntityById(vehicleID); }, 4000));
    EXPECT_TRUE(RunUntil([&] { return GetGalaxy().GetEntities(EntityType::EntryVehicle).IsEmpty(); }, 100));
    EXPECT_TRUE(Planet().GetIPlanet()->GetIncomingEntryVehicles().IsEmpty());
}

TEST_F(EntryVehicleTest, NoneLeaveForATargetThatIsNoPlanetAndThoseBoundForAPlanetThatLeavesGoWithIt)
{
    LaunchFromCarrier(3.0f, &Find(carrierID));
    EXPECT_TRUE(GetGalaxy().GetEntities(EntityType::EntryVehicle).IsEmpty());
    LaunchFromCarrier(0.5f, &Planet());
    EXPECT_TRUE(GetGalaxy().GetEntities(EntityType::EntryVehicle).IsEmpty());

    LaunchFromCarrier(1.0f, &Planet());
    ASSERT_EQ(GetGalaxy().GetEntities(EntityType::EntryVehicle).GetCount(), 1);
    RunTicks(50);
    GetGalaxy().RemoveEntity(Planet());
    RunTicks(1);
    EXPECT_TRUE(GetGalaxy().GetEntities(EntityType::EntryVehicle).IsEmpty());
}

// The planets name nothing as the galaxy ends: the craft on their way down leave with it, and the carrier that the
// planet rallies at goes before the planet without the planet forgetting it.
TEST_F(EntryVehicleTest, AnEndingGalaxyTakesTheCraftOnTheirWayDownWithIt)
{
    LaunchFromCarrier(2.0f, &Planet());
    Planet().GetIPlanet()->SetRallyTarget(&Find(carrierID));
    RunTicks(50);
    ASSERT_EQ(GetGalaxy().GetEntities(EntityType::EntryVehicle).GetCount(), 2);

    GetGalaxy().Clear();
    for (EntityType type : EnumValues<EntityType>())
        EXPECT_TRUE(GetGalaxy().GetEntities(type).IsEmpty()) << EnumName(type);
}

TEST_F(EntryVehicleTest, ACraftOnItsWayGlowsAndLeavesATrailInTheColourOfItsLaunchersOwner)
{
    ParticleSystem::Get().Initialize();
    WatchingEffectView view(1);
    EffectSystem effects(view);
    effects.Attach(&GetGalaxy());
    LaunchFromCarrier(1.0f, &Planet());
    auto& vehicle = static_cast<EntryVehicle&>(*GetGalaxy().GetEntities(EntityType::EntryVehicle).Front());
    const Color red(1.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_EQ(vehicle.GetExhaustTrail().color, red);

    // Under way it moves, so its one engine glows and starts a trail when it is drawn.
    RunTicks(20);
    EXPECT_EQ(vehicle.GetMeshForRender(), vehicle.GetMesh());
    ASSERT_EQ(vehicle.GetExhaustEffects().GetEngineCount(), 1);
    AttachedEffect* glow = vehicle.GetExhaustEffects().GetEffect(0);
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->GetSimulation().particleColor, red);
    EXPECT_TRUE(vehicle.GetExhaustTrail().GetTrail(0));
    effects.Attach(nullptr);
}

TEST_F(EntryVehicleTest, ACraftHumsThroughSpaceAndRoarsInTheAtmosphereAndIsSilentWithoutThoseSounds)
{
    const auto& plain = static_cast<const EntryVehicleDef&>(
        *EntitySystem::Get().FindDefinition(EntityDefName(u"EntryVehicleTechColonize")));
    EntryVehicleDef loud = plain;
    loud.spaceTravelSound = SoundID(u"Travel");
    loud.atmosphereEntrySound = SoundID(u"Entry");
    const EntryVehicleDef* const definitions[] = {&plain, &loud};
    for (const EntryVehicleDef* definition : definitions)
    {
        Entity& vehicle =
            *LaunchEntryVehicle(*definition, Find(carrierID), Planet(), Vector3(), Matrix33(), GalaxyPositionOffset());
        GetGalaxy().FlushAddedEntities();
        const int vehicleID = vehicle.GetID();
        const auto soundOf = [&] { return Find(vehicleID).GetIMovingSound()->GetMovingSound(); };
        const SoundID* travel = definition == &loud ? &loud.spaceTravelSound : nullptr;
        const SoundID* entry = definition == &loud ? &loud.atmosphereEntrySound : nullptr;
        EXPECT_EQ(soundOf(), travel);
        ASSERT_TRUE(RunUntil(
            [&] { return Find(vehicleID).GetIEntryVehicle()->GetEntryState() == IEntryVehicle::enteringAtmosphere; },
            4000));
        EXPECT_EQ(soundOf(), entry);
        ASSERT_TRUE(RunUntil([&] { return !GetGalaxy().FindEntityById(vehicleID); }, 4000)) << "down, and gone";
    }
}

TEST_F(EntryVehicleTest, ParticlesThatFollowTheDescentScaleByTheDistanceToThePlanetOverTheAtmosphereDepth)
{
    LaunchFromCarrier(1.0f, &Planet());
    Entity& vehicle = *GetGalaxy().GetEntities(EntityType::EntryVehicle).Front();
    EffectParticleSimulation descent;
    descent.Setup(&vehicle, {}, {}, 0, 0, 0, 1);
    const auto scaleAt = [&](float fromCentre) {
        vehicle.GetISpatialModification()->GetModifiableBasis().position =
            Planet().GetISpatial()->GetBasis().position.ApplyOffset(
                GalaxyPositionOffset(CoordinateSpace::Galaxy, {fromCentre, 0.0f, 0.0f}), Matrix33());
        return descent.GetController().GetScale();
    };
    // 1 - (distance - 7800 - 18.0278) / 1950: the planet's space and the craft's radius are taken off the distance
    // between the centres, and the atmosphere's depth divides what is left.
    EXPECT_NEAR(scaleAt(7818.0278f + 975.0f), 0.5f, 1e-4f);
    EXPECT_NEAR(scaleAt(7818.0278f + 1950.0f), 0.0f, 1e-4f);
    EXPECT_NEAR(scaleAt(7818.0278f), 1.0f, 1e-4f);
    EXPECT_NEAR(scaleAt(5218.0278f), 2.3333333f, 1e-4f) << "at the surface, 2600 inside the planet's space";

    EffectParticleSimulation unbound;
    unbound.Setup(&Find(carrierID), {}, {}, 0, 0, 0, 1);
    EXPECT_EQ(unbound.GetController().GetScale(), 1.0f) << "nothing that descends";
}

TEST_F(EntryVehicleTest, SaveRuleHoldsWithVehiclesOnTheirWayDown)
{
    LaunchFromCarrier(2.0f, &Planet());
    RunTicks(230);
    ExpectSaveRuleHolds(ArchiveType::Text, 300);
    ExpectSaveRuleHolds(ArchiveType::Binary, 30);
}

} // namespace
} // namespace Velk
