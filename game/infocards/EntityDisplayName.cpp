/*
 * Picks the text that cards show as the name of an entity or of a definition. Both functions probe
 * the entity for its features in a fixed order, and the first match decides the name. Names that
 * come from definitions are string identifiers, which GetText turns into text. FindDefinitionName
 * holds the kinds named alike in both, and what no step recognises gets the undetected text.
 */
#include "game/infocards/EntityDisplayName.h"

#include "engine/services/StringSystem.h"
#include "game/abilities/IAbility.h"
#include "game/abilities/IAbilityDefinition.h"
#include "game/abilities/buffs/records/BuffInstantAction.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IName.h"
#include "game/entitytypes/combat/CannonShell.h"
#include "game/entitytypes/ships/Fighter.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/IPlanetModuleDefinition.h"
#include "game/planets/resources/IResourceAsteroid.h"
#include "game/planets/resources/IResourceAsteroidDef.h"
#include "game/player/research/IResearchSubject.h"
#include "game/player/research/IResearchSubjectDefinition.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/units/ships/ICapitalShipDefinition.h"
#include "game/units/ships/IFrigate.h"
#include "game/units/ships/IFrigateDefinition.h"
#include "game/units/squads/ISquad.h"
#include "game/units/squads/ISquadDefinition.h"

namespace Velk
{
namespace
{

constexpr StringView undetectedNameId = u"IDS_UNDETECTED_ENTITY_NAME";

StringView GetText(StringView id)
{
    return StringSystem::Get().GetString(id);
}

/// The names that a definition gives, for the kinds that both functions name alike.
std::optional<StringView> FindDefinitionName(Entity& entity)
{
    if (const IPlanetModule* module = entity.GetIPlanetModule())
        return GetText(module->GetDefinition().nameStringID);
    if (const IFrigate* frigate = entity.GetIFrigate())
        return GetText(frigate->GetFrigateDefinition().nameStringId);
    if (const ISquad* squad = entity.GetISquad())
        return GetText(squad->GetSquadDefinition().nameStringId);
    if (const IResourceAsteroid* asteroid = entity.GetIResourceAsteroid())
        return GetText(asteroid->GetDefinition().nameStringID);
    return std::nullopt;
}

} // namespace

StringView GetEntityDisplayName(Entity* entity)
{
    if (!entity)
        return {};

    const bool isInGalaxy = entity->GetGalaxy() != nullptr;
    // Only a prototype takes the definition's name here. A capital ship in a galaxy goes on to the
    // IName step, so it can show a name of its own.
    if (const ICapitalShip* ship = entity->GetICapitalShip(); ship && !isInGalaxy)
        return GetText(ship->GetCapitalShipDefinition().nameStringId);
    if (const IPlanet* planet = entity->GetIPlanet())
    {
        if (!isInGalaxy)
            return GetText(planet->GetTypeNameStringID());
        // This test has to stand before the IName step, which would otherwise return the planet's
        // own name before the player has explored it.
        if (!entity->GetIOrbitBody()->IsExploredByLocalPlayer())
            return GetText(undetectedNameId);
    }
    if (const IName* name = entity->GetIName())
        return name->GetName();
    // The dereference relies on FindDefinitionName testing these same two features, so the
    // optional is filled. A kind added here must be added there too.
    if (entity->GetIPlanetModule() || entity->GetIFrigate())
        return *FindDefinitionName(*entity);
    if (const IResearchSubject* subject = entity->GetIResearchSubject())
        return GetText(subject->IsArtifactMissing() ? undetectedNameId : subject->GetDefinition().nameStringID.View());
    if (const IAbility* ability = entity->GetIAbility())
        return GetText(ability->IsToggledOn() ? ability->GetAction().toggleStateOnNameStringID.View()
                                              : ability->GetDefinition().nameStringID.View());
    if (entity->GetISquad())
        return *FindDefinitionName(*entity);
    // The cast is unchecked, so the entity type is compared as well as the feature before the
    // entity is treated as a Fighter.
    if (entity->GetIFighter() && entity->GetEntityType() == EntityType::Fighter)
        return GetText(static_cast<const Fighter&>(*entity).GetFighterDef().nameStringId);
    if (entity->GetICannonShell() && entity->GetEntityType() == EntityType::CannonShell)
        return GetText(static_cast<const CannonShell&>(*entity).GetCannonShellDef().cannonShell.nameStringId);
    if (entity->GetIResourceAsteroid())
        return *FindDefinitionName(*entity);
    return GetText(undetectedNameId);
}

StringView GetEntityDefDisplayName(const EntityDefName& definition, const PlayerSystem& players)
{
    Entity* prototype = EntitySystem::Get().ResolveDefName(definition, players.GetActivePlayerIndex());
    if (!prototype)
        return GetText(undetectedNameId);
    // Capital ships need their own step, since FindDefinitionName does not cover them and would
    // give nullopt.
    if (const ICapitalShip* ship = prototype->GetICapitalShip())
        return GetText(ship->GetCapitalShipDefinition().nameStringId);
    // The argument of value_or is evaluated first, so the undetected text is looked up even when a
    // definition name was found.
    return FindDefinitionName(*prototype).value_or(GetText(undetectedNameId));
}

} // namespace Velk
