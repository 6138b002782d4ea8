/*
 * Decides what an entity attacks and shares the targets out among its weapon banks. Three slots
 * hold targets, and a taunt outranks the user's order, which outranks the automatic choice. An
 * update drops a stale taunt, lets the choice weigh the enemies at the orbit body, then aims the
 * banks at the current target and, where allowed, at other candidates in range. A squad hands its
 * target down to its fighters whenever its slots change. Random picks come from the simulation
 * stream, so the number and order of draws are part of the game's state.
 */
#include "game/units/combat/IAttacker.h"

#include "engine/core/debug/DebugMenu.h"
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/CheckSumArchive.h"
#include "engine/foundation/records/Fields.h"
#include "engine/media/primitives/Prim3D.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/DebugFigureView.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IChild.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/IPlanetModuleDefinition.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/units/combat/CombatPlayers.h"
#include "game/units/combat/IAttackerDefinition.h"
#include "game/units/combat/IBombPlanet.h"
#include "game/units/combat/IDamage.h"
#include "game/units/fleets/IFleet.h"
#include "game/units/fleets/IFleetMember.h"
#include "game/units/movement/IMove.h"
#include "game/units/movement/IShipPhysics.h"
#include "game/units/orders/IOrder.h"
#include "game/units/squads/IFighter.h"
#include "game/units/squads/ISquad.h"
#include "game/units/squads/ISquadDefinition.h"
#include "game/units/squads/ISquadOwner.h"
#include "game/units/weapons/IWeaponOwner.h"
#include "game/units/weapons/IWeaponOwnerDefinition.h"
#include "game/units/weapons/records/WeaponBank.h"

#include <algorithm>
#include <cmath>

