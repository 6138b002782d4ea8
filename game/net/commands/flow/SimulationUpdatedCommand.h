#pragma once

#include "game/net/commands/Command.h"

#include <cstdint>

namespace Velk
{

/// A client's report to the host of the tick it has reached and its checksum there, which the host compares with
/// every other peer's.
class SimulationUpdatedCommand final : public Command
{
public:
    SimulationUpdatedCommand() : Command(CommandId::SimulationUpdated) {}

    /// "playerIndex" in four bits, "gameTimeTick", "checkSum", "simulationUpdateTime", "userActionCount".
    void Describe(Fields& fields) override;
    void Execute(CommandSystem& commands) override;

    std::uint32_t playerIndex = 0;
    int gameTimeTick = 0;
    int checkSum = 0;
    float simulationUpdateTime = 0.0f; ///< Seconds.
    float userActionCount = 0.0f;
};

} // namespace Velk
