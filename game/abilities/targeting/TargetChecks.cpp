/*
 * Decides whether an entity may be the target of an ability and reports why not. IsValidTarget
 * runs the tests in a fixed order, phase, ownership, object type, constraints and range, and stops
 * at the first that fails, so later tests report nothing. The helpers in the unnamed namespace
 * check that an entity has a part before they use it, since entities differ in the parts they
 * have. Refusals go to the AbilityNotices that is handed down through the tests, mostly by way of
 * two tables indexed by constraint and by ownership. The damage, shortage and weapon queries at
 * the end serve the constraints too.
 */
#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/services/StringSystem.h"
#include "game/abilities/AbilityNotices.h"
#include "game/abilities/IAntiMatterPool.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/abilities/targeting/TargetPredicates.h"
#include "game/abilities/targeting/records/TargetFilter.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/entity/IPlayerOwned.h"
#include "game/planets/CanColonizeStatus.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/PlayerRelations.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/IPlanetModuleDefinition.h"
#include "game/planets/resources/PlanetResources.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/player/race/IPlayerDef.h"
#include "game/player/research/IResearchSubject.h"
#include "game/player/research/IResearchSubjectDefinition.h"
#include "game/units/cargo/ICargoShip.h"
#include "game/units/combat/CombatPlayers.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IDamage.h"
#include "game/units/movement/IMove.h"
#include "game/units/squads/IFighter.h"
#include "game/units/squads/ISquad.h"
#include "game/units/squads/ISquadOwner.h"
#include "game/units/weapons/IWeapon.h"
#include "game/units/weapons/IWeaponDefinition.h"
#include "game/units/weapons/IWeaponOwner.h"

#include <cmath>

