/*
 * Finds games on the local network and connects to one, using the settings as the hand-over point.
 * Picking an answer and typing in a field both store the address and port there, and ConnectToHost
 * reads that stored pair, not the fields. Answers arrive through OnGameFound while the callback is
 * set, and a list row carries the index that leads FillFromSelectedGame back to its full response.
 * The password dialog reports here too: accepting sends the join request, cancelling drops the
 * connection.
 */
#include "game/screens/setup/MultiPlayerJoinGameContentWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/StringUtilities.h"
#include "engine/services/Settings.h"
#include "game/net/transport/sockets/Addresses.h"
#include "game/session/NetworkSystem.h"

#include <cstdint>
#include <limits>

namespace Velk
{
namespace
{

/// A number too large for a port reads as 0, which connects nowhere.
constexpr int largestPort = std::numeric_limits<std::uint16_t>::max();

} // namespace

MultiPlayerJoinGameContentWindow::MultiPlayerJoinGameContentWindow(NetworkSystem& network,
                                                                   const ScreenTextEntryDef& entryDef)
    : FixedIconAndTextTabContentWindow(u"MultiPlayerJoinGameContentWindow"), network(network),
      hostAddressTextEntry(entryDef, this), hostPortTextEntry(entryDef, this),
      resetGameBroadcastButton([this] { SearchAgain(); }), joinGameButton([this] { ConnectToHost(); }),
      passwordDialog(entryDef, *this)
{
    hostAddressTextEntry.GetTextEntry().SetMaxLength(maxAddressLength);
    hostPortTextEntry.GetTextEntry().SetMaxLength(maxPortLength);
    AddDescribedChildren(*this);
    AddChild(passwordDialog);
}

MultiPlayerJoinGameContentWindow::~MultiPlayerJoinGameContentWindow()
{
    // Cleared first, so that no answer can reach the page while it is being torn down.
    broadcastClient.SetCallback(nullptr);
    // The children are members and die before the base window does, so they leave the window tree
    // here, while they still exist.
    RemoveAllChildren();
}

void MultiPlayerJoinGameContentWindow::Describe(Fields& fields)
{
    FixedIconAndTextTabContentWindow::Describe(fields);
    fields("hostAddressTextEntry", hostAddressTextEntry);
    fields("hostPortTextEntry", hostPortTextEntry);
    fields("gameBroadcastResponseLabel", gameBroadcastResponseLabel);
    fields("gameBroadcastResponseList", gameBroadcastResponseList);
    fields("resetGameBroadcastButton", resetGameBroadcastButton);
    fields("joinGameButton", joinGameButton);
}

void MultiPlayerJoinGameContentWindow::OnTabOpened()
{
    const Settings& settings = Settings::Get();
    hostAddressTextEntry.SetText(settings.GetString(SettingKey::LastGameAddressConnectedTo));
    // A port that was stored as 0 because the typed text gave no valid number comes back here as
    // "0".
    hostPortTextEntry.SetText(Format(u"%d", settings.GetInt(SettingKey::LastGameHostPortConnectedTo)));
    SearchAgain();
}

void MultiPlayerJoinGameContentWindow::ResetGameBroadcastList()
{
    // The callback goes before the close, so closing cannot report to the page. Rows and answers
    // are dropped together, since a row's index means nothing against the answers of another
    // search.
    broadcastClient.SetCallback(nullptr);
    broadcastClient.Close();
    gameBroadcastResponseList.ClearItems();
    gameBroadcastResponseList.GetScrollBar().SetPosition(0);
}

void MultiPlayerJoinGameContentWindow::SearchAgain()
{
    ResetGameBroadcastList();
    // The reset has just cleared the callback. It is set again before the client opens, or an
    // early answer would be missed.
    broadcastClient.SetCallback(this);
    broadcastClient.Open();
}

void MultiPlayerJoinGameContentWindow::OnGameFound(const GameBroadcastResponse& response, int index)
{
    // The name is for display; the index identifies the game. Two games with the same name stay
    // apart: a row with `first` 2 leads to `responses[2]`, whatever its text.
    gameBroadcastResponseList.AddItem({.text = DynamicString(response.gameName.View()), .first = index});
}

void MultiPlayerJoinGameContentWindow::FillFromSelectedGame()
{
    const int selected = gameBroadcastResponseList.GetFirstSelected();
    if (selected == TextList::noSelection)
        return;
    const int answer = gameBroadcastResponseList.GetItem(selected).first;
    const std::span<const GameBroadcastResponse> responses = broadcastClient.GetResponses();
    // The index is checked against the answers held now. With none left the size is 0, so no index
    // passes and the fields keep their text.
    if (answer < 0 || answer >= int(responses.size()))
        return;
    const GameBroadcastResponse& response = responses[answer];
    Settings& settings = Settings::Get();
    const DynamicString address = FormatAddress(response.address);
    hostAddressTextEntry.SetText(address);
    // Stored next to the field, because ConnectToHost takes its target from the settings.
    settings.SetLastGameAddressConnectedTo(address);
    hostPortTextEntry.SetText(Format(u"%d", response.port));
    settings.SetLastGameHostPortConnectedTo(response.port);
}

void MultiPlayerJoinGameContentWindow::OnChildSelected(Window& child)
{
    if (&child == &gameBroadcastResponseList)
        FillFromSelectedGame();
}

void MultiPlayerJoinGameContentWindow::OnChildActivated(Window& child)
{
    if (&child != &gameBroadcastResponseList)
        return;
    // The fill comes first, so that the connection goes to this row's game and not to the one
    // stored before.
    FillFromSelectedGame();
    ConnectToHost();
}

bool MultiPlayerJoinGameContentWindow::IsCharAllowed(const TextEntry& entry, char16_t character) const
{
    // Both entries ask here, so the port's entry is singled out: it takes digits, while the
    // address may hold any character, as in a host name.
    return &entry != &hostPortTextEntry.GetTextEntry() || IsDigit(character);
}

void MultiPlayerJoinGameContentWindow::OnTextChanged(TextEntry& entry)
{
    Settings& settings = Settings::Get();
    // The digit filter does not bound the value, as ten digits fit in the entry. Typing 8080
    // stores 8080; typing 70000 exceeds the limit of 65535 and stores 0.
    if (&entry == &hostPortTextEntry.GetTextEntry())
        settings.SetLastGameHostPortConnectedTo(ReadDecimal(entry.GetText(), largestPort).value_or(0));
    else
        settings.SetLastGameAddressConnectedTo(entry.GetText());
    // An edited address or port no longer stands for the picked game, so its row is unmarked.
    gameBroadcastResponseList.ClearSelection();
}

void MultiPlayerJoinGameContentWindow::ConnectToHost()
{
    const Settings& settings = Settings::Get();
    const IpAddress address = ResolveHostAddress(settings.GetString(SettingKey::LastGameAddressConnectedTo));
    // The port comes first in the braces, then the address.
    network.JoinLanSession({settings.GetInt(SettingKey::LastGameHostPortConnectedTo), address});
}

bool MultiPlayerJoinGameContentWindow::IsWindowEnabled(const Window& child) const
{
    // The dialog is exempt because the password is asked for while the state is Connected, when
    // the rest of the page is locked against a second attempt.
    if (&child == &passwordDialog)
        return true;
    const ClientConnectionState state = network.GetConnectionState();
    return state != ClientConnectionState::Connecting && state != ClientConnectionState::Connected;
}

bool MultiPlayerJoinGameContentWindow::CanAcceptPassword() const
{
    // If the connection drops while the dialog is open, the password can no longer be accepted, as
    // there is no host to send it to.
    return network.GetConnectionState() == ClientConnectionState::Connected;
}

void MultiPlayerJoinGameContentWindow::OnPasswordAccepted(StringView password)
{
    network.SendJoinRequest({}, password, true);
}

void MultiPlayerJoinGameContentWindow::OnPasswordCancelled()
{
    // Without this the state would stay Connected and IsWindowEnabled would keep the page's other
    // windows locked.
    network.GetGameClient().Disconnect();
}

} // namespace Velk
