/*
 * Builds a filter that lets every game through and lays filters out for the wire.
 */
#include "game/net/transport/lobby/records/CustomGameListFilter.h"

#include "game/net/transport/wire/GameOptionsLayout.h"
#include "game/net/transport/wire/WireFields.h"

namespace Velk
{

GameOptions CustomGameListFilter::AnyOptions()
{
    // Only the six members set below are widened to any; the rest keep the defaults of
    // GameOptions.
    GameOptions options;
    options.buildSpeed = GameSpeed::Invalid;
    options.cultureSpeed = GameSpeed::Invalid;
    options.researchSpeed = GameSpeed::Invalid;
    options.incomeSpeed = GameSpeed::Invalid;
    options.shipPhysicsSpeed = GameSpeed::Invalid;
    options.fleetSupplyScalar = FleetSupply::Invalid;
    return options;
}

void CustomGameListFilter::Describe(WireFields& wire)
{
    constexpr int reservedByteCount = 4;
    wire(friendsOnly);
    // The counts start on a multiple of four again after the lone flag.
    wire.Align();
    wire(minPlayerCount);
    wire(maxPlayerCount);
    wire.Padding(reservedByteCount);
    DescribeGameOptions(wire, options);
}

} // namespace Velk
