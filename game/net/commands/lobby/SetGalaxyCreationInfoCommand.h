#pragma once

#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/net/commands/Command.h"

namespace Velk
{

/// The galaxy that the host's game will create, with the checksum of its scenario or saved game file, which every
/// client checks against its own copy.
class SetGalaxyCreationInfoCommand final : public Command
{
public:
    SetGalaxyCreationInfoCommand() : Command(CommandId::SetGalaxyCreationInfo) {}

    /// "galaxySetup", "scenarioFileChecksum".
    void Describe(Fields& fields) override;
    void Execute(CommandSystem& commands) override;

    GalaxySetup galaxySetup;
    int scenarioFileChecksum = 0;
};

} // namespace Velk
