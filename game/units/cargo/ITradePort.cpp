/*
 * Works out what a trade port earns, as a product of its base rate and factors for the planet, the
 * fleet, the owner's trade network and the game's income speed. Nothing is stored between calls,
 * so a lost ship or a module that stops working shows in the next result.
 */
#include "game/units/cargo/ITradePort.h"

#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/player/IPlayer.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/rules/records/PercentModifier.h"
#include "game/units/cargo/ITradePortDefinition.h"

namespace Velk
{

ITradePort::ITradePort(Entity& module, const ITradePortDefinition& definition)
    : module(module), definition(definition), cargoShips(module, definition.cargoShipController)
{}

float ITradePort::GetIncomeRate() const
{
    const IPlanetModule* part = module.GetIPlanetModule();
    const Galaxy* galaxy = module.GetGalaxy();
    if (!part || !part->IsWorking() || !galaxy)
        return 0.0f;
    // A base of 2 with a bonus factor of 1.5 and 3 of 4 ships flying gives 2.25. A port with no
    // ships earns nothing, whatever its bonuses.
    double rate = double(definition.baseIncomeRate) * GetTradeBonusFactor() * cargoShips.GetFleetShare();
    if (const Entity* player = GetOwnerPlayer(&module))
        rate *= const_cast<Entity*>(player)->GetIPlayer()->GetTradeNetwork().GetIncomeFactor();
    const IncomeSpeed speed = galaxy->GetPlayerSystem().GetGameOptions().incomeSpeed;
    rate *= PercentModifierFactor(GameplayConstantsSystem::Get().incomeSpeedData[speed].incomeRateGameSpeedScalar);
    return float(rate);
}

float ITradePort::GetTradeBonusFactor() const
{
    const IPlanetModule* part = module.GetIPlanetModule();
    Entity* planet = part ? part->GetPlanet() : nullptr;
    IPlanet* planetPart = planet ? planet->GetIPlanet() : nullptr;
    // A factor of 1 leaves the rate unchanged when there is no planet to give a bonus.
    if (!planetPart)
        return 1.0f;
    return planetPart->GetBonuses().GetBonusFactor(PlanetBonusType::AdditiveTradeIncomePerc,
                                                   planetPart->GetArtifactLevelStage());
}

} // namespace Velk
