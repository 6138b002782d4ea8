#pragma once

#include "game/entity/EntityInterface.h"
#include "game/units/cargo/CargoShipController.h"

namespace Velk
{

class Entity;
class Fields;
struct ITradePortDefinition;

/// A planet module that earns credits for its owner while its cargo ships fly: the more of them, the more it earns,
/// and the farther its owner's and partners' trade reaches, the more each of them brings.
class ITradePort
{
public:
    ITradePort(Entity& module, const ITradePortDefinition& definition);
    virtual ~ITradePort() = default;

    CargoShipController& GetCargoShipController() { return cargoShips; }
    const CargoShipController& GetCargoShipController() const { return cargoShips; }

    /// Credits per second: nothing unless the module works; the base rate for the share of ships that fly, scaled by
    /// the planet's trade bonus, the owner's trade network and the game's income speed.
    float GetIncomeRate() const;

    /// The factor of the planet's trade income bonus; 1 without a planet.
    float GetTradeBonusFactor() const;

    /// The controller's "cargoShips" and "cargoShipRespawnTime".
    void DescribeState(Fields& fields) { cargoShips.DescribeState(fields); }

private:
    Entity& module;
    const ITradePortDefinition& definition;
    CargoShipController cargoShips;
};

} // namespace Velk
