#pragma once

#include "engine/foundation/text/StringView.h"
#include "game/net/transport/connection/JoiningPlayer.h"
#include "game/rules/records/CustomGameSummary.h"

namespace Velk
{

class WireFields;

/// One custom game, as it is hosted and as it is listed.
struct NOXCustomGameInfo
{
    static constexpr int noHostOption = -1;

    NOXCustomGameInfo() = default;

    /// For hosting. SetNewGameScenario or SetSavedGame completes it.
    NOXCustomGameInfo(bool onProxyServer, int port, StringView gameName, StringView password,
                      const CustomGameSummary& summary);

    void Describe(WireFields& wire);

    bool operator==(const NOXCustomGameInfo&) const = default;
    bool HasPassword() const { return !password.IsEmpty(); }

    /// The name comes without its extension.
    void SetNewGameScenario(StringView scenarioName);
    void SetSavedGame(StringView fileName, int saveKind);

    bool onProxyServer = false; ///< The host plays through the lobby's relay.
    int port = 0;
    WireName gameName;
    WireName password; ///< Never to be shown.
    bool isNewGame = false;
    WireName scenarioOrFile;
    int hostOption = noHostOption; ///< The kind of a saved game.
    CustomGameSummary summary;
};

/// The 52 bytes that a summary takes inside a wire record.
void DescribeCustomGameSummary(WireFields& wire, CustomGameSummary& summary);

} // namespace Velk
