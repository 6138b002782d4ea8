/*
 * Joins an orbital module to a squad owner, both set up from one definition. The module answers
 * for whether squads can be produced now and how many extra fighters each squad gets.
 */
#include "game/entitytypes/modules/PlanetModuleOrbit_HangarDefense.h"

#include "engine/foundation/records/Fields.h"
#include "game/units/combat/CombatPlayers.h"

namespace Velk
{

PlanetModuleOrbit_HangarDefense::PlanetModuleOrbit_HangarDefense(const PlanetModuleOrbit_HangarDefenseDef& definition)
    : PlanetModuleOrbit(definition), ISquadOwner(AsEntity(), definition.squadOwner), definition(definition)
{
    // The mesh comes from the module base, which is already constructed by this point.
    SetupHangarPoints(GetMesh());
}

void PlanetModuleOrbit_HangarDefense::DescribeState(Fields& fields)
{
    DescribeModuleState(fields);
    ISquadOwner::DescribeState(fields);
}

void PlanetModuleOrbit_HangarDefense::WriteSyncDump(File& file)
{
    WriteModuleSyncDump(file);
}

bool PlanetModuleOrbit_HangarDefense::CanProduceSquads()
{
    // A single failing condition stops production; nothing is remembered, so it resumes once all
    // four hold again.
    return !IsDead() && IsConstructionFinished() && !IsConstructionDisabled() && !IsModuleFunctionalityDisabled();
}

float PlanetModuleOrbit_HangarDefense::GetFightersPerSquadBonus() const
{
    const BuffFloatPerConstraint& modifier = GetFloatModifier(BuffEntityModifierType::FightersPerSquadron);
    const CombatPlayers* players = FindCombatPlayers(*this);
    const double research = players ? players->GetResearchFloatModifier(
                                          GetPlayerIndex(), ResearchFloatModifierType::HangarFightersPerSquadAdjustment)
                                    : 0.0;
    // Buff entries of 1 and 0.5 with a research bonus of 2 give 3.5; without combat players,
    // research counts as 0.
    return float(double(modifier[0]) + modifier[1] + research);
}

} // namespace Velk
