#pragma once

#include "engine/foundation/records/Record.h"
#include "game/rules/records/FleetSupply.h"
#include "game/rules/records/GameSpeed.h"

namespace Velk
{

/// What the host chooses for a session and every peer must share.
/// A pace from a file or a peer is carried as it is, so check it with IsValid before it indexes a table.
struct GameOptions : Record
{
    void Describe(Fields& fields) override;

    bool operator==(const GameOptions&) const = default;
    bool Differs(const GameOptions& other) const { return *this != other; }

    bool arePiratesActive = true;
    bool areTeamsLocked = false; ///< Teams cannot change, and allied planets keep a player from defeat.
    GameSpeed buildSpeed = GameSpeed::Normal;
    GameSpeed cultureSpeed = GameSpeed::Normal;
    GameSpeed researchSpeed = GameSpeed::Normal;
    GameSpeed incomeSpeed = GameSpeed::Normal;
    GameSpeed shipPhysicsSpeed = GameSpeed::Normal;
    FleetSupply fleetSupplyScalar = FleetSupply::Normal;
};

} // namespace Velk
