/*
 * Plays a whole scripted game and works the HUD's small windows in it: the rename entry, the
 * playback strip and quick market, the tutorial, the chat, the scuttle panel and the game-over
 * dialog. Typed input goes in through the scripted window, while renames, surrenders and chat
 * lines travel as commands and show their effect some frames later. Tests that send one therefore
 * run frames before they look. The selection, game mode, settings and debug switches are shared
 * singletons, so what a test changes there can reach beyond it. The last fixture saves pictures of
 * the windows.
 */
#include "engine/foundation/text/Utf.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "engine/media/fonts/FontSystem.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/Brush.h"
#include "engine/ui/windows/MainWindow.h"
#include "game/entity/Entity.h"
#include "game/entity/IName.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/chat/ChatWindow.h"
#include "game/hud/gameover/GameOverWindow.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/market/QuickMarketWindow.h"
#include "game/hud/playback/PlaybackWindow.h"
#include "game/hud/rename/ChangeNameWindow.h"
#include "game/hud/root/HUD.h"
#include "game/hud/scuttle/ScuttleWindow.h"
#include "game/hud/selection/Selection.h"
#include "game/hud/tutorial/TutorialWindow.h"
#include "game/net/commands/CommandNotices.h"
#include "game/net/commands/CommandSystem.h"
#include "game/net/commands/chat/InGamePlayerDisconnectedCommand.h"
#include "game/player/IPlayer.h"
#include "game/player/appearance/PlayerThemeRef.h"
#include "game/player/appearance/records/PlayerThemeType.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/GameMode.h"
#include "game/session/FrameDrawing.h"
#include "game/session/Game.h"
#include "game/session/GameDrawing.h"
#include "game/units/combat/IScuttle.h"
#include "platform/devices/graphics/GraphicsDevice.h"
#include "platform/devices/input/Key.h"
#include "tests/support/HudGame.h"
#include "tests/support/KeptPictures.h"

#include <algorithm>
#include <string>

namespace Velk
{
namespace
{

/// The HUD's small windows in a game played through the interface, the local home selected.
class HUDWindowsTest : public HudGame
{
protected:
    // The size is a parameter for the sake of the picture fixture, which needs a larger screen;
    // the other tests take the scripted window's initial one.
    explicit HUDWindowsTest(Size screenSize = ScriptedWindow::initialClientSize) : HudGame(screenSize)
    {
        Selection::Get().SelectOnly(GetHome());
        RunFrame();
    }

    // Done here and not in the tests that switch to Playback, so that the mode is put back even
    // when a failed ASSERT ends one of them early.
    ~HUDWindowsTest() override { GameModeSystem::Get().SetMode(GameMode::None); }

    // Gives a view and not a copy, so a test that compares the name across a possible rename first
    // stores it in a DynamicString.
    StringView HomeName() { return GetHome()->GetIName()->GetName(); }

    /// And closes the game-over dialog that tells of it, which would take the keys.
    void DefeatLocalPlayer()
    {
        GetGalaxy().GetPlayerSystem().FindPlayer(0)->GetIPlayer()->SetDefeated();
        hud.GetWindow<GameOverWindow>()->Close();
    }

    /// As the window's host sends what the user types.
    void TypeKey(Key key, int repeatCount = 1)
    {
        devices.window.TypeKey(key, repeatCount);
        RunFrame();
    }

    void TypeText(StringView text)
    {
        devices.window.TypeText(text);
        RunFrame();
    }

