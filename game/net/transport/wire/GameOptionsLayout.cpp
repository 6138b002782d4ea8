/*
 * Gives the options one field order for reading and writing alike.
 */
#include "game/net/transport/wire/GameOptionsLayout.h"

#include "game/net/transport/wire/WireFields.h"
#include "game/rules/records/GameOptions.h"

namespace Velk
{

void DescribeGameOptions(WireFields& wire, GameOptions& options)
{
    constexpr int reservedByteCount = 4;
    wire.Padding(reservedByteCount);
    wire(options.arePiratesActive);
    wire(options.areTeamsLocked);
    // After 4 reserved bytes and two flags, 2 bytes of padding reach offset 8, provided that the
    // options start on a multiple of 4.
    wire.Align();
    wire(options.buildSpeed);
    wire(options.cultureSpeed);
    wire(options.researchSpeed);
    wire(options.incomeSpeed);
    wire(options.shipPhysicsSpeed);
    wire(options.fleetSupplyScalar);
}

} // namespace Velk
