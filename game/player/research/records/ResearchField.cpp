/*
 * Maps a research field to the module roles that serve as its labs; Fleet takes both roles, while
 * Artifact reaches the default and gets an empty list.
 */
#include "game/player/research/records/ResearchField.h"

namespace Velk
{

ResearchLabTypes GetLabTypesForResearchField(ResearchField field)
{
    switch (field)
    {
    case ResearchField::Combat:
        return {PlanetModuleRoleType::ResearchCombat};
    case ResearchField::NonCombat:
        return {PlanetModuleRoleType::ResearchNonCombat};
    case ResearchField::Fleet:
        return {PlanetModuleRoleType::ResearchCombat, PlanetModuleRoleType::ResearchNonCombat};
    default:
        return {};
    }
}

} // namespace Velk
