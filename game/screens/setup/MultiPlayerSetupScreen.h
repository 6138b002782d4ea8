#pragma once

#include "engine/ui/widgets/textentries/ScreenTextEntry.h"
#include "game/screens/TabbedScreen.h"
#include "game/screens/setup/MultiPlayerJoinGameContentWindow.h"
#include "game/screens/setup/MultiPlayerLoadGameContentWindow.h"
#include "game/screens/setup/MultiPlayerNewGameContentWindow.h"
#include "game/screens/setup/PlayerSetupContentWindow.h"
#include "game/screens/setup/randomizer/GalaxyRandomizerTabContentWindow.h"

namespace Velk
{

/// The way into a game over the local network: host a new game or a saved one, join a game found or typed, edit the
/// player's profile and the random scenarios. While this peer hosts or joins, the tabs stay on the open page; closing
/// the screen drops both and returns to the main menu. The window definition "MultiPlayerSetupScreen" lays it out, and
/// its look of text entries is every page's.
class MultiPlayerSetupScreen final : public TabbedScreen
{
public:
    static constexpr const char16_t* windowDefName = u"MultiPlayerSetupScreen";

    /// Each borrowed.
    MultiPlayerSetupScreen(FrontEnd& frontEnd, NetworkSystem& network);
    ~MultiPlayerSetupScreen() override;

    /// Reads only.
    void Describe(Fields& fields) override;

    /// Every page but the open one is locked while this peer hosts or joins.
    bool IsTabEnabled(const TabContentWindow& page) const;

    void OnScreenClosed() override { joinPage.ResetGameBroadcastList(); }

    MultiPlayerNewGameContentWindow& GetNewGamePage() { return newGamePage; }
    MultiPlayerLoadGameContentWindow& GetLoadGamePage() { return loadGamePage; }
    MultiPlayerJoinGameContentWindow& GetJoinPage() { return joinPage; }

private:
    void OnTabWindowClosePressed() override;

    ScreenTextEntryDef sharedTextEntryDef;
    MultiPlayerNewGameContentWindow newGamePage;
    MultiPlayerLoadGameContentWindow loadGamePage;
    MultiPlayerJoinGameContentWindow joinPage;
    PlayerSetupContentWindow playerSetupPage;
    GalaxyRandomizerTabContentWindow randomizerPage;
};

} // namespace Velk
