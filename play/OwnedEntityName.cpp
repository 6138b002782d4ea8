/*
 * Decides whether an entity is one that a name from a script or an option means. The constructor
 * looks up the local player and the home planet once, and Names then tests entities against what
 * it found. An object kept for long would miss a later change of either.
 */
#include "play/OwnedEntityName.h"

#include "engine/foundation/text/Utf.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "game/rules/LocalPlayer.h"

namespace Velk
{
namespace
{

/// What names the local player's home planet.
constexpr std::string_view homeName = "home";

} // namespace

OwnedEntityName::OwnedEntityName(const Galaxy& galaxy, std::string_view name)
    : galaxy(galaxy), owner(LocalPlayer::Get().GetIndex()), isHome(name == homeName), name(ToUtf16(name))
{
    type = FindEnum<EntityType>(this->name);
    Entity* player = galaxy.GetPlayerSystem().FindPlayer(owner);
    // Without a player `home` stays null, and the name `home` then matches no entity.
    home = player ? player->GetIPlayer()->GetHomePlanet() : nullptr;
}

bool OwnedEntityName::Names(Entity& entity) const
{
    // The home planet is matched by identity alone; its owner is not checked here.
    if (isHome)
        return &entity == home;
    const IPlayerOwned* owned = entity.GetIPlayerOwned();
    // Either reading of the name will do, the kind or the definition, but the owner must match for
    // both.
    return owned && owned->GetPlayerIndex() == owner &&
           (entity.GetEntityType() == type || entity.GetDefinition().GetName().GetName() == name);
}

Entity* OwnedEntityName::FindFirst() const
{
    for (Entity* entity : galaxy.GetSpatialEntities())
    {
        if (Names(*entity))
            return entity;
    }
    return nullptr;
}

} // namespace Velk
