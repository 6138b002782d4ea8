/*
 * Maintains the list of selected entities, the one singled out from it and the one singled out
 * before. Add and Remove call themselves to bring in a fighter's squad or take out a squad's
 * fighters, so the listener can be told several times during one action. Changes of the
 * sub-selection go through SetSubSelected, which remembers the previous entity, while loading
 * writes the pointers directly. After a load, DropUnresolved has to run once the saved references
 * are resolved, to make the list and the sub-selected entity agree again.
 */
#include "game/hud/selection/Selection.h"

#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/tutorial/GalaxyTutorial.h"
#include "game/player/EntityDisplayOrder.h"
#include "game/player/IPlayer.h"
#include "game/rules/LocalStateSwitch.h"
#include "game/rules/records/GalaxyTutorialEventKind.h"
#include "game/units/interface/IUnitSound.h"
#include "game/units/interface/IUserInterface.h"
#include "game/units/squads/IFighter.h"
#include "game/units/squads/ISquad.h"

#include <algorithm>
#include <vector>

namespace Velk
{
namespace
{

int GetOwnerIndex(Entity& entity)
{
    const IPlayerOwned* owned = entity.GetIPlayerOwned();
    return owned ? owned->GetPlayerIndex() : -1;
}

/// The entity of the candidates after (or before) the current one, wrapping around; null among none.
Entity* FindNext(const std::vector<Entity*>& candidates, Entity* current, bool forward)
{
    if (candidates.empty())
        return nullptr;
    // A current entity that is null or not among the candidates starts the cycle at the front
    // going forward, and at the back going backward.
    const auto found = std::ranges::find(candidates, current);
    if (found == candidates.end())
        return forward ? candidates.front() : candidates.back();
    const std::ptrdiff_t index = found - candidates.begin();
    const std::ptrdiff_t count = std::ssize(candidates);
    // Stepping back adds count - 1 rather than subtracting 1, which keeps the index from going
    // negative. Among three, back from 0 gives (0 + 2) % 3 = 2, and forward from 2 gives 3 % 3 =
    // 0.
    return candidates[(index + (forward ? 1 : count - 1)) % count];
}

} // namespace

void Selection::Describe(Fields& fields)
{
    if (fields.IsReading())
    {
        selectedEntities.Clear();
        // The previous entity is not among the saved fields, so a read has to reset it here.
        previouslySubSelectedEntity = nullptr;
    }

    // What this peer has selected is its own: a synchronisation snapshot holds an empty selection.
    const bool isOwnState = fields.IsReading() || LocalStateSwitch::Get().writeLocalState;
    // The empty values go through the same two fields, so a snapshot keeps the layout of a saved
    // game.
    EntityList none;
    Entity* noEntity = nullptr;
    fields("SelectedEntities", ArchivableEntityPtrList(isOwnState ? selectedEntities : none, EntityKinds::spatial));
    fields("SubSelectedEntity", ArchivableEntityPtr(isOwnState ? subSelectedEntity : noEntity, EntityKinds::spatial));
}

void Selection::Add(Entity& entity)
{
    if (IsSelected(entity))
        return;
    const IUserInterface* ui = entity.GetIUserInterface();
    if (!ui || !ui->IsSelectable())
        return;

    selectedEntities.PushBack(&entity);
    // Only an empty sub-selection is filled. The sort below moves entities in the list without
    // touching this pointer, so the sub-selected entity need not be at the front.
    if (!subSelectedEntity)
        SetSubSelected(&entity);
    if (selectedEntities.GetCount() > 1)
        selectedEntities.Sort(EntityDisplayOrder());

    // A group selected at once sounds only its first member.
    IUnitSound* sound = entity.GetIUnitSound();
    // The count is 1 only when the selection was empty before. A squad brought in by a fighter is
    // therefore at least the second member and stays silent.
    if (selectedEntities.GetCount() == 1 && sound && IsOwnedByActivePlayer(&entity))
        sound->PlayEventSound(IUnitSound::UnitSoundEvent::OnSelected);
    Notify();

    const IFighter* fighter = entity.GetIFighter();
    Entity* squad = fighter ? fighter->GetSquad() : nullptr;
    if (squad && !IsSelected(*squad))
    {
        Add(*squad);
        // The squad may refuse to be selected, in which case the sub-selection stays as it was. A
        // squad that was selected already never gets here, so adding another of its fighters does
        // not move the sub-selection.
        if (IsSelected(*squad))
            SetSubSelected(squad);
    }

    if (Galaxy* galaxy = entity.GetGalaxy())
        galaxy->GetTutorial().NotifyEvent(GalaxyTutorialEventKind::EntitySelected, entity.GetDefinition().GetName(),
                                          GetOwnerIndex(entity));
}

void Selection::Remove(Entity& entity)
{
    // A failed removal ends the call, so squad fighters that are not selected cost nothing and
    // cause no notification.
    if (!selectedEntities.Remove(&entity))
        return;

    if (const ISquad* squad = entity.GetISquad())
    {
        // The loop runs over a local list, so it does not depend on what the removals and the
        // listener do to the squad meanwhile.
        const EntityList fighters = squad->GetFighters();
        for (Entity* fighter : fighters)
            Remove(*fighter);
    }
    // The fighters are gone by now, so the front cannot be one that is about to leave. Removing
    // the sub-selected squad S from {S, F1, F2, A} leaves A sub-selected.
    if (subSelectedEntity == &entity)
        SetSubSelected(selectedEntities.IsEmpty() ? nullptr : selectedEntities.Front());
    Notify();
}

void Selection::SelectOnly(Entity* entity)
{
    selectedEntities.Clear();
    // Add fills only an empty sub-selection, so without this step the old entity would stay
    // singled out though it is no longer selected.
    SetSubSelected(nullptr);
    if (entity)
        Add(*entity);
    // Add says nothing when it refuses the entity, and is not called for null, so the emptied
    // selection is reported here.
    Notify();
}

void Selection::CycleSubSelected(bool forward, const EntityList& list)
{
    std::vector<Entity*> candidates;
    std::vector<Entity*> owned;
    for (Entity* entity : list)
    {
        // The listener is asked only about entities that have an empire window interface; the
        // others cannot be folded.
        if (entity->GetIEmpireWindow() && listener->IsFoldedInEmpireWindow(*entity))
            continue;
        candidates.push_back(entity);
        if (IsOwnedByActivePlayer(entity))
            owned.push_back(entity);
    }

    // With B sub-selected in {X, A, B}, where only A and B are the local player's, going forward
    // wraps to A and never reaches X. X comes into play only when no owned candidate is left.
    Entity* next = FindNext(owned, subSelectedEntity, forward);
    if (!next)
        next = FindNext(candidates, subSelectedEntity, forward);
    // With every entity folded away the sub-selection stays, so that a selection never lacks one.
    if (next)
        SetSubSelected(next);

    if (subSelectedEntity)
        if (Galaxy* galaxy = subSelectedEntity->GetGalaxy())
            galaxy->GetTutorial().RaiseEvent(GalaxyTutorialEventKind::SubSelectionCycled,
                                             galaxy->GetPlayerSystem().GetActivePlayerIndex());
    Notify();
}

void Selection::OnEntityRemoved(Entity& entity)
{
    // Whether or not it is selected now; removing a sub-selected entity makes it the previous one.
    Remove(entity);
    if (previouslySubSelectedEntity == &entity)
        previouslySubSelectedEntity = nullptr;
}

void Selection::RemoveIfNotDetected(Entity& entity)
{
    const IUserInterface* ui = entity.GetIUserInterface();
    Galaxy* galaxy = entity.GetGalaxy();
    if (!ui || !ui->IsSelected() || !galaxy)
        return;
    Entity* localPlayer = galaxy->GetPlayerSystem().GetActivePlayer();
    // Without a local player there is nobody whose detection could be tested, so the entity stays
    // selected.
    if (localPlayer && !localPlayer->GetIPlayer()->IsEntityDetected(entity))
        Remove(entity);
}

void Selection::DropUnresolved()
{
    selectedEntities.RemoveIf([](const Entity* entity) { return entity == nullptr; });
    // The sub-selected entity is read apart from the list and may be missing from it, so it is
    // dropped and replaced by the front. Writing the pointer directly leaves the previous entity
    // unset after a load.
    if (subSelectedEntity && !IsSelected(*subSelectedEntity))
        subSelectedEntity = nullptr;
    if (!subSelectedEntity && !selectedEntities.IsEmpty())
        subSelectedEntity = selectedEntities.Front();
}

void Selection::SetSubSelected(Entity* entity)
{
    // Without this test, setting the same entity twice would make it its own predecessor.
    if (entity == subSelectedEntity)
        return;
    previouslySubSelectedEntity = subSelectedEntity;
    subSelectedEntity = entity;
}

} // namespace Velk
