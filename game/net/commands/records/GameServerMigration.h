#pragma once

#include "engine/foundation/records/Record.h"

#include <cstdint>

namespace Velk
{

/// The host's plan for handing the server role on when it is lost: who chose, who takes over and where it will
/// listen. Every peer keeps the latest that the host sent.
struct GameServerMigration final : Record
{
    /// "oldServerPlayerNetworkId", "newServerPlayerNetworkId", then the address as "port" and "ipAddress".
    void Describe(Fields& fields) override;

    std::uint32_t oldServerPlayerNetworkId = 0;
    std::uint32_t newServerPlayerNetworkId = 0;
    int newServerPort = 0;
    std::uint32_t newServerAddress = 0; ///< IPv4, its octets in the order in which they are sent, lowest first.
};

} // namespace Velk
