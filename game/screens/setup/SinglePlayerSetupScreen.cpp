/*
 * Gathers the single-player pages into one tab window and remembers the open tab between visits.
 * The pages for new, saved and recorded games and for tutorials share one SinglePlayerStarts,
 * through which they reach the network, while the randomizer page starts its previews through a
 * function given to it here.
 */
#include "game/screens/setup/SinglePlayerSetupScreen.h"

#include "engine/foundation/records/Fields.h"
#include "engine/services/Settings.h"
#include "game/screens/frontend/FrontEnd.h"
#include "game/screens/setup/randomizer/GalaxyRandomizerDialogs.h"
#include "game/session/NetworkSystem.h"

namespace Velk
{

SinglePlayerSetupScreen::SinglePlayerSetupScreen(FrontEnd& frontEnd, NetworkSystem& network)
    : TabbedScreen(windowDefName, frontEnd, network), starts(network),
      randomizerPage([&game = network.GetGame()](const GalaxySetup& setup) { game.StartPreview(setup); }),
      achievementsPage(network.GetGame().GetAchievements())
{
    // The order here sets the tab indices, from 0 for the tutorials to 6 for the achievements. The
    // settings store such an index, so reordering changes what a stored value opens, and a new
    // page also needs a larger tabCount.
    tabWindow.AddTabs(tutorialPage, newGamePage, savedGamePage, recordedGamePage, playerSetupPage, randomizerPage,
                      achievementsPage);
    // Above every page.
    GalaxyRandomizerWindow& randomizer = randomizerPage.GetWindow();
    // These dialogs belong to the pages but become children of the screen, after the tab window.
    AddChildren(newGamePage.GetGalaxySetupWindow().GetGameOptionsDialog(), playerSetupPage.GetThemePicker(),
                playerSetupPage.GetNameDialog(), randomizer.GetRenameDialog(), randomizer.GetTypeDialog());
    UseDefinition(*this, windowDefName);
}

SinglePlayerSetupScreen::~SinglePlayerSetupScreen()
{
    // The pages and the dialogs inside them are members, so they must leave the screen before they
    // are destroyed.
    RemoveAllChildren();
}

void SinglePlayerSetupScreen::Describe(Fields& fields)
{
    // The records have an order of their own, which differs from that of the tabs.
    fields("tabWindow", tabWindow);
    fields("newGame", newGamePage);
    fields("loadSavedGame", savedGamePage);
    fields("loadRecordedGame", recordedGamePage);
    fields("tutorial", tutorialPage);
    fields("playerSetup", playerSetupPage);
    fields("galaxyRandomizer", randomizerPage);
    fields("achievements", achievementsPage);
}

void SinglePlayerSetupScreen::OnScreenOpened()
{
    // A hand-edited index that names no tab opens the first.
    const int remembered = Settings::Get().GetInt(SettingKey::LastSinglePlayerSetupTab);
    // With seven tabs, 6 opens the last one, while 7 or -1 opens tab 0.
    tabWindow.OpenTab(remembered >= 0 && remembered < tabCount ? remembered : 0);
    tabWindow.ShowCurrentTab();
}

void SinglePlayerSetupScreen::OnScreenClosed()
{
    Settings& settings = Settings::Get();
    const int current = tabWindow.GetCurrentTab();
    if (settings.GetInt(SettingKey::LastSinglePlayerSetupTab) != current)
        settings.SetInt(SettingKey::LastSinglePlayerSetupTab, current);
    // Saves even when the tab is unchanged, so other settings changed in the meantime are written
    // as well.
    settings.Save();
    tabWindow.ShowCurrentTab();
}

void SinglePlayerSetupScreen::OnTabWindowClosePressed()
{
    frontEnd.OpenScreen(FrontEndScreenId::MainMenu);
}

} // namespace Velk
