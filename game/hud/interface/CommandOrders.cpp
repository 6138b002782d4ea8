/*
 * Turns the player's clicks and action keys into commands for the selected entities. A typical
 * order gathers the selected entities that fit an action kind, checks the target against them,
 * fills a command with entity ids, sends it and plays a unit's acknowledgement. Orders that take
 * outValid run in two modes: with the pointer they only store a verdict and say nothing, without
 * it they send the command. Actions without a target enter through PerformCommandAction, which
 * takes the handler from the input table. Both paths read the same selection, and most orders ask
 * the modifier key whether to replace the orders already given.
 */
#include "game/hud/interface/CommandOrders.h"

#include "engine/media/sound/SoundSystem.h"
#include "engine/services/StringSystem.h"
#include "game/abilities/AbilityNotices.h"
#include "game/abilities/IAbility.h"
#include "game/abilities/IAbilityContainer.h"
#include "game/abilities/IAbilityDefinition.h"
#include "game/abilities/buffs/records/BuffInstantActionType.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/IChild.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/actions/AbilityRefusals.h"
#include "game/hud/actions/ActionEligibility.h"
#include "game/hud/input/UserInputTable.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/selection/Selection.h"
#include "game/net/commands/CommandSystem.h"
#include "game/net/commands/EntityIdList.h"
#include "game/net/commands/fleets/ChangeCohesionRangeCommand.h"
#include "game/net/commands/fleets/CreateFleetCommand.h"
#include "game/net/commands/fleets/DisbandFleetCommand.h"
#include "game/net/commands/fleets/MoveToRallyPointCommand.h"
#include "game/net/commands/flow/TogglePausedCommand.h"
#include "game/net/commands/orders/SetCapitalShipUseAbilityCommand.h"
#include "game/net/commands/orders/SetCapitalShipsAttackTargetCommand.h"
#include "game/net/commands/orders/SetCapitalShipsMoveToTargetCommand.h"
#include "game/net/commands/orders/SetCapitalShipsStopCommand.h"
#include "game/net/commands/orders/SetGroupHyperspaceStateCommand.h"
#include "game/net/commands/orders/SetShipsRetreatCommand.h"
#include "game/net/commands/players/PingAllyRequestCommand.h"
#include "game/net/commands/players/PingCommand.h"
#include "game/net/commands/requests/AddRemovePlanetModuleCommand.h"
#include "game/net/commands/settings/ChangeAutoAttackRangeCommand.h"
#include "game/net/commands/settings/LaunchOrDockSquadCommand.h"
#include "game/net/commands/settings/SetAbilityAutoCastCommand.h"
#include "game/net/commands/settings/ToggleAutoAttackCommand.h"
#include "game/net/commands/settings/ToggleAutoJoinFleetCommand.h"
#include "game/net/commands/settings/ToggleScuttleCapitalShipCommand.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/planets/pipclouds/IPipCloud.h"
#include "game/player/EntityDisplayOrder.h"
#include "game/player/IPlayer.h"
#include "game/rules/LocalPlayer.h"
#include "game/session/Game.h"
#include "game/session/events/GameEvent.h"
#include "game/session/events/GameEventSystem.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IBombPlanet.h"
#include "game/units/fleets/IFleet.h"
#include "game/units/interface/IUnitSound.h"
#include "game/units/movement/IMove.h"
#include "game/units/ships/IModuleConstructor.h"

