/*
 * Combines the galaxy setup window's choice with the player's name, theme, picture and colour from
 * the settings, and opens the lobby with the result.
 */
#include "game/screens/setup/SinglePlayerNewGameContentWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/services/Settings.h"
#include "game/galaxy/scenarios/GalaxyScenario.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/player/setup/PlayerSetup.h"

namespace Velk
{

SinglePlayerNewGameContentWindow::SinglePlayerNewGameContentWindow(const SinglePlayerStarts& starts)
    : FixedIconAndTextTabContentWindow(u"SinglePlayerNewGameContentWindow"), starts(starts)
{
    playNewGameButton.EnableWhen([this] { return galaxySetupWindow.HasSelectedScenario(); });
    AddDescribedChildren(*this);
}

SinglePlayerNewGameContentWindow::~SinglePlayerNewGameContentWindow()
{
    // Detaches the member windows before they are destroyed, which happens ahead of the base.
    RemoveAllChildren();
}

void SinglePlayerNewGameContentWindow::Describe(Fields& fields)
{
    FixedIconAndTextTabContentWindow::Describe(fields);
    fields("galaxySetupWindow", galaxySetupWindow);
    fields("playNewGameButton", playNewGameButton);
}

void SinglePlayerNewGameContentWindow::Play()
{
    // The button is disabled in this case too; the check keeps Play from building a setup without
    // a scenario.
    if (!galaxySetupWindow.HasSelectedScenario())
        return;
    const GalaxySetup galaxySetup = galaxySetupWindow.GetGalaxySetup();
    const Settings& settings = Settings::Get();
    PlayerSetup playerSetup;
    // The player setup is made from the scenario itself, so it is loaded here, or taken from the
    // galaxy setup when that carries a random one.
    playerSetup.SetupSinglePlayer(
        SinglePlayerStarts::LoadScenario(galaxySetup), SinglePlayerStarts::GetLocalPlayerName(),
        settings.GetInt(SettingKey::PlayerThemeIndex), settings.GetInt(SettingKey::PlayerPictureIndex),
        settings.GetInt(SettingKey::PlayerColorIndex));
    starts.OpenLobby(galaxySetup, playerSetup);
}

} // namespace Velk
