#pragma once

#include "engine/foundation/text/StringView.h"
#include "game/entity/EntityDef.h"
#include "game/entity/records/EntityType.h"

#include <memory>

namespace Velk
{

/// A definition of the type's class, with every field at its default. Null for a type that has no class.
std::unique_ptr<EntityDef> CreateDefinition(EntityType type, StringView name);

} // namespace Velk