namespace Velk
{
namespace
{

using UnitSoundEvent = IUnitSoundDefinition::UnitSoundEvent;

constexpr StringView rallyPointSetSound = u"UI_COMMON_SETRALLY";

/// The attacker's refusals and the message that tells each; statuses that no message tells are left out.
struct AttackRefusal
{
    // Compared as an integer in ShowAttackTargetRefusal, which receives the status in that form.
    CanAttackTargetStatus status;
    GameEventType type;
    const char16_t* stringId;
};

// Searched by status, so each status needs one row at most and the order of the rows has no
// effect. Several statuses share the general message, and the NoReason row also serves attackers
// that have no weapons part at all.
constexpr AttackRefusal attackRefusals[] = {
    {CanAttackTargetStatus::NoReason, GameEventType::AttackTargetInvalidWithNoReason,
     u"IDS_GAMEMESSAGE_ATTACKTARGETINVALIDWITHNOREASON"},
    {CanAttackTargetStatus::NotDamageable, GameEventType::AttackTargetInvalidWithNoReason,
     u"IDS_GAMEMESSAGE_ATTACKTARGETINVALIDWITHNOREASON"},
    {CanAttackTargetStatus::CannotBeDamagedDueToBuffs, GameEventType::AttackTargetInvalidAsNotDamagableDueToBuffs,
     u"IDS_GAMEMESSAGE_ATTACKTARGETINVALIDASNOTDAMAGABLEDUETOBUFFS"},
    {CanAttackTargetStatus::TargetIsDead, GameEventType::AttackTargetInvalidWithNoReason,
     u"IDS_GAMEMESSAGE_ATTACKTARGETINVALIDWITHNOREASON"},
    {CanAttackTargetStatus::SquadHasNoFighters, GameEventType::AttackTargetInvalidWithNoReason,
     u"IDS_GAMEMESSAGE_ATTACKTARGETINVALIDWITHNOREASON"},
    {CanAttackTargetStatus::NotEnemy, GameEventType::AttackTargetInvalidAsNotEnemy,
     u"IDS_GAMEMESSAGE_ATTACKTARGETINVALIDASNOTENEMY"},
    {CanAttackTargetStatus::NotDetected, GameEventType::AttackTargetInvalidWithNoReason,
     u"IDS_GAMEMESSAGE_ATTACKTARGETINVALIDWITHNOREASON"},
    {CanAttackTargetStatus::CannotFireAtFighters, GameEventType::AttackTargetInvalidAsCantFireAtFighters,
     u"IDS_GAMEMESSAGE_ATTACKTARGETINVALIDASCANTFIREATFIGHTERS"},
    {CanAttackTargetStatus::CannotMoveAndTargetNotInRange,
     GameEventType::AttackTargetInvalidAsCantMoveAndTargetNotInRange,
     u"IDS_GAMEMESSAGE_ATTACKTARGETINVALIDASCANTMOVEANDTARGETNOTINRANGE"},
    {CanAttackTargetStatus::CannotMoveToTarget, GameEventType::AttackTargetInvalidAsCantMoveToTarget,
     u"IDS_GAMEMESSAGE_ATTACKTARGETINVALIDASCANTMOVETOTARGET"},
};

// Null for an entity that has no child part, so callers can compare the result without asking for
// that part first.
Entity* GetPlanetOf(Entity& entity)
{
    const IChild* child = entity.GetIChild();
    return child ? child->GetPlanet() : nullptr;
}

// Takes null and stays silent for it, as it does for an entity without a sound part, so callers
// can pass on whatever GetSoundEntity gives them.
void PlayOrderSound(Entity* entity, UnitSoundEvent event)
{
    if (IUnitSound* sound = entity ? entity->GetIUnitSound() : nullptr)
        sound->PlayEventSound(event);
}

/// The entity that acts for the kind, or else the first of the list.
Entity* GetSoundEntity(Entity* acting, const EntityList& entities)
{
    // Front is reached only for a list with entries: without an acting entity and with an empty
    // list the result is the null acting entity.
    return acting || entities.IsEmpty() ? acting : entities.Front();
}

// False for anything that is not a planet module, so a move to a ship or a planet never takes the
// construction path.
bool IsUnfinishedModule(Entity& entity)
{
    const IPlanetModule* module = entity.GetIPlanetModule();
    return module && !module->IsConstructionFinished();
}

} // namespace

// Members are initialised in the order the class declares them, so commands has to be declared
// before purchases and market, which are both built from it.
CommandOrders::CommandOrders(Game& game, const Selection& selection)
    : game(game), commands(game.GetCommands()), events(game.GetGameEvents()), selection(selection),
      purchases(commands, selection), market(commands, game.GetNPCScreenSteps())
{}

// Maps what the player pointed at to the entity that an order can name: a pip cloud gives one of
// its entities, a fleet gives its leader, and anything else stands for itself. The result can be
// null even for a target that is not, so callers have to check it.
Entity* CommandOrders::ResolveOrderTarget(Entity* target) const
{
    if (!target)
        return nullptr;
    if (const IPipCloud* cloud = target->GetIPipCloud())
    {
        EntityList entities = cloud->GetEntities();
        if (entities.IsEmpty())
            return nullptr;
        // Sorting first makes the choice follow the display order instead of the order in which
        // the cloud happens to list its entities.
        entities.Sort(EntityDisplayOrder());
        return entities.Front();
    }
    if (const IFleet* fleet = target->GetIFleet())
        return fleet->GetLeader();
    return target;
}

// Checks.

bool CommandOrders::IsAttackTargetValidForAttacker(Entity& target, Entity& attacker, bool sameGravityWell,
                                                   bool report) const
{
    // This test comes before the kind of target matters, so with sameGravityWell set an attacker
    // in another well is refused with this one message, whatever its weapons could do.
    if (sameGravityWell && GetEntityOrbitBody(&attacker) != GetEntityOrbitBody(&target))
    {
        if (report)
            PostRefusal(GameEventType::AttackTargetInvalidAsMustBeInSameOrbitWell,
                        u"IDS_GAMEMESSAGE_ATTACKTARGETINVALIDASMUSTBEINSAMEORBITWELL");
        return false;
    }
    // Planets are judged by bombing alone and never reach the weapons check below. A ship with
    // guns but no bombs is therefore refused here, even though it may attack other targets.
    if (target.GetIPlanet())
    {
        // Two questions, so that the player hears the right reason: first whether the attacker can
        // bomb at all, then whether it can bomb this planet.
        if (!CanEntityBomb(&attacker))
        {
            if (report)
                PostRefusal(GameEventType::AttackTargetInvalidAsNoWeaponsToBombPlanet,
                            u"IDS_GAMEMESSAGE_ATTACKTARGETINVALIDASNOWEAPONSTOBOMBPLANET");
            return false;
        }
        if (!CanEntityBombPlanet(&attacker, &target, true, false))
        {
            if (report)
                PostRefusal(GameEventType::AttackTargetInvalidAsPlanetCantBeBombed,
                            u"IDS_GAMEMESSAGE_ATTACKTARGETINVALIDASPLANETCANTBEBOMBED");
            return false;
        }
        return true;
    }
    const IAttacker* weapons = attacker.GetIAttacker();
    // An attacker without a weapons part counts as refusing for no particular reason, which the
    // refusal table turns into the general message.
    const CanAttackTargetStatus status = weapons ? weapons->CanAttackTarget(&target) : CanAttackTargetStatus::NoReason;
    if (status == CanAttackTargetStatus::Allowed)
        return true;
    if (report)
        ShowAttackTargetRefusal(int(status));
    return false;
}

bool CommandOrders::CanAnyAttackTarget(const EntityList& attackers, Entity& target, bool sameGravityWell,
                                       bool report) const
{
    // One willing attacker is enough. With three attackers of which the second can attack, the
    // first refuses silently, the second ends the search and the third is not asked.
    for (Entity* attacker : attackers)
        if (IsAttackTargetValidForAttacker(target, *attacker, sameGravityWell, false))
            return true;
    // The player hears why the first of them refused, rather than one message for each.
    if (report && !attackers.IsEmpty())
        IsAttackTargetValidForAttacker(target, *attackers.Front(), sameGravityWell, true);
    // Also the answer for an empty list, which posts no message because there is no attacker whose
    // reason could be told.
    return false;
}

bool CommandOrders::CanAnyMoveToTarget(const EntityList& movers, Entity& target, bool report) const
{
    // Asks every mover, even after one was allowed, and succeeds when at least one may go. The two
    // other flags decide only which message the player gets.
    bool isAnyAllowed = false;
    bool isAnyRefused = false;
    bool isEveryRefusalAJump = true;
    for (Entity* mover : movers)
    {
        IMove* move = mover->GetIMove();
        // A mover may report for itself only until the first refusal, so a large selection does
        // not repeat the same complaint. A mover without a move part counts as having no path.
        const MoveRequestStatus status =
            move ? move->RequestPath(&target, report && !isAnyRefused, true) : MoveRequestStatus::NoPath;
        // An automatic order elsewhere counts as allowed here, so it neither blocks the order nor
        // silences later reports.
        if (status == MoveRequestStatus::Allowed || status == MoveRequestStatus::AutoOrderElsewhere)
        {
            isAnyAllowed = true;
            continue;
        }
        isAnyRefused = true;
        // Stays true only while each refusal is about jumping. Refusals of CannotJump and
        // CannotJump keep it true; CannotJump and NoPath make it false, and the message about
        // travel between planets is not posted.
        isEveryRefusalAJump = isEveryRefusalAJump && status == MoveRequestStatus::CannotJump;
    }
    // The flag for jumps starts out true, so isAnyRefused is needed to keep an empty list of
    // movers from posting this message.
    if (report && !isAnyAllowed && isAnyRefused && isEveryRefusalAJump)
        PostRefusal(GameEventType::MoveCannotTravelBetweenPlanets, u"IDS_GAMEMESSAGE_MOVECANNOTTRAVELBETWEENPLANETS");
    return isAnyAllowed;
}

bool CommandOrders::CanUseAbilityOnTarget(Entity& caster, Entity& target, int abilityIndex, bool report) const
{
    const IAbilityContainer* abilities = caster.GetIAbilityContainer();
    // The slot is checked before it is used as an index, so a negative slot or one past the last
    // gives a plain refusal without a message.
    if (!abilities || abilityIndex < 0 || abilityIndex >= IAbilityContainer::slotCount)
        return false;
    const IAbility* ability = abilities->FindAbilityPart(abilityIndex);
    if (!ability)
        return false;
    AbilityRefusals notices(events);
    // Null makes the ability's checks silent; the notices object itself is built in either case.
    AbilityNotices* told = report ? &notices : nullptr;
    // The target is tested first, and when it fails the caster's own status is not asked, so the
    // player is not told of both.
    return ability->IsValidTarget(&target, true, told, false, false) &&
           ability->GetCanUseStatus(false, told, true) == CanUseAbilityStatus::CanUse;
}

// Orders.

void CommandOrders::OrderAttackTarget(Entity& target, bool* outValid)
{
    const EntityList attackers = GetSelectedEntitiesForAction(selection, ActionKind::Attack);
    // Reporting is the opposite of asking: a caller that passes outValid wants only the verdict,
    // while a real order explains its refusal. No attackers also means not valid, so nothing below
    // runs for an empty selection.
    const bool isValid = CanAnyAttackTarget(attackers, target, false, !outValid);
    if (outValid)
    {
        *outValid = isValid;
        return;
    }
    if (!isValid)
        return;

    SetCapitalShipsAttackTargetCommand attack;
    // The command lists all selected attackers, not just the ones that accept the target, since
    // the check above asked for only one of them.
    attack.GetShips() = BuildEntityIdList(attackers);
    attack.GetTargets() = BuildSingleEntityIdList(target);
    attack.SetStopAllOrders(ShouldReplaceOrders());
    commands.SendCommand(attack);
    PlayAttackAcknowledgement(attackers);

    if (!target.GetIPlanet())
        return;
    // The ships that cannot bomb the planet follow the bombers into its gravity well.
    EntityList followers;
    // Leaves out ships already in the planet's gravity well and ships that can attack it
    // themselves. With one bomber and two escorts elsewhere and a third escort already at the
    // planet, the followers are the two escorts elsewhere.
    for (Entity* mover : GetSelectedEntitiesForAction(selection, ActionKind::Move))
        if (GetEntityOrbitBody(mover) != &target && !IsAttackTargetValidForAttacker(target, *mover, false, false))
            followers.PushBack(mover);
    SetCapitalShipsMoveToTargetCommand move;
    move.GetMovers() = BuildEntityIdList(followers);
    move.SetTarget(target.GetID());
    move.SetStopAllOrders(ShouldReplaceOrders());
    commands.SendCommand(move);
}

void CommandOrders::OrderAttackTargets(const EntityList& targets)
{
    const EntityList attackers = GetSelectedEntitiesForAction(selection, ActionKind::Attack);
    // Without attackers no target could be accepted, so the loop over the targets is spared.
    if (attackers.IsEmpty())
        return;
    EntityList accepted;
    // Keeps a target when at least one attacker can take it, and drops the others without a
    // message. If two of five targets pass, one command goes out with those two.
    for (Entity* target : targets)
        if (CanAnyAttackTarget(attackers, *target, false, false))
            accepted.PushBack(target);
    if (accepted.IsEmpty())
        return;
    SetCapitalShipsAttackTargetCommand attack;
    attack.GetShips() = BuildEntityIdList(attackers);
    attack.GetTargets() = BuildEntityIdList(accepted);
    attack.SetStopAllOrders(ShouldReplaceOrders());
    commands.SendCommand(attack);
    PlayAttackAcknowledgement(attackers);
}

void CommandOrders::OrderMoveToTarget(Entity& target, bool* outValid)
{
    // Not const, because constructors that are sent to build are taken out of this list further
    // down.
    EntityList movers = GetSelectedEntitiesForAction(selection, ActionKind::Move);
    const bool isValid = CanAnyMoveToTarget(movers, target, !outValid);
    if (outValid)
    {
        *outValid = isValid;
        return;
    }
    if (!isValid)
        return;

    Entity* leader = GetEntityForAction(selection, ActionKind::Move);
    // Has to be chosen before the construction step, which can clear the leader and empty the
    // list. Chosen later, an order that only constructors carry out would have no unit left to
    // acknowledge it.
    Entity* soundEntity = GetSoundEntity(leader, movers);
    if (IsUnfinishedModule(target))
        OrderConstructorsToBuildModule(target, movers, leader);
    // Empty when all movers were constructors that went to build, in which case there is no one
    // left to move.
    if (!movers.IsEmpty())
    {
        SetCapitalShipsMoveToTargetCommand move;
        // An id of -1 says that no entity leads the move, which also happens when the leader was a
        // constructor and has been cleared.
        move.SetSubSelected(leader ? leader->GetID() : -1);
        move.GetMovers() = BuildEntityIdList(movers);
        move.SetTarget(target.GetID());
        move.SetStopAllOrders(ShouldReplaceOrders());
        commands.SendCommand(move);
    }
    PlayOrderSound(soundEntity, UnitSoundEvent::OnGeneralOrderIssued);
}

// Splits the constructors at the module's planet off from the movers and gives each its own build
// order. Both references are changed for the caller, which then moves only the entities that
// remain.
void CommandOrders::OrderConstructorsToBuildModule(Entity& module, EntityList& movers, Entity*& leader)
{
    Entity* planet = GetPlanetOf(module);
    // Collected in a list of their own first, because removing from movers while looping over it
    // would disturb the loop.
    EntityList constructors;
    for (Entity* mover : movers)
        if (IsModuleConstructor(*mover) && GetPlanetOf(*mover) == planet)
            constructors.PushBack(mover);
    for (Entity* constructor : constructors)
    {
        // Without this the move command that follows would reach the constructor as well as its
        // build order.
        movers.Remove(constructor);
        // The caller's move must not name a leading entity that is no longer among its movers.
        if (constructor == leader)
            leader = nullptr;
        const Entity* ability = GetModuleConstructionAbility(*constructor);
        if (!ability)
            continue;
        SetCapitalShipUseAbilityCommand build;
        build.SetUser(constructor->GetID());
        build.SetTarget(module.GetID());
        // The ability is named by its definition, while user and target go by entity id.
        build.SetAbility(ability->GetDefinition().GetName());
        build.SetStopAllOrders(ShouldReplaceOrders());
        commands.SendCommand(build);
    }
}

void CommandOrders::OrderMoveToPosition(Entity& body, const Vector3& offset)
{
    // Unlike a move to an entity, this asks no mover for a path; only a selection without movers
    // stops it here.
    const EntityList movers = GetSelectedEntitiesForAction(selection, ActionKind::Move);
    if (movers.IsEmpty())
        return;
    Entity* leader = GetEntityForAction(selection, ActionKind::Move);
    SetCapitalShipsMoveToTargetCommand move;
    move.SetSubSelected(leader ? leader->GetID() : -1);
    move.GetMovers() = BuildEntityIdList(movers);
    move.SetTarget(body.GetID());
    move.SetTargetOffset(offset);
    move.SetStopAllOrders(ShouldReplaceOrders());
    commands.SendCommand(move);
    PlayOrderSound(GetSoundEntity(leader, movers), UnitSoundEvent::OnGeneralOrderIssued);
}

void CommandOrders::OrderUseAbilityOnTarget(Entity* caster, int abilityIndex, Entity& target, bool* outValid)
{
    // A null caster gives an invalid verdict instead of failing, so a targeting mode whose caster
    // is gone can still ask.
    const bool isValid = caster && CanUseAbilityOnTarget(*caster, target, abilityIndex, !outValid);
    if (outValid)
    {
        *outValid = isValid;
        return;
    }
    if (!isValid)
        return;
    SetCapitalShipUseAbilityCommand use;
    use.SetUser(caster->GetID());
    use.SetTarget(target.GetID());
    // Relies on the check above, which has already found the ability container, a slot within
    // range and an ability in it.
    use.SetAbility(caster->GetIAbilityContainer()->GetAbility(abilityIndex)->GetDefinition().GetName());
    use.SetStopAllOrders(ShouldReplaceOrders());
    commands.SendCommand(use);
    PlayOrderSound(caster, UnitSoundEvent::OnGeneralOrderIssued);
}

void CommandOrders::OrderPlaceModuleOnTarget(Entity* planet, Entity& target, bool* outValid,
                                             const EntityDefName& moduleDefName)
{
    // An extractor stands on its asteroid, so the placement has no position of its own; the executing peers check
    // the same zero position.
    const GalaxyPosition position;
    // A missing planet, or an entity without a planet part, makes the placement invalid without a
    // message.
    IPlanet* modules = planet ? planet->GetIPlanet() : nullptr;
    const bool isValid = modules && modules->GetModules().GetCanPlaceModuleStatus(moduleDefName, position, &target,
                                                                                  {.showMessages = !outValid}) ==
                                        CanBuildPlanetModuleStatus::CanBuild;
    if (outValid)
    {
        *outValid = isValid;
        return;
    }
    if (!isValid)
        return;
    AddRemovePlanetModuleCommand build;
    // The target's id ties the module to the entity it stands on, which is why the position can
    // stay at its default.
    build.SetBuild(planet->GetID(), position, moduleDefName, target.GetID(), 1, true);
    commands.SendCommand(build);
}

void CommandOrders::OrderPlaceModuleAtPosition(Entity& planet, const GalaxyPosition& position,
                                               const EntityDefName& moduleDefName)
{
    AddRemovePlanetModuleCommand build;
    // The counterpart of the placement on a target: here the position decides and -1 says that
    // there is no target entity.
    build.SetBuild(planet.GetID(), position, moduleDefName, -1, 1, false);
    commands.SendCommand(build);
}

Entity* CommandOrders::FindRallyPointOwner() const
{
    // Gives a single entity, so a rally order affects one owner even when several selected
    // entities could have a rally point.
    return GetEntityForAction(selection, ActionKind::SetRallyPoint);
}

void CommandOrders::SetRallyPointToEntity(Entity* target)
{
    Entity* owner = FindRallyPointOwner();
    if (!owner)
        return;
    MoveToRallyPointCommand rally;
    // A null target is sent as -1, which is how ClearRallyPoint takes the rally point away. The
    // sound below plays for that case too.
    rally.SetRallyTarget(owner->GetID(), target ? target->GetID() : -1);
    commands.SendCommand(rally);
    SoundSystem::Get().PlaySound(rallyPointSetSound);
}

void CommandOrders::SetRallyPointToPosition(Entity& body, const Vector3& offset)
{
    Entity* owner = FindRallyPointOwner();
    if (!owner)
        return;
    MoveToRallyPointCommand rally;
    rally.SetRallyPoint(owner->GetID(), body.GetID(), offset);
    commands.SendCommand(rally);
    SoundSystem::Get().PlaySound(rallyPointSetSound);
}

void CommandOrders::SendPing(Entity& target)
{
    PingCommand ping;
    ping.Set(LocalPlayer::Get().GetIndex(), target.GetID());
    commands.SendCommand(ping);
}

void CommandOrders::SendPingAllyRequest(Entity* target, bool* outValid, AllyRequestType request)
{
    // The request concerns the gravity well around the target rather than the target itself, so
    // pointing at a ship asks about the planet it orbits.
    Entity* gravityWell = target ? GetEntityOrbitBody(target) : nullptr;
    const int localPlayer = LocalPlayer::Get().GetIndex();
    // Here the mode without outValid comes first and sends at once; the rest of the method serves
    // only callers that want a verdict.
    if (!outValid)
    {
        Entity* subSelected = selection.GetSubSelectedEntity();
        PingAllyRequestCommand ping;
        // Addressed to the owner of the sub-selected entity, or to -1 when nothing is
        // sub-selected. A null target gives -1 for the gravity well, as in the cancel request.
        ping.Set(subSelected ? GetOwnerPlayerIndex(subSelected) : -1, localPlayer, request,
                 gravityWell ? gravityWell->GetID() : -1);
        commands.SendCommand(ping);
        return;
    }
    const IPlayerOwned* owned = gravityWell ? gravityWell->GetIPlayerOwned() : nullptr;
    // Asks for the owner as the local player sees it, so the verdict rests on what that player
    // knows.
    const int owner = owned ? owned->GetVisiblePlayerIndex(localPlayer) : -1;
    Entity* player = gravityWell ? gravityWell->GetGalaxy()->GetPlayerSystem().GetNormalPlayer(localPlayer) : nullptr;
    // Without a visible owner there is no alliance to compare, so any request is accepted.
    if (owner == -1 || !player)
    {
        *outValid = true;
        return;
    }
    // Peace with the owner decides the two planet requests in opposite ways: at peace, defending
    // the planet is valid and attacking it is not; without peace it is the reverse.
    const bool isAtPeace = player->GetIPlayer()->GetAlliance().IsAtPeaceWith(owner);
    switch (request)
    {
    case AllyRequestType::AttackPlanet:
        *outValid = !isAtPeace;
        break;
    case AllyRequestType::DefendPlanet:
        *outValid = isAtPeace;
        break;
    default:
        *outValid = true;
        break;
    }
}

// Actions without a target.

bool CommandOrders::PerformCommandAction(UserInputID input)
{
    // The table entry holds pointers to member functions, and the first one set wins: an order of
    // this class, then a purchase, then a trade. The result tells whether a handler exists, so it
    // is true even when the handler then declined to act.
    const UserInputInfo& action = GetUserInputInfo(input);
    if (action.order)
        (this->*action.order)(action);
    else if (action.purchase)
        (purchases.*action.purchase)(action);
    else if (action.trade)
        (market.*action.trade)(action);
    else
        return false;
    return true;
}

void CommandOrders::StopAllyPing(const UserInputInfo& /*action*/)
{
    // With both pointers null the request is sent straight away, without a gravity well.
    SendPingAllyRequest(nullptr, nullptr, AllyRequestType::Cancel);
}

void CommandOrders::ClearRallyPoint(const UserInputInfo& /*action*/)
{
    SetRallyPointToEntity(nullptr);
}

// Serves commands that need nothing but a list of entities; CommandType has to offer GetEntities.
// With onlyWhenAny false the command is sent even when its list is empty.
template<class CommandType>
void CommandOrders::SendForSelection(ActionKind kind, bool onlyWhenAny)
{
    const EntityList entities = GetSelectedEntitiesForAction(selection, kind);
    if (onlyWhenAny && entities.IsEmpty())
        return;
    CommandType command;
    command.GetEntities() = BuildEntityIdList(entities);
    commands.SendCommand(command);
}

void CommandOrders::SendSquadCommand(ActionKind kind, int squadTypeIndex, bool isLaunch)
{
    // The launch and dock actions share this one frame mark, so whichever of them finds the input
    // frame already used sends nothing.
    if (!UserInterface::IsNewInputFrame(UserInterface::Get().GetActionState().lastSquadCommandFrame))
        return;
    LaunchOrDockSquadCommand squads;
    squads.GetEntities() = BuildEntityIdList(GetSelectedEntitiesForAction(selection, kind));
    squads.SetSquadTypeIndex(squadTypeIndex);
    squads.SetLaunch(isLaunch);
    squads.SetStopAllOrders(ShouldReplaceOrders());
    commands.SendCommand(squads);
}

void CommandOrders::LaunchAllSquads(const UserInputInfo& action)
{
    // The action's slot carries the squad type, so one handler serves an action for each type.
    SendSquadCommand(ActionKind::Squads, action.slot, true);
}

void CommandOrders::DockAllSquads(const UserInputInfo& action)
{
    SendSquadCommand(ActionKind::Squads, action.slot, false);
}

void CommandOrders::LaunchSquad(const UserInputInfo& /*action*/)
{
    // Works on squads that are selected themselves, so no squad type is given and -1 takes its
    // place.
    SendSquadCommand(ActionKind::SquadEntity, -1, true);
}

void CommandOrders::DockSquad(const UserInputInfo& /*action*/)
{
    SendSquadCommand(ActionKind::SquadEntity, -1, false);
}

void CommandOrders::ChangeAutoAttackRange(const UserInputInfo& /*action*/)
{
    SendForSelection<ChangeAutoAttackRangeCommand>(ActionKind::AutoAttackRange, true);
}

void CommandOrders::ChangeCohesionRange(const UserInputInfo& /*action*/)
{
    SendForSelection<ChangeCohesionRangeCommand>(ActionKind::CohesionRange, true);
}

void CommandOrders::ToggleAutoAttack(const UserInputInfo& /*action*/)
{
    SendForSelection<ToggleAutoAttackCommand>(ActionKind::Attack, true);
}

void CommandOrders::ToggleAutoJoinFleet(const UserInputInfo& /*action*/)
{
    SendForSelection<ToggleAutoJoinFleetCommand>(ActionKind::FleetMember, true);
}

void CommandOrders::ToggleGroupHyperspace(const UserInputInfo& /*action*/)
{
    SetGroupHyperspaceStateCommand jump;
    jump.GetEntities() = BuildEntityIdList(GetSelectedEntitiesForAction(selection, ActionKind::FormationMember));
    // A mixed selection is switched on first: if two of five ships have it enabled, the share is
    // not All and the command enables it for the whole selection. Only when all have it does the
    // action switch it off.
    jump.SetEnabled(UserInterface::Get().GetGroupHyperspaceState() != SelectionShare::All);
    commands.SendCommand(jump);
}

void CommandOrders::CreateFleet(const UserInputInfo& /*action*/)
{
    CreateFleetCommand fleet;
    Entity* leader = selection.GetSubSelectedEntity();
    // The sub-selected entity becomes the leader, or -1 when there is none; the ships are gathered
    // separately by their action kind.
    fleet.SetLeader(leader ? leader->GetID() : -1);
    fleet.GetShips() = BuildEntityIdList(GetSelectedEntitiesForAction(selection, ActionKind::FleetMember));
    commands.SendCommand(fleet);
}

void CommandOrders::DisbandFleet(const UserInputInfo& /*action*/)
{
    DisbandFleetCommand disband;
    disband.GetShips() = BuildEntityIdList(GetSelectedEntitiesForAction(selection, ActionKind::FleetMember));
    commands.SendCommand(disband);
}

void CommandOrders::Retreat(const UserInputInfo& /*action*/)
{
    // Picks its ships by the kind used for the attack range, so a change to that kind also changes
    // who retreats.
    SendForSelection<SetShipsRetreatCommand>(ActionKind::AutoAttackRange, false);
}

void CommandOrders::Stop(const UserInputInfo& /*action*/)
{
    SendForSelection<SetCapitalShipsStopCommand>(ActionKind::Stop, false);
    // Leaves any targeting mode as well, so a target that the player was still choosing does not
    // become an order after the stop.
    UserInterface::Get().SetMode(TargetingMode::NoTargeting);
}

void CommandOrders::UseAbility(const UserInputInfo& action)
{
    const int slot = action.slot;
    Entity* caster = GetEntityForAction(selection, ActionKind::UseAbility);
    // The container is used without a check here, so the UseAbility kind must only ever give
    // entities that have one.
    const IAbility* ability = caster ? caster->GetIAbilityContainer()->FindAbilityPart(slot) : nullptr;
    if (!ability)
        return;
    AbilityRefusals notices(events);
    // This is a real attempt and not a query, so the reason for a refusal is told to the player.
    if (ability->GetCanUseStatus(false, &notices, true) != CanUseAbilityStatus::CanUse)
        return;
    // An ability for a single target cannot be sent yet: the interface first lets the player
    // choose one. Other abilities go out below at once, with -1 as their target.
    if (GetBuffInstantActionTargetType(ability->GetAction().type) == BuffInstantActionTargetType::SingleTarget)
    {
        UserInterface::Get().EnterAbilityTargetMode(caster, slot);
        return;
    }
    SetCapitalShipUseAbilityCommand use;
    use.SetUser(caster->GetID());
    use.SetTarget(-1);
    use.SetAbility(caster->GetIAbilityContainer()->GetAbility(slot)->GetDefinition().GetName());
    use.SetStopAllOrders(ShouldReplaceOrders());
    commands.SendCommand(use);
}

void CommandOrders::ToggleAutoCast(const UserInputInfo& action)
{
    const int slot = action.slot;
    Entity* caster = GetEntityForAction(selection, ActionKind::UseAbility);
    const IAbility* ability = caster ? caster->GetIAbilityContainer()->FindAbilityPart(slot) : nullptr;
    if (!ability || !ability->GetDefinition().isAutoCastAvailable)
        return;
    // The acting caster's ability sets the pattern; selected entities take part only when the same
    // slot holds an ability of the same definition.
    const EntityDefName& name = caster->GetIAbilityContainer()->GetAbility(slot)->GetDefinition().GetName();
    SetAbilityAutoCastCommand autoCast;
    for (Entity* entity : GetSelectedEntitiesForAction(selection, ActionKind::UseAbility))
    {
        const Entity* same = entity->GetIAbilityContainer()->GetAbility(slot);
        // With three casters selected, two sharing the definition in this slot and one with
        // another ability there, the command carries two ids.
        if (same && same->GetDefinition().GetName() == name)
            autoCast.GetAbilities().PushBack(same->GetID());
    }
    // All collected abilities get the same new state, the opposite of the acting caster's. A mixed
    // selection therefore ends up uniform instead of each ability flipping on its own.
    autoCast.SetAutoCastEnabled(!ability->IsAutoCastEnabled(true));
    commands.SendCommand(autoCast);
}

void CommandOrders::ToggleScuttle(const UserInputInfo& /*action*/)
{
    Entity* ship = GetEntityForAction(selection, ActionKind::Scuttle);
    // Acts only when the entity that fits is the sub-selected one itself, so another selected ship
    // is never scuttled in its place.
    if (!ship || ship != selection.GetSubSelectedEntity())
        return;
    ToggleScuttleCapitalShipCommand scuttle;
    scuttle.SetEntity(ship->GetID());
    commands.SendCommand(scuttle);
}

void CommandOrders::TogglePaused(const UserInputInfo& /*action*/)
{
    // In a network game the host decides; a game of this peer alone pauses at once.
    if (game.IsConnected())
    {
        TogglePausedCommand pause;
        pause.playerIndex = LocalPlayer::Get().GetIndex();
        commands.SendCommand(pause);
        return;
    }
    // Flips the state that the lockstep reports, so the next press resumes the game.
    game.SetLocalPause(!game.GetLockstep().IsPaused(), true);
}

// Telling the player.

bool CommandOrders::ShouldReplaceOrders()
{
    // Holding the modifier key makes this false, and commands then ask to keep the orders already
    // given. It is read each time a command is built.
    return !UserInterface::Get().IsModifierKeyDown();
}

void CommandOrders::ShowAttackTargetRefusal(int status) const
{
    // A status without a row ends the loop without a match, and the player gets no message.
    for (const AttackRefusal& refusal : attackRefusals)
        if (int(refusal.status) == status)
        {
            PostRefusal(refusal.type, refusal.stringId);
            return;
        }
}

void CommandOrders::PostRefusal(GameEventType type, const char16_t* stringId) const
{
    // The text is looked up when the refusal is posted, so the event carries the finished string
    // and not its id.
    events.AddGameEvent(GameEvent(type, StringSystem::Get().GetString(stringId)));
}

void CommandOrders::PlayAttackAcknowledgement(const EntityList& attackers) const
{
    // Prefers the entity that acts for attacks and falls back on the first attacker, so a single
    // unit answers however many were ordered.
    PlayOrderSound(GetSoundEntity(GetEntityForAction(selection, ActionKind::Attack), attackers),
                   UnitSoundEvent::OnAttackOrderIssued);
}

} // namespace Velk