namespace Velk
{
namespace
{

/// Within this of -1, a range sets no limit.
constexpr float noRangeTolerance = 0.01f;

/// Shields and hulls that miss no more than this count as whole.
constexpr float hullDamageTolerance = 1.0f;

// What is raised when a test fails: the event and the text that goes with it.
struct Refusal
{
    GameEventType event = GameEventType::Invalid;
    StringView stringId; ///< Empty for a constraint that is refused silently.
};

// TestConstraints indexes this with the constraint that failed, so the rows must follow the order
// of TargetConstraintType. A row left empty keeps its place in that order and makes Post do
// nothing.
constexpr EnumArray<TargetConstraintType, Refusal> constraintRefusals = {{{
    {GameEventType::UseAbilityUnmetConstraintNotSelf, u"IDS_GAMEMESSAGE_USEABILITYUNMETCONSTRAINTNOTSELF"},
    {GameEventType::UseAbilityUnmetConstraintLinkedSquad, u"IDS_GAMEMESSAGE_USEABILITYUNMETCONSTRAINTLINKEDSQUAD"},
    {GameEventType::UseAbilityUnmetConstraintLinkedCargoShip,
     u"IDS_GAMEMESSAGE_USEABILITYUNMETCONSTRAINTLINKEDCARGOSHIP"},
    {GameEventType::UseAbilityUnmetConstraintCanBeCaptured, u"IDS_GAMEMESSAGE_USEABILITYUNMETCONSTRAINTCANBECAPTURED"},
    {},
    {GameEventType::UseAbilityUnmetConstraintCanPhaseDodge, u"IDS_GAMEMESSAGE_USEABILITYUNMETCONSTRAINTCANPHASEDODGE"},
    {GameEventType::UseAbilityUnmetConstraintCanHaveFighters,
     u"IDS_GAMEMESSAGE_USEABILITYUNMETCONSTRAINTCANHAVEFIGHTERS"},
    {GameEventType::UseAbilityUnmetConstraintCanHaveShields,
     u"IDS_GAMEMESSAGE_USEABILITYUNMETCONSTRAINTCANHAVESHIELDS"},
    {GameEventType::UseAbilityUnmetConstraintCanSpreadWeaponDamage,
     u"IDS_GAMEMESSAGE_USEABILITYUNMETCONSTRAINTCANSPREADWEAPONDAMAGE"},
    {GameEventType::UseAbilityUnmetConstraintHasAntimatter, u"IDS_GAMEMESSAGE_USEABILITYUNMETCONSTRAINTHASANTIMATTER"},
    {GameEventType::UseAbilityUnmetConstraintHasPhaseMissiles,
     u"IDS_GAMEMESSAGE_USEABILITYUNMETCONSTRAINTHASPHASEMISSILES"},
    {GameEventType::UseAbilityUnmetConstraintHasPopulation, u"IDS_GAMEMESSAGE_USEABILITYUNMETCONSTRAINTHASPOPULATION"},
    {GameEventType::UseAbilityUnmetConstraintHasEnergyWeapons,
     u"IDS_GAMEMESSAGE_USEABILITYUNMETCONSTRAINTHASENERGYWEAPONS"},
    {GameEventType::UseAbilityUnmetConstraintHasHullDamage, u"IDS_GAMEMESSAGE_USEABILITYUNMETCONSTRAINTHASHULLDAMAGE"},
    {GameEventType::UseAbilityUnmetConstraintHasShieldDamage,
     u"IDS_GAMEMESSAGE_USEABILITYUNMETCONSTRAINTHASSHIELDDAMAGE"},
    {GameEventType::UseAbilityUnmetConstraintHasAntiMatterShortage,
     u"IDS_GAMEMESSAGE_USEABILITYUNMETCONSTRAINTHASANTIMATTERSHORTAGE"},
    {GameEventType::UseAbilityUnmetConstraintHasWeapons, u"IDS_GAMEMESSAGE_USEABILITYUNMETCONSTRAINTHASWEAPONS"},
    {GameEventType::UseAbilityUnmetConstraintIsCargoShip, u"IDS_GAMEMESSAGE_USEABILITYUNMETCONSTRAINTISCARGOSHIP"},
    {},
    {GameEventType::UseAbilityUnmetConstraintIsExplored, u"IDS_GAMEMESSAGE_USEABILITYUNMETCONSTRAINTISEXPLORED"},
    {GameEventType::UseAbilityUnmetConstraintIsResourceExtractor,
     u"IDS_GAMEMESSAGE_USEABILITYUNMETCONSTRAINTISRESOURCEEXTRACTOR"},
    {GameEventType::UseAbilityUnmetConstraintIsMovingToLocalOrbitBody,
     u"IDS_GAMEMESSAGE_USEABILITYUNMETCONSTRAINTISMOVINGTOLOCALORBITBODY"},
    {GameEventType::UseAbilityUnmetConstraintIsPsi, u"IDS_GAMEMESSAGE_USEABILITYUNMETCONSTRAINTISPSI"},
    {GameEventType::UseAbilityUnmetConstraintWithinSolarSystem,
     u"IDS_GAMEMESSAGE_USEABILITYUNMETCONSTRAINTWITHINSOLARSYSTEM"},
    {GameEventType::UseAbilityUnmetConstraintModuleUnderConstruction,
     u"IDS_GAMEMESSAGE_USEABILITYUNMETCONSTRAINTMODULEUNDERCONSTRUCTION"},
    {GameEventType::UseAbilityUnmetConstraintModuleIsActivelyBeingConstructed,
     u"IDS_GAMEMESSAGE_USEABILITYUNMETCONSTRAINTMODULEISACTIVELYBEINGCONSTRUCTED"},
    {GameEventType::UseAbilityUnmetConstraintModuleNotActivelyBeingConstructed,
     u"IDS_GAMEMESSAGE_USEABILITYUNMETCONSTRAINTMODULENOTACTIVELYBEINGCONSTRUCTED"},
}}};

/// The refusal of a failed ownership test, chosen by the first ownership listed.
constexpr EnumArray<TargetOwnershipType, Refusal> ownershipRefusals = {{{
    {GameEventType::UseAbilityUnmetOwnerPlayer, u"IDS_GAMEMESSAGE_USEABILITYUNMETOWNERPLAYER"},
    {GameEventType::UseAbilityUnmetOwnerFriendly, u"IDS_GAMEMESSAGE_USEABILITYUNMETOWNERFRIENDLY"},
    {GameEventType::UseAbilityUnmetOwnerFriendly, u"IDS_GAMEMESSAGE_USEABILITYUNMETOWNERFRIENDLY"},
    {GameEventType::UseAbilityUnmetOwnerHostile, u"IDS_GAMEMESSAGE_USEABILITYUNMETOWNERHOSTILE"},
    {GameEventType::UseAbilityUnmetOwnerNoOwner, u"IDS_GAMEMESSAGE_USEABILITYUNMETOWNERNOOWNER"},
}}};

void Post(AbilityNotices* notices, const Refusal& refusal)
{
    // An empty text marks a silent refusal, and the event alone is never raised.
    if (!refusal.stringId.empty())
        PostAbilityRefusal(notices, refusal.event, refusal.stringId);
}

PlayerRelations& GetRelationsOf(Entity& entity)
{
    static PlayerRelations noPlayers;
    PlayerRelations* players = FindCombatPlayers(entity);
    return players ? *players : noPlayers;
}

// -1 for null and for an entity that is not a player. TestOwnership uses the same value for a
// target without an owner.
int GetPlayerIndexOf(Entity* player)
{
    const IPlayer* part = player ? player->GetIPlayer() : nullptr;
    return part ? part->GetIndex() : -1;
}

// Null when the entity is null, has no IChild part or has no orbit body, so callers have one case
// to check.
Entity* GetOrbitBodyOf(Entity* entity)
{
    const IChild* child = entity ? entity->GetIChild() : nullptr;
    return child ? child->GetOrbitBody() : nullptr;
}

Entity* GetStarOf(Entity* entity)
{
    const IChild* child = entity ? entity->GetIChild() : nullptr;
    return child ? child->GetStar() : nullptr;
}

bool HasPopulation(Entity& target)
{
    IPlanet* planet = target.GetIPlanet();
    return planet && planet->GetResources().GetPopulation() > 0.0f;
}

// A player who has no info on the body counts as not having explored it. IsRefusalTold looks at
// the same info to decide whether that is reported.
bool IsExploredBy(Entity& target, Entity* player)
{
    const IOrbitBody* body = target.GetIOrbitBody();
    const PlayerOrbitBodyInfo* info = body && player ? body->GetPlayerInfo(GetPlayerIndexOf(player)) : nullptr;
    return info && info->isExplored;
}

/// Its first movement leg ends at the user's orbit body, at a place of its own.
bool IsMovingToLocalOrbitBody(Entity& target, Entity* user)
{
    IMove* move = target.GetIMove();
    Entity* orbitBody = GetOrbitBodyOf(user);
    // The target must already be at the user's orbit body; one that is still on its way from
    // another does not count.
    if (!move || !orbitBody || GetOrbitBodyOf(&target) != orbitBody)
        return false;
    const IMove::MoveSegment* segment = move->GetFrontSegment();
    if (!segment)
        return false;
    // A leg with a target counts only while a path to it is still allowed. The second argument is
    // false so that this check raises no notices of its own; TestRange sets it when it has
    // somewhere to report.
    const bool isUsable =
        (!segment->target && (segment->rotateToCharge || segment->faceDirection)) ||
        (segment->target && move->RequestPath(segment->target, false, false) == MoveRequestStatus::Allowed);
    // Both flags are needed: a leg that has the orbit body as its target but no position to go to
    // is not enough.
    return isUsable && segment->target == orbitBody && segment->goToPosition && segment->useTolerance;
}

// Judged by the race of the owner, not by the target itself, so an entity without an owner player
// never passes.
bool IsPsiPlayersEntity(Entity& target)
{
    Entity* player = GetOwnerPlayer(&target);
    const IPlayer* part = player ? player->GetIPlayer() : nullptr;
    return part && part->GetRace().isPsi;
}

bool SpreadsWeaponDamage(Entity& target)
{
    const IBuffContainer* buffs = target.GetIBuffContainer();
    if (!buffs)
        return false;
    const auto& sums = buffs->GetFloatModifier(BuffEntityModifierType::PropagateWeaponDamagePerc);
    // The modifier comes as two sums that are added before the test: 0.25 and 0 pass, while 0.25
    // and -0.25 cancel out and fail.
    return double(sums[0]) + sums[1] > 0.0;
}

bool IsShielded(Entity& target)
{
    const IDamage* damage = target.GetIDamage();
    // Tests the maximum and not the current points, so a target whose shields are down still
    // counts as shielded.
    return damage && damage->GetMaxShieldPoints() > 0.0f;
}

/// The target is a fighter of a squad that the user keeps.
bool IsFighterOfSquadOwnedBy(Entity& target, const Entity* user)
{
    const IFighter* craft = target.GetIFighter();
    Entity* squad = craft ? craft->GetSquad() : nullptr;
    const ISquad* group = squad ? squad->GetISquad() : nullptr;
    return group && group->GetSquadOwner() == user;
}

/// The target is a cargo ship whose home, the module that it delivers to, is the user.
bool IsCargoShipLinkedTo(Entity& target, const Entity* user)
{
    const ICargoShip* ship = target.GetICargoShip();
    // The test of user matters: without it, a ship with no dropoff module would match a null user.
    return ship && user && ship->GetDropoffModule() == user;
}

/// Some weapon of the entity deals damage of the kind.
bool HasWeaponThat(Entity& entity, bool (*matches)(const DamageInfoEnums& damage))
{
    // Stops at the first weapon that matches. Null weapons and weapons without a definition are
    // passed over. The predicate is a plain function pointer, so only lambdas without captures can
    // be given.
    const IWeaponOwner* owner = entity.GetIWeaponOwner();
    if (!owner)
        return false;
    for (Entity* weaponEntity : owner->GetWeapons())
    {
        const IWeapon* weapon = weaponEntity ? weaponEntity->GetIWeapon() : nullptr;
        if (weapon && weapon->GetDefinition() && matches(weapon->GetDefinition()->damageEnums))
            return true;
    }
    return false;
}

// Looks only at whether the list has entries; kinds of weapon are the business of HasWeaponThat.
bool HasWeapons(Entity& target)
{
    const IWeaponOwner* owner = target.GetIWeaponOwner();
    return owner && !owner->GetWeapons().IsEmpty();
}

bool IsPlanetModuleOfKind(Entity& target, bool isPlaceHolder)
{
    const IPlanetModule* module = target.GetIPlanetModule();
    // Finished kinds and placeholders exclude each other: a module matches just one value of
    // isPlaceHolder, and an entity that is no module matches neither.
    return module && module->IsPlaceHolder() == isPlaceHolder;
}

bool IsResourceExtractor(Entity& target)
{
    const IPlanetModule* module = target.GetIPlanetModule();
    return module && module->GetDefinition().resourceExtractionType != ResourceType::Invalid;
}

/// The hull that a planet module has while it is built grows with its construction.
float GetEffectiveMaxHullPoints(Entity& entity)
{
    const IDamage* damage = entity.GetIDamage();
    if (!damage)
        return 0.0f;
    const IPlanetModule* module = entity.GetIPlanetModule();
    // A module with 2000 hull points at a construction share of 0.25 has an effective maximum of
    // 500. Against the full 2000 it would seem to miss 1500 points merely because it is
    // unfinished.
    return module ? float(double(damage->GetMaxHullPoints()) * module->GetConstructionPerc())
                  : damage->GetMaxHullPoints();
}

// Answers one constraint without reporting anything; TestConstraints does the reporting. The user
// and the player may be null, and the cases that need them pass them to helpers that allow for it.
bool HoldsConstraint(TargetConstraintType constraint, Entity* user, Entity* player, Entity& target)
{
    using enum TargetConstraintType;
    switch (constraint)
    {
    case NotSelf:
        // Compares identity, so with a null user every target passes.
        return &target != user;
    case CanBeCaptured:
        return HasBuffBoolModifier(&target, BuffEntityBoolModifierType::CanBeCaptured);
    case CanBeJumpBlocked:
        // Two conditions: the target must be able to use hyperspace at all, and no buff may make
        // it immune to jump blocking.
        return target.GetIHyperspace() && !HasBuffBoolModifier(&target, BuffEntityBoolModifierType::JumpBlockerImmune);
    case CanPhaseDodge:
        return HasBuffBoolModifier(&target, BuffEntityBoolModifierType::PhaseDodge);
    case CanHaveShields:
        return IsShielded(target);
    case CanSpreadWeaponDamage:
        return SpreadsWeaponDamage(target);
    case HasAntiMatterPool:
        // The using enum above brings in an enumerator of the same name, which hides the function.
        // The Velk:: prefix reaches the function, here and in the cases below that carry it.
        return Velk::HasAntiMatterPool(target);
    case HasPhaseMissiles:
        return Velk::HasPhaseMissiles(target);
    case HasPopulation:
        return Velk::HasPopulation(target);
    case HasEnergyWeapons:
        return Velk::HasEnergyWeapons(target);
    case HasHullDamage:
        return Velk::HasHullDamage(target);
    case HasShieldDamage:
        return Velk::HasShieldDamage(target);
    case HasAntiMatterShortage:
        return Velk::HasAntiMatterShortage(target);
    case IsExplored:
        return IsExploredBy(target, player);
    case IsMovingToLocalOrbitBody:
        return Velk::IsMovingToLocalOrbitBody(target, user);
    case IsPsi:
        return IsPsiPlayersEntity(target);
    case WithinCurrentSolarSystem:
        // Where neither entity has a star, both sides are null and the constraint holds.
        return GetStarOf(user) == GetStarOf(&target);
    case IsActivelyBeingConstructed:
        return HasBuffBoolModifier(&target, BuffEntityBoolModifierType::ActivelyBeingConstructed);
    case NotActivelyBeingConstructed:
        return !HasBuffBoolModifier(&target, BuffEntityBoolModifierType::ActivelyBeingConstructed);
    case HasWeapons:
        return Velk::HasWeapons(target);
    case IsResourceExtractor:
        return Velk::IsResourceExtractor(target);
    case LinkedSquad:
        return IsFighterOfSquadOwnedBy(target, user);
    case CanHaveFighters:
        return CanEntityHaveSquads(target);
    case LinkedCargoShip:
        return IsCargoShipLinkedTo(target, user);
    case IsCargoShip:
        return IsEntityCargoShip(&target);
    case IsColonizable:
        return target.GetIPlanet() && target.GetIPlanet()->GetCanColonizeStatus(GetPlayerIndexOf(player), false) ==
                                          CanColonizeStatus::CanColonize;
    case ModuleUnderConstruction:
    {
        const IPlanetModule* module = target.GetIPlanetModule();
        // Being unfinished is not enough: the construction must also be able to progress.
        return module && !module->IsConstructionFinished() && module->CanConstructionProgress();
    }
    default:
        // A constraint without a case restricts nothing.
        return true;
    }
}

/// Whether a failed constraint is told: some are refused silently where the target lacks what they ask about.
bool IsRefusalTold(TargetConstraintType constraint, Entity* player, Entity& target)
{
    switch (constraint)
    {
    case TargetConstraintType::IsExplored:
        // Told only if the target is an orbit body on which the player has info, so the refusal
        // means known but not explored. Any other target, such as a ship, is refused silently.
        return target.GetIOrbitBody() && player && target.GetIOrbitBody()->GetPlayerInfo(GetPlayerIndexOf(player));
    default:
        return true;
    }
}

} // namespace

bool TargetFilter::IsValidTarget(Entity* target, Entity* user, Entity* player, Entity* rangeOrigin,
                                 bool useVisibleState, AbilityNotices* notices, const TargetRangeInfo& rangeInfo) const
{
    // Phase is tested before anything else, and a null target is refused without a notice.
    if (!target || !TestPhase(*target, notices))
        return false;
    // Without a player there is no side to compare with, so ownership is skipped and the other
    // tests still run.
    if (player && !TestOwnership(*player, *target, notices))
        return false;
    // The order decides which refusal the player sees: an enemy planet out of range, for a filter
    // that takes only frigates, is refused for its type and not for its range.
    return TestObjectType(*target, notices) && TestConstraints(user, player, *target, useVisibleState, notices) &&
           TestRange(rangeOrigin, *target, rangeInfo, notices);
}

bool TargetFilter::TestPhase(Entity& target, AbilityNotices* notices)
{
    if (!HasBuffBoolModifier(&target, BuffEntityBoolModifierType::PhaseOut))
        return true;
    PostAbilityRefusal(notices, GameEventType::UseAbilityPhaseSpaceTarget,
                       u"IDS_GAMEMESSAGE_USEABILITYPHASESPACETARGET");
    return false;
}

// One matching ownership is enough, whereas TestConstraints needs all of its constraints to hold.
// An empty list matches nothing and refuses every target.
bool TargetFilter::TestOwnership(Entity& player, Entity& target, AbilityNotices* notices) const
{
    const int playerIndex = GetPlayerIndexOf(&player);
    const IPlayerOwned* owned = target.GetIPlayerOwned();
    // The owner is asked for as this player sees it, so the answer can depend on who is asking. A
    // target that cannot be owned gets -1 and matches NoOwner.
    const int ownerIndex = owned ? owned->GetPlayerIndexSeenBy(playerIndex) : -1;
    const PlayerRelations& relations = GetRelationsOf(player);

    const auto holds = [&](TargetOwnershipType ownership) {
        switch (ownership)
        {
        case TargetOwnershipType::Player:
            return ownerIndex == playerIndex;
        case TargetOwnershipType::Allied:
            // Differs from Friendly only in leaving out the player's own entities.
            return ownerIndex != playerIndex && relations.IsAtPeaceWith(playerIndex, ownerIndex);
        case TargetOwnershipType::Friendly:
            return ownerIndex == playerIndex || relations.IsAtPeaceWith(playerIndex, ownerIndex);
        case TargetOwnershipType::Enemy:
            // Hostility is judged from the entity itself and not from ownerIndex, unlike the other
            // cases.
            return relations.IsEnemyEntity(playerIndex, target);
        case TargetOwnershipType::NoOwner:
            return ownerIndex == -1;
        default:
            return false;
        }
    };
    for (TargetOwnershipType ownership : ownerships)
        if (holds(ownership))
            return true;

    // Only the first ownership is reported: with Friendly and Enemy listed, an unowned target gets
    // the friendly text. The checks keep an empty list or an invalid entry from reaching the
    // table.
    if (!ownerships.IsEmpty() && IsValid(ownerships.Front()))
        Post(notices, ownershipRefusals[ownerships.Front()]);
    return false;
}

// One matching type is enough. An empty list matches nothing, and that refusal is reported like
// any other.
bool TargetFilter::TestObjectType(Entity& target, AbilityNotices* notices) const
{
    const auto matches = [&](TargetFilterObjectType object) {
        switch (object)
        {
        case TargetFilterObjectType::CapitalShip:
            return target.Answers(EntityInterface::ICapitalShip);
        case TargetFilterObjectType::Frigate:
            return target.Answers(EntityInterface::IFrigate);
        case TargetFilterObjectType::Fighter:
            return target.Answers(EntityInterface::IFighter);
        case TargetFilterObjectType::Planet:
            return target.Answers(EntityInterface::IPlanet);
        case TargetFilterObjectType::PlanetModule:
        case TargetFilterObjectType::PlaceHolderPlanetModule:
            // A placeholder does not pass as a PlanetModule; a filter that accepts both must list
            // both types.
            return IsPlanetModuleOfKind(target, object == TargetFilterObjectType::PlaceHolderPlanetModule);
        case TargetFilterObjectType::Star:
            return target.Answers(EntityInterface::IStar);
        default:
            return false;
        }
    };
    for (TargetFilterObjectType object : objects)
        if (matches(object))
            return true;

    PostAbilityRefusal(notices, GameEventType::UseAbilityNoValidObjectType,
                       u"IDS_GAMEMESSAGE_USEABILITYNOVALIDOBJECTTYPE");
    return false;
}

// All constraints must hold, in the order listed, and the first that fails is the only one
// reported. An empty list lets the target through. useVisibleState affects only the colonizing
// check.
bool TargetFilter::TestConstraints(Entity* user, Entity* player, Entity& target, bool useVisibleState,
                                   AbilityNotices* notices) const
{
    for (TargetConstraintType constraint : constraints)
    {
        if (constraint == TargetConstraintType::IsColonizable)
        {
            // The refusal says why, from what the player knows of the planet when asked so.
            const IPlanet* planet = target.GetIPlanet();
            // A target that is no planet is refused silently, as there is no colonizing status to
            // explain.
            if (!planet)
                return false;
            const CanColonizeStatus status = planet->GetCanColonizeStatus(GetPlayerIndexOf(player), useVisibleState);
            if (status == CanColonizeStatus::CanColonize)
                continue;
            ReportColonizeRefusal(target, player, status, notices);
            return false;
        }
        // Invalid entries are skipped, which also keeps them from being used as an index into
        // constraintRefusals.
        if (!IsValid(constraint) || HoldsConstraint(constraint, user, player, target))
            continue;
        if (IsRefusalTold(constraint, player, target))
            Post(notices, constraintRefusals[constraint]);
        return false;
    }
    return true;
}

// Raises the notice that fits the status. The entity must be a planet, which TestConstraints has
// checked before the call, because its IPlanet part is used here without another test.
void TargetFilter::ReportColonizeRefusal(Entity& planet, Entity* player, CanColonizeStatus status,
                                         AbilityNotices* notices)
{
    using enum CanColonizeStatus;
    // Indexed by status, so the order must match CanColonizeStatus. The Invalid entry belongs to
    // CanColonize, which returns before the table is used.
    static constexpr EnumArray<CanColonizeStatus, GameEventType> events = {{
        GameEventType::Invalid,
        GameEventType::ColonizePlanetNotColonizable,
        GameEventType::ColonizePlanetAlreadyOwned,
        GameEventType::ColonizePlanetAlreadyBeingColonized,
        GameEventType::ColonizeNeedPrerequisiteResearch,
        GameEventType::ColonizePlanetHasTakeoverCulture,
        GameEventType::ColonizePlanetHasDebuff,
    }};
    // The notices are used directly below, so null has to be caught here; the status is checked
    // because it serves as an index.
    if (!notices || !IsValid(status) || status == CanColonize)
        return;
    StringSystem& strings = StringSystem::Get();
    // The text takes one argument: the planet's name, unless research is what is missing.
    StringView argument = notices->GetNoticeEntityName(planet);
    if (status == NeedPrerequisiteResearch)
    {
        const Entity* subject = planet.GetIPlanet()->FindColonizeResearch(player);
        const IResearchSubject* research = subject ? const_cast<Entity*>(subject)->GetIResearchSubject() : nullptr;
        // With no research subject to name, no notice is raised, though the target is still
        // refused by the caller.
        if (!research)
            return;
        argument = strings.GetString(research->GetDefinition().nameStringID.View());
    }
    FixedString<512> text;
    text.GetBuffer().Format(strings.GetString(GetCanColonizeStatusStringId(status)), argument);
    notices->RaiseGameEvent(events[status], text.View());
}

// With no range mode the origin is not needed and may be null. The other modes refuse a null
// origin without a notice.
bool TargetFilter::TestRange(Entity* rangeOrigin, Entity& target, const TargetRangeInfo& rangeInfo,
                             AbilityNotices* notices)
{
    if (rangeInfo.mode == TargetRangeMode::None)
        return true;
    if (!rangeOrigin)
        return false;

    if (rangeInfo.mode == TargetRangeMode::Distance)
    {
        // A range of -1 means no limit, and the tolerance accepts nearby floats such as -0.995.
        // Otherwise the distance must be strictly less: with a range of 500, a target at exactly
        // 500 is refused. The distance is not computed when there is no limit.
        if (std::fabs(rangeInfo.range + 1.0f) < noRangeTolerance ||
            GetDistanceBetweenEntities(*rangeOrigin, target) < rangeInfo.range)
            return true;
        PostAbilityRefusal(notices, GameEventType::UseAbilityTargetNotInRange,
                           u"IDS_GAMEMESSAGE_USEABILITYTARGETNOTINRANGE");
        return false;
    }

    // The path request tells its own refusals.
    IMove* move = rangeOrigin->GetIMove();
    // Here reach means a permitted path and not a distance. An origin that cannot move reaches
    // nothing.
    return move && move->RequestPath(&target, notices != nullptr, false) == MoveRequestStatus::Allowed;
}

bool HasPhaseMissiles(Entity& entity)
{
    // Goes by the weapon's class, while HasEnergyWeapons goes by the type of its damage.
    return HasWeaponThat(
        entity, [](const DamageInfoEnums& damage) { return damage.weaponClass == WeaponClassType::PhaseMissile; });
}

bool HasEnergyWeapons(Entity& entity)
{
    return HasWeaponThat(entity, [](const DamageInfoEnums& damage) { return damage.damageType == DamageType::Energy; });
}

// Measured against the effective maximum, so a module of 1000 points that is half built and has
// 480 misses 20. The result is not clamped and is negative if the current points exceed that
// maximum. 0 without an IDamage part.
float GetHullDamage(Entity& entity)
{
    const IDamage* damage = entity.GetIDamage();
    return damage ? float(double(GetEffectiveMaxHullPoints(entity)) - damage->GetCurrentHullPoints()) : 0.0f;
}

// The full maximum is used here, since construction scales only the hull.
float GetShieldDamage(Entity& entity)
{
    const IDamage* damage = entity.GetIDamage();
    return damage ? float(double(damage->GetMaxShieldPoints()) - damage->GetCurrentShieldPoints()) : 0.0f;
}

bool HasHullDamage(Entity& entity)
{
    // A hull that misses 0.8 points counts as whole, and so does one that misses exactly 1.
    return entity.GetIDamage() && GetHullDamage(entity) > hullDamageTolerance;
}

bool HasShieldDamage(Entity& entity)
{
    const IDamage* damage = entity.GetIDamage();
    // The maximum is tested first so that an entity without shields never counts as damaged,
    // whatever share it reports.
    return damage && damage->GetMaxShieldPoints() > 0.0f && damage->GetShieldPercent() < 1.0f;
}

bool HasAntiMatterShortage(Entity& entity)
{
    const IAntiMatterPool* pool = entity.GetIAntiMatterPool();
    // As with shields, a pool with a maximum of 0 is never short; otherwise anything below a full
    // share counts.
    return pool && pool->GetMaxAntiMatter() > 0.0f && pool->GetAntiMatterPerc() < 1.0f;
}

} // namespace Velk
