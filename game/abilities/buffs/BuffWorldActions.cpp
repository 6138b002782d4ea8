/*
 * Carries out the instant actions that move the carrier, deal or repair damage, create units and
 * shift antimatter, resources and ownership. Each method takes its amounts from the action at the
 * context's level and its entities from the context, where the owner is the carrier. Several
 * dereference the carrier's parts without a test, so the caller must have made sure that they are
 * there. Unit creation is the longest path: a spawn point is found on the carrier's mesh, then the
 * new unit is set up, damaged, parented, launched and given its buff, in that order.
 */
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/media/meshes/Mesh.h"
#include "game/abilities/IAntiMatterPool.h"
#include "game/abilities/buffs/BuffEffectPlayer.h"
#include "game/abilities/buffs/IBuff.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/abilities/buffs/InstantActionContext.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IChild.h"
#include "game/entity/IMesh.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/entity/SpatialHelpers.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/ShipSpawning.h"
#include "game/galaxy/records/SpawnShips.h"
#include "game/planets/IPlanet.h"
#include "game/planets/shipyard/PlanetCapitalShipManagement.h"
#include "game/player/IPlayer.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/units/combat/IDamage.h"
#include "game/units/movement/IHyperspace.h"
#include "game/units/movement/IMove.h"
#include "game/units/movement/IRigidBody.h"
#include "game/units/orders/IOrder.h"
#include "game/units/projectiles/ICannonShell.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/units/ships/IFrigate.h"
#include "game/units/squads/ISquadOwner.h"

#include <algorithm>
#include <cmath>

