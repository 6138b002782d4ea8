#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/records/Record.h"
#include "game/entity/EntityList.h"

namespace Velk
{

class Entity;

/// What the selection asks of the interface around it: whom to tell of a change, and which entities the empire window
/// shows folded. The inert one tells nobody and folds nothing.
class SelectionListener
{
public:
    virtual ~SelectionListener() = default;

    /// After every change: the interface's refresh of what the selection may do, then the HUD's.
    virtual void OnSelectionChanged() {}

    /// The empire window shows the entity folded away in its current view, so cycling passes over it.
    virtual bool IsFoldedInEmpireWindow(Entity& /*entity*/) const { return false; }
};

/// The entities that the local player has selected in the galaxy view, in display order, with one of them singled out:
/// the sub-selected entity, whose details the HUD shows and which acts for single-entity actions. It also keeps the
/// entity that was sub-selected before, for the view's overlays. It is saved with a game; a synchronisation snapshot
/// holds an empty selection, which is this peer's alone.
class Selection final : public GlobalSystem<Selection>, public Record
{
public:
    /// "SelectedEntities", then "SubSelectedEntity". Reading neither sorts, sounds nor tells.
    void Describe(Fields& fields) override;

    /// Borrowed; null for none.
    void SetListener(SelectionListener* newListener) { listener = newListener ? newListener : &inertListener; }

    /// Nothing for an entity that is selected already or may not be. The first entity of an empty selection sounds its
    /// selection, and a fighter brings its squad, which becomes the sub-selected entity.
    void Add(Entity& entity);

    /// A squad takes its fighters with it. Nothing for an entity that is not selected.
    void Remove(Entity& entity);

    bool IsSelected(const Entity& entity) const { return selectedEntities.Contains(&entity); }

    /// The selection becomes the entity alone, or empty for null.
    void SelectOnly(Entity* entity);

    /// The next or previous entity of the list after the sub-selected one, wrapping around: of the local player's
    /// entities when it has any there, else of all of them. Entities folded in the empire window are passed over.
    void CycleSubSelected(bool forward, const EntityList& list);

    /// The entity leaves the galaxy: nothing of the selection refers to it any more.
    void OnEntityRemoved(Entity& entity);

    /// A ship that arrives from a jump where the local player cannot see it leaves the selection.
    void RemoveIfNotDetected(Entity& entity);

    /// After the load's fix-ups: saved entities that no longer exist leave the selection.
    void DropUnresolved();

    const EntityList& GetSelectedEntities() const { return selectedEntities; }

    /// Null for none, which happens only with an empty selection.
    Entity* GetSubSelectedEntity() const { return subSelectedEntity; }
    Entity* GetPreviouslySubSelectedEntity() const { return previouslySubSelectedEntity; }

private:
    void SetSubSelected(Entity* entity);
    void Notify() { listener->OnSelectionChanged(); }

    EntityList selectedEntities;
    Entity* subSelectedEntity = nullptr;
    Entity* previouslySubSelectedEntity = nullptr;
    SelectionListener inertListener;
    SelectionListener* listener = &inertListener;
};

} // namespace Velk
