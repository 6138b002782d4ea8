#pragma once

#include "engine/foundation/text/StringView.h"

namespace Velk
{

class Entity;
class EntityDefName;
class PlayerSystem;

/// The name of an entity as the local player may know it: its own name, its definition's, or the text for what the
/// player cannot identify, so that a planet not yet explored and an artifact not owned give nothing away. An entity
/// outside any galaxy is its definition's prototype, named as the definition. The text stays valid until the string
/// tables are loaded again or the entity changes; no entity gives the empty text.
StringView GetEntityDisplayName(Entity* entity);

/// The name of a definition for the local player, without an entity at hand.
StringView GetEntityDefDisplayName(const EntityDefName& definition, const PlayerSystem& players);

} // namespace Velk
