/*
 * Combines the stages of a planet's upgrade paths with its bonuses, its buffs and its owner's
 * research to say what the planet can hold and how its population grows. The constructor binds
 * each path to the planet and its definition, and the other methods rely on that. Update hands its
 * time to at most one path per call, while the getters compute from the stages reached and store
 * nothing. Bonuses are looked up by the current stage of the ArtifactLevel path, so progress there
 * can change what the other paths yield.
 */
#include "game/planets/upgrades/PlanetUpgrade.h"

#include "engine/foundation/records/Fields.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/entity/Entity.h"
#include "game/entity/IPlayerOwned.h"
#include "game/planets/IPlanet.h"
#include "game/planets/IPlanetDefinition.h"
#include "game/planets/upgrades/PlanetUpgradeDef.h"
#include "game/player/IPlayer.h"
#include "game/rules/records/PercentModifier.h"

namespace Velk
{

PlanetUpgrade::PlanetUpgrade(Entity& planet, const PlanetUpgradeDef& definition) : planet(planet)
{
    for (PlanetUpgradePathType type : EnumValues<PlanetUpgradePathType>())
        paths[type].Bind(planet, definition.paths[type]);
}

// An entity that has no IPlayerOwned part counts as unowned, which is -1 here.
int PlanetUpgrade::GetOwnerIndex() const
{
    const IPlayerOwned* owned = planet.GetIPlayerOwned();
    return owned ? owned->GetPlayerIndex() : -1;
}

const IPlayer* PlanetUpgrade::GetOwnerPlayer() const
{
    // The qualifier is needed: inside the class the bare name finds this member, which takes no
    // argument.
    Entity* player = Velk::GetOwnerPlayer(&planet);
    return player ? player->GetIPlayer() : nullptr;
}

float PlanetUpgrade::GetBonusValue(PlanetBonusType kind) const
{
    const int level = paths[PlanetUpgradePathType::ArtifactLevel].GetCurrentStage();
    return planet.GetIPlanet()->GetBonuses().GetBonusValue(kind, level);
}

int PlanetUpgrade::GetIntBonusValue(PlanetIntBonusType kind) const
{
    const int level = paths[PlanetUpgradePathType::ArtifactLevel].GetCurrentStage();
    return planet.GetIPlanet()->GetBonuses().GetIntBonusValue(kind, level);
}

void PlanetUpgrade::Update(float elapsed, PlanetNotices& notices)
{
    PlanetUpgradePath* building = nullptr;
    // The strict comparison keeps the path visited first when two stamps are equal. With stamps
    // 30.0 and 12.5 the second path gets the whole elapsed time and the first stands still.
    for (PlanetUpgradePath& path : paths)
        if (path.GetQueuedStageCount(false) > 0 && (!building || path.GetTimeQueuedOfStageUnderConstruction() <
                                                                     building->GetTimeQueuedOfStageUnderConstruction()))
            building = &path;
    if (building)
        building->Update(elapsed, notices);
}

float PlanetUpgrade::GetMaxModuleSlotCount(PlanetUpgradeSlotType slotType, bool includeQueued) const
{
    if (!IsValid(slotType))
        return 0.0f;
    const bool civilian = slotType == PlanetUpgradeSlotType::Civilian;
    const PlanetUpgradePath& path =
        paths[civilian ? PlanetUpgradePathType::CivilianModules : PlanetUpgradePathType::TacticalModules];
    // Queued stages count in full once paid for, but pending changes don't, because false is
    // passed on. Stage 1 with 2 queued reads the slots of stage 3.
    const int stage = path.GetCurrentStage() + (includeQueued ? path.GetQueuedStageCount(false) : 0);
    const float slots = path.GetStageDef(stage).maxModuleSlotCount[slotType];
    const IPlayer* owner = GetOwnerPlayer();
    // An unowned planet gets the bare value of the stage, with neither bonus nor research.
    if (GetOwnerIndex() == -1)
        return slots;
    const float bonus =
        GetBonusValue(civilian ? PlanetBonusType::AdditiveSlotsCivilian : PlanetBonusType::AdditiveSlotsTactical);
    const float research =
        owner ? owner->GetResearch().GetFloatModifier(civilian ? ResearchFloatModifierType::PlanetSlotsCivilianIncrease
                                                               : ResearchFloatModifierType::PlanetSlotsTacticalIncrease)
              : 0.0f;
    // The three parts add up and none scales another: 4 slots, a bonus of 2 and research of 1 give
    // 7.
    return float(double(slots) + bonus + research);
}

PlanetUpgrade::PopulationValues PlanetUpgrade::GetPopulationValues() const
{
    const PlanetUpgradePathStageDef& stage = paths[PlanetUpgradePathType::Population].GetCurrentStageDef();
    PopulationValues values;
    values.maxPopulation = stage.maxPopulation;
    values.scaledMaxPopulation = GetScaledMaxPopulation(stage.maxPopulation);
    values.growthRate = stage.populationGrowthRate;

    double growth = stage.populationGrowthRate;
    // Buffs act on unowned planets too, so they stay outside the owner check below. A rate of 0.5
    // with a buff scalar of 1.2 and a research factor of 1.5 becomes 0.9 before the planet's
    // bonus.
    if (const IBuffContainer* buffs = planet.GetIBuffContainer())
        growth *= buffs->GetModifierScalar(BuffEntityModifierType::PlanetPopulationGrowthRate);
    if (GetOwnerIndex() != -1)
    {
        if (const IPlayer* owner = GetOwnerPlayer())
            growth *= owner->GetResearch().GetPercentModifierFactor(
                ResearchFloatModifierType::PopulationGrowthRateAdjustment);
        growth *= PercentModifierFactor(GetBonusValue(PlanetBonusType::PopulationGrowthPerc));
    }
    values.scaledGrowthRate = float(growth);
    return values;
}

float PlanetUpgrade::GetScaledMaxPopulation(float maxPopulation) const
{
    double factor = 1.0;
    if (const IPlayer* owner = GetOwnerIndex() != -1 ? GetOwnerPlayer() : nullptr)
        factor =
            owner->GetResearch().GetPopulationCapFactor(planet.GetIPlanet()->GetDefinition().planetTypeForResearch);
    // Research scales only the base, and the flat bonus comes after it: 100 with a factor of 1.2
    // and a bonus of 15 gives 135, not 138.
    const double scaled = factor * maxPopulation + GetBonusValue(PlanetBonusType::AdditivePopulation);
    return scaled > 0.0 ? float(scaled) : 0.0f;
}

int PlanetUpgrade::GetMaxModuleConstructorCount() const
{
    // Both module paths contribute their current stage, and queued stages add nothing until they
    // are complete. Stages worth 1 and 2 with a bonus of 1 give 4, or 3 on an unowned planet.
    int count = paths[PlanetUpgradePathType::CivilianModules].GetCurrentStageDef().maxModuleConstructorCount +
                paths[PlanetUpgradePathType::TacticalModules].GetCurrentStageDef().maxModuleConstructorCount;
    if (GetOwnerIndex() != -1)
        count += GetIntBonusValue(PlanetIntBonusType::ModuleConstructors);
    return count;
}

void PlanetUpgrade::Describe(Fields& fields)
{
    // The label is built from the type's EnumName, so renaming an enum value changes the label of
    // that path's record.
    for (PlanetUpgradePathType type : EnumValues<PlanetUpgradePathType>())
        fields.Nested(FormattedLabel("path:%s", EnumName(type)), [&] { paths[type].Describe(fields); });
}

} // namespace Velk
