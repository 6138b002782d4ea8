#pragma once

#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"
#include "engine/ui/tabs/FixedIconAndTextTabContentWindow.h"
#include "game/screens/setup/SavedGameChoice.h"
#include "game/screens/setup/SinglePlayerStarts.h"

namespace Velk
{

/// The single-player setup's page of saved games, or of recorded ones: the files of the chosen kind, the summary of
/// the selected one, and the button that loads it. A saved game goes to the lobby first; a recording plays back at
/// once.
class SinglePlayerLoadSavedGameContentWindow final : public FixedIconAndTextTabContentWindow
{
public:
    /// The name is borrowed: give a literal. The starts are borrowed.
    SinglePlayerLoadSavedGameContentWindow(StringView name, bool isForRecordings, const SinglePlayerStarts& starts);
    ~SinglePlayerLoadSavedGameContentWindow() override;

    /// The tab's button, then the parts in the order of their children.
    void Describe(Fields& fields) override;

    FileNameListWindow& GetFileList() { return savedGame.GetFileList(); }
    SelectGameSaveTypeWindow& GetKindSelector() { return savedGame.GetSelector(); }
    GalaxyInfoWindow& GetInfoWindow() { return savedGame.GetInfoWindow(); }
    ScreenButton& GetLoadButton() { return loadButton; }

private:
    void OnTabOpened() override { savedGame.Refresh(); }
    void Load();

    const SinglePlayerStarts& starts;
    SavedGameChoice savedGame;
    FixedIconAndTextScreenButton loadButton{[this] { Load(); }};
};

} // namespace Velk
