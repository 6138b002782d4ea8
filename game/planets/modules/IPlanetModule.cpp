#include "game/planets/modules/IPlanetModule.h"

#include "engine/foundation/records/Fields.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/player/IPlayer.h"
#include "game/rules/GameClock.h"
#include "game/units/combat/IDamage.h"

namespace Velk
{

IPlanetModule::FunctionalState IPlanetModule::GetFunctionalState() const
{
    using enum BuffEntityBoolModifierType;

    if (const IDamage* damage = owner.GetIDamage(); damage && damage->IsDead())
        return FunctionalState::Dead;
    if (!isConstructionFinished)
        return FunctionalState::UnderConstruction;
    if (const IBuffContainer* buffs = owner.GetIBuffContainer())
    {
        if (buffs->GetBoolModifier(PhaseOut) ||
            (buffs->GetBoolModifier(DisableModuleFunctionality) && !buffs->GetBoolModifier(ImmuneToNonUltimateDisable)))
            return FunctionalState::Disabled;
    }
    return FunctionalState::Working;
}

void IPlanetModule::CompleteConstruction(Entity* player)
{
    prevConstructionPerc = 1.0f;
    nextConstructionPerc = 1.0f;
    isConstructionFinished = true;
    prevConstructionPercTime = float(GameClock::Get().GetGameTime());
    nextConstructionPercTime = prevConstructionPercTime;
    if (IPlayer* owningPlayer = player ? player->GetIPlayer() : nullptr)
        owningPlayer->GetResearch().RefreshFieldInfos();
}

void IPlanetModule::DescribeState(Fields& fields)
{
    fields("Planet", ArchivableEntityPtr(planet));
    fields("resourceAsteroid", ArchivableEntityPtr(resourceAsteroid));
    fields("IsConstructionFinished", isConstructionFinished);
    fields("prevConstructionPerc", prevConstructionPerc);
    fields("nextConstructionPerc", nextConstructionPerc);
    fields("prevConstructionPercTime", prevConstructionPercTime);
    fields("nextConstructionPercTime", nextConstructionPercTime);
}

} // namespace Velk
