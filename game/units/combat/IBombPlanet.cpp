/*
 * Bombs a planet from orbit and decides who may do so. The free functions at the end check
 * ability, reach, hostility and range. The methods scale the definition's values by the owner's
 * research, measure the time since the last salvo and carry out a salvo on the stored target.
 * BombPlanet applies the damage first, then tells the buffs, then launches effects from the points
 * that SetupBombEffectPoints took from the mesh. Firing neither checks the cycle nor restarts it:
 * the caller does both, through GetBombingCycleProgress and SetLastTimeBombed.
 */
#include "game/units/combat/IBombPlanet.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"
#include "engine/media/meshes/Mesh.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/IChild.h"
#include "game/entity/IMesh.h"
#include "game/entity/ISpatial.h"
#include "game/entity/TutorialEvents.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/IPlanet.h"
#include "game/player/IPlayer.h"
#include "game/rules/GameClock.h"
#include "game/rules/records/PercentModifier.h"
#include "game/units/combat/CombatPlayers.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IBombPlanetDefinition.h"
#include "game/units/movement/IMove.h"
#include "game/units/weapons/WeaponEffectLaunch.h"

#include <algorithm>

namespace Velk
{
namespace
{

constexpr StringView bombPointName = u"Bomb";

// Narrowed to float, the type in which lastTimeBombed is kept.
float GetNow()
{
    return float(GameClock::Get().GetGameTime());
}

const GalaxyBasis& GetBasis(Entity& entity)
{
    return entity.GetISpatial()->GetBasis();
}

// A bomber that can move is judged by its path request alone; one without IMove must share the
// planet's orbit body.
bool CanReach(Entity& bomber, Entity& planet)
{
    if (IMove* move = bomber.GetIMove())
        return move->RequestPath(&planet, false, true) == MoveRequestStatus::Allowed;
    const IChild* child = bomber.GetIChild();
    return child && child->GetOrbitBody() == GetEntityOrbitBody(&planet);
}

// With sensor knowledge, a planet that the owner does not detect is judged by IsEnemyEntity.
// Otherwise its real owner decides: an unowned planet is not hostile, and any owner not at peace
// with the bomber's is.
bool IsHostile(Entity& bomber, Entity& planet, bool useSensorKnowledge)
{
    const Galaxy* galaxy = bomber.GetGalaxy();
    const int ownerIndex = GetOwnerPlayerIndex(&bomber);
    if (!galaxy || ownerIndex == -1)
        return false;
    const CombatPlayers& players = galaxy->GetCombatPlayers();
    if (useSensorKnowledge && !players.IsEntityDetected(ownerIndex, planet))
        return players.IsEnemyEntity(ownerIndex, planet);
    const int planetOwner = GetOwnerPlayerIndex(&planet);
    return planetOwner != -1 && !players.IsAtPeaceWith(ownerIndex, planetOwner);
}

} // namespace

// The neutral 1.0 without a galaxy or an owner leaves range, damage and population loss at their
// base values.
float IBombPlanet::GetOwnerFactor(ResearchFloatModifierType type) const
{
    const Galaxy* galaxy = owner.GetGalaxy();
    const int ownerIndex = GetOwnerPlayerIndex(&owner);
    if (!galaxy || ownerIndex == -1)
        return 1.0f;
    return PercentModifierFactor(galaxy->GetCombatPlayers().GetResearchFloatModifier(ownerIndex, type));
}

float IBombPlanet::GetBombingRange() const
{
    return float(double(definition.baseRange) * GetOwnerFactor(ResearchFloatModifierType::BombingRangeAdjustment));
}

float IBombPlanet::GetBombDamage() const
{
    const float base = definition.baseDamage.GetValue(GetBombingLevel());
    return float(double(base) * GetOwnerFactor(ResearchFloatModifierType::BombingDamageAsDamageDealerAdjustment));
}

float IBombPlanet::GetPopulationKilled() const
{
    const float base = definition.basePopulationKilled.GetValue(GetBombingLevel());
    return float(double(base) *
                 GetOwnerFactor(ResearchFloatModifierType::BombingPopulationKilledAsDamageDealerAdjustment));
}

float IBombPlanet::GetBombingCycleProgress() const
{
    // The definition admits an interval of 0, which would otherwise be a divisor below.
    if (definition.salvoInterval <= 0.0f)
        return 0.0f;
    const IBuffContainer* buffs = owner.GetIBuffContainer();
    const double scalar = buffs ? buffs->GetModifierScalar(BuffEntityModifierType::PlanetBombingCooldown) : 1.0;
    // With an interval of 10, a buff scalar of 1.5 and 9 seconds since the last salvo, this gives
    // 9 / 15 = 0.6. Past 15 seconds it stays at 1.
    return std::min(1.0f, float((double(GetNow()) - lastTimeBombed) / (double(definition.salvoInterval) * scalar)));
}

bool IBombPlanet::IsWaitingForNextSalvo() const
{
    return target && GetBombingCycleProgress() < 1.0f;
}

void IBombPlanet::BombPlanet()
{
    IBuffContainer* buffs = owner.GetIBuffContainer();
    if (buffs && buffs->AreWeaponsDisabled())
        return;
    IPlanet* planet = target ? target->GetIPlanet() : nullptr;
    if (!planet || GetOwnerPlayerIndex(&owner) == -1)
        return;

    // The steps after the damage use this reference, so they do not depend on `target` still being
    // set by then.
    Entity& planetEntity = *target;
    planet->ApplyBombingDamage(&owner, GetBombDamage(), GetPopulationKilled());
    if (Galaxy* galaxy = owner.GetGalaxy())
        galaxy->GetTutorialEvents().RaiseEvent(GalaxyTutorialEventKind::PlanetBombed, GetOwnerPlayerIndex(&owner));
    if (buffs)
        buffs->OnWeaponFired(WeaponClassType::PlanetBombardment, definition.bombTransitTime, &planetEntity);
    LaunchBombEffects(planetEntity);
}

void IBombPlanet::LaunchBombEffects(Entity& planet)
{
    // Only seen: the bombs scatter by the presentation stream.
    Galaxy* galaxy = owner.GetGalaxy();
    // The count divides the spacing below, so it must be positive from here on.
    if (!galaxy || definition.bombEffectCount <= 0)
        return;
    WeaponEffectPlayer& effects = galaxy->GetWeaponEffectPlayer();
    if (!effects.AreEffectsOn())
        return;

    const GalaxyBasis& planetBasis = GetBasis(planet);
    const GalaxyBasis& bomberBasis = GetBasis(owner);
    const Vector3 toBomber = GalaxyPosition::GetVectorTo(planetBasis.position, bomberBasis.position);
    const float cone = float(double(definition.bombEffectAngleVariance) * radiansPerDegree);
    // The launches spread over the first half of the interval: with 10 seconds and 5 bombs they
    // are 1 second apart, at 0, 1, 2, 3 and 4.
    const double spacing = double(definition.salvoInterval) * 0.5 / definition.bombEffectCount;
    // With effects off nothing is drawn from the stream, so it must not be one that the simulation
    // depends on.
    RandomStream& random = RandomStreams::Get().presentation;
    for (int i = 0; i < definition.bombEffectCount; ++i)
    {
        PointInfo launchPoint;
        launchPoint.rotation = Matrix33();
        // Bombs take the points in turn: with 3 points, bombs 0 to 4 use points 0, 1, 2, 0, 1. A
        // mesh without points leaves the default launch point.
        if (!bombEffectPoints.IsEmpty())
            launchPoint = bombEffectPoints[i % bombEffectPoints.GetCount()];

        // The bombs fall on the face that looks toward the bomber.
        const GalaxyPositionOffset impact = planet.GetIPlanet()->FindSurfaceImpactPoint(toBomber, cone, false, random);
        // The impact is relative to the planet; its rotation and position turn it into a place in
        // the galaxy, needed for the distance.
        const GalaxyPosition impactPoint = planetBasis.position.ApplyOffset(impact, planetBasis.rotation);
        const float distance = GalaxyPosition::GetVectorTo(bomberBasis.position, impactPoint).GetLength();

        WeaponImpactChooser chooser;
        chooser.SetImpactPoint(impact.offset,
                               Matrix33::FromForwardAndUp(impact.offset.GetNormalized(), Vector3::UnitY()));
        WeaponEffectLaunch launch{definition.bombEffects, owner, planet, true, false, chooser};
        launch.muzzleOffset = launchPoint.position;
        launch.muzzleOrientation = launchPoint.rotation;
        launch.delay = float(i * spacing);
        // The speed follows from the distance, so near and far bombs fly about equally long: 3000
        // units in 2 seconds makes 1500. The distance starts at the ship's position, not at the
        // launch point.
        if (definition.bombTransitTime > 0.0f)
            launch.travelSpeed = float(double(distance) / definition.bombTransitTime);
        LaunchBuffWeaponEffect(effects, launch);
    }
}

void IBombPlanet::SetupBombEffectPoints()
{
    // Emptied first, so that a repeated setup does not add the same points twice.
    bombEffectPoints.Clear();
    const IMesh* meshPart = owner.GetIMesh();
    const Mesh* mesh = meshPart ? meshPart->GetMesh() : nullptr;
    if (!mesh)
    {
        // The list stays empty, which LaunchBombEffects copes with; only the look of the salvo
        // suffers.
        ReportError("No mesh found to setup bomb effect points: %s", owner.GetDefinition().GetName().GetName());
        return;
    }
    for (const MeshPoint& point : mesh->GetPoints())
    {
        if (point.dataString.View() != bombPointName)
            continue;
        // Each point past the limit is reported and dropped, and the earlier ones stay.
        if (bombEffectPoints.GetCount() >= maxBombEffectPoints)
            ReportError("Too many bomb effect points on mesh: %s", owner.GetDefinition().GetName().GetName());
        else
            bombEffectPoints.PushBack(PointInfo::FromMeshPoint(point));
    }
}

void IBombPlanet::ClearEntityReference(Entity& entity)
{
    // Compares addresses, so it can be called for any entity that goes away.
    if (target == &entity)
        target = nullptr;
}

void IBombPlanet::DescribeState(Fields& fields)
{
    fields("target", ArchivableEntityPtr(target, EntityKinds::planet));
    fields("lastTimeBombed", lastTimeBombed, GameClock::timeBounds);
    if (!fields.IsSumming()) // peers compare the target and the time, not where the mesh launches its bombs
        fields.List("bombEffectPointCount", "bombEffectPoint", bombEffectPoints);
}

bool CanEntityBomb(Entity* entity)
{
    const IBombPlanet* bomber = entity ? entity->GetIBombPlanet() : nullptr;
    return bomber && bomber->GetBombPlanetDefinition().canBomb;
}

bool CanEntityBombPlanet(Entity* bomber, Entity* planet, bool useSensorKnowledge, bool checkRange)
{
    // CanEntityBomb also guarantees the IBombPlanet part that the range check dereferences at the
    // end.
    if (!bomber || !planet || !CanEntityBomb(bomber) || !planet->GetIPlanet())
        return false;
    if (!CanReach(*bomber, *planet) || !IsHostile(*bomber, *planet, useSensorKnowledge))
        return false;
    if (!checkRange)
        return true;
    const IAttacker* attacker = bomber->GetIAttacker();
    // The range test belongs to the attacker part, so a bomber without one fails whenever the
    // range is checked. That test also takes the automatic attack distance into account.
    return attacker && attacker->IsTargetWithinRange(bomber->GetIBombPlanet()->GetBombingRange(), *planet);
}

bool IsEntityBombingFrigate(Entity* entity)
{
    // CanEntityBomb is false for null, so it has to come before the entity is dereferenced.
    return CanEntityBomb(entity) && entity->GetEntityType() == EntityType::Frigate;
}

} // namespace Velk