    HUD& hud = HUD::Get();
};

TEST_F(HUDWindowsTest, TheRenameKeyOpensTheEntryOnTheNameAndEnterRenamesThePlanetOnEveryPeer)
{
    ChangeNameWindow& rename = *hud.GetWindow<ChangeNameWindow>();
    const DynamicString oldName(HomeName());
    ASSERT_FALSE(oldName.IsEmpty());
    TapKey(Key::N, {Key::LeftShift});
    ASSERT_TRUE(rename.IsVisible());
    EXPECT_EQ(rename.GetNameEntry().GetText(), oldName);
    EXPECT_TRUE(hud.IsTextEntryActive());

    // At the bottom centre of the screen, from its definition.
    const Rectangle screen = hud.GetArea();
    EXPECT_EQ(rename.GetArea().GetCenter().x, screen.GetCenter().x);
    EXPECT_EQ(rename.GetArea().top, screen.bottom - 160);
    EXPECT_EQ(rename.GetNameEntry().GetArea(), rename.GetArea());

    TypeKey(Key::Backspace, oldName.GetLength());
    EXPECT_TRUE(rename.GetNameEntry().GetText().empty());
    // Lets all 32 code units of the text into the entry, so that the cut to 24 has to happen after
    // it. The 24 that remain end in the middle of "Long".
    rename.GetNameEntry().SetMaxLength(40);
    TypeText(u"Alderaan Prime Of The Long Names"); // longer than a name holds
    TypeKey(Key::Enter);
    EXPECT_FALSE(rename.IsVisible());
    // Enter closes the entry at once, but the planet gets its name from a command that is carried
    // out in a later frame.
    RunFrames(4);
    EXPECT_EQ(HomeName(), StringView(u"Alderaan Prime Of The Lo")) << "cut to 24 code units";
}

TEST_F(HUDWindowsTest, AnEmptyNameTheWayOutOrAChangeOfSelectionCloseTheEntryWithoutRenaming)
{
    ChangeNameWindow& rename = *hud.GetWindow<ChangeNameWindow>();
    const DynamicString oldName(HomeName());
    // Compared at the end, after four ways of leaving the entry. The count would give away a
    // rename that was sent even if it left the name as it was.
    const int sentBefore = GetGame().GetCommands().GetSentCount(CommandId::RenameEntity);

    hud.ToggleRenameWindow(*GetHome());
    rename.GetNameEntry().SetText(u"");
    TypeKey(Key::Enter);
    EXPECT_FALSE(rename.IsVisible());

    hud.ToggleRenameWindow(*GetHome());
    hud.DoEscapeAction(false);
    EXPECT_FALSE(rename.IsVisible());

    hud.ToggleRenameWindow(*GetHome());
    // Acts at once, without a frame. The target is cleared along with it, so the entry keeps no
    // pointer to an entity that is no longer selected.
    Selection::Get().SelectOnly(nullptr);
    EXPECT_FALSE(rename.IsVisible());
    EXPECT_EQ(rename.GetTarget(), nullptr);

    hud.ToggleRenameWindow(*GetHome());
    hud.ToggleRenameWindow(*GetHome());
    EXPECT_FALSE(rename.IsVisible()) << "the toggle closes what it opened";

    // Gives a rename sent by mistake the time to arrive; without these frames the name would still
    // be the old one even then.
    RunFrames(4);
    EXPECT_EQ(GetGame().GetCommands().GetSentCount(CommandId::RenameEntity), sentBefore);
    EXPECT_EQ(HomeName(), oldName);
}

TEST_F(HUDWindowsTest, ThePlaybackStripShowsOnlyInPlaybackAndTheQuickMarketFollowsItsSettingOutsideIt)
{
    Settings& settings = Settings::Get();
    settings.SetBool(SettingKey::ShowQuickNPCWindow, false);
    EXPECT_FALSE(hud.GetWindow<QuickMarketWindow>()->IsVisible()) << "at once, through the setting's listener";
    // Checked both before and after a frame: the change has to show immediately, and the HUD's own
    // update must not undo it.
    hud.ToggleQuickNPCWindow();
    EXPECT_TRUE(hud.GetWindow<QuickMarketWindow>()->IsVisible());
    RunFrame();
    EXPECT_TRUE(hud.GetWindow<QuickMarketWindow>()->IsVisible());
    EXPECT_FALSE(hud.GetWindow<PlaybackWindow>()->IsVisible());
    // Beside the top bar's right cap, from the top-right corner of the screen.
    EXPECT_EQ(hud.GetWindow<QuickMarketWindow>()->GetArea().right, hud.GetArea().right - 8);

    // Nothing switches the quick market off here; the mode alone hides it. The playback strip then
    // ends at the same 8 pixels from the right edge, so the two must not show together.
    GameModeSystem::Get().SetMode(GameMode::Playback);
    RunFrame();
    EXPECT_TRUE(hud.GetWindow<PlaybackWindow>()->IsVisible());
    EXPECT_FALSE(hud.GetWindow<QuickMarketWindow>()->IsVisible());
    EXPECT_EQ(hud.GetWindow<PlaybackWindow>()->GetArea().right, hud.GetArea().right - 8);
}

TEST_F(HUDWindowsTest, ANewGameClosesTheTutorialWindow)
{
    TutorialWindow& tutorial = *hud.GetWindow<TutorialWindow>();
    // Made visible by hand so that the reset has something to close. The window is as large as the
    // HUD, so one left open would lie over the next game.
    tutorial.SetVisible(true);
    hud.ResetForNewGame();
    EXPECT_FALSE(tutorial.IsVisible());
    EXPECT_TRUE(tutorial.GetMessageStringId().empty());
    EXPECT_EQ(tutorial.GetArea(), hud.GetArea()) << "it covers the HUD";
    EXPECT_TRUE(hud.GetWindow<ScuttleWindow>()->IsVisible()) << "it draws only while it has something to tell";
}

TEST_F(HUDWindowsTest, EnterRefusesTheChatToALocalPlayerWhoHasLostUnlessTheGameLetsLosersChat)
{
    ChatWindow& chat = *hud.GetWindow<ChatWindow>();
    DefeatLocalPlayer();
    // For a player who has lost, the key adds a line to the chat instead of opening the entry. The
    // refusal is looked for as the newest line, since others may stand before it.
    TypeKey(Key::Enter);
    EXPECT_FALSE(chat.IsTextEntryOpen());
    const TextList& lines = chat.GetTextList();
    // Stops the test on an empty list, where the index of the last line, count - 1, would be -1.
    ASSERT_GT(lines.GetItemCount(), 0);
    const StringView refusal = StringSystem::Get().GetString(u"IDS_CHATDISABLEDWHENLOST");
    EXPECT_FALSE(refusal.empty());
    EXPECT_EQ(StringView(lines.GetItem(lines.GetItemCount() - 1).text), refusal);

    GameStart start = MakeGameStart(1);
    // Part of the data that a game starts from, so the running game has to end and a new one begin
    // before it counts. The chat window fetched above is used again afterwards: the test relies on
    // the HUD keeping its windows from one game to the next.
    start.galaxySetup.isChatEnabledWhenLost = true;
    GetGame().EndGame(false);
    StartGame(start);
    RunFrame();
    // The new game starts with a player who has not lost, so the defeat has to be repeated.
    DefeatLocalPlayer();
    TypeKey(Key::Enter);
    EXPECT_TRUE(chat.IsTextEntryOpen());
}

TEST_F(HUDWindowsTest, TheScuttlePanelTellsOnlyWhileTheSelectionCountsDownAndTheRenameEntryIsClosed)
{
    const ScuttleWindow& panel = *hud.GetWindow<ScuttleWindow>();
    IScuttle& scuttle = *GetHome()->GetIScuttle();
    EXPECT_EQ(panel.GetScuttlingEntity(), nullptr);

    // The call works as a switch: this one starts the countdown, and the same call near the end of
    // the test stops it.
    scuttle.SetScuttleActive();
    ASSERT_TRUE(scuttle.IsScuttleActive());
    EXPECT_EQ(panel.GetScuttlingEntity(), GetHome());
    EXPECT_EQ(panel.GetArea().top, hud.GetArea().bottom - 176);

    hud.ToggleRenameWindow(*GetHome());
    EXPECT_FALSE(panel.IsActive()) << "the entry covers it";
    hud.ToggleRenameWindow(*GetHome());
    EXPECT_TRUE(panel.IsActive());

    Selection::Get().SelectOnly(nullptr);
    EXPECT_FALSE(panel.IsActive()) << "it tells of the selection only";
    // Selected again before the countdown is called off. With nothing selected the panel would be
    // inactive anyway, and the check below would say nothing about the calling off.
    Selection::Get().SelectOnly(GetHome());
    scuttle.SetScuttleActive();
    EXPECT_FALSE(panel.IsActive()) << "called off";
    // Visibility and activity are separate: the panel stays visible in the tree all along, and
    // IsActive tells whether it has a countdown to show.
    EXPECT_TRUE(panel.IsVisible());
}

TEST_F(HUDWindowsTest, TheGameOverDialogOpensOnTheTickOfTheDefeatAndNotInAPlayback)
{
    Entity& player = *GetGame().GetGalaxy().GetPlayerSystem().GetActivePlayer();
    const GameOverWindow& gameOver = *hud.GetWindow<GameOverWindow>();

    GameModeSystem::Get().SetMode(GameMode::Playback);
    player.GetIPlayer()->SetWon();
    EXPECT_FALSE(gameOver.IsVisible()) << "a recording shows its outcome on the screens of its own";
    GameModeSystem::Get().SetMode(GameMode::None);

    InGamePlayerDisconnectedCommand surrender;
    surrender.Set(player.GetIPlayer()->GetIndex(), true);
    GetGame().GetCommands().SendCommand(surrender);
    EXPECT_FALSE(gameOver.IsVisible());
    // The command is carried out on a later tick, so the loop runs until the player has lost, for
    // 16 frames at most. Each pass checks that the dialog is still shut before running a frame.
    // After the loop no further frame is run, so the dialog must have opened in the very frame of
    // the defeat.
    for (int frame = 0; frame < 16 && !player.GetIPlayer()->HasLost(); ++frame)
    {
        EXPECT_FALSE(gameOver.IsVisible()) << "before the tick that defeats the player";
        RunFrame();
    }
    ASSERT_TRUE(player.GetIPlayer()->HasLost());
    EXPECT_TRUE(gameOver.IsVisible());
    EXPECT_TRUE(gameOver.GetAcceptButton().IsVisible()) << "the way back to the front end";

    // The dialog shows the player's emblem beside the words of the defeat.
    const Brush* emblem = player.GetIPlayer()->GetThemeRef().GetTheme(PlayerThemeType::Picture);
    ASSERT_NE(emblem, nullptr);
    DebugSwitches::Get().showBrushesRendered = true;
    DebugTextRender& rendered = GetGame().GetDrawing().GetDebugOverlayText().brushesRenderedLines;
    // Draws one frame and counts the lines that name the emblem. The list is cleared first, so
    // that lines of earlier frames are not counted too.
    const auto countEmblems = [&] {
        rendered.Clear();
        RunFrame();
        // The bracket marks the end of the name, so a brush whose longer name merely begins with
        // the emblem's is not counted.
        const std::string prefix = ToUtf8(emblem->GetName()) + "(";
        return std::ranges::count_if(rendered.GetLines(), [&](const DebugTextRender::StringInfo& line) {
            return ToUtf8(line.text).starts_with(prefix);
        });
    };
    // Taken before the dialog closes and compared with a count after it. The HUD may draw the same
    // emblem elsewhere, so the difference of 1, not the count itself, is the dialog's own.
    const auto withDialog = countEmblems();
    hud.GetWindow<GameOverWindow>()->Close();
    EXPECT_EQ(withDialog - countEmblems(), 1);
    DebugSwitches::Get().showBrushesRendered = false;
}

/// What the program's console does with the chat lines that the lockstep delivers.
class ChatToHud final : public CommandNotices
{
public:
    void ShowPlayerChatMessage(int messageType, int fromPlayerIndex, StringView text) override
    {
        HUD::Get().ShowPlayerChatMessage(messageType, fromPlayerIndex, text);
    }
};

TEST_F(HUDWindowsTest, AWhisperGoesToTheSenderAndTheNamedHumanAloneAndLinesFromNobodyAreDropped)
{
    GameStart start = MakeGameStart(1);
    // A whisper needs another human to go to, and who plays is settled at the start, so a new game
    // is begun with slot 1 taken by one.
    start.playerSetup.slots[1].status = PlayerSetupSlotStatus::Human;
    GetGame().EndGame(false);
    StartGame(start);
    RunFrame();
    ChatToHud notices;
    // The command system is given the address of a local object, which is why the last line of the
    // test replaces it with null.
    GetGame().GetCommands().SetNotices(&notices);
    ChatWindow& chat = *hud.GetWindow<ChatWindow>();
    const DynamicString other(GetGalaxy().GetPlayerSystem().GetNormalPlayer(1)->GetIPlayer()->GetName());
    const int sentBefore = GetGame().GetCommands().GetSentCount(CommandId::InGameChatMessage);

    chat.OpenTextEntry();
    DynamicString line(u"/w ");
    line.Append(other);
    line.Append(u" hello");
    chat.GetTextEntry().SetText(line);
    TypeKey(Key::Enter);
    EXPECT_FALSE(chat.IsTextEntryOpen());
    EXPECT_EQ(GetGame().GetCommands().GetSentCount(CommandId::InGameChatMessage), sentBefore + 1);
    EXPECT_EQ(chat.GetTextEntry().GetText(), ChatParser::MakeWhisperLine(other).View()) << "the next line whispers too";
    // Taken after Enter but before the command has come back, so it is also the index that the
    // whisper's line will have in the list.
    const int linesBefore = chat.GetTextList().GetItemCount();
    RunFrames(8);
    ASSERT_EQ(chat.GetTextList().GetItemCount(), linesBefore + 1) << "the sender sees its line once it comes back";
    const StringView shown = chat.GetTextList().GetItem(linesBefore).text;
    EXPECT_NE(shown.find(u"hello"), StringView::npos);

    // A name that no other human has is answered here and sends nothing.
    chat.OpenTextEntry();
    chat.GetTextEntry().SetText(u"/w Nobody hello");
    TypeKey(Key::Enter);
    EXPECT_EQ(GetGame().GetCommands().GetSentCount(CommandId::InGameChatMessage), sentBefore + 1);

    // Counted afresh, because the answer to the unknown name may itself have added a line.
    const int linesNow = chat.GetTextList().GetItemCount();
    // None of these three adds a line, while sender 1 below adds exactly one. It is the sender
    // that decides, not the text or the way the line is handed in.
    for (const int sender : {-1, 10, 15})
        chat.AddPlayerChatMessage(sender, u"from nobody", ChatCommand::Say);
    EXPECT_EQ(chat.GetTextList().GetItemCount(), linesNow);
    chat.AddPlayerChatMessage(1, u"hi", ChatCommand::Say);
    EXPECT_EQ(chat.GetTextList().GetItemCount(), linesNow + 1);
    GetGame().GetCommands().SetNotices(nullptr);
}

/// At the size of the other pictures of the HUD, with the data's fonts so that every text is drawn.
class HUDWindowsPictureTest : public HUDWindowsTest
{
protected:
    HUDWindowsPictureTest() : HUDWindowsTest({1280, 720})
    {
        // The HUD is made again, for its texts keep the sizes that they were first measured in.
        FontSystem::Get().LoadFonts();
        // Detached before its children are destroyed and attached again once the new ones exist,
        // so the main window does not hold a HUD without windows in between.
        MainWindow::Get().RemoveChild(HUD::Get());
        HUD::Get().DestroyChildWindows();
        HUD::Get().CreateChildWindows(GetGame());
        MainWindow::Get().AddChild(HUD::Get());
        // The base fixture made its selection before these windows existed, so it is made again
        // and a frame run for them.
        Selection::Get().SelectOnly(GetHome());
        RunFrame();
    }

