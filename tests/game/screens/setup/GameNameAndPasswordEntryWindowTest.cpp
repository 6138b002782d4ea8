/*
 * Checks the page on which a host names a game and gives it a password: the default name, its
 * length, what counts as a valid name, and when the fields can be edited. Text is mostly entered
 * as key events through the root window, so focus and locking act as they do for a user. The
 * window reads the player's name when its page opens, and its fields follow the state of the
 * network session, which one test really hosts and leaves.
 */
#include "engine/foundation/text/Utf.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "engine/ui/definitions/WindowDefs.h"
#include "engine/ui/windows/FocusWindow.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/screens/setup/GameNameAndPasswordEntryWindow.h"
#include "game/session/Game.h"
#include "game/session/NetworkSystem.h"
#include "tests/support/EngineTest.h"
#include "tests/support/KeptGameNotices.h"
#include "tests/support/network/RawPeer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Velk
{
namespace
{

/// The window of a host page, with the game's network session, between games, over the game's data.
class GameNameAndPasswordEntryWindowTest : public EngineTest
{
protected:
    // Builds from the bottom up: the data is copied before the strings and brushes are loaded from
    // it, and the game comes before the network session, which comes before the window, as each
    // takes a reference to the one before.
    GameNameAndPasswordEntryWindowTest()
    {
        CopyData("data");
        StringSystem::Get().Load();
        BrushSystem::Get().LoadBrushSets();
        Settings::Get().SetString(SettingKey::PlayerName, u"Alice");
        game = std::make_unique<Game>(nullptr, &notices);
        EXPECT_TRUE(game->Initialize());
        network = std::make_unique<NetworkSystem>(*game, notices);
        game->SetNetwork(network.get());
        window = std::make_unique<GameNameAndPasswordEntryWindow>(*network, entryDef);
        WindowDefs::Get().AddWindowDef(*window, window.get(), u"GameNameAndPasswordEntry");
        root.SetArea({0, 0, 1280, 720});
        root.AddChild(*window);
    }

    // Undoes the constructor in reverse. The window leaves the root and the definitions while it
    // still exists, and the game forgets the session before that is destroyed.
    ~GameNameAndPasswordEntryWindowTest() override
    {
        root.RemoveChild(*window);
        WindowDefs::Get().RemoveWindowDef(*window);
        window.reset();
        game->SetNetwork(nullptr);
        network.reset();
        game->Shutdown();
    }

    // Sends the keys to the root and not to the entry, so an entry that refuses input stays
    // unchanged, which the hosting test relies on.
    void Type(ScreenTextEntry& entry, std::u16string_view text)
    {
        entry.TakeFocus();
        for (const char16_t character : text)
            root.DispatchInput(WindowInput::Key(KeyEvent::FromCharacter(character)));
    }

    std::string GetName() const { return ToUtf8(window->GetGameName()); }

    // Declared before the game and the session that are given it, so it outlives both.
    KeptGameNotices notices;
    ScreenTextEntryDef entryDef;
    std::unique_ptr<Game> game;
    std::unique_ptr<NetworkSystem> network;
    FocusWindow root{u"Root"};
    std::unique_ptr<GameNameAndPasswordEntryWindow> window;
};

TEST_F(GameNameAndPasswordEntryWindowTest, NamesTheGameAfterTheUserOnlyTheFirstTimeItsPageOpens)
{
    EXPECT_EQ(GetName(), "");
    window->OnPageOpened();
    EXPECT_EQ(GetName(), "Alice's game");

    // The added mark shows whether the second opening leaves an edited name alone or writes the
    // default again.
    Type(window->GetGameNameEntry(), u"!");
    window->OnPageOpened();
    EXPECT_EQ(GetName(), "Alice's game!");
}

TEST_F(GameNameAndPasswordEntryWindowTest, CutsALongDefaultNameToTheField)
{
    // Sixty letters and the ending "'s game" make 67 characters. The cut leaves letters only, so
    // the whole ending is lost. The name is set after the window was built, which works because it
    // is read on opening.
    Settings::Get().SetString(SettingKey::PlayerName, std::u16string(60, u'a'));
    window->OnPageOpened();
    EXPECT_EQ(GetName(), std::string(GameNameAndPasswordEntryWindow::maxNameLength, 'a'));
}

TEST_F(GameNameAndPasswordEntryWindowTest, ANameNeedsACharacterBesidesSpaces)
{
    // The first element spells out the pair type, and the plain braces after it take theirs from
    // it. Leading spaces are fine as long as another character follows.
    for (const auto& [name, isValid] : {std::pair{u"", false}, {u"   ", false}, {u" x", true}, {u"Duel", true}})
    {
        window->GetGameNameEntry().SetText(name);
        EXPECT_EQ(window->IsGameNameValid(), isValid) << ToUtf8(name);
    }
}

TEST_F(GameNameAndPasswordEntryWindowTest, MasksThePasswordAndLocksBothFieldsWhileHosting)
{
    Type(window->GetPasswordEntry(), u"secret");
    EXPECT_EQ(window->GetPassword(), u"secret");
    // The entry still returns the real password. The mask exists only in what is given out for
    // drawing, so the check has to look there.
    const TextEntryView shown = window->GetPasswordEntry().GetTextEntry().GetRenderInfo();
    EXPECT_EQ(ToUtf8(shown.beforeSelection.text.View()).find("secret"), std::string::npos);

    int freePort = 0;
    {
        // The probe lives only in this block, so the port it was given is free again before the
        // session listens on it.
        const RawListener probe;
        freePort = probe.GetEndPoint().port;
    }
    // The ports are settings, so they have to be in place before hosting starts.
    Settings::Get().SetInt(SettingKey::GameHostPort, freePort);
    Settings::Get().SetInt(SettingKey::GameBroadcastPort, 0);
    ASSERT_TRUE(network->HostSession(u"secret", {}, u"Duel", network->GetSessionSetup().playerSetup,
                                     SessionKind::LanHostNewGame));
    Type(window->GetGameNameEntry(), u"x");
    Type(window->GetPasswordEntry(), u"x");
    // Nothing was typed into the name field before hosting, so it stays empty, and the password
    // keeps its earlier text.
    EXPECT_EQ(GetName(), "");
    EXPECT_EQ(window->GetPassword(), u"secret");

    network->LeaveSession();
    Type(window->GetGameNameEntry(), u"x");
    // The result is "x" and not "xx": the key pressed while hosting was dropped, not kept for
    // later.
    EXPECT_EQ(GetName(), "x");
}

} // namespace
} // namespace Velk
