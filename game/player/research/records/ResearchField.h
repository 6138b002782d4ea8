#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/records/Enum.h"
#include "game/planets/records/PlanetModuleRoleType.h"

namespace Velk
{

/// The branches of research, each a tab of the research screen.
enum class ResearchField
{
    Invalid = -1,
    Combat,
    NonCombat,
    Artifact,
    Fleet,
    Count
};

constexpr EnumNames<ResearchField> NamesOf(ResearchField)
{
    return {"Combat", "NonCombat", "Artifact", "Fleet"};
}

using ResearchLabTypes = FixedVector<PlanetModuleRoleType, 2>;

/// The modules that serve as the field's labs. A field without any needs no labs.
ResearchLabTypes GetLabTypesForResearchField(ResearchField field);

} // namespace Velk
