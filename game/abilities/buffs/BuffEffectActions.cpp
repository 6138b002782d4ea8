/*
 * Shows what buff actions do in the galaxy: attached particle effects, effects scattered near an
 * owner, entry vehicles sent down to a planet, and weapon beams. The IBuff methods take their
 * entities from the arguments and the context and return early when one they need is absent; the
 * helpers before them choose the place, size and point of impact. Random places of effects come
 * from the presentation stream, but impact points on planets come from the simulation stream, so
 * those draws must not depend on what is shown locally. Lasting effects are handed back through
 * the caller's reference.
 */
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/media/meshes/Mesh.h"
#include "game/abilities/buffs/BuffEffectPlayer.h"
#include "game/abilities/buffs/IBuff.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/abilities/buffs/InstantActionContext.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IChild.h"
#include "game/entity/IMesh.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/particles/ParticleSimulationDefinitionRef.h"
#include "game/planets/IPlanet.h"
#include "game/player/IPlayer.h"
#include "game/units/combat/IDamage.h"
#include "game/units/projectiles/IEntryVehicle.h"
#include "game/units/weapons/WeaponEffectLaunch.h"
#include "game/units/weapons/WeaponEffectsDef.h"

#include <cmath>

namespace Velk
{
namespace
{

/// A shield shows a strike only while more than this share of it is up.
constexpr float shownShieldShare = 0.05f;

/// What comes down on a planet meets it within this cone about the direction it comes from.
constexpr float planetImpactConeAngle = 0.959931f; ///< Radians: 55 degrees.

/// An effect's place on the entity that it shows on.
struct EffectPlace
{
    // These defaults are the fallback place: no offset from the entity's centre.
    GalaxyPositionOffset offset{CoordinateSpace::Local, Vector3()};
    GalaxyOrientation orientation;
};

/// At a point of the entity's mesh, in its own axes and turned as the point is; without one, at its centre, turned
/// as the galaxy.
EffectPlace PlaceAtMeshPoint(Entity& entity, int pointIndex)
{
    EffectPlace place;
    const IMesh* meshPart = entity.GetIMesh();
    const Mesh* mesh = meshPart ? meshPart->GetMesh() : nullptr;
    // Callers pass -1 to ask for the fallback, and an index beyond the mesh's points ends there
    // too.
    if (!mesh || pointIndex < 0 || pointIndex >= int(mesh->GetPoints().size()))
        return place;
    const MeshPoint& point = mesh->GetPoints()[pointIndex];
    place.offset.offset = point.position;
    // The space has to change together with the matrix, because a mesh point's orientation is
    // relative to the entity and the default is not.
    place.orientation.space = CoordinateSpace::Local;
    place.orientation.orientation = point.orientation;
    return place;
}

/// At the first point of the attach group.
EffectPlace PlaceAtFirstPoint(Entity& entity, const BuffEffectAttachInfo& attachInfo)
{
    const IBuffContainer* container = entity.GetIBuffContainer();
    return PlaceAtMeshPoint(entity, container ? container->GetAttachPoint(attachInfo) : -1);
}

/// At a point of the attach group drawn from the presentation stream.
EffectPlace PlaceAtRandomPoint(Entity& entity, const BuffEffectAttachInfo& attachInfo)
{
    const IBuffContainer* container = entity.GetIBuffContainer();
    const int count = container ? container->GetAttachPointCount(attachInfo) : 0;
    // Leaves the stream untouched when there is nothing to choose from. Past this line the
    // container cannot be null, since a null one gives a count of 0.
    if (count <= 0)
        return PlaceAtMeshPoint(entity, -1);
    const int index = GetRandomIndex(count, RandomStreams::Get().presentation);
    return PlaceAtMeshPoint(entity, container->GetAttachPointAt(attachInfo, index));
}

/// Capital ships and planet modules show the large effect, everything else the small one.
const ParticleSimulationDefinition* ChooseEffect(const BuffEffectInfo& info, Entity& carrier)
{
    // The callers pass the buff's owner as the carrier, so its kind decides the size even when the
    // effect shows on another entity.
    const bool isLarge =
        carrier.Answers(EntityInterface::ICapitalShip) || carrier.Answers(EntityInterface::IPlanetModule);
    return (isLarge ? info.largeEffectName : info.smallEffectName).GetDefinition();
}

// Null both without a galaxy and with effects switched off, so one test in the caller covers the
// two cases.
BuffEffectPlayer* GetShowingPlayer(Entity& entity)
{
    Galaxy* galaxy = entity.GetGalaxy();
    BuffEffectPlayer* player = galaxy ? &galaxy->GetBuffEffectPlayer() : nullptr;
    return player && player->AreEffectsOn() ? player : nullptr;
}

// An entity that is about to leave the galaxy takes no new effects.
bool CanShowOn(Entity& entity)
{
    const Galaxy* galaxy = entity.GetGalaxy();
    return galaxy && !galaxy->IsEntityPendingRemoval(entity);
}

const GalaxyBasis* GetBasisOf(Entity& entity)
{
    const ISpatial* spatial = entity.GetISpatial();
    return spatial ? &spatial->GetBasis() : nullptr;
}

/// The beam of a timed buff lasts the buff's time: that of the last time condition of its definition.
float GetBeamDuration(const BuffInstantAction& action, const InstantActionContext& context)
{
    const IBuff* buff = context.buffEntity ? context.buffEntity->GetIBuff() : nullptr;
    // 0 stands for no duration taken from a buff: the weapon is no beam, there is no buff, or the
    // loop below finds no time condition.
    if (action.weaponEffectsDef.weaponType != WeaponType::Beam || !buff)
        return 0.0f;
    float duration = 0.0f;
    // Each match overwrites the one before, so conditions of 8 and then 5 seconds give 5, not the
    // longer time.
    for (const BuffFinishCondition& condition : buff->GetDefinition().finishConditions)
        if (condition.finishConditionType == FinishConditionType::TimeElapsed)
            duration = condition.time.GetValue(context.level);
    return duration;
}

/// Where the beam strikes, and whether on the hull or the shields.
struct BeamImpact
{
    // Both flags stay false, and the chooser as constructed, when ChooseBeamImpact finds no case
    // that applies.
    WeaponImpactChooser chooser;
    bool strikesHull = false;
    bool strikesShields = false;
};

/// On the face of the planet that looks toward the source, on its shield while its buffs absorb part of its bombing.
/// The planet draws the point from the simulation stream, on every peer.
void ChoosePlanetImpact(Entity& target, const IPlanet& planet, const GalaxyBasis& from, const GalaxyBasis& to,
                        BeamImpact& impact)
{
    if (const IBuffContainer* buffs = target.GetIBuffContainer())
    {
        const auto& absorption = buffs->GetFloatModifier(BuffEntityModifierType::PlanetBombingDamageAbsorption);
        // The two parts of the modifier count together: 0.25 and 0 put the strike on the shield,
        // while 0.25 and -0.25 cancel out and do not.
        impact.strikesShields = double(absorption[0]) + absorption[1] > 0.0;
    }
    const Vector3 towardSource = GalaxyPosition::GetVectorTo(to.position, from.position).GetNormalized();
    // Needs the shield flag settled above, as it is passed on to the search for the point.
    const GalaxyPositionOffset point =
        planet.FindSurfaceImpactPoint(towardSource, planetImpactConeAngle, impact.strikesShields);
    GalaxyOrientation facing;
    facing.SetFromDirection(CoordinateSpace::Galaxy, towardSource);
    // Multiplying by the transpose of the target's rotation turns the facing from galaxy axes into
    // the target's own. A facing equal to the target's rotation, for example, comes out as the
    // identity.
    impact.chooser.SetImpactPoint(point.offset, facing.orientation * to.rotation.GetTranspose());
}

void ChooseBeamImpact(const BuffInstantAction& action, Entity& source, Entity& target, BeamImpact& impact)
{
    const GalaxyBasis* from = GetBasisOf(source);
    const GalaxyBasis* to = GetBasisOf(target);
    // A source or target without a spatial part leaves the impact at its defaults; the caller
    // still goes on to its launch.
    if (!from || !to)
        return;
    switch (action.weaponEffectImpactOffsetType)
    {
    case WeaponEffectImpactOffsetType::Center:
    {
        // Strikes the target's origin, turned to look back at the source. Neither strike flag is
        // set in this case.
        GalaxyOrientation facing;
        facing.SetFromDirection(CoordinateSpace::Galaxy,
                                GalaxyPosition::GetVectorTo(to->position, from->position).GetNormalized());
        impact.chooser.SetImpactPoint(Vector3(), facing.orientation * to->rotation.GetTranspose());
        break;
    }
    case WeaponEffectImpactOffsetType::RandomMesh:
        // The damage part is asked for first, so a target that has one is handled here even if it
        // is also a planet. With neither part the impact keeps its defaults.
        if (const IDamage* damage = target.GetIDamage())
        {
            impact.strikesHull = action.canWeaponEffectHitHull;
            // Both flags can be true at once. With shield strikes allowed, a shield share of 0.06
            // shows the strike and one of 0.05 does not, as the comparison is strict.
            impact.strikesShields = action.canWeaponEffectHitShields && damage->GetShieldPercent() > shownShieldShare;
            // The chooser is given its target and source here, before it is asked for a point.
            impact.chooser.InitForSalvo(target, 1, source, false);
            impact.chooser.ChooseImpactPoint(impact.strikesShields);
        }
        else if (const IPlanet* planet = target.GetIPlanet())
            ChoosePlanetImpact(target, *planet, *from, *to, impact);
        break;
    case WeaponEffectImpactOffsetType::RandomSpatialRadius:
    {
        RandomStream& random = RandomStreams::Get().presentation;
        // The spatial part needs no test of its own: `to` is not null, and it came from that part.
        const float distance = float(double(random.GetFloat()) * target.GetISpatial()->GetRadius());
        const Vector3 direction = random.GetUnitVector();
        GalaxyOrientation facing;
        facing.SetFromDirection(CoordinateSpace::Local, direction);
        impact.chooser.SetImpactPoint(direction * distance * to->rotation.GetTranspose(), facing.orientation);
        break;
    }
    default:
        break;
    }
}

} // namespace

// The attach point and the effect size are looked up on the context's owner, while the effect and
// its sound are put on `entity`. With `persistent` the effect is recorded in `reference`;
// otherwise it is started and not kept track of.
void IBuff::PlayAttachedEffect(const BuffEffectInfo& effectInfo,
                               BuffInstantActionState::BuffReferenceToEffect& reference,
                               const InstantActionContext& context, Entity& entity, bool persistent)
{
    Entity* owner = context.owner;
    BuffEffectPlayer* player = GetShowingPlayer(entity);
    // A fighter as owner gets neither effect nor sound, and neither does an entity whose galaxy
    // has effects switched off.
    if (!player || !owner || owner->Answers(EntityInterface::IFighter))
        return;
    const EffectPlace place = PlaceAtFirstPoint(*owner, effectInfo.effectAttachInfo);
    if (const ParticleSimulationDefinition* definition = ChooseEffect(effectInfo, *owner);
        definition && CanShowOn(entity))
    {
        // Only a lasting effect is given the address of the reference, so the reference has to
        // stay at that address while the effect can still use it.
        const BuffEffectPlacement placement{
            *definition, entity, place.offset, place.orientation, effectInfo.soundID, persistent ? &reference : nullptr,
            0.0f};
        PersistentEffect* effect = player->AddAttachedEffect(placement);
        // When no effect comes back, the reference keeps what it held and is not overwritten with
        // null.
        if (persistent && effect)
            reference.attachedEffect = effect;
    }
    // A lasting effect carries its sound, which plays on while it runs.
    if (effectInfo.soundID.IsSet() && !persistent)
        player->PlaySoundAtEntity(effectInfo.soundID, entity, place.offset);
}

// Sends vehicles from the owner to the planet that is the context's target; a target of another
// kind launches none.
void IBuff::LaunchEntryVehicles(const BuffInstantAction& action, const InstantActionContext& context,
                                const BuffEffectInfo& effectInfo)
{
    Entity* owner = context.owner;
    Entity* planet = context.target;
    IPlanet* planetPart = planet ? planet->GetIPlanet() : nullptr;
    if (!owner || !planetPart || !owner->GetISpatial())
        return;
    // The count is rounded down, so a level value of 2.9 launches two vehicles and 0.9 launches
    // none.
    const int count = int(std::floor(action.spawnCount.GetValue(context.level)));
    if (count <= 0)
        return;
    // The prototype is looked up for the owner's player and serves only to supply the definition
    // of the vehicles.
    Entity* prototype = EntitySystem::Get().ResolveDefName(action.createdEntityType, GetOwnerPlayerIndex(owner));
    if (!prototype)
        return;
    const Vector3 towardOwner = GalaxyPosition::GetVectorTo(planet->GetISpatial()->GetBasis().position,
                                                            owner->GetISpatial()->GetBasis().position);
    for (int i = 0; i < count; ++i)
    {
        // Each vehicle gets its own point within the cone. The planet draws it from the simulation
        // stream, so skipping this when effects are off would put the peers' draws out of step.
        const GalaxyPositionOffset impact =
            planetPart->FindSurfaceImpactPoint(towardOwner, planetImpactConeAngle, false);
        // This is the first attach point and not a random one, so the vehicles share a launch
        // place and differ in where they land.
        const EffectPlace launch = PlaceAtFirstPoint(*owner, effectInfo.effectAttachInfo);
        LaunchEntryVehicle(prototype->GetDefinition(), *owner, *planet, launch.offset.offset,
                           launch.orientation.orientation, impact);
    }
}

// Scatters effects around the owner but attaches them to the body it orbits, so their offsets are
// measured from that body. They are not recorded in any reference.
void IBuff::PlayDetachedEffectsInRadius(const InstantActionContext& context, const BuffInstantAction& action)
{
    Entity* owner = context.owner;
    Entity* orbitBody = GetEntityOrbitBody(owner);
    BuffEffectPlayer* player = orbitBody ? GetShowingPlayer(*orbitBody) : nullptr;
    const GalaxyBasis* ownerBasis = owner ? GetBasisOf(*owner) : nullptr;
    const GalaxyBasis* bodyBasis = orbitBody ? GetBasisOf(*orbitBody) : nullptr;
    if (!player || !ownerBasis || !bodyBasis)
        return;
    const ParticleSimulationDefinition* definition = ChooseEffect(action.effectInfo, *owner);
    if (!definition)
        return;

    RandomStream& random = RandomStreams::Get().presentation;
    const float range = action.range.GetValue(context.level);
    for (int i = 0; i < action.numEffects; ++i)
    {
        // Points from the body to the owner. If the owner is 100 away and the draw gives 30
        // straight outward, the effect sits 130 from the body.
        const Vector3 fromBody = GalaxyPosition::GetVectorTo(bodyBasis->position, ownerBasis->position);
        const float distance = float(double(random.GetFloat()) * range);
        const Vector3 direction = random.GetUnitVector();
        const GalaxyPositionOffset offset(CoordinateSpace::Galaxy, fromBody + direction * distance);
        GalaxyOrientation orientation;
        // Each effect faces along the line from the body to the owner, whatever direction was
        // drawn for its place.
        orientation.orientation = Matrix33::FromForwardAndUp(fromBody, ownerBasis->rotation.up);
        // The delay grows with the index: an `effectDelay` of 0.5 starts the first three effects
        // at 0, 0.5 and 1 seconds.
        if (CanShowOn(*orbitBody))
            player->AddAttachedEffect({*definition, *orbitBody, offset, orientation, action.effectInfo.soundID, nullptr,
                                       float(double(i) * action.effectDelay)});
        // At once: the sound does not wait for its effect.
        if (action.effectInfo.soundID.IsSet())
            player->PlaySoundAtEntity(action.effectInfo.soundID, *orbitBody, offset);
    }
}

// Serves lasting and passing weapon effects alike: `persistent` decides whether the reference is
// passed along and filled in. The action must have weapon effects, or nothing is chosen or
// launched.
void IBuff::PlayPersistantBeamEffect(Entity* source, BuffInstantActionState::BuffReferenceToEffect& reference,
                                     const InstantActionContext& context, Entity* target,
                                     const BuffInstantAction& action, bool persistent, float startDelay)
{
    if (!source || !target || !action.hasWeaponEffects)
        return;
    Galaxy* galaxy = source->GetGalaxy();
    if (!galaxy)
        return;
    WeaponEffectPlayer& player = galaxy->GetWeaponEffectPlayer();

    // Chosen whatever the launch's own test then decides.
    BeamImpact impact;
    // A planet target draws from the simulation stream in here. Moving this call behind the
    // visibility test would make the draws depend on what this peer can see.
    ChooseBeamImpact(action, *source, *target, impact);
    // Drawn from the presentation stream, so repeated launches can leave from different points of
    // the attach group.
    const EffectPlace muzzle = PlaceAtRandomPoint(*source, action.weaponEffectAttachInfo);
    // Set by the launch through the pointer passed below, and still null afterwards if no lasting
    // effect was made.
    PersistentEffect* beam = nullptr;
    // The values go by position, so their order has to match that of WeaponEffectLaunch.
    const WeaponEffectLaunch launch{action.weaponEffectsDef,
                                    *source,
                                    *target,
                                    impact.strikesHull,
                                    impact.strikesShields,
                                    impact.chooser,
                                    muzzle.offset.offset,
                                    muzzle.orientation.orientation,
                                    startDelay,
                                    action.travelSpeed,
                                    GetBeamDuration(action, context),
                                    true,
                                    persistent ? &reference : nullptr,
                                    persistent ? &beam : nullptr};
    // The launch is left out only when effects are on and neither entity is visible. With effects
    // off it is still passed to the player.
    if (!player.AreEffectsOn() || player.IsEitherEntityVisible(*source, *target))
        player.LaunchWeaponEffect(launch);
    // As with attached effects, a launch that yields no beam leaves the earlier reference in
    // place.
    if (beam)
        reference.beamEffect = beam;
}

} // namespace Velk
