/*
 * Checks the page for joining a game by address: how its fields are filtered and remembered, and
 * how the password exchange with a host runs. The connection tests start a real server in the same
 * process, point the settings at it and let the page connect. Nothing moves on by itself: each
 * test has to update the network session repeatedly until the expected state appears. The session
 * asks for the password through its screens object, which passes the request on to the page's
 * dialog.
 */
#include "engine/foundation/text/Utf.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "engine/ui/definitions/WindowDefs.h"
#include "engine/ui/windows/FocusWindow.h"
#include "game/net/transport/connection/GameServer.h"
#include "game/net/transport/connection/GameServerImpl.h"
#include "game/screens/setup/MultiPlayerJoinGameContentWindow.h"
#include "game/session/Game.h"
#include "game/session/NetworkSystem.h"
#include "tests/support/EngineTest.h"
#include "tests/support/KeptGameNotices.h"
#include "tests/support/network/Pumping.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace Velk
{
namespace
{

/// A host that takes every player who gives the game's password, and keeps the name of the last.
class KeptHost final : public GameServerImpl
{
public:
    void OnServerStopped() override {}
    // Accepts everyone who gets this far, so the password is left to the server itself to check.
    bool CanJoin(const Socket& /*connection*/, const JoiningPlayer& /*player*/) override { return true; }
    bool CanRejoin(const Socket& /*connection*/, PlayerNetworkId /*id*/) override { return false; }
    void OnCommandData(PlayerNetworkId /*sender*/, ByteSpan /*bytes*/) override {}
    void OnPlayerJoined(PlayerNetworkId /*id*/, const JoiningPlayer& player) override
    {
        // The player is only a reference for this call, so the name is copied out.
        joined = ToUtf8(player.name.View());
    }
    void OnPlayerDisconnected(PlayerNetworkId /*id*/) override {}

    // Empty until someone joins, which tells "nobody yet" apart from a player with an empty name
    // and gives the tests something to wait for.
    std::optional<std::string> joined;
};

/// The page asks for the password when the session says that the host wants one.
class PasswordScreens final : public SessionScreens
{
public:
    void ShowPasswordDialog() override
    {
        // The session is given this object before the page exists, so there may be no page to ask.
        if (page)
            page->AskForPassword();
    }

    MultiPlayerJoinGameContentWindow* page = nullptr;
};

/// The join page of a game with its network session, between games, over the game's data.
class JoinGamePageTest : public EngineTest
{
protected:
    // The session needs the screens and the page needs the session, so the screens learn of the
    // page only once it is built. The player's name set here is the one a host later sees.
    JoinGamePageTest()
    {
        CopyData("data");
        StringSystem::Get().Load();
        BrushSystem::Get().LoadBrushSets();
        Settings::Get().SetString(SettingKey::PlayerName, u"Alice");
        game = std::make_unique<Game>(nullptr, &notices);
        EXPECT_TRUE(game->Initialize());
        network = std::make_unique<NetworkSystem>(*game, notices, &screens);
        game->SetNetwork(network.get());
        page = std::make_unique<MultiPlayerJoinGameContentWindow>(*network, entryDef);
        screens.page = page.get();
        WindowDefs::Get().AddWindowDef(page->GetPasswordDialog(), &page->GetPasswordDialog(),
                                       EnterPasswordDialogWindow::windowDefName);
        root.SetArea({0, 0, 1280, 720});
        root.AddChild(*page);
    }

    // The dialog belongs to the page, so its definition is removed while the page still exists.
    // The page goes before the session it refers to, and the game forgets the session before that
    // is destroyed.
    ~JoinGamePageTest() override
    {
        root.RemoveChild(*page);
        WindowDefs::Get().RemoveWindowDef(page->GetPasswordDialog());
        page.reset();
        game->SetNetwork(nullptr);
        network.reset();
        game->Shutdown();
    }

    /// Types the text into the entry as the user would, key by key, through the screen's focus groups.
    void Type(ScreenTextEntry& entry, std::u16string_view text)
    {
        entry.TakeFocus();
        for (const char16_t character : text)
            root.DispatchInput(WindowInput::Key(KeyEvent::FromCharacter(character)));
    }

    KeptGameNotices notices;
    // Declared before the session that keeps using it, so it is destroyed after it.
    PasswordScreens screens;
    ScreenTextEntryDef entryDef;
    std::unique_ptr<Game> game;
    std::unique_ptr<NetworkSystem> network;
    FocusWindow root{u"Screen"};
    std::unique_ptr<MultiPlayerJoinGameContentWindow> page;
};

TEST_F(JoinGamePageTest, ThePortTakesDigitsOnlyAndTheFieldsAreKeptInTheSettings)
{
    page->OnTabOpened();
    // Opening the tab fills the field from the settings, so it is emptied before typing.
    page->GetPortEntry().SetText({});
    // The x and the a are dropped as they are typed, which leaves 7777. The setting follows the
    // typing directly, with no accept or connect needed.
    Type(page->GetPortEntry(), u"7x7a77");
    EXPECT_EQ(page->GetPortEntry().GetText(), u"7777");
    EXPECT_EQ(Settings::Get().GetInt(SettingKey::LastGameHostPortConnectedTo), 7777);

    page->GetAddressEntry().SetText({});
    Type(page->GetAddressEntry(), u"host.lan");
    EXPECT_EQ(Settings::Get().GetString(SettingKey::LastGameAddressConnectedTo), u"host.lan");

    // The next opening shows what was kept.
    page->GetPortEntry().SetText(u"1");
    page->OnTabOpened();
    EXPECT_EQ(page->GetPortEntry().GetText(), u"7777");
    EXPECT_EQ(page->GetAddressEntry().GetText(), u"host.lan");
    page->ResetGameBroadcastList();
}

TEST_F(JoinGamePageTest, AHostThatWantsAPasswordGetsTheOneTypedInTheMaskedDialog)
{
    KeptHost hostCallbacks;
    GameServer host(hostCallbacks);
    // Port 0 lets the system pick a free one, which is why the real port is read back only after
    // the start.
    ASSERT_TRUE(host.Start(u"Duel", 0, u"secret"));
    Settings::Get().SetLastGameAddressConnectedTo(u"127.0.0.1");
    Settings::Get().SetLastGameHostPortConnectedTo(host.GetPort());

    EnterPasswordDialogWindow& dialog = page->GetPasswordDialog();
    // Only begins the connection. The settings are read here, so address and port have to be set
    // before.
    page->ConnectToHost();
    ASSERT_TRUE(PumpUntil([&] {
        network->Update();
        return dialog.IsVisible();
    })) << "the host's game asks for a password";
    // The fields are locked for the length of the connection, but the dialog has to stay usable or
    // the password could never be given.
    EXPECT_FALSE(page->IsWindowEnabled(page->GetAddressEntry())) << "while connected";
    EXPECT_TRUE(page->IsWindowEnabled(dialog));

    Type(dialog.GetPasswordEntry(), u"secret");
    const TextEntry::RenderInfo shown = dialog.GetPasswordEntry().GetTextEntry().GetRenderInfo();
    // Joins the text before, in and after the selection, so the check holds wherever the caret
    // stands.
    const std::string drawn = ToUtf8(shown.beforeSelection.text.View()) + ToUtf8(shown.selection.text.View()) +
                              ToUtf8(shown.afterSelection.text.View());
    EXPECT_EQ(drawn.find("secret"), std::string::npos) << "the password is drawn as a mask: " << drawn;
    dialog.Accept();
    EXPECT_FALSE(dialog.IsVisible());
    EXPECT_EQ(dialog.GetPasswordEntry().GetText(), u"") << "no password outlives its answer";
    // Waits until the host has let the player in. Being an assertion, it also ends the test before
    // an empty name could be read below.
    ASSERT_TRUE(PumpUntil([&] {
        network->Update();
        return hostCallbacks.joined.has_value();
    }));
    EXPECT_EQ(*hostCallbacks.joined, "Alice");
    // The client leaves first and then the host stops. The callbacks are declared before the host,
    // so they last as long as it does.
    network->GetGameClient().Disconnect();
    host.Stop();
}

TEST_F(JoinGamePageTest, CancellingThePasswordLeavesTheHost)
{
    KeptHost hostCallbacks;
    GameServer host(hostCallbacks);
    ASSERT_TRUE(host.Start(u"Duel", 0, u"secret"));
    Settings::Get().SetLastGameAddressConnectedTo(u"127.0.0.1");
    Settings::Get().SetLastGameHostPortConnectedTo(host.GetPort());
    page->ConnectToHost();
    ASSERT_TRUE(PumpUntil([&] {
        network->Update();
        return page->GetPasswordDialog().IsVisible();
    }));
    // No update follows: cancelling drops the connection at once on the client's side, without
    // waiting for the host to answer.
    page->GetPasswordDialog().Cancel();
    EXPECT_EQ(network->GetConnectionState(), ClientConnectionState::Disconnected);
    // The lock follows the connection, so the user can correct the address and try again.
    EXPECT_TRUE(page->IsWindowEnabled(page->GetAddressEntry()));
    host.Stop();
}

} // namespace
} // namespace Velk