namespace Velk
{
namespace
{

constexpr float localAreaAutoAttackDistance = 7500.0f;

// The developer overlay's figures.
constexpr float bankTargetLineAlpha = 0.1f;
constexpr float autoAttackMarkSize = 50.0f;

/// How far a fleet's followers go of their own accord to attack, by the fleet's cohesion; -1 for a range of none.
float GetCohesionAutoAttackDistance(CohesionRange cohesion)
{
    switch (cohesion)
    {
    case CohesionRange::None:
        return 2500.0f;
    case CohesionRange::Near:
        return 5000.0f;
    case CohesionRange::Far:
        return 7500.0f;
    default:
        return -1.0f;
    }
}

/// Seconds between reconsiderations of a held target.
constexpr float antiFighterReevaluationInterval = 1.0f;
constexpr float reevaluationInterval = 5.0f;

/// The upper bounds of the distance bands, nearest first.
constexpr float distanceBands[] = {5000.0f, 10000.0f, 20000.0f, 30000.0f, maxFloat};

// Gives -1 for an entity that no player can own. The cast only reaches the accessor, and nothing
// is changed through it.
int GetPlayerIndexOf(const Entity& entity)
{
    const IPlayerOwned* owned = const_cast<Entity&>(entity).GetIPlayerOwned();
    return owned ? owned->GetPlayerIndex() : -1;
}

Entity* GetOrbitBodyOf(Entity& entity)
{
    const IChild* child = entity.GetIChild();
    return child ? child->GetOrbitBody() : nullptr;
}

Entity* GetEffectiveOrbitBodyOf(Entity& entity)
{
    const IChild* child = entity.GetIChild();
    return child ? child->GetEffectiveOrbitBody() : nullptr;
}

// The pointer leads into the entity's own basis, so it follows the entity's movement and must not
// outlive it. Null without a spatial part.
const GalaxyPosition* GetPositionOf(Entity& entity)
{
    const ISpatial* spatial = entity.GetISpatial();
    return spatial ? &spatial->GetBasis().position : nullptr;
}

float GetRadiusOf(Entity& entity)
{
    const ISpatial* spatial = entity.GetISpatial();
    return spatial ? spatial->GetRadius() : 0.0f;
}

CombatPlayers* GetPlayersOf(Entity& entity)
{
    Galaxy* galaxy = entity.GetGalaxy();
    return galaxy ? &galaxy->GetCombatPlayers() : nullptr;
}

bool IsStrikeCraft(Entity& entity)
{
    return entity.GetISquad() || entity.GetIFighter();
}

/// The chance that a buff gives its carrier of being passed over by an attacker's choice.
float GetChanceToBeNotOptimallyTargetted(Entity& entity)
{
    return GetBuffModifierSum(&entity, BuffEntityModifierType::ChanceToBeNotOptimallyTargetted);
}

/// The entry of one draw of the simulation stream among `count`: min(count - 1, floor(r x count)).
int DrawIndex(int count)
{
    // With three entries a draw of 0.7 gives floor(2.1) = 2, and a draw of 1.0 gives 3, which the
    // minimum brings back to 2. The count must be above zero, since zero would give -1. Each call
    // takes one number from the stream.
    const float draw = RandomStreams::Get().simulation.GetFloat();
    return Min(count - 1, int(std::floor(double(draw) * count)));
}

/// A fleet member that follows another's lead.
bool IsLedByAnother(Entity& entity)
{
    // A true result proves that the member, its fleet and the fleet's group all exist, which
    // GetAutoAttackDistance relies on when it follows the same chain without checks.
    const IFleetMember* member = entity.GetIFleetMember();
    Entity* fleet = member ? member->GetFleet() : nullptr;
    const IFleet* group = fleet ? fleet->GetIFleet() : nullptr;
    return group && group->GetLeader() && group->GetLeader() != &entity;
}

} // namespace

// What cannot move to attack starts with no automatic range, whatever its definition says.
IAttacker::IAttacker(Entity& owner, const IAttackerDefinition& definition, bool canMoveToAttack)
    : owner(owner), definition(definition), canMoveToAttack(canMoveToAttack),
      autoAttackRange(canMoveToAttack ? definition.defaultAutoAttackRange : AutoAttackRange::None),
      autoAttackEnabled(definition.defaultAutoAttackOn)
{
    // The timer runs from the start, so a first target is held for a full interval before it is
    // reconsidered.
    evalTargetsTimer.Start();
}

int IAttacker::GetOwnerPlayerIndex() const
{
    return GetPlayerIndexOf(owner);
}

// Queries.

Entity* IAttacker::GetCurrentTarget() const
{
    // The order of these tests is the order of precedence. The lower slots keep their targets
    // meanwhile, and come back into force when the higher one is emptied.
    if (tauntTarget)
        return tauntTarget;
    return userTarget ? userTarget : aiTarget;
}

// A much weaker test than CanAttackTarget: it asks only that the target is of a kind that can be
// fought and that the owner lives. Side, detection and range are left to the choice and the
// aiming.
bool IAttacker::IsTargetValid(Entity* target) const
{
    if (!target || (!target->GetIDamage() && !target->GetISquad()))
        return false;
    return !IsEntityDead(owner);
}

// The first test that fails names the reason, so their order decides what the player is told: a
// dead friend is reported as TargetIsDead and not as NotEnemy. The path request stands last and is
// made only for a target that passed all the rest.
CanAttackTargetStatus IAttacker::CanAttackTarget(Entity* target) const
{
    using enum CanAttackTargetStatus;
    if (!target || (!target->GetIDamage() && !target->GetISquad()))
        return NotDamageable;
    const IBuffContainer* targetBuffs = target->GetIBuffContainer();
    if (targetBuffs && targetBuffs->GetBoolModifier(BuffEntityBoolModifierType::CannotBeDamaged))
        return CannotBeDamagedDueToBuffs;
    if (IsEntityDead(*target))
        return TargetIsDead;
    if (const ISquad* squad = target->GetISquad(); squad && squad->GetFighters().IsEmpty())
        return SquadHasNoFighters;

    // An attacker that no player can own has no side to fight for.
    const IPlayerOwned* attackerOwned = owner.GetIPlayerOwned();
    CombatPlayers* players = GetPlayersOf(owner);
    if (!attackerOwned || !players)
        return NotDamageable;
    const int player = attackerOwned->GetPlayerIndex();
    // A target that no player can own skips this test, and may be attacked by anyone who detects
    // it.
    if (target->GetIPlayerOwned() && !players->IsEnemyEntity(player, *target))
        return NotEnemy;
    if (!players->IsEntityDetected(player, *target))
        return NotDetected;

    if (target->GetISquad() && !CanEntityAttackFighters(owner))
        return CannotFireAtFighters;

    // A mover must find a way to the target; what cannot move must already reach it.
    if (IMove* move = owner.GetIMove(); move && CanEntityMove(owner))
        return move->RequestPathToDetected(*target, true) == MoveRequestStatus::Allowed ? Allowed : CannotMoveToTarget;
    // An entity without weapons of its own, such as a squad that fights through its craft, has no
    // range to fail here and is allowed.
    const IWeaponOwner* weapons = owner.GetIWeaponOwner();
    return weapons && !weapons->IsTargetInRange(target) ? CannotMoveAndTargetNotInRange : Allowed;
}

float IAttacker::GetWeaponRange() const
{
    // A squad reaches as far as its craft do.
    Entity* armed = owner.GetISquad() ? GetSquadFighterPrototype(owner) : &owner;
    // An unarmed entity, or a squad whose craft cannot be resolved, has a range of 0.
    const IWeaponOwner* weapons = armed ? armed->GetIWeaponOwner() : nullptr;
    return weapons ? weapons->GetRange() : 0.0f;
}

float IAttacker::GetAutoAttackDistance() const
{
    // A ship that follows another's lead keeps to its fleet's cohesion, whatever its own setting.
    if (IsLedByAnother(owner))
        return GetCohesionAutoAttackDistance(owner.GetIFleetMember()->GetFleet()->GetIFleet()->GetCohesionRange());

    // The distance is added to the weapon range. None therefore still leaves what the weapons
    // reach from where the entity stands, and GravityWell puts every target that has a position
    // within range.
    switch (autoAttackRange)
    {
    case AutoAttackRange::None:
        return 0.0f;
    case AutoAttackRange::LocalArea:
        return localAreaAutoAttackDistance;
    case AutoAttackRange::GravityWell:
        return maxFloat;
    default:
        return -1.0f;
    }
}

std::optional<GalaxyPosition> IAttacker::GetRangeOrigin() const
{
    // What moves to attack measures from where its automatic action began.
    const IOrder* order = owner.GetIOrder();
    // A chase thus does not carry the range along with the ship: however far it has gone, targets
    // are still measured from the place it left.
    if (canMoveToAttack && order)
        return order->GetPreAutoActionPosition();
    const GalaxyPosition* position = GetPositionOf(owner);
    return position ? std::optional<GalaxyPosition>(*position) : std::nullopt;
}

bool IAttacker::IsTargetWithinRange(float range, Entity& target) const
{
    return IsTargetWithinRangeFrom(GetRangeOrigin(), range, target);
}

bool IAttacker::IsTargetWithinRangeFrom(const std::optional<GalaxyPosition>& origin, float range, Entity& target) const
{
    const GalaxyPosition* position = GetPositionOf(target);
    if (!origin || !position)
        return false;
    // Measured to the target's near edge. With a weapon range of 3000 and the local area's 7500
    // the reach is 10500, so a target of radius 200 whose centre is 10600 away counts as 10400 and
    // is within it. The owner's own radius is not taken off here, unlike in
    // GetDistanceBetweenEntities.
    const float distance =
        float(double(GalaxyPosition::GetVectorTo(*origin, *position).GetLength()) - GetRadiusOf(target));
    return float(double(range) + GetAutoAttackDistance()) >= distance;
}

bool IAttacker::IsInCombat() const
{
    const IDamage* damage = owner.GetIDamage();
    if (damage && damage->WasRecentlyDamaged())
        return true;
    const IWeaponOwner* weapons = owner.GetIWeaponOwner();
    if (weapons && weapons->HasFiredRecently())
        return true;
    // A bomber counts as fighting only while its bombing cycle is under way; at a progress of 1 a
    // target alone is not enough.
    const IBombPlanet* bomber = owner.GetIBombPlanet();
    return bomber && bomber->GetBombingTarget() && bomber->GetBombingCycleProgress() < 1.0f;
}

bool IAttacker::CanHitCurrentTarget() const
{
    Entity* target = GetCurrentTarget();
    const IWeaponOwner* weapons = owner.GetIWeaponOwner();
    return target && weapons && weapons->CanAnyWeaponHitTarget(target);
}

// Commands.

void IAttacker::SetCanMoveToAttack(bool canMove)
{
    // Taking the ability away also resets the range to None. Giving it back does not restore the
    // earlier range, which has to be set again.
    canMoveToAttack = canMove;
    if (!canMove)
        SetAutoAttackRange(AutoAttackRange::None);
}

void IAttacker::SetAutoAttackRange(AutoAttackRange range)
{
    // The range must be stored before the listener is told, so that the refreshed command slots
    // show the new setting.
    autoAttackRange = range;
    if (const Galaxy* galaxy = owner.GetGalaxy())
        galaxy->GetListener().RefreshCommandSlots(owner);
    // A follower's range counts from its fleet's lead, not from where it stands.
    if (IOrder* order = owner.GetIOrder(); order && !IsLedByAnother(owner))
        order->RememberPreAutoActionPosition();
}

void IAttacker::SetUserTarget(Entity* target)
{
    // Null is a legal order that empties the slot. A target that fails the test is ignored, and
    // the order before it stays in force.
    if (target && !IsTargetValid(target))
        return;
    userTarget = target;
    // In a running galaxy the new order takes effect at once, down to the banks and the squad's
    // fighters. Before that, or for a dead owner, it is only stored.
    const Galaxy* galaxy = owner.GetGalaxy();
    if (galaxy && galaxy->IsRunning() && !IsEntityDead(owner))
    {
        UpdateTargets();
        PropagateAITargetToFighters();
    }
}

// Only stores the target; later readers find it through GetCurrentTarget. The buff that carries
// HasTauntTarget must be on the owner by the next update, or DropInvalidTauntTarget empties the
// slot again.
void IAttacker::SetTauntTarget(Entity* target)
{
    if (target && !IsTargetValid(target))
        return;
    tauntTarget = target;
}

void IAttacker::ClearUserTarget()
{
    // The slot must be empty before the update below, so that the choice made there no longer sees
    // the old order.
    userTarget = nullptr;
    const Galaxy* galaxy = owner.GetGalaxy();
    if (galaxy && galaxy->IsRunning() && !IsEntityDead(owner))
    {
        UpdateTargets();
        PropagateAITargetToFighters();
    }
}

void IAttacker::ClearAITarget()
{
    aiTarget = nullptr;
    PropagateAITargetToFighters();
}

// The fighters are not handed a target but read the squad's current one themselves, so this must
// be called after the squad's slots have changed. For an entity that is no squad it does nothing.
void IAttacker::PropagateAITargetToFighters()
{
    const ISquad* squad = owner.GetISquad();
    if (!squad)
        return;
    for (Entity* fighter : squad->GetFighters())
        if (IAttacker* attacker = fighter->GetIAttacker())
            attacker->AdoptSquadTarget();
}

// Fills only the fighter's automatic slot, so a taunt or an order of the fighter's own still
// outranks what its squad attacks. Without a squad or a squad target the slot is emptied.
void IAttacker::AdoptSquadTarget()
{
    const IFighter* craft = owner.GetIFighter();
    Entity* squad = craft ? craft->GetSquad() : nullptr;
    const IAttacker* squadAttacker = squad ? squad->GetIAttacker() : nullptr;
    Entity* target = squadAttacker ? squadAttacker->GetCurrentTarget() : nullptr;
    if (!target)
    {
        aiTarget = nullptr;
        return;
    }

    Entity* taken = target;
    if (const ISquad* enemySquad = target->GetISquad())
    {
        // A fighter that already fights a craft of the enemy squad keeps it. Without this every
        // propagation would draw a new opponent and send the fighter from one craft to another.
        Entity* held = GetCurrentTarget();
        const IFighter* heldCraft = held ? held->GetIFighter() : nullptr;
        if (heldCraft && heldCraft->GetSquad() == target)
            taken = held;
        else if (enemySquad->GetFighters().IsEmpty())
        {
            aiTarget = nullptr;
            return;
        }
        else
        {
            // Each fighter draws for itself, which spreads the squad over the enemy's craft. The
            // empty squad was handled above, as DrawIndex needs at least one entry.
            const EntityList& fighters = enemySquad->GetFighters();
            taken = *fighters.GetIteratorAtIndex(DrawIndex(fighters.GetCount()));
        }
    }
    // Fails here only when the fighter itself is dead or the target is of no kind that can be
    // fought; the slot then stays as it was.
    if (IsTargetValid(taken))
        aiTarget = taken;
}

void IAttacker::DropInvalidTauntTarget()
{
    if (!tauntTarget)
        return;
    // A taunt holds only while a buff of the owner keeps it, and while both stay at one orbit body.
    const IBuffContainer* buffs = owner.GetIBuffContainer();
    if (!buffs || !buffs->GetBoolModifier(BuffEntityBoolModifierType::HasTauntTarget) ||
        GetOrbitBodyOf(*tauntTarget) != GetOrbitBodyOf(owner))
    {
        tauntTarget = nullptr;
        PropagateAITargetToFighters();
    }
}

void IAttacker::UpdateTargets()
{
    // Comes before the test below, so that a taunt ends even for an owner that cannot attack at
    // the moment.
    DropInvalidTauntTarget();
    if (!CanEntityAttack(owner))
        return;
    // Lives for one update only: the choice collects in it the enemies within weapon range, and
    // the banks without a target draw on it afterwards.
    EntityList candidates;
    UpdateAITarget(&candidates);
    AssignBankTargets(candidates);
}

void IAttacker::AssignBankTargets(const EntityList& candidates)
{
    if (DebugSwitches::Get().weaponsDisabled || !owner.GetIWeaponOwner() || IsEntityDead(owner))
        return;
    // All banks start empty, so none keeps an aim from the update before when the current target
    // is gone or cannot be hit.
    bankTargets = {};
    Entity* current = GetCurrentTarget();
    // Secondary targets depend on the main one: when no bank can take the current target, the
    // others are not filled and the weapons are not updated.
    if (!current || !AssignCurrentTargetToBanks(*current))
        return;
    if (CanUseSecondaryTargets())
        FillEmptyBanks(candidates);
    ApplyBankTargetsToWeapons();
}

// Tests the direction alone, from the owner's position to the target's centre, against the arc
// around the bank's axis turned by the owner's rotation. Range is not looked at.
bool IAttacker::CanBankAim(int bank, Entity& target) const
{
    const ISpatial* from = owner.GetISpatial();
    const GalaxyPosition* to = GetPositionOf(target);
    if (!from || !to)
        return false;
    const Vector3 direction = GalaxyPosition::GetVectorTo(from->GetBasis().position, *to).GetNormalized();
    const Vector3 axis = GetWeaponBankDirection(from->GetBasis().rotation, WeaponBank(bank));
    return IsWithinBankArc(axis, direction);
}

bool IAttacker::AssignCurrentTargetToBanks(Entity& current)
{
    // A squad is engaged through one of its fighters, each attacker by its own identifier.
    Entity* picked = &current;
    if (const ISquad* squad = current.GetISquad())
    {
        const EntityList& fighters = squad->GetFighters();
        if (fighters.IsEmpty())
            return false;
        // Needs no random draw and gives the same fighter on each update while the squad keeps its
        // size. With five fighters, an attacker with identifier 17 takes index 2 and one with 18
        // takes index 3, so attackers spread out.
        picked = *fighters.GetIteratorAtIndex(owner.GetID() % fighters.GetCount());
    }
    Entity& target = *picked;
    // As in the choice, a target in the owner's own gravity well is aimed at before it is checked.
    const bool isAimedFirst = GetEffectiveOrbitBodyOf(target) == GetEffectiveOrbitBodyOf(owner);
    if (!isAimedFirst && CanAttackTarget(&target) != CanAttackTargetStatus::Allowed)
        return false;
    // AssignBankTargets has already made sure that the owner has weapons; FillEmptyBanks relies on
    // the same test.
    const IWeaponOwner& weapons = *owner.GetIWeaponOwner();
    // The aims are gathered apart and copied only once the target has passed its check, so a
    // refused target leaves no bank set.
    FixedArray<bool, weaponBankCount> aims = {};
    bool isAimed = false;
    for (int bank = 0; bank < weaponBankCount; ++bank)
    {
        aims[bank] = weapons.IsBankUsed(WeaponBank(bank)) && CanBankAim(bank, target);
        isAimed = isAimed || aims[bank];
    }
    if (!isAimed || (isAimedFirst && CanAttackTarget(&target) != CanAttackTargetStatus::Allowed))
        return false;
    for (int bank = 0; bank < weaponBankCount; ++bank)
        if (aims[bank])
            bankTargets[bank] = &target;
    return true;
}

void IAttacker::FillEmptyBanks(const EntityList& candidates)
{
    // Without an orbit body or an owning player there are no secondary targets, and the banks that
    // hold the main target keep it.
    if (!GetOrbitBodyOf(owner) || GetOwnerPlayerIndex() == -1)
        return;
    const IWeaponOwner& weapons = *owner.GetIWeaponOwner();
    for (int bank = 0; bank < weaponBankCount; ++bank)
    {
        if (bankTargets[bank] || !weapons.IsBankUsed(WeaponBank(bank)))
            continue;
        // The first candidate within the bank's arc wins, in the order in which the choice listed
        // them. They were found attackable and in range there, so only the arc is tested here.
        for (Entity* candidate : candidates)
        {
            // A squad stands for one of its fighters, a bank for each.
            Entity* aimed = candidate;
            if (const ISquad* squad = candidate->GetISquad())
            {
                const EntityList& fighters = squad->GetFighters();
                // With three fighters, bank 1 aims at fighter 1; with a single fighter every bank
                // gets index 0. An empty squad is passed over, and the remainder is never taken by
                // zero.
                aimed = fighters.IsEmpty() ? nullptr : *fighters.GetIteratorAtIndex(bank % fighters.GetCount());
            }
            if (aimed && CanBankAim(bank, *aimed))
            {
                bankTargets[bank] = aimed;
                break;
            }
        }
    }
}

void IAttacker::ApplyBankTargetsToWeapons()
{
    IWeaponOwner* weapons = owner.GetIWeaponOwner();
    // Without a current target the weapons are not called at all.
    if (weapons && GetCurrentTarget())
        weapons->Update(bankTargets);
}

void IAttacker::DrawTargetLines(const DebugFigureView& view) const
{
    if (!view.GetMainCamera() || !view.WasDrawnThisFrame(owner))
        return;
    const Vector3 at = view.GetDrawnOffset(owner);
    Prim3D& batch = Prim3D::Get();
    batch.Start(PipelineEffectId::Prim3DPrimitive, PrimitiveKind::Lines);
    const Color bankColor = Color::FromNamedColorAlpha(NamedColor::White, bankTargetLineAlpha);
    for (Entity* target : bankTargets)
    {
        // The automatic target is left out here, as the line to the current target below usually
        // covers it.
        if (target && target != aiTarget && view.WasDrawnThisFrame(*target))
            batch.AddLine(at, view.GetDrawnOffset(*target), bankColor);
    }
    if (Entity* target = GetCurrentTarget())
    {
        // The colour is drawn from the presentation stream. Taking it from the simulation stream
        // would make the game's outcome depend on whether the overlay is shown.
        const NamedColor color = NamedColor(RandomStreams::Get().presentation.GetInt(0, int(NamedColor::Count) - 1));
        batch.AddLine(at, view.GetDrawnOffset(*target), Color::FromNamedColor(color));
    }
    batch.Stop();
}

void IAttacker::DrawAutoAttackArea(const DebugFigureView& view) const
{
    const IOrder* order = owner.GetIOrder();
    if (!order || !view.GetMainCamera())
        return;
    const Vector3 at = view.GetOffset(order->GetPreAutoActionPosition());
    const Matrix33& axes = owner.GetISpatial()->GetBasis().rotation;
    const Color color = NamedColor::Yellow;
    Prim3D& batch = Prim3D::Get();
    batch.Start(PipelineEffectId::Prim3DPrimitive, PrimitiveKind::Lines);
    batch.AddAxes(at, axes, autoAttackMarkSize, {color, color, color});
    const float distance = GetAutoAttackDistance();
    // A circle is drawn only for a finite range: None gives 0 and GravityWell gives maxFloat. The
    // mark at the origin appears in either case.
    if (distance > 0.0f && distance < maxFloat)
        batch.AddCircle(at, axes[0], axes[2], distance, color);
    batch.Stop();
}

// Makes the attacker forget one entity in all its slots and banks. Given the owner itself, it
// forgets every target.
void IAttacker::RemoveTargetReferences(Entity& entity)
{
    const bool self = &entity == &owner;
    // Most attackers are told of every entity that changes hands, and hold none of them.
    if (!self && !RefersTo(entity))
        return;
    // The user's order goes first, because clearing it may run a whole update that fills the other
    // slots and the banks anew. The steps below then remove the entity from those as well.
    if (self || userTarget == &entity)
        ClearUserTarget();
    for (Entity*& bankTarget : bankTargets)
        if (self || bankTarget == &entity)
            bankTarget = nullptr;
    // Must be worked out before the two slots are emptied, since afterwards the comparison could
    // no longer match. The fighters are told last, when they can read the final state.
    const bool forgetsChoice = self || aiTarget == &entity || tauntTarget == &entity;
    if (self || aiTarget == &entity)
        aiTarget = nullptr;
    if (self || tauntTarget == &entity)
        tauntTarget = nullptr;
    if (forgetsChoice)
        PropagateAITargetToFighters();
}

bool IAttacker::RefersTo(const Entity& entity) const
{
    return userTarget == &entity || aiTarget == &entity || tauntTarget == &entity ||
           std::ranges::find(bankTargets, &entity) != bankTargets.end();
}

void IAttacker::DropNonEnemyTargets()
{
    CombatPlayers* players = GetPlayersOf(owner);
    if (!players)
        return;
    const int player = GetOwnerPlayerIndex();
    // The braces copy the three pointers, so the walk is not disturbed when RemoveTargetReferences
    // empties or refills the members.
    for (Entity* target : {userTarget, aiTarget, tauntTarget})
        if (target && !players->IsEnemyEntity(player, *target))
            RemoveTargetReferences(*target);
}

// The automatic choice.

bool IAttacker::IsAutomaticModeOn() const
{
    // Where there is no debug menu, the developer's option counts as switched on.
    const DebugMenu* menu = DebugMenu::Find();
    const bool toggledOn = !menu || menu->GetBool(DeveloperOption::EnableAutoAttack);
    return autoAttackEnabled && toggledOn && !DebugSwitches::Get().autoAttackDisabled;
}

float IAttacker::GetReevaluationInterval() const
{
    return CanEntityAttackFighters(owner) ? antiFighterReevaluationInterval : reevaluationInterval;
}

// Settles the automatic slot in three steps: drop an order that can no longer be carried out, look
// for a better target if no order stands, then keep the result only if it can be attacked from
// here. The candidates may be null when the caller has no use for them.
void IAttacker::ChooseAITarget(EntityList* candidates)
{
    if (userTarget && CanAttackTarget(userTarget) != CanAttackTargetStatus::Allowed)
        ClearUserTarget();

    const bool automatic = IsAutomaticModeOn();
    Entity* current = GetCurrentTarget();
    if (!userTarget && automatic)
    {
        // A target that is already doomed is treated as gone, so that a new one is sought at once
        // without waiting for the interval.
        if (current && IsEntityDoomed(*current))
            current = nullptr;
        bool retarget = false;
        if (evalTargetsTimer.GetElapsedTime() > GetReevaluationInterval())
        {
            // A guard keeps to a bomber of the planet that it guards, whatever else would suit it better.
            retarget =
                !(IsGuardingFriendlyPlanet(owner) && CanEntityBomb(current)) && !IsOptimalTarget(current, &owner);
            // Restarts whether or not the target was found wanting, so the full interval passes
            // between two reconsiderations.
            evalTargetsTimer.Start();
        }
        if (!current || retarget)
        {
            Entity* best = FindBestTargetAtOrbitBody(candidates);
            // With no target held, the best candidate is taken whatever it is. A held one gives
            // way only to an optimal target, so the attacker does not swap between two that are
            // equally unsuitable.
            if (best && (!current || IsOptimalTarget(best, &owner)))
                current = best;
        }
    }

    // The check refuses null, so the dereferences after it are reached only with a target. With
    // automatic mode off this is false and empties the automatic slot, while an order of the user
    // stays in its own.
    const bool attackable = automatic && CanAttackTarget(current) == CanAttackTargetStatus::Allowed &&
                            GetOrbitBodyOf(*current) == GetOrbitBodyOf(owner) && IsTargetInWeaponRange(*current);
    if (!attackable)
        aiTarget = nullptr;
    else if (IsTargetValid(current))
        aiTarget = current;
    PropagateAITargetToFighters();

    // Under a user's order the search above is skipped and the candidates stay empty. The enemies
    // are then weighed for the list alone, once per interval, so that banks that cannot bear on
    // the ordered target find others. The pick itself is discarded.
    if ((automatic || userTarget) && candidates && candidates->IsEmpty() && CanUseSecondaryTargets() &&
        GetReevaluationInterval() < evalTargetsTimer.GetElapsedTime())
    {
        FindBestTargetAtOrbitBody(candidates);
        evalTargetsTimer.Start();
    }
}

Entity* IAttacker::FindBestTargetAtOrbitBody(EntityList* inRangeOut)
{
    Entity* orbitBody = GetOrbitBodyOf(owner);
    const int player = GetOwnerPlayerIndex();
    CombatPlayers* players = GetPlayersOf(owner);
    if (!orbitBody || player == -1 || !players)
        return nullptr;
    // The list belongs to the player system and is only read here.
    const EntityList* enemies = players->GetEnemyTargetsAt(player, *orbitBody);
    if (!enemies || enemies->IsEmpty() || !(owner.GetIWeaponOwner() || owner.GetISquad()))
        return nullptr;
    return ChooseBestTarget(*enemies, inRangeOut, false);
}

// Sorts the attackable candidates by group, then by distance band, then by armor, and picks in
// that order. A near target of poorly suited armor thus beats a well suited one in a farther band,
// and a combat relevant one beats any of the other group, however near that is.
Entity* IAttacker::ChooseBestTarget(const EntityList& candidates, EntityList* inRangeOut, bool ignoreRange)
{
    CandidateGroup strikeCraft;
    CandidateGroup combatRelevant;
    CandidateGroup other;
    const bool antiFighter = CanEntityAttackFighters(owner);
    const float weaponRange = GetWeaponRange();
    // Weighing the candidates moves nothing that the range is measured from.
    const std::optional<GalaxyPosition> origin = ignoreRange || candidates.IsEmpty() ? std::nullopt : GetRangeOrigin();
    // Without regard to range, doomed candidates are let through as well.
    const auto isWithinReach = [&](Entity& candidate) {
        return ignoreRange || (IsTargetWithinRangeFrom(origin, weaponRange, candidate) && !IsEntityDoomed(candidate));
    };
    // A candidate in the owner's own gravity well is weighed by its reach first: whether the owner may attack it is
    // found there without a path search, which the galaxy would keep for the rest of the tick, so the order changes
    // nothing.
    Entity* ownWell = GetEffectiveOrbitBodyOf(owner);

    for (Entity* candidate : candidates)
    {
        const bool isReachWeighedFirst = GetEffectiveOrbitBodyOf(*candidate) == ownWell;
        if (isReachWeighedFirst && !isWithinReach(*candidate))
            continue;
        if (CanAttackTarget(candidate) != CanAttackTargetStatus::Allowed)
            continue;
        if (!isReachWeighedFirst && !isWithinReach(*candidate))
            continue;

        // Measured from where the owner is now, while the reach above may count from where its
        // action began. A candidate can therefore be chosen as a target to move to without
        // entering the list for the banks, which holds only what the weapons reach already.
        const float distance = GetDistanceBetweenEntities(owner, *candidate);
        if (inRangeOut && owner.GetIWeaponOwner() && distance <= weaponRange)
            inRangeOut->PushBack(candidate);

        // An attacker that cannot fire at fighters gets no strike craft group; any that come this
        // far are sorted by their combat relevance like the rest.
        CandidateGroup& group = antiFighter && IsStrikeCraft(*candidate) ? strikeCraft
                                : IsEntityCombatRelevant(*candidate)     ? combatRelevant
                                                                         : other;
        // A candidate without a valid armor type may already be in the list for the banks, but it
        // cannot be chosen as the main target.
        const ArmorType armor = GetEntityArmorType(*candidate);
        if (!IsValid(armor))
            continue;
        // The first bound that is not below the distance takes the candidate: 5000 falls into the
        // first band and 7200 into the second. The last bound is maxFloat, so an entity without a
        // position, whose distance is given as maxFloat, is filed too.
        for (int band = 0; band < int(std::size(distanceBands)); ++band)
            if (distanceBands[band] >= distance)
            {
                std::optional<EntityList>& filed = group[band][armor];
                if (!filed)
                    filed.emplace();
                filed->PushBack(candidate);
                break;
            }
    }

    // The weapons that the attack type comes from stay as they are while the candidates are weighed.
    const AttackType attack = GetPrimaryAttackType();
    // Attackers made for light craft take them before anything else, while the others turn to them
    // only when both other groups yield nothing. Strike craft are never focused on in either case,
    // so attackers spread over them.
    const bool strikeCraftFirst = IsAntiFighterAttacker(owner);
    if (strikeCraftFirst)
        if (Entity* pick = PickFromGroup(strikeCraft, attack, false))
            return pick;
    if (Entity* pick = PickFromGroup(combatRelevant, attack, definition.prefersToFocusFire))
        return pick;
    if (Entity* pick = PickFromGroup(other, attack, definition.prefersToFocusFire))
        return pick;
    return strikeCraftFirst ? nullptr : PickFromGroup(strikeCraft, attack, false);
}

Entity* IAttacker::PickFromGroup(CandidateGroup& group, AttackType attack, bool focusFire)
{
    // A band yields nothing when it is empty or when its candidates were passed over by chance;
    // the next farther band is tried then.
    for (TargetsByArmorType& band : group)
        if (Entity* pick = ChooseFromBand(band, attack, focusFire))
            return pick;
    return nullptr;
}

Entity* IAttacker::ChooseFromBand(TargetsByArmorType& band, AttackType attack, bool focusFire)
{
    if (!IsValid(attack))
        return nullptr;

    // A list is there only once a candidate is filed in it.
    const auto& sorted = GameplayConstantsSystem::Get().damageData.sortedArmorTypes[attack];
    Entity* pick = nullptr;
    // Only the first armor type that has a list is tried, in the order that damageData gives for
    // this attack. If chance passes over that whole list, the later types of the order are not
    // tried here.
    for (ArmorType armor : sorted)
        if (band[armor])
        {
            pick = PickTargetFromList(*band[armor], focusFire);
            break;
        }
    // Reached when the sorted types had no list or their pick was passed over. The first list in
    // the order of the enumeration then gets one try, which may be the same list again.
    if (!pick)
        for (ArmorType armor : EnumValues<ArmorType>())
            if (band[armor])
            {
                pick = PickTargetFromList(*band[armor], focusFire);
                break;
            }

    // Strike craft that the attack does little to are fought at their carrier, where that may be attacked.
    const ISquad* squad = pick ? pick->GetISquad() : nullptr;
    if (!squad)
        return pick;
    const ArmorType armor = GetEntityArmorType(*pick);
    if (armor == sorted[0] || armor == sorted[1])
        return pick;
    // The carrier was not weighed for reach or band here; ChooseAITarget still tests its orbit
    // body and the weapon range before it takes the place of the automatic target.
    Entity* carrier = squad->GetSquadOwner();
    return carrier && CanAttackTarget(carrier) == CanAttackTargetStatus::Allowed ? carrier : pick;
}

Entity* IAttacker::PickTargetFromList(const EntityList& list, bool focusFire)
{
    // A candidate that a buff hides from attackers is passed over by chance; every try moves the walk on by one.
    const int count = list.GetCount();
    auto walk = list.begin();
    for (int tries = 0; walk != list.end() && tries < count; ++tries, ++walk)
    {
        // Focused fire walks the list from its front, so attackers with the same list settle on
        // the same target. Otherwise each try draws afresh from the whole list and may meet a
        // candidate twice; the walk then only counts the tries.
        Entity* candidate = focusFire ? *walk : *list.GetIteratorAtIndex(DrawIndex(count));
        const float chance = GetChanceToBeNotOptimallyTargetted(*candidate);
        // With a chance of 0.3, a draw of 0.5 takes the candidate and a draw of 0.2 passes it
        // over. Without such a buff no second number is drawn, so a change to the order of these
        // tests would shift the simulation stream.
        if (chance <= 0.0f || RandomStreams::Get().simulation.GetFloat() > chance)
            return candidate;
    }
    return nullptr;
}

// State.

void IAttacker::DescribeState(Fields& fields)
{
    fields.Nested("BankTargets", [&] {
        // The banks' targets are stored but kept out of the checksum.
        if (!fields.IsSumming())
            for (Entity*& target : bankTargets)
                fields("EntityID", ArchivableEntityPtr(target, EntityKinds::spatial));
    });
    DescribeEntityRef(fields, "m_UserTarget", userTarget, EntityKinds::spatial);
    // The timer is stored whole but only its elapsed time is summed, so the checksum does not
    // depend on how the timer keeps it.
    fields.Unsummed("EvalTargetsTimer", evalTargetsTimer);
    fields.SumOnly(evalTargetsTimer.GetElapsedTime());
    DescribeEntityRef(fields, "m_aiTarget", aiTarget, EntityKinds::spatial);
    fields("tauntTarget", ArchivableEntityPtr(tauntTarget, EntityKinds::spatial));
    fields("autoAttackEnabled", autoAttackEnabled);
    fields("m_autoAttackRange", autoAttackRange);
    fields("m_canMoveToAttack", canMoveToAttack);
}

std::uint32_t IAttacker::GetCheckSum()
{
    // Runs the same description as storing does, so a field added there counts in the checksum as
    // well, unless it is marked as unsummed.
    CheckSumArchive sums;
    Fields fields = Fields::Summing(sums);
    DescribeState(fields);
    return sums.GetSum();
}

// Predicates.

bool CanEntityAttack(Entity& entity)
{
    const IAttacker* attacker = entity.GetIAttacker();
    if (!attacker || !IsValid(attacker->GetPrimaryAttackType()))
        return false;
    // An entity without a weapon part, such as a squad, passes on its attack type alone; one that
    // has the part must also have at least one weapon.
    return !entity.GetIWeaponOwner() || IWeaponOwner::GetWeaponCount(entity) > 0;
}

Entity* GetSquadFighterPrototype(Entity& entity)
{
    const ISquad* squad = entity.GetISquad();
    // Found by the type name in the squad's definition and not among its live fighters, so a squad
    // that has none in flight can still tell its range and what it can fire at.
    return squad ? EntitySystem::Get().ResolveDefName(squad->GetSquadDefinition().fighterType, GetPlayerIndexOf(entity))
                 : nullptr;
}

bool CanEntityAttackFighters(Entity& entity)
{
    // Weapons of the entity's own settle the answer, even if it is no; the craft are asked only
    // where there are none.
    if (const IWeaponOwner* weapons = entity.GetIWeaponOwner())
        return weapons->GetWeaponOwnerDefinition().canAnyWeaponFireAtFighters;
    // A squad fights with its craft.
    Entity* prototype = GetSquadFighterPrototype(entity);
    const IWeaponOwner* craftWeapons = prototype ? prototype->GetIWeaponOwner() : nullptr;
    return craftWeapons && craftWeapons->GetWeaponOwnerDefinition().canAnyWeaponFireAtFighters;
}

bool IsEntityCombatRelevant(Entity& entity)
{
    const IWeaponOwner* weapons = entity.GetIWeaponOwner();
    if ((weapons && weapons->GetTotalDamagePerSecond() > 0.0f) || entity.GetISquad() || CanEntityHaveSquads(entity))
        return true;
    // Modules that shield or mend what fights count as fighting.
    const IPlanetModule* module = entity.GetIPlanetModule();
    const PlanetModuleRoleType role = module ? module->GetDefinition().roleType : PlanetModuleRoleType::Invalid;
    return role == PlanetModuleRoleType::ShieldGenerator || role == PlanetModuleRoleType::RepairPlatform;
}

float GetDistanceBetweenEntities(Entity& a, Entity& b)
{
    const GalaxyPosition* from = GetPositionOf(a);
    const GalaxyPosition* to = GetPositionOf(b);
    // An unknown distance counts as the farthest, which keeps the entity out of weapon range
    // without a special case at the callers.
    if (!from || !to)
        return maxFloat;
    // Measured between the edges, so it turns negative when the two overlap: centres 1000 apart
    // with radii of 600 and 500 give -100, which falls into the nearest band.
    const double gap = double(GalaxyPosition::GetVectorTo(*from, *to).GetLength()) - GetRadiusOf(a) - GetRadiusOf(b);
    return float(gap);
}

bool IsOptimalTarget(Entity* target, Entity* attacker)
{
    // Any chance of being passed over rules a target out, so a target under such a buff is
    // reconsidered at each interval and does not displace one that is held.
    if (!target || !attacker || GetChanceToBeNotOptimallyTargetted(*target) > 0.0f)
        return false;
    const IAttacker* attacking = attacker->GetIAttacker();
    const AttackType attack = attacking ? attacking->GetPrimaryAttackType() : AttackType::Invalid;
    if (!IsValid(attack))
        return false;
    // Only the first armor type in the attack's order counts; the second, which ChooseFromBand
    // also accepts for squads, is not enough here.
    const ArmorType best = GameplayConstantsSystem::Get().damageData.sortedArmorTypes[attack][0];
    if (GetEntityArmorType(*target) != best || !IsEntityCombatRelevant(*target))
        return false;
    // For an attacker made for light craft the right armor is not enough: the target must also be
    // a squad or a fighter.
    return !IsAntiFighterAttacker(*attacker) || IsStrikeCraft(*target);
}

bool IsAntiFighterAttacker(Entity& entity)
{
    if (!CanEntityAttack(entity) || !CanEntityAttackFighters(entity))
        return false;
    // CanEntityAttack has already shown that the attacker part exists, so it is used without
    // another test.
    const AttackType attack = entity.GetIAttacker()->GetPrimaryAttackType();
    return attack == AttackType::AntiVeryLight || attack == AttackType::AntiLight;
}

bool IsGuardingFriendlyPlanet(Entity& entity)
{
    const IChild* child = entity.GetIChild();
    const IPlayerOwned* owned = entity.GetIPlayerOwned();
    const CombatPlayers* players = GetPlayersOf(entity);
    if (!child || !owned || !players || !players->HasPlayer(owned->GetPlayerIndex()))
        return false;
    Entity* planet = child->GetPlanet();
    const IPlayerOwned* planetOwned = planet ? planet->GetIPlayerOwned() : nullptr;
    if (!planetOwned || planetOwned->GetPlayerIndex() == -1 ||
        !players->IsAtPeaceWith(owned->GetPlayerIndex(), planetOwned->GetPlayerIndex()))
        return false;
    // An attacker made for light craft does not count as a guard, which leaves ChooseAITarget free
    // to turn it away from a bomber.
    return !IsAntiFighterAttacker(entity);
}

} // namespace Velk
