#pragma once

#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/net/commands/Command.h"
#include "game/player/setup/PlayerSetup.h"

namespace Velk
{

/// The host's start of a game, which every peer carries out at once: the same seed, galaxy and lobby everywhere.
class StartGameCommand final : public Command
{
public:
    StartGameCommand() : Command(CommandId::StartGame) {}

    /// "randomStreamSeed", "galaxySetup", "playerSetup".
    void Describe(Fields& fields) override;
    void Execute(CommandSystem& commands) override;

    int randomStreamSeed = 0;
    GalaxySetup galaxySetup;
    PlayerSetup playerSetup;
};

} // namespace Velk