namespace Velk
{
namespace
{

/// A capital ship is pushed this many times harder by a force from its spawner.
constexpr float capitalShipForceScale = 5.0f;

/// The highest player index of a player who can place a bounty or have one placed on him.
constexpr int lastNormalPlayerIndex = 9;

const GalaxyPosition* GetPositionOf(Entity* entity)
{
    // The result points into the entity's own basis, so it follows later moves and must not
    // outlive the entity.
    const ISpatial* spatial = entity ? entity->GetISpatial() : nullptr;
    return spatial ? &spatial->GetBasis().position : nullptr;
}

/// The unit vector from one entity to another; zero when either has no place or they share one.
Vector3 GetDirectionBetween(Entity* from, Entity* to)
{
    const GalaxyPosition* start = GetPositionOf(from);
    const GalaxyPosition* end = GetPositionOf(to);
    if (!start || !end)
        return {};
    return GalaxyPosition::GetVectorTo(*start, *end).GetNormalized();
}

/// An ability's damage, dealt at once and never missing.
DamageHit MakeAbilityHit(Entity* dealer, DamageAffectType affect, DamageType type, float amount, bool isShared)
{
    DamageHit hit;
    hit.dealer = dealer;
    hit.info = MakeAbilityDamageInfo(affect, type, amount);
    hit.skipChanceToHit = true;
    // As with spread weapon damage, hits made here are barred from propagating, so an ability does
    // not feed further spreading.
    hit.canDamagePropagate = false;
    hit.canShareDamage = isShared;
    return hit;
}

PlayerEconomy* GetEconomyOf(Entity* player)
{
    // Gives null for an entity that is no player as well as for a missing one, so callers need a
    // single test.
    IPlayer* part = player ? player->GetIPlayer() : nullptr;
    return part ? &part->GetEconomy() : nullptr;
}

} // namespace

// Movement.

void IBuff::PerformApplyImpulseFromSpawner(const BuffInstantAction& action, const InstantActionContext& context)
{
    IRigidBody* body = context.owner ? context.owner->GetIRigidBody() : nullptr;
    // The size is tested without its sign, so a negative impulse passes and pulls the carrier
    // towards the spawner.
    if (std::fabs(action.impulse) <= 0.0f || !body || !context.lastSpawner)
        return;
    // The impulse is added as a velocity, without regard to mass: 200 adds a speed of 200 to a
    // light and a heavy ship alike. When both share one position the direction is zero and nothing
    // changes.
    body->AddLinearVelocity(GetDirectionBetween(context.lastSpawner, context.owner) * action.impulse);
}

void IBuff::PerformApplyForceFromSpawner(const BuffInstantAction& action, const InstantActionContext& context)
{
    IRigidBody* body = context.owner ? context.owner->GetIRigidBody() : nullptr;
    if (std::fabs(action.force) <= 0.0f || !body || !context.lastSpawner)
        return;
    // A force of 100 becomes 500 on a capital ship and stays 100 on any other carrier.
    const float scale = context.owner->GetICapitalShip() ? capitalShipForceScale : 1.0f;
    const float magnitude = float(double(scale) * action.force);
    body->AddForce(GetDirectionBetween(context.lastSpawner, context.owner) * magnitude);
}

void IBuff::PerformMatchTargetVelocity(const InstantActionContext& context)
{
    const IRigidBody* targetBody = context.target ? context.target->GetIRigidBody() : nullptr;
    if (!targetBody)
        return;
    // The carrier must have a rigid body whenever the target has one; only the target's is tested.
    IRigidBody& body = *context.owner->GetIRigidBody();
    // Copies: the target may be the carrier itself.
    const Vector3 linear = targetBody->GetLinearVelocity();
    const Vector3 angular = targetBody->GetAngularVelocity();
    body.SetLinearVelocity(linear);
    body.SetAngularVelocity(angular);
}

void IBuff::PerformTeleportTowardsMoveTarget(const BuffInstantAction& action, const InstantActionContext& context)
{
    // The carrier must be able to move. The front segment is the one it is following, and without
    // a segment there is nowhere to jump to.
    const IMove::MoveSegment* segment = context.owner->GetIMove()->GetFrontSegment();
    ISpatialModification* place = context.owner->GetISpatialModification();
    if (!segment || !place)
        return;
    // A destination nearer than the distance is reached exactly; velocity, orientation and orders stay.
    GalaxyBasis& basis = place->GetModifiableBasis();
    Vector3 jump = GalaxyPosition::GetVectorTo(basis.position, segment->GetDestinationPosition());
    // With a teleport distance of 1000, a destination 3000 away gives a jump of 1000, and one 400
    // away gives a jump of 400.
    if (jump.GetLength() > action.teleportDistance)
        jump = jump.GetNormalized() * action.teleportDistance;
    basis.position = basis.position.Add(jump);
}

void IBuff::PerformTeleportTowardsTarget(const BuffInstantAction& action, const InstantActionContext& context)
{
    Entity* owner = context.owner;
    Entity& target = *context.target;
    ISpatialModification* place = owner ? owner->GetISpatialModification() : nullptr;
    // Both must be at the same orbit body and the target in normal space, so the jump never leads
    // out of the carrier's gravity well.
    if (!place || !target.GetISpatial() || GetEntityOrbitBody(owner) != GetEntityOrbitBody(&target) ||
        !IsEntityInNormalSpace(&target))
        return;
    // Negative when the carrier is nearer than the offset: it then moves back out to it.
    const float distance =
        float(double(GetDistanceBetweenEntities(true, *owner, target)) - double(action.teleportDistance));
    // With an offset of 1000, a target 5000 away moves the carrier 4000 forward, and one 600 away
    // moves it 400 back.
    GalaxyBasis& basis = place->GetModifiableBasis();
    basis.position = basis.position.Add(GetDirectionBetween(owner, &target) * distance);
}

// Damage and repair.

void IBuff::PerformDoDamage(const BuffInstantAction& action, const InstantActionContext& context)
{
    // The first spawner is the dealer, not the carrier, which is the one that takes the damage.
    context.owner->GetIDamage()->ApplyDamage(MakeAbilityHit(context.firstSpawner, action.damageAffectType,
                                                            action.damageType, action.damage.GetValue(context.level),
                                                            action.isDamageShared));
}

void IBuff::PerformDoDamageToPlanet(const BuffInstantAction& action, const InstantActionContext& context)
{
    // One call brings both the damage and the loss of population, again with the first spawner as
    // its source.
    context.owner->GetIPlanet()->ApplyBombingDamage(context.firstSpawner, action.damage.GetValue(context.level),
                                                    action.population.GetValue(context.level));
}

void IBuff::PerformRetaliateDamage(const BuffInstantAction& action, const InstantActionContext& context)
{
    // The share is a fraction of the incoming damage: 0.25 of 80 sends 20 back to the source.
    const float share = action.damageRetaliationPerc.GetValue(context.level);
    IDamage* victim = context.damageSource ? context.damageSource->GetIDamage() : nullptr;
    if (!victim || share <= 0.0f)
        return;
    const float amount = float(double(share) * context.incomingDamage);
    // The carrier is the dealer here. The answer is energy damage to shields and hull, whatever
    // type came in.
    victim->ApplyDamage(
        MakeAbilityHit(context.owner, DamageAffectType::ShieldsAndHull, DamageType::Energy, amount, true));
}

void IBuff::PerformRestoreHullPoints(const BuffInstantAction& action, const InstantActionContext& context)
{
    if (IDamage* damage = context.owner ? context.owner->GetIDamage() : nullptr)
        damage->AddHullPoints(action.hull.GetValue(context.level));
}

void IBuff::PerformRestoreShieldPoints(const BuffInstantAction& action, const InstantActionContext& context)
{
    IDamage* damage = context.owner ? context.owner->GetIDamage() : nullptr;
    // A unit without shields has a maximum of 0 and is passed over.
    if (damage && damage->GetMaxShieldPoints() > 0.0f)
        damage->AddShieldPoints(action.shields.GetValue(context.level));
}

// Creating units.

namespace
{

/// Where the carrier's spawn point lies, in its own axes, and how it is turned; its centre and the galaxy's axes
/// without one.
struct SpawnPoint
{
    Vector3 offset;
    Matrix33 rotation;
    // While this is false the rotation must not be used for a launch. The offset may be used
    // either way, as it then leaves the carrier's centre.
    bool exists = false;
};

SpawnPoint FindSpawnPoint(Entity& carrier)
{
    SpawnPoint spawn;
    const IBuffContainer* container = carrier.GetIBuffContainer();
    const IMesh* meshPart = carrier.GetIMesh();
    const Mesh* mesh = meshPart ? meshPart->GetMesh() : nullptr;
    BuffEffectAttachInfo firstAbilityPoint;
    firstAbilityPoint.attachType = BuffEffectAttachType::Ability;
    // It is the point of the first ability in every case, whichever ability or buff runs the
    // action.
    firstAbilityPoint.abilityIndex = 0;
    const int index = container ? container->GetAttachPoint(firstAbilityPoint) : -1;
    // The index comes from the container and the points from the mesh, so it is checked against
    // the mesh before use.
    if (!mesh || index < 0 || index >= int(mesh->GetPoints().size()))
        return spawn;
    spawn.offset = mesh->GetPoints()[index].position;
    spawn.rotation = mesh->GetPoints()[index].orientation;
    spawn.exists = true;
    return spawn;
}

/// A new frigate of the carrier's player at the action's level, with full hull, shields and antimatter and its
/// abilities; a ship that is no frigate, as a clone of a capital ship, only changes hands and is filled up.
void SetUpFrigate(const InstantActionContext& context, Entity& frigate)
{
    const int playerIndex = GetOwnerPlayerIndex(context.owner);
    // A frigate sets itself up completely, so the steps below are for other ships alone.
    if (IFrigate* part = frigate.GetIFrigate())
    {
        part->SetupNewFrigate(context.level, playerIndex);
        return;
    }
    if (IPlayerOwned* owned = frigate.GetIPlayerOwned())
        owned->SetPlayerIndex(playerIndex);
    if (IAntiMatterPool* pool = frigate.GetIAntiMatterPool())
        pool->AddAntiMatter(pool->GetMaxAntiMatter());
    if (IDamage* damage = frigate.GetIDamage())
        damage->SetHullAndShieldPoints(damage->GetMaxHullPoints(), damage->GetMaxShieldPoints());
}

/// Its time to live, and as damaged as the carrier when the action asks; a frigate of a carrier without hull is dead
/// at once.
void SetUpDamage(const BuffInstantAction& action, const InstantActionContext& context, Entity& frigate)
{
    IDamage* damage = frigate.GetIDamage();
    if (!damage)
        return;
    // The time to live is set first, because it applies whether or not the carrier's damage is
    // matched.
    damage->SetExpiry(action.expiryTime.GetValue(context.level));
    const IDamage* carrierDamage = context.owner->GetIDamage();
    if (!action.matchOwnerDamageState || !carrierDamage)
        return;
    // Hull and shields are set in two steps, each passing the current value of the other so that
    // it stays. A maximum of 1000 with the carrier at 0.4 gives 400 hull.
    const float hull = float(double(damage->GetMaxHullPoints()) * carrierDamage->GetHullPercent());
    damage->SetHullAndShieldPoints(hull, damage->GetCurrentShieldPoints());
    if (hull <= 0.0f)
        damage->Kill();
    const float shields = float(double(damage->GetMaxShieldPoints()) * carrierDamage->GetShieldPercent());
    damage->SetHullAndShieldPoints(damage->GetCurrentHullPoints(), shields);
}

/// A frigate made at a planet of its own player may build the planet's modules.
void OfferAsModuleConstructor(Entity& frigate, Entity* orbitBody)
{
    IPlanet* planet = orbitBody ? orbitBody->GetIPlanet() : nullptr;
    // The owners are compared, so the frigate must already have been given its player.
    if (planet && GetOwnerPlayerIndex(orbitBody) == GetOwnerPlayerIndex(&frigate))
        planet->GetModules().AddModuleConstructor(frigate);
}

/// At the spawn point, turned as the carrier, leaving with its velocity and the launch impulse along the point.
void PlaceAndLaunch(const BuffInstantAction& action, Entity& carrier, Entity& frigate, const SpawnPoint& spawn)
{
    const ISpatial* carrierPlace = carrier.GetISpatial();
    ISpatialModification* place = frigate.GetISpatialModification();
    if (!carrierPlace || !place)
        return;
    const GalaxyBasis& carrierBasis = carrierPlace->GetBasis();
    GalaxyBasis& basis = place->GetModifiableBasis();
    basis.AssignOrthonormalized(carrierBasis);
    // The offset lies in the carrier's axes and is turned by its rotation, so the unit appears at
    // the same point of the hull however the carrier is facing.
    basis.position = carrierBasis.position.ApplyOffset(GalaxyPositionOffset(CoordinateSpace::Local, spawn.offset),
                                                       carrierBasis.rotation);

    IRigidBody* body = frigate.GetIRigidBody();
    // A unit without a rigid body is still placed, but it is not launched.
    if (!body)
        return;
    // The point's rotation is carried into the galaxy's axes through the carrier's. Without a
    // point the launch goes along the galaxy's Z axis, whichever way the carrier faces.
    const Vector3 launch =
        spawn.exists ? (spawn.rotation * carrierBasis.rotation).forward.GetNormalized() : Vector3::UnitZ();
    const IRigidBody* carrierBody = carrier.GetIRigidBody();
    const Vector3 velocity = carrierBody ? carrierBody->GetLinearVelocity() : Vector3();
    // Here the impulse is divided by mass: 5000 on a mass of 50 adds a speed of 100. A mass of 0
    // gives no launch speed instead of a division by zero.
    const double inverseMass = body->GetMass() > 0.0f ? 1.0 / double(body->GetMass()) : 0.0;
    body->SetLinearVelocity(velocity + launch * float(double(action.impulse) * inverseMass));
    body->SetAngularVelocity(carrierBody ? carrierBody->GetAngularVelocity() : Vector3());
}

} // namespace

void IBuff::PerformCreateFrigate(const BuffInstantAction& action, const InstantActionContext& context,
                                 const EntityDefName& frigateType)
{
    Entity& carrier = *context.owner;
    Galaxy* galaxy = carrier.GetGalaxy();
    if (!galaxy)
        return;
    // The point and the orbit body are looked up once, since they are the same for each frigate of
    // the loop.
    const SpawnPoint spawn = FindSpawnPoint(carrier);
    Entity* orbitBody = GetEntityOrbitBody(&carrier);
    const int count = ToInt(action.spawnCount.GetValue(context.level));
    for (int i = 0; i < count; ++i)
    {
        Entity* frigate = galaxy->CreateEntity(frigateType);
        // A frigate that cannot be created ends the whole action; those made before it stay.
        if (!frigate)
            return;
        // The order matters: this fills hull and shields and sets the player. SetUpDamage must
        // follow or its matched damage would be overwritten, and OfferAsModuleConstructor needs
        // the player.
        SetUpFrigate(context, *frigate);
        SetUpDamage(action, context, *frigate);
        PlanetCapitalShipManagement::SetupNewShip(*frigate);
        if (IParent* parent = orbitBody ? orbitBody->GetIParent() : nullptr)
            parent->AddChild(*frigate);
        PlaceAndLaunch(action, carrier, *frigate, spawn);
        OfferAsModuleConstructor(*frigate, orbitBody);
        // The sound is played once for each frigate, at the carrier's spawn point, and only while
        // effects are on.
        if (BuffEffectPlayer& effects = galaxy->GetBuffEffectPlayer();
            effects.AreEffectsOn() && action.spawnSoundID.IsSet())
            effects.PlaySoundAtEntity(action.spawnSoundID, carrier,
                                      GalaxyPositionOffset(CoordinateSpace::Local, spawn.offset));
        // The new buff names the context's last spawner as its spawner, not the carrier that made
        // the frigate.
        if (action.buffType.IsSet())
            ApplyBuffOfAction(action, context, *frigate, context.lastSpawner, nullptr, 0.0f, 0.0f);
    }
}

void IBuff::PerformSpawnShipsAtPlanet(const BuffInstantAction& action, const InstantActionContext& context)
{
    // The level's recipe of ships for the first spawner's player, jumping to the carrier's orbit body.
    Entity* body = context.owner && context.owner->GetIChild() ? context.owner->GetIChild()->GetOrbitBody() : nullptr;
    // The level is the index into the recipes, so with three recipes levels 0 to 2 spawn ships and
    // any other does nothing.
    if (!body || !context.firstSpawnerPlayerOwner || context.level < 0 || context.level >= action.spawnShips.GetCount())
        return;
    const SpawnShipsWithInternalFleetPoints& recipe = action.spawnShips[context.level];
    SpawnForPlayer(recipe, nullptr, body, context.firstSpawnerPlayerOwner->GetIPlayer()->GetIndex(),
                   recipe.minFleetPoints, recipe.maxFleetPoints, 1.0f, action.spawnShipsArrivalDelayTime,
                   action.spawnShipsHyperspaceSpawnType);
}

void IBuff::PerformCreateCannonShell(const BuffInstantAction& action, const InstantActionContext& context)
{
    Entity& carrier = *context.owner;
    Galaxy* galaxy = carrier.GetGalaxy();
    const ISpatial* carrierPlace = carrier.GetISpatial();
    if (!galaxy || !carrierPlace)
        return;
    Entity* shell = galaxy->CreateEntity(action.createdEntityType);
    ICannonShell* flight = shell ? shell->GetICannonShell() : nullptr;
    if (!flight)
        return;

    // A copy, so that moving the start to the spawn point does not move the carrier.
    GalaxyBasis start = carrierPlace->GetBasis();
    const SpawnPoint spawn = FindSpawnPoint(carrier);
    if (spawn.exists)
        start.position =
            start.position.ApplyOffset(GalaxyPositionOffset(CoordinateSpace::Local, spawn.offset), start.rotation);
    // The context must hold a target and a first spawner's player, as neither is tested. The shell
    // belongs to that player, which need not be the carrier's.
    flight->Launch(*context.target, start, context.firstSpawnerPlayerOwner->GetIPlayer()->GetIndex(),
                   GetEntityOrbitBody(&carrier));
}

void IBuff::PerformCreateSquad(const BuffInstantAction& action, const InstantActionContext& context)
{
    Entity& carrier = *context.owner;
    // The squad is made from a definition, not from a name, so an unknown type ends the action
    // before anything is spawned.
    const EntityDef* squadType = EntitySystem::Get().FindDefinition(action.createdEntityType);
    Galaxy* galaxy = carrier.GetGalaxy();
    if (!squadType || !galaxy)
        return;
    // The carrier must be a squad owner; the second value is the squad's time to live at this
    // level.
    carrier.GetISquadOwner()->SpawnSquad(*squadType, action.expiryTime.GetValue(context.level));
    if (BuffEffectPlayer& effects = galaxy->GetBuffEffectPlayer();
        effects.AreEffectsOn() && action.spawnSoundID.IsSet())
        effects.PlaySoundAtEntity(action.spawnSoundID, carrier,
                                  GalaxyPositionOffset(CoordinateSpace::Local, FindSpawnPoint(carrier).offset));
}

void IBuff::PerformCreateIllusionFighters(const BuffInstantAction& action, const InstantActionContext& context)
{
    // The carrier's squads make the illusions, so here too it must be a squad owner.
    context.owner->GetISquadOwner()->CreateIllusionFighters(ToInt(action.numFighters.GetValue(context.level)),
                                                            action.expiryTime.GetValue(context.level));
}

// Antimatter. The dispatcher has found a pool on the carrier.

void IBuff::PerformConvertDamageToAntiMatter(const BuffInstantAction& action, const InstantActionContext& context)
{
    // Only damage of the action's own type is converted; any other type yields nothing.
    if (context.damageInfo.enums.damageType != action.damageType)
        return;
    // What shields and hull took is added together: 30 and 50 at a rate of 0.1 give 8 antimatter.
    const double damage = double(context.shieldDamage) + context.hullDamage;
    context.owner->GetIAntiMatterPool()->AddAntiMatter(
        float(damage * action.antiMatterFromDamagePerc.GetValue(context.level)));
}

void IBuff::PerformRemoveAntiMatter(const BuffInstantAction& action, const InstantActionContext& context)
{
    context.owner->GetIAntiMatterPool()->SpendAntiMatter(action.antiMatter.GetValue(context.level));
}

void IBuff::PerformStealAntiMatterForFirstSpawner(const BuffInstantAction& action, const InstantActionContext& context)
{
    IAntiMatterPool* victim = GetAntiMatterPoolOf(context.owner);
    IAntiMatterPool* thief = GetAntiMatterPoolOf(context.firstSpawner);
    if (!victim || !thief)
        return;
    // The amount is limited to what the victim holds, so the thief gains exactly what is lost: 100
    // asked of a pool of 60 moves 60.
    const float amount = std::min(action.antiMatter.GetValue(context.level), victim->GetAntiMatter());
    victim->SpendAntiMatter(amount);
    thief->AddAntiMatter(amount);
}

// Players, owners and buffs.

void IBuff::PerformStealResources(const BuffInstantAction& action, const InstantActionContext& context)
{
    // An index of -1 means that the carrier belongs to no player, so there is no stock to take
    // from.
    if (GetOwnerPlayerIndex(context.owner) == -1)
        return;
    PlayerEconomy* victim = GetEconomyOf(GetOwnerPlayer(context.owner));
    PlayerEconomy* thief = GetEconomyOf(context.firstSpawnerPlayerOwner);
    if (!victim || !thief)
        return;
    const ResourceType resource = action.resourceToSteal;
    // Never more than the victim holds, so that no stock goes below 0.
    const float amount =
        std::min(action.resourceAmount.GetValue(context.level), std::max(0.0f, victim->GetResource(resource)));
    // The same amount is added and taken away: 400 wanted from a stock of 250 moves 250. A stock
    // below 0 counts as empty, so 0 is moved.
    thief->AddResource(resource, amount, ResourceChangeContext::GainedFromStealing);
    victim->AddResource(resource, -amount, ResourceChangeContext::LostToStealing);
}

void IBuff::PerformRetaliateBounty(const BuffInstantAction& action, const InstantActionContext& context)
{
    const int victimIndex = GetOwnerPlayerIndex(context.target);
    const int hunterIndex = GetOwnerPlayerIndex(context.owner);
    PlayerEconomy* hunter = GetEconomyOf(GetOwnerPlayer(context.owner));
    // The target needs an owner, both indices may be 9 at most, and no player can place a bounty
    // on himself.
    if (!hunter || !GetOwnerPlayer(context.target) || victimIndex > lastNormalPlayerIndex ||
        hunterIndex > lastNormalPlayerIndex || victimIndex == hunterIndex)
        return;
    hunter->AddBountyOnPlayer(victimIndex, action.resourceAmount.GetValue(context.level), false);
}

void IBuff::PerformChangePlayerIndexToFirstSpawner(const InstantActionContext& context)
{
    const IPlayer* player = context.firstSpawnerPlayerOwner ? context.firstSpawnerPlayerOwner->GetIPlayer() : nullptr;
    if (!player)
        return;
    context.owner->GetIPlayerOwned()->SetPlayerIndex(player->GetIndex());
    // Orders and formation come from the time under the old owner, so they are dropped once the
    // new player is set.
    if (IOrder* orders = context.owner->GetIOrder())
        orders->ClearOrdersAndLeaveFormation();
}

void IBuff::PerformRemoveBuffOfType(const BuffInstantAction& action, const InstantActionContext& context)
{
    IBuffContainer& container = *context.owner->GetIBuffContainer();
    if (container.FindBuffOfType(action.buffType))
        container.RemoveBuffOfType(action.buffType);
}

void IBuff::PerformResurrectCapitalShip(const InstantActionContext& context)
{
    // A capital ship of a player rises once to the level that the player's lost ship of its type had reached.
    Entity* carrier = context.owner;
    ICapitalShip* ship = carrier ? carrier->GetICapitalShip() : nullptr;
    Entity* player = ship ? GetOwnerPlayer(carrier) : nullptr;
    if (!player)
        return;
    // The record is sought by the carrier's own definition, so a lost ship of another type gives
    // it nothing.
    PlayerShipResurrection::DeadShipLevelInfo* record =
        player->GetIPlayer()->GetShipResurrection().FindDeadShipLevelInfo(carrier->GetDefinition().GetName());
    const int level = record ? record->level : 0;
    // Without a record the level is 0, which a ship at level 0 or above already meets. That return
    // is what lets the code below use the record without another test.
    if (ship->GetExperienceLevel() >= level)
        return;
    ship->SetExperienceLevel(level, false);
    const auto& levels = GameplayConstantsSystem::Get().capitalShipData.experienceLevelData;
    // A rise to level 4 reads entry 3 of the table. For a level beyond the table the experience
    // points are left as they are.
    if (level - 1 < int(levels.size()))
        ship->SetExperiencePoints(levels[std::size_t(level - 1)].experienceNeededForNextLevel);
    // The record is used up here, so the next ship of this type cannot rise from the same loss.
    record->level = 0;
}

} // namespace Velk
