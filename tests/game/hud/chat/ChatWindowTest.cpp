/*
 * Drives the chat window of a running game through typed keys, wheel turns and advanced time, then
 * checks the list of lines and the texts that the recorded frame holds. The fixture puts itself
 * between the command system and the HUD, so a chat command that executes ends as a line in the
 * window. Time is moved by hand, so a line's age is the sum of the steps since it was shown. Tests
 * that change the game mode or the local player work on shared singletons, which have to be put
 * back.
 */
#include "engine/foundation/text/StringUtilities.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/media/fonts/FontSystem.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/windows/MainWindow.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/chat/ChatWindow.h"
#include "game/hud/root/HUD.h"
#include "game/net/commands/CommandNotices.h"
#include "game/net/commands/CommandSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/rules/GameMode.h"
#include "game/rules/LocalPlayer.h"
#include "game/screens/setup/ChatFormatter.h"
#include "game/units/ships/ShipNotices.h"
#include "game/view/scene/CameraInfo.h"
#include "game/view/scene/CameraSystem.h"
#include "platform/devices/graphics/GraphicsDevice.h"
#include "platform/devices/input/Key.h"
#include "tests/support/HudGame.h"
#include "tests/support/KeptPictures.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Velk
{
namespace
{

/// What the game program does with the chat lines that the lockstep delivers.
class ChatToHud final : public CommandNotices
{
public:
    // Reached from a chat command's Execute once the fixture has handed this object to the command
    // system; it passes the arguments on unchanged.
    void ShowPlayerChatMessage(int messageType, int fromPlayerIndex, StringView text) override
    {
        HUD::Get().ShowPlayerChatMessage(messageType, fromPlayerIndex, text);
    }
};

/// The chat of a game played through the interface, with the data's fonts, so that its lines are drawn. The chat's
/// definition keeps a line for 10 s and fades it over 3.
class ChatWindowTest : public HudGame
{
protected:
    // These two repeat the values in the chat's definition, and the tests add them up to place a
    // line within its life, so they must change together with the data.
    static constexpr double visibleTime = 10.0;
    static constexpr double fadeTime = 3.0;

    explicit ChatWindowTest(Size screenSize = ScriptedWindow::initialClientSize) : HudGame(screenSize)
    {
        // The HUD is made again, for its texts keep the sizes that they were first measured in.
        FontSystem::Get().LoadFonts();
        RemakeHud();
        // The command system gets a pointer to a member of this fixture, which the destructor has
        // to take back.
        GetGame().GetCommands().SetNotices(&toHud);
    }

    ~ChatWindowTest() override
    {
        // This body runs before toHud is destroyed, so the command system is left without a
        // pointer to a dead object. The mode and the playback flag live in a singleton and would
        // otherwise carry over into the next test.
        GetGame().GetCommands().SetNotices(nullptr);
        GameModeSystem::Get().SetMode(GameMode::None);
        GameModeSystem::Get().playbackShowsAll = false;
    }

    void RemakeHud()
    {
        // The HUD object itself stays; its child windows are destroyed and made again while it is
        // detached from the main window. References to the old chat window do not survive this.
        MainWindow::Get().RemoveChild(HUD::Get());
        HUD::Get().DestroyChildWindows();
        HUD::Get().CreateChildWindows(GetGame());
        MainWindow::Get().AddChild(HUD::Get());
        RunFrame();
    }

    /// A game on "Crucible" whose three players are human, the local user in slot 0.
    void StartThreeHumans()
    {
        GameStart start = MakeGameStart(2);
        start.galaxySetup.scenarioFileName = u"Crucible";
        const StringView names[] = {u"Ada", u"Vega", u"Orin"};
        for (int slot = 0; slot < 3; ++slot)
        {
            start.playerSetup.slots[slot].status = PlayerSetupSlotStatus::Human;
            // Each slot gets a team of its own, so no two of the three are allies by their team
            // index.
            start.playerSetup.slots[slot].teamIndex = slot;
            start.playerSetup.slots[slot].name = names[slot];
        }
        // The running game is ended before the new start is used.
        GetGame().EndGame(false);
        StartGame(start);
        RunFrames(2);
    }

    ChatWindow& GetChat() { return *HUD::Get().GetWindow<ChatWindow>(); }
    int GetLineCount() { return GetChat().GetTextList().GetItemCount(); }
    // Needs at least one line, since an empty list would ask for item -1. The result is a view, so
    // a caller that adds further lines should copy the text first.
    StringView GetLastLine()
    {
        const TextList& lines = GetChat().GetTextList();
        return lines.GetItem(lines.GetItemCount() - 1).text;
    }
    StringView GetName(int playerIndex)
    {
        return GetGalaxy().GetPlayerSystem().GetNormalPlayer(playerIndex)->GetIPlayer()->GetName();
    }

    /// The text of the last frame with exactly these characters.
    std::optional<RecordedText> FindDrawnText(StringView characters) const
    {
        const RecordedFrame& frame = devices.graphics.GetFrame();
        std::optional<RecordedText> found;
        // The loop does not stop at a match, so of several equal texts the one recorded last is
        // returned; without a match the optional stays empty.
        for (const RecordedText& text : frame.GetTexts())
            if (frame.GetCharacters(text) == characters)
                found = text;
        return found;
    }

    /// Turns the wheel toward the far view; whether the camera moved.
    bool IsWheelTheCameras()
    {
        const GalaxyPosition before = CameraSystem::Get().GetCameraInfo().GetPosition();
        TurnWheel(-1.0f);
        // Five frames of 0.05 s give the camera a quarter of a second to react, which also ages
        // the chat's lines by that much.
        for (int frame = 0; frame < 5; ++frame)
        {
            AdvanceTime(0.05);
            RunFrame();
        }
        // The smallest movement counts, so a camera still in flight would pass for one moved by
        // the wheel. Call SettleCamera first.
        return GalaxyPosition::GetVectorTo(before, CameraSystem::Get().GetCameraInfo().GetPosition()).GetLength() >
               0.0f;
    }

    /// A frame of its own in the recorded frame, after one in which the windows take in what changed.
    void DrawFrame()
    {
        RunFrame();
        devices.graphics.BeginFrame();
        RunFrame();
    }

    /// Until the camera stands still, as the game's start has it fly to the home and a cursor at the screen's edge
    /// moves it.
    void SettleCamera()
    {
        // A hundred steps of 0.1 s make 10 s, as long as a chat line stays opaque.
        for (int frame = 0; frame < 100; ++frame)
        {
            AdvanceTime(0.1);
            RunFrame();
        }
    }

    void TypeLine(StringView text)
    {
        // The characters go to whatever has the keyboard, so the entry must be open already; the
        // Enter after them submits the line.
        devices.window.TypeText(text);
        RunFrame();
        devices.window.TypeKey(Key::Enter);
        RunFrame();
    }

    ChatToHud toHud;
};

TEST_F(ChatWindowTest, ALineStaysItsTimeFadesToHalfMidwayAndTheLogHidesOnceItsNewestLineHasFaded)
{
    constexpr StringView notice = u"Colonists have landed.";
    HUD::Get().AddGameSystemMessage(notice);
    const TextListItem& line = GetChat().GetTextList().GetItem(GetLineCount() - 1);
    DrawFrame();
    ASSERT_TRUE(FindDrawnText(notice));
    EXPECT_FLOAT_EQ(FindDrawnText(notice)->color.alpha, 1.0f);

    // 9.5 s after the line was shown, half a second before its fade begins.
    AdvanceTime(visibleTime - 0.5);
    DrawFrame();
    EXPECT_FLOAT_EQ(line.GetBlinkAlpha(), 1.0f) << "opaque for its visible time";
    EXPECT_FLOAT_EQ(FindDrawnText(notice)->color.alpha, 1.0f);

    // The look draws a row with its alpha squared.
    AdvanceTime(0.5 + fadeTime / 2);
    // The line is now 9.5 + 0.5 + 1.5 = 11.5 s old, halfway through its fade: its own alpha is 0.5
    // and the drawn one 0.5 * 0.5 = 0.25.
    DrawFrame();
    EXPECT_NEAR(line.GetBlinkAlpha(), 0.5f, 0.001f);
    ASSERT_TRUE(FindDrawnText(notice));
    EXPECT_NEAR(FindDrawnText(notice)->color.alpha, 0.25f, 0.001f);

    // This brings the age to 13.1 s, just past the 13 s at which the fade ends.
    AdvanceTime(fadeTime / 2 + 0.1);
    DrawFrame();
    EXPECT_FALSE(GetChat().GetTextList().IsVisible());
    EXPECT_FALSE(FindDrawnText(notice));

    // Opening the entry shows every line again, for another full time.
    devices.window.TypeKey(Key::Enter);
    DrawFrame();
    ASSERT_TRUE(GetChat().IsTextEntryOpen());
    ASSERT_TRUE(FindDrawnText(notice));
    EXPECT_FLOAT_EQ(FindDrawnText(notice)->color.alpha, 1.0f);
}

TEST_F(ChatWindowTest, TheWheelOverTheLinesIsTheChatsOnlyWhileTheEntryIsOpen)
{
    for (int line = 0; line < 40; ++line)
        GetChat().AddMessage(Format("line %d", line), NamedColor::White);
    // With the cursor over the lines, both the list and the galaxy view could claim the wheel.
    MoveCursor(GetChat().GetTextList().GetArea().GetCenter());
    // Done before the entry opens, because settling takes 10 s of the lines' time.
    SettleCamera();
    GetChat().OpenTextEntry();
    // After 11.5 s a line would be half faded if the entry were closed, so the full alpha below
    // comes from the open entry.
    AdvanceTime(visibleTime + fadeTime / 2);
    EXPECT_FALSE(IsWheelTheCameras());
    EXPECT_FLOAT_EQ(GetChat().GetTextList().GetItem(39).GetBlinkAlpha(), 1.0f) << "every line is seen again";

    GetChat().CloseTextEntry();
    RunFrame();
    EXPECT_TRUE(IsWheelTheCameras()) << "while the entry is closed the wheel zooms the galaxy view";
}

/// The game's look gives the wheel its step, so that the open chat's lines scroll by it.
TEST_F(ChatWindowTest, TheOpenChatScrollsByTheWheelInTheGamesSteps)
{
    for (int line = 0; line < 40; ++line)
        GetChat().AddMessage(Format("line %d", line), NamedColor::White);
    GetChat().OpenTextEntry();
    const ScrollBar& bar = GetChat().GetTextList().GetScrollBar();
    MoveCursor(GetChat().GetTextList().GetItemArea().GetCenter());
    DrawFrame();
    const int atTheEnd = bar.GetPosition();
    // A position of 0 would mean that nothing can scroll and the steps below would prove nothing.
    ASSERT_GT(atTheEnd, 0) << "more lines than fit";

    constexpr int wheelStep = 48; // Pixels, as the look gives them.
    TurnWheel(1.0f);
    DrawFrame();
    EXPECT_EQ(bar.GetPosition(), atTheEnd - wheelStep);
    // Two notches at once add to the one before: 48 + 96 = 144 pixels up from the end, so the list
    // must overflow by at least that much.
    TurnWheel(2.0f);
    DrawFrame();
    EXPECT_EQ(bar.GetPosition(), atTheEnd - 3 * wheelStep);
}

TEST_F(ChatWindowTest, AWhisperReachesTheSenderAndTheNamedHumanButNoOtherPeerUnlessAPlaybackShowsAll)
{
    StartThreeHumans();
    const int local = LocalPlayer::Get().GetIndex();
    ASSERT_GE(local, 0);
    // With the local player at 0, the target is 1 and the bystander 2; the remainder keeps all
    // three distinct for any local index.
    const int target = (local + 1) % 3;
    const int bystander = (local + 2) % 3;
    const DynamicString targetName(GetName(target));
    const int linesBefore = GetLineCount();

    // Typed with the name in capitals: names compare ignoring case.
    devices.window.TypeKey(Key::Enter);
    RunFrame();
    ASSERT_TRUE(GetChat().IsTextEntryOpen());
    DynamicString line(u"/w ");
    line.Append(StringToUpperCopy(targetName).View());
    line.Append(u" hello");
    TypeLine(line);
    // The entry offers the next whisper with the player's real name, not with the capitals that
    // were typed.
    EXPECT_EQ(GetChat().GetTextEntry().GetText(), ChatParser::MakeWhisperLine(targetName).View());
    RunFrames(8);
    ASSERT_EQ(GetLineCount(), linesBefore + 1) << "the sender's own line, as the command comes back";
    EXPECT_EQ(GetLastLine(), ChatFormatter::FormatGameMessageSent(ChatCommand::Whisper, u"hello").text.View());

    // Every peer executes the same command; each shows it by its own local player.
    CommandSystem& commands = GetGame().GetCommands();
    // The pointer refers to a command that its clump owns. Clumps no longer kept are skipped, and
    // the last chat message found wins, which is the one just sent.
    Command* whisper = nullptr;
    for (int index = 0; index < commands.GetExecutedClumpCount(); ++index)
        if (commands.IsClumpKept(index))
            for (const auto& command : commands.GetClump(index).commands)
                if (command->GetId() == CommandId::InGameChatMessage)
                    whisper = command.get();
    ASSERT_NE(whisper, nullptr);
    // Plays the part of another peer by changing the local index around one Execute, then restores
    // it so that the next step starts as the sender again.
    const auto executeAs = [&](int peer) {
        LocalPlayer::Get().SetIndex(peer);
        whisper->Execute(commands);
        LocalPlayer::Get().SetIndex(local);
    };
    executeAs(target);
    ASSERT_EQ(GetLineCount(), linesBefore + 2);
    EXPECT_EQ(GetLastLine(),
              ChatFormatter::FormatGameMessageReceived(ChatCommand::Whisper, GetName(local), u"hello").text.View());
    executeAs(bystander);
    EXPECT_EQ(GetLineCount(), linesBefore + 2) << "not a recipient";

    GameModeSystem::Get().SetMode(GameMode::Playback);
    executeAs(bystander);
    EXPECT_EQ(GetLineCount(), linesBefore + 2) << "a playback that follows one player's view";
    GameModeSystem::Get().playbackShowsAll = true;
    executeAs(bystander);
    // Three lines in total: the sender's, the target's and this one. The two runs as the bystander
    // before it added none.
    EXPECT_EQ(GetLineCount(), linesBefore + 3) << "a playback that shows all";
}

TEST_F(ChatWindowTest, ALobbyWhisperMakesItsSenderTheOneToAnswerAndATauntIsTheComputersWhisper)
{
    StringSystem& strings = StringSystem::Get();
    // Submits a line and returns a copy of the newest text, since the view would refer to a list
    // that later calls add to.
    const auto answer = [&](StringView text) {
        GetChat().OpenTextEntry();
        TypeLine(text);
        return DynamicString(GetLastLine());
    };
    EXPECT_EQ(answer(u"/r hi"), strings.GetString(u"IDS_CHATCOMMANDNOTINGAME")) << "nobody to answer yet";

    GetChat().AddLobbyMessage(LobbyChatKind::ReceivedFromChannel, u"Bob", u"gg");
    EXPECT_EQ(GetLastLine(),
              ChatFormatter::FormatLobbyMessage(LobbyChatKind::ReceivedFromChannel, u"Bob", u"gg").text.View());
    EXPECT_EQ(answer(u"/r hi"), strings.GetString(u"IDS_CHATCOMMANDNOTINGAME")) << "a channel's line is no whisper";

    GetChat().AddLobbyMessage(LobbyChatKind::ReceivedWhisper, u"Ada", u"good luck");
    const ChatLine whisper = ChatFormatter::FormatLobbyMessage(LobbyChatKind::ReceivedWhisper, u"Ada", u"good luck");
    EXPECT_EQ(GetLastLine(), whisper.text.View());
    EXPECT_EQ(GetChat().GetTextList().GetItem(GetLineCount() - 1).color, whisper.color);
    // The error differs from the one above: now there is a name to answer, but no player in this
    // game bears it.
    EXPECT_EQ(answer(u"/r thanks"), strings.GetString(u"IDS_CHATPLAYERNOTFOUND")) << "Ada plays elsewhere";

    GetGalaxy().GetShipNotices().ShowTaunt(1, u"Your fleet is scrap.");
    EXPECT_EQ(GetLastLine(),
              ChatFormatter::FormatGameMessageReceived(ChatCommand::Whisper, GetName(1), u"Your fleet is scrap.")
                  .text.View());
    // The replies were refused before any command was sent, and the taunt arrived through the ship
    // notices instead of a chat command.
    EXPECT_EQ(GetGame().GetCommands().GetSentCount(CommandId::InGameChatMessage), 0);
}

/// At the size of the other pictures of the HUD.
class ChatWindowPictureTest : public ChatWindowTest
{
protected:
    ChatWindowPictureTest() : ChatWindowTest({1280, 720}) {}
};

TEST_F(ChatWindowPictureTest, TakesAPictureOfTheChatWindowForTheDocs)
{
    StartThreeHumans();
    const int local = LocalPlayer::Get().GetIndex();
    HUD::Get().AddGameSystemMessage(u"Game speed: 2");
    GetChat().AddPlayerChatMessage((local + 2) % 3, u"Anyone for a cease fire?", ChatCommand::Say);
    GetChat().AddLobbyMessage(LobbyChatKind::ReceivedWhisper, u"Ada", u"good luck out there");
    devices.window.TypeKey(Key::Enter);
    RunFrame();
    DynamicString line(u"/w ");
    line.Append(GetName((local + 1) % 3));
    line.Append(u" hold the gate");
    TypeLine(line);
    // The whisper appears once its command has come back, so the picture has to wait for it.
    RunFrames(8);
    devices.window.TypeKey(Key::Enter);
    RunFrame();
    // No Enter follows, so the text stands unsent in the entry when the picture is taken.
    devices.window.TypeText(u"see you there");
    RunFrames(2);

    GraphicsDevice* graphics = D3D9Device::Get().GetGraphics();
    ASSERT_NE(graphics, nullptr);
    graphics->BeginFrame();
    GetGame().Render(false);
    ASSERT_TRUE(graphics->SaveScreenshot(u"chat-window.bmp"));
    KeepPictureForTheDocs("chat-window.bmp");
}

} // namespace
} // namespace Velk
