/*
 * Keeps squads, their owners and the callers of illusion squads in step, both on the regular
 * passes and when an entity leaves. Owners come from the list filled on joining, while squads are
 * read from the galaxy's own list. LetGoOfAllEntities must come before the entities leave an
 * ending galaxy, because OnEntityRemoved then skips the search for callers.
 */
#include "game/galaxy/systems/SquadSystem.h"

#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/units/combat/IScuttle.h"
#include "game/units/squads/ISquad.h"
#include "game/units/squads/ISquadOwner.h"

namespace Velk
{

void SquadSystem::AddEntity(Entity& entity)
{
    if (CanEntityHaveSquads(entity))
        squadOwners.PushBack(&entity);
}

void SquadSystem::LetGoOfAllEntities()
{
    squadOwners.Clear();
    for (Entity* squad : galaxy.GetEntities(EntityType::Squad))
        squad->GetISquad()->SetIllusionOwner(nullptr);
}

void SquadSystem::OnEntityRemoved(Entity& entity)
{
    if (ISquadOwner* keeper = entity.GetISquadOwner())
    {
        // The list lets go of the owner first, so no later pass reaches it through squadOwners.
        squadOwners.Remove(&entity);
        keeper->ReleaseSquads();
        // While the galaxy ends, no squad has named a caller since it let go of them.
        if (!galaxy.IsEnding())
            ForgetIllusionCaller(entity);
    }
    if (ISquad* group = entity.GetISquad())
        group->Destroy();
}

void SquadSystem::ForgetIllusionCaller(Entity& caller)
{
    for (Entity* squad : galaxy.GetEntities(EntityType::Squad))
        if (ISquad* group = squad->GetISquad(); group->GetIllusionOwner() == &caller)
        {
            // The caller is cleared before UpdateParent, so that the squad settles its parent with
            // the caller already gone.
            group->SetIllusionOwner(nullptr);
            group->UpdateParent();
        }
}

void SquadSystem::UpdateSquadOwnersAndSquads(float dt)
{
    // Owners go first, so each squad's upkeep below sees what its owner did in this same pass.
    for (Entity* owner : squadOwners)
        owner->GetISquadOwner()->Update(dt);
    for (Entity* squad : galaxy.GetEntities(EntityType::Squad))
    {
        if (IScuttle* scuttle = squad->GetIScuttle())
            scuttle->Update();
        ISquad& group = *squad->GetISquad();
        group.DecayWithoutOwner(dt);
        group.ExpireIllusionFighters();
        group.UpdateParent();
    }
}

void SquadSystem::UpdateSquadFormations()
{
    for (Entity* squad : galaxy.GetEntities(EntityType::Squad))
        squad->GetISquad()->UpdateLastKnownBasis();
}

void SquadSystem::RunPass(GalaxyTickStep step, int, float dt)
{
    // The system serves two steps of the tick; for any other step the call does nothing.
    if (step == GalaxyTickStep::SquadOwners)
        UpdateSquadOwnersAndSquads(dt);
    else if (step == GalaxyTickStep::SquadFormations)
        UpdateSquadFormations();
}

} // namespace Velk
