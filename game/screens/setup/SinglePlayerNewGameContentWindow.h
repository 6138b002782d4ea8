#pragma once

#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"
#include "engine/ui/tabs/FixedIconAndTextTabContentWindow.h"
#include "game/screens/setup/GalaxySetupWindow.h"
#include "game/screens/setup/SinglePlayerStarts.h"

namespace Velk
{

/// The single-player setup's page of a new game: the galaxy setup window, and the button that takes its choice to the
/// lobby, for the user against computer players.
class SinglePlayerNewGameContentWindow final : public FixedIconAndTextTabContentWindow
{
public:
    /// Borrowed.
    explicit SinglePlayerNewGameContentWindow(const SinglePlayerStarts& starts);
    ~SinglePlayerNewGameContentWindow() override;

    /// The tab's button, then the galaxy setup window and the play button.
    void Describe(Fields& fields) override;

    GalaxySetupWindow& GetGalaxySetupWindow() { return galaxySetupWindow; }
    ScreenButton& GetPlayButton() { return playNewGameButton; }

private:
    void OnTabOpened() override { galaxySetupWindow.RefreshScenarioList(); }
    void Play();

    const SinglePlayerStarts& starts;
    GalaxySetupWindow galaxySetupWindow;
    FixedIconAndTextScreenButton playNewGameButton{[this] { Play(); }};
};

} // namespace Velk
