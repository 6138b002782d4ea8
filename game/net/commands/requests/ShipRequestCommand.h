#pragma once

#include "engine/foundation/records/Label.h"
#include "game/entity/EntityDefName.h"
#include "game/net/commands/Command.h"

namespace Velk
{

class PlayerEconomy;

/// A request to a planet of the sender to build a ship, or the cancelling of the last such request with its refund:
/// the planet and the ship's definition. The sender's screens show the spending, the ship slots and the request in
/// the queue at once.
class ShipRequestCommand : public Command
{
public:
    /// "PlanetID", then the definition under the label of its kind.
    void Describe(Fields& fields) override;
    void Execute(CommandSystem& commands) override;
    void OnSend(CommandSystem& commands) override;
    void OnExecuteBySender(CommandSystem& commands) override;

    void Set(int planet, const EntityDefName& type)
    {
        planetID = planet;
        shipType = type;
    }

protected:
    ShipRequestCommand(CommandId id, Label typeLabel, bool isCapitalShip, bool isAdd)
        : Command(id), typeLabel(typeLabel), isCapitalShip(isCapitalShip), isAdd(isAdd)
    {}

private:
    /// The planet of the identifier, when it is the sender's.
    Entity* FindPlanet(const CommandSystem& commands) const;

    void AddPendingRequest(Entity* planet, PlayerEconomy& economy) const;
    void AddPendingRemoval(Entity* planet, PlayerEconomy& economy) const;

    int planetID = -1;
    EntityDefName shipType;
    Label typeLabel;
    bool isCapitalShip = false;
    bool isAdd = false;
};

class AddCapitalShipRequestCommand final : public ShipRequestCommand
{
public:
    AddCapitalShipRequestCommand() : ShipRequestCommand(CommandId::AddCapitalShipRequest, "CapitalShipType", true, true)
    {}
};

class RemoveCapitalShipRequestCommand final : public ShipRequestCommand
{
public:
    RemoveCapitalShipRequestCommand()
        : ShipRequestCommand(CommandId::RemoveCapitalShipRequest, "CapitalShipType", true, false)
    {}
};

class AddFrigateRequestCommand final : public ShipRequestCommand
{
public:
    AddFrigateRequestCommand() : ShipRequestCommand(CommandId::AddFrigateRequest, "FrigateType", false, true) {}
};

class RemoveFrigateRequestCommand final : public ShipRequestCommand
{
public:
    RemoveFrigateRequestCommand() : ShipRequestCommand(CommandId::RemoveFrigateRequest, "FrigateType", false, false) {}
};

} // namespace Velk
