#pragma once

#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"
#include "engine/ui/labels/FixedTextScreenLabel.h"
#include "engine/ui/tabs/FixedIconAndTextTabContentWindow.h"
#include "engine/ui/widgets/lists/ScreenTextList.h"
#include "engine/ui/widgets/textentries/ScreenTextEntry.h"
#include "game/net/transport/lobby/records/CustomGameListFilter.h"
#include "game/screens/online/NOXCustomGameInfoWindow.h"
#include "game/screens/online/NOXFriendsOnlyButton.h"
#include "game/screens/setup/EnterPasswordDialogWindow.h"

namespace Velk
{

class NOXClient;

/// The online lobby's page that lists the custom games of the service, filtered by friends and player counts, shows
/// the settings of the selected one and joins it, asking for the password first where the game has one. The name in
/// the entry is what is joined, so a game that another page put there is joined by its name alone.
class NOXJoinGameContentWindow final : public FixedIconAndTextTabContentWindow,
                                       private ScreenLabelCallback,
                                       private EnterPasswordDialogWindowCallback
{
public:
    static constexpr int maxGameNameLength = 20;
    static constexpr int maxPlayerCountLength = 2;

    /// Both borrowed.
    NOXJoinGameContentWindow(NOXClient& client, const ScreenTextEntryDef& textEntryDef);
    ~NOXJoinGameContentWindow() override;

    /// "tabButtonIcon", "tabButtonText", then the widgets.
    void Describe(Fields& fields) override;

    /// Registered and added by the owning screen, over the whole of it.
    EnterPasswordDialogWindow& GetPasswordDialog() { return passwordDialog; }

    /// The service cleared its list of games or finished sending it: the list is built anew, keeping the selected
    /// game where one of its name is still listed.
    void OnGameListChanged();

    /// The filter of the list that the page asks for, from its widgets.
    CustomGameListFilter BuildGameListFilter() const;
    void RequestGameList();

    /// Asks for the password of a selected game that has one; else joins the game named in the entry.
    void JoinSelectedGame();

    void OnTabOpened() override { RequestGameList(); }
    bool IsWindowEnabled(const Window& child) const override;

    ScreenTextList& GetGameList() { return gameNameTextList; }
    ScreenTextEntry& GetGameNameEntry() { return gameNameTextEntry; }
    ScreenTextEntry& GetMinPlayerCountEntry() { return minPlayerCountTextEntry; }
    NOXFriendsOnlyButton& GetFriendsOnlyButton() { return friendsOnlyButton; }
    FixedIconAndTextScreenButton& GetJoinGameButton() { return joinGameButton; }
    FixedIconAndTextScreenButton& GetRefreshButton() { return refreshButton; }
    NOXCustomGameInfoWindow& GetCustomGameInfoWindow() { return customGameInfoWindow; }

private:
    /// Null without a selection, or when the list of the client no longer has the selected game's place.
    const NOXCustomGameInfo* GetSelectedGame() const;
    void OnGameSelected();
    void OnChildActivated(Window& child) override;

    WindowText GetLabelText(const ScreenLabel& label) const override;
    Color GetLabelTextColor(const ScreenLabel& label) const override;

    bool CanAcceptPassword() const override;
    void OnPasswordAccepted(StringView password) override;
    void OnPasswordCancelled() override {}

    NOXClient& client;
    ScreenLabel gamesAvailableToJoinCountLabel{*this};
    ScreenLabel gamesStartedCountLabel{*this};
    FixedIconAndTextScreenButton joinGameButton;
    FixedIconAndTextScreenButton refreshButton;
    FixedTextScreenLabel gameNameTextListLabel;
    ScreenTextList gameNameTextList;
    FixedTextScreenLabel gameNameTextEntryLabel;
    ScreenTextEntry gameNameTextEntry;
    NOXFriendsOnlyButton friendsOnlyButton{nullptr};
    NOXCustomGameInfoWindow customGameInfoWindow;
    EnterPasswordDialogWindow passwordDialog;
    ScreenTextEntry minPlayerCountTextEntry;
    ScreenTextEntry maxPlayerCountTextEntry;
    FixedTextScreenLabel filtersLabel;
};

} // namespace Velk
