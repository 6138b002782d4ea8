#pragma once

#include "game/screens/TabbedScreen.h"
#include "game/screens/options/AchievementsTabContentWindow.h"
#include "game/screens/setup/PlayerSetupContentWindow.h"
#include "game/screens/setup/SinglePlayerLoadSavedGameContentWindow.h"
#include "game/screens/setup/SinglePlayerNewGameContentWindow.h"
#include "game/screens/setup/SinglePlayerStarts.h"
#include "game/screens/setup/SinglePlayerTutorialContentWindow.h"
#include "game/screens/setup/randomizer/GalaxyRandomizerTabContentWindow.h"

namespace Velk
{

/// Every way into a game alone, on tabs: the tutorials, a new game, a saved game, a recorded game, the player's
/// profile, the user's own random maps and the achievements. A new or saved game goes to the single-player lobby;
/// tutorials, recordings and previews start at once. The screen remembers its last tab in the settings.
class SinglePlayerSetupScreen final : public TabbedScreen
{
public:
    static constexpr const char16_t* windowDefName = u"SinglePlayerSetupScreen";
    static constexpr int tabCount = 7;

    /// Both borrowed.
    SinglePlayerSetupScreen(FrontEnd& frontEnd, NetworkSystem& network);
    ~SinglePlayerSetupScreen() override;

    /// The tab window, then each page's record.
    void Describe(Fields& fields) override;

    /// Opens the tab that the settings remember; closing stores the open one, and saves the settings.
    void OnScreenOpened() override;
    void OnScreenClosed() override;

    SinglePlayerTutorialContentWindow& GetTutorialPage() { return tutorialPage; }
    SinglePlayerNewGameContentWindow& GetNewGamePage() { return newGamePage; }
    SinglePlayerLoadSavedGameContentWindow& GetSavedGamePage() { return savedGamePage; }
    SinglePlayerLoadSavedGameContentWindow& GetRecordedGamePage() { return recordedGamePage; }
    PlayerSetupContentWindow& GetPlayerSetupPage() { return playerSetupPage; }
    GalaxyRandomizerTabContentWindow& GetRandomizerPage() { return randomizerPage; }

private:
    void OnTabWindowClosePressed() override;

    SinglePlayerStarts starts;
    SinglePlayerNewGameContentWindow newGamePage{starts};
    SinglePlayerLoadSavedGameContentWindow savedGamePage{u"loadSavedGameContentWindow", false, starts};
    SinglePlayerLoadSavedGameContentWindow recordedGamePage{u"loadRecordedGameContentWindow", true, starts};
    SinglePlayerTutorialContentWindow tutorialPage{starts};
    PlayerSetupContentWindow playerSetupPage;
    GalaxyRandomizerTabContentWindow randomizerPage;
    AchievementsTabContentWindow achievementsPage;
};

} // namespace Velk