    // Begins a frame, draws the game into it and saves it, in that order. A failed ASSERT leaves
    // just this helper, and the test that called it goes on.
    void KeepPicture(const char* file)
    {
        GraphicsDevice* graphics = D3D9Device::Get().GetGraphics();
        ASSERT_NE(graphics, nullptr);
        graphics->BeginFrame();
        GetGame().Render(false);
        ASSERT_TRUE(graphics->SaveScreenshot(ToUtf16(file)));
        KeepPictureForTheDocs(file);
    }
};

TEST_F(HUDWindowsPictureTest, TakesAPictureOfTheGameOverDialogOfADefeatForTheDocs)
{
    Entity& player = *GetGame().GetGalaxy().GetPlayerSystem().GetActivePlayer();
    player.GetIPlayer()->SetName(u"Admiral Vey");
    InGamePlayerDisconnectedCommand surrender;
    surrender.Set(player.GetIPlayer()->GetIndex(), true);
    GetGame().GetCommands().SendCommand(surrender);
    // The surrender takes effect some frames after it is sent; the bound of 16 keeps a defeat that
    // never comes from hanging the test.
    for (int frame = 0; frame < 16 && !player.GetIPlayer()->HasLost(); ++frame)
        RunFrame();
    ASSERT_TRUE(HUD::Get().GetWindow<GameOverWindow>()->IsVisible());
    // The dialog is already open; the frames let it run on for a while before the picture is
    // taken.
    RunFrames(30);
    KeepPicture("game-over-dialog.bmp");
}

TEST_F(HUDWindowsPictureTest, TakesAPictureOfTheRenameEntryAndOfTheScuttlePanelForTheDocs)
{
    HUD::Get().ToggleRenameWindow(*GetHome());
    RunFrames(30);
    ASSERT_TRUE(HUD::Get().GetWindow<ChangeNameWindow>()->IsVisible());
    KeepPicture("change-name-window.bmp");

    // Closes the entry again, because the scuttle panel stays inactive while it is open and the
    // ASSERT below would fail.
    HUD::Get().ToggleRenameWindow(*GetHome());
    GetHome()->GetIScuttle()->SetScuttleActive();
    RunFrames(30);
    ASSERT_TRUE(HUD::Get().GetWindow<ScuttleWindow>()->IsActive());
    KeepPicture("scuttle-window.bmp");
}

} // namespace
} // namespace Velk
