#pragma once

#include "game/hud/actions/ActionEligibility.h"
#include "game/hud/actions/MarketActions.h"
#include "game/hud/actions/PurchaseActions.h"
#include "game/hud/interface/InterfaceOrders.h"
#include "game/rules/records/GameEventType.h"

namespace Velk
{

class CommandSystem;
class Game;
class GameEventSystem;
class Selection;
struct UserInputInfo;

/// The orders of the user interface as the commands that every peer carries out: an attack, a move, an ability, a
/// module, a rally point or a ping for the local player's selection, each checked first by the rules that the
/// simulation applies, so that a refusal tells the player why rather than sending what would do nothing; and the
/// actions without a target, purchases and trades among them. The unit that answers an order acknowledges it;
/// refusals are game events of this peer alone.
class CommandOrders final : public InterfaceOrders
{
public:
    /// Each borrowed, and outlives the orders.
    CommandOrders(Game& game, const Selection& selection);

    /// The actions that command the selected units at once, with no target in the galaxy, as their rows say, and
    /// those that buy, build and trade.
    bool PerformCommandAction(UserInputID input) override;

    // What the actions of the table command, each named by the rows that perform it.

    void UseAbility(const UserInputInfo& action);
    void ToggleAutoCast(const UserInputInfo& action);
    void LaunchAllSquads(const UserInputInfo& action);
    void DockAllSquads(const UserInputInfo& action);
    void LaunchSquad(const UserInputInfo& action);
    void DockSquad(const UserInputInfo& action);
    void ChangeAutoAttackRange(const UserInputInfo& action);
    void ChangeCohesionRange(const UserInputInfo& action);
    void ToggleAutoAttack(const UserInputInfo& action);
    void ToggleAutoJoinFleet(const UserInputInfo& action);
    void ToggleGroupHyperspace(const UserInputInfo& action);
    void CreateFleet(const UserInputInfo& action);
    void DisbandFleet(const UserInputInfo& action);
    void Retreat(const UserInputInfo& action);
    void Stop(const UserInputInfo& action);
    void ToggleScuttle(const UserInputInfo& action);
    void TogglePaused(const UserInputInfo& action);
    void StopAllyPing(const UserInputInfo& action);
    void ClearRallyPoint(const UserInputInfo& action);

    Entity* ResolveOrderTarget(Entity* target) const override;

    bool CanAnyAttackTarget(const EntityList& attackers, Entity& target, bool sameGravityWell,
                            bool report) const override;
    bool CanAnyMoveToTarget(const EntityList& movers, Entity& target, bool report) const override;

    void OrderAttackTarget(Entity& target, bool* outValid) override;
    void OrderAttackTargets(const EntityList& targets) override;
    void OrderMoveToTarget(Entity& target, bool* outValid) override;
    void OrderMoveToPosition(Entity& body, const Vector3& offset) override;
    void OrderUseAbilityOnTarget(Entity* caster, int abilityIndex, Entity& target, bool* outValid) override;
    void OrderPlaceModuleOnTarget(Entity* planet, Entity& target, bool* outValid,
                                  const EntityDefName& moduleDefName) override;
    void OrderPlaceModuleAtPosition(Entity& planet, const GalaxyPosition& position,
                                    const EntityDefName& moduleDefName) override;
    void SetRallyPointToEntity(Entity* target) override;
    void SetRallyPointToPosition(Entity& body, const Vector3& offset) override;
    void SendPing(Entity& target) override;
    void SendPingAllyRequest(Entity* target, bool* outValid, AllyRequestType request) override;
    void SendIncreaseBounty(int playerIndex) override { market.SendIncreaseBounty(playerIndex); }

    /// The first reason of one attacker; with `report`, told to the player.
    bool IsAttackTargetValidForAttacker(Entity& target, Entity& attacker, bool sameGravityWell, bool report) const;
    bool CanUseAbilityOnTarget(Entity& caster, Entity& target, int abilityIndex, bool report) const;

private:
    /// Every order replaces the current ones, unless the modifier key queues it behind them.
    static bool ShouldReplaceOrders();

    void ShowAttackTargetRefusal(int status) const;
    void PostRefusal(GameEventType type, const char16_t* stringId) const;
    void PlayAttackAcknowledgement(const EntityList& attackers) const;

    /// The constructors among the movers that build the unfinished module leave the movers, each sent to build it.
    void OrderConstructorsToBuildModule(Entity& module, EntityList& movers, Entity*& leader);
    Entity* FindRallyPointOwner() const;

    /// An entity list command for the selection of the kind; with `onlyWhenAny`, nothing for an empty selection.
    template<class CommandType>
    void SendForSelection(ActionKind kind, bool onlyWhenAny);
    void SendSquadCommand(ActionKind kind, int squadTypeIndex, bool isLaunch);

    Game& game;
    CommandSystem& commands;
    GameEventSystem& events;
    const Selection& selection;
    PurchaseActions purchases;
    MarketActions market;
};

} // namespace Velk
