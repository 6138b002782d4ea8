#pragma once

#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"
#include "engine/ui/labels/FixedTextScreenLabel.h"
#include "engine/ui/tabs/FixedIconAndTextTabContentWindow.h"
#include "engine/ui/widgets/lists/ScreenTextList.h"
#include "engine/ui/widgets/textentries/ScreenTextEntry.h"
#include "game/net/transport/discovery/GameBroadcastClient.h"
#include "game/screens/setup/EnterPasswordDialogWindow.h"

namespace Velk
{

class NetworkSystem;

/// The multiplayer setup's page that joins a game: it asks the local network who hosts one and lists the answers by
/// their games' names; choosing one fills the address and the port, which are kept in the settings, and joining
/// connects. A host that wants a password gets the one that the player types in the password dialog.
class MultiPlayerJoinGameContentWindow final : public FixedIconAndTextTabContentWindow,
                                               private TextEntryCallback,
                                               private GameBroadcastClientCallback,
                                               private EnterPasswordDialogWindowCallback
{
public:
    static constexpr int maxAddressLength = 128;
    static constexpr int maxPortLength = 10;

    /// Both borrowed.
    MultiPlayerJoinGameContentWindow(NetworkSystem& network, const ScreenTextEntryDef& entryDef);
    ~MultiPlayerJoinGameContentWindow() override;

    /// "tabButtonIcon", "tabButtonText", then the fields, the answers' label and list and the two buttons.
    void Describe(Fields& fields) override;

    /// Registered by the owning screen.
    EnterPasswordDialogWindow& GetPasswordDialog() { return passwordDialog; }

    /// The host that this peer connected to wants a password.
    void AskForPassword() { passwordDialog.Open(); }

    /// Stops listening for answers, forgets them and empties the list.
    void ResetGameBroadcastList();

    /// Takes the address and port of the selected answer into the fields and the settings.
    void FillFromSelectedGame();
    /// Connects to the host at the address and port of the settings; the join request follows once the host's game
    /// is known.
    void ConnectToHost();

    void OnTabOpened() override;
    bool IsWindowEnabled(const Window& child) const override;

    ScreenTextEntry& GetAddressEntry() { return hostAddressTextEntry; }
    ScreenTextEntry& GetPortEntry() { return hostPortTextEntry; }

private:
    void SearchAgain();

    void OnChildSelected(Window& child) override;
    void OnChildActivated(Window& child) override;

    bool IsCharAllowed(const TextEntry& entry, char16_t character) const override;
    void OnTextChanged(TextEntry& entry) override;
    void OnGameFound(const GameBroadcastResponse& response, int index) override;
    bool CanAcceptPassword() const override;
    void OnPasswordAccepted(StringView password) override;
    void OnPasswordCancelled() override;

    NetworkSystem& network;
    ScreenTextEntry hostAddressTextEntry;
    ScreenTextEntry hostPortTextEntry;
    FixedTextScreenLabel gameBroadcastResponseLabel;
    ScreenTextList gameBroadcastResponseList;
    FixedIconAndTextScreenButton resetGameBroadcastButton;
    FixedIconAndTextScreenButton joinGameButton;
    EnterPasswordDialogWindow passwordDialog;
    GameBroadcastClient broadcastClient;
};

} // namespace Velk
