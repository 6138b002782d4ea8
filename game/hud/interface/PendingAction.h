#pragma once

#include "game/entity/EntityDefName.h"
#include "game/entity/EntityList.h"
#include "game/hud/interface/Cursor.h"
#include "game/view/overlays/OverlayInterface.h"
#include "game/view/overlays/TargetingMode.h"

namespace Velk
{

class Entity;
class InterfaceOrders;
class Selection;

/// The targeting mode that an order, ability or ping has entered to pick its target: the mode, what it acts for (the
/// ability's caster and slot, or the planet and definition of the module placed), the target last computed for it,
/// and the orders that a click in it gives. A left click performs it and leaves it; so does any change of mode, and a
/// caster or planet that leaves the galaxy ends it. This peer's alone, like the rest of the interface.
class PendingAction
{
public:
    TargetingMode GetMode() const { return mode; }
    Entity* GetAbilityCaster() const { return abilityCaster; }
    Entity* GetModulePlanet() const { return modulePlanet; }
    const EntityDefName& GetModuleDefName() const { return moduleDefName; }

    /// Leaves any mode and its arguments for the mode; the target last aimed at stays, where the next aim starts.
    void SetMode(TargetingMode newMode);
    void EnterAbilityTargetMode(Entity* caster, int abilityIndex);
    void EnterModulePlacementMode(Entity* planet, const EntityDefName& newModuleDefName);

    /// The target that the mode last aimed at, which a drag with the second button keeps.
    const ModeTarget& GetModeTarget() const { return modeTarget; }
    void SetModeTarget(const ModeTarget& target) { modeTarget = target; }

    /// The mode and its frozen target forget the entity: a caster or planet that leaves ends the mode.
    void ForgetEntity(const Entity& entity);

    /// The mode's order at the entity, or what it stands for, with this mode's caster or planet; with `outValid`,
    /// only whether it would be given.
    void PerformModeActionOnEntity(InterfaceOrders& orders, Entity& target, TargetingMode actionMode,
                                   bool* outValid) const;

    /// The mode's order at a group of targets, as a click on the first of them, or on all for an attack.
    void PerformModeActionOnEntities(InterfaceOrders& orders, const EntityList& targets,
                                     TargetingMode actionMode) const;

    /// The mode's order at a point of an orbit body's plane: a move, a rally point or the placement of this mode's
    /// module where the planet may build it; nothing for a target that names no point.
    void PerformModeActionAtPosition(InterfaceOrders& orders, TargetingMode actionMode, const ModeTarget& target) const;

    /// Whether the mode outlives a change of the selection: what it acts for is still selected, or for an ally's ping,
    /// `mayRequestAlly` says that a request may still go to the owner of what is sub-selected.
    bool IsKeptFor(const Selection& selection, bool mayRequestAlly) const;

    /// The cursor that shows the mode, and the one that shows what a click of the second button would do.
    static Cursor::RenderState GetCursorForMode(TargetingMode mode);
    static Cursor::RenderState GetCursorForDefaultAction(TargetingMode action);

private:
    void PlaceModuleAt(InterfaceOrders& orders, const ModeTarget& target) const;

    TargetingMode mode = TargetingMode::NoTargeting;
    Entity* abilityCaster = nullptr;
    Entity* modulePlanet = nullptr;
    int abilityIndex = -1;
    EntityDefName moduleDefName;
    ModeTarget modeTarget;
};

} // namespace Velk
