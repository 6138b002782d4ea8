/*
 * Tests the options screen through a whole front end, in two ways. OptionsScreenTest builds the
 * front end over a game and clicks its windows directly, while DrawnKeyBindingsTest runs the game
 * program and feeds its mouse and keyboard, so that input passes from the polled devices to the
 * windows. Both advance the clock themselves, which lets fades and the fifteen-second dialog run
 * without real waiting. What was saved is checked by the settings file on the disk or by loading
 * the bindings again.
 */
#include "engine/core/HostWindowEvents.h"
#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/text/Utf.h"
#include "engine/services/Settings.h"
#include "game/hud/input/UserInputSystem.h"
#include "game/screens/frontend/FrontEnd.h"
#include "game/screens/options/OptionsScreen.h"
#include "game/session/Game.h"
#include "platform/devices/headless/graphics/RecordedFrame.h"
#include "tests/support/DrawnFrontEnd.h"
#include "tests/support/EngineTest.h"
#include "tests/support/InterfaceTest.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Velk
{
namespace
{

using enum FrontEndScreenId;

/// The program's front end over the game's data, on the options screen.
class OptionsScreenTest : public GameDataInterfaceTest
{
protected:
    OptionsScreenTest()
    {
        // Turned off before the screens are created, so that no intro film comes between the test
        // and the options.
        Settings::Get().SetBool(SettingKey::ShowIntroMovies, false);
        UserInputSystem::Get().Initialize();
        // The game needs the front end's interface, and the screens in turn need the initialised
        // game, which fixes the order of these steps.
        game = std::make_unique<Game>(&frontEnd.GetGameFrontEnd());
        EXPECT_TRUE(game->Initialize());
        frontEnd.CreateScreens(*game);
        GetRoot().AddChild(frontEnd);
        frontEnd.SetArea(GetRoot().GetArea());
        OpenAndSettle(Options);
    }

    ~OptionsScreenTest() override
    {
        // The screens were created on the game, so they are closed and destroyed before it shuts
        // down.
        GetRoot().RemoveChild(frontEnd);
        frontEnd.Close();
        frontEnd.DestroyScreens();
        game->Shutdown();
    }

    void OpenAndSettle(FrontEndScreenId id)
    {
        frontEnd.OpenScreen(id);
        Settle();
    }

    /// Frames until the fades are over.
    void Settle()
    {
        // The clock moves after each frame, so the frames run at 0, 0.1, 0.2 and 0.3 seconds and
        // the time ends at 0.4.
        for (int frame = 0; frame < 4; ++frame)
        {
            frontEnd.Update();
            RunFrame();
            AdvanceTime(0.1);
        }
    }

    OptionsScreen& GetScreen() { return static_cast<OptionsScreen&>(*frontEnd.GetScreen(Options)); }

    FrontEnd frontEnd;
    std::unique_ptr<Game> game;
};

TEST_F(OptionsScreenTest, ViewingEveryTabChangesNoSettingAndClosingSavesThemAll)
{
    Settings& settings = Settings::Get();
    ASSERT_EQ(frontEnd.GetCurrentScreenId(), Options);
    TabWindow& tabs = GetScreen().GetTabWindow();
    EXPECT_EQ(tabs.GetCurrentTab(), 0) << "The interface tab opens first.";
    EnumArray<SettingKey, Variant> before;
    for (const SettingKey key : EnumValues<SettingKey>())
        before[key] = settings.GetValue(key);

    // Runs downwards because tab 0 is already open: counting up, the first click would switch
    // nothing.
    for (int tab = 7; tab >= 0; --tab)
    {
        Click(tabs.GetTabButton(tab));
        Settle();
        EXPECT_EQ(tabs.GetCurrentTab(), tab);
    }
    for (const SettingKey key : EnumValues<SettingKey>())
        EXPECT_TRUE(settings.GetValue(key) == before[key]) << Settings::GetKeyName(key);

    const std::filesystem::path file = GetUserFolder() / "Setting" / "user.setting";
    // With the old file gone, its presence later proves that leaving the screen wrote it. Removing
    // a file that does not exist is no error here.
    std::filesystem::remove(file);
    // Any tab but 0 would do: tab 0 opens first anyway and could not show that the last tab is
    // remembered.
    Click(tabs.GetTabButton(2));
    tabs.GetCloseButton().PressFromCode(); // It lies below the test screen's 600 rows.
    Settle();
    EXPECT_EQ(frontEnd.GetCurrentScreenId(), MainMenu);
    EXPECT_TRUE(std::filesystem::exists(file)) << "Leaving the options did not write the settings.";

    OpenAndSettle(Options);
    EXPECT_EQ(tabs.GetCurrentTab(), 2) << "The tab open when the screen was left shows again.";
}

TEST_F(OptionsScreenTest, AVideoChangeRevertsUnansweredAfterFifteenSecondsAndIsKeptWhenAccepted)
{
    Settings& settings = Settings::Get();
    TabWindow& tabs = GetScreen().GetTabWindow();
    VideoOptionsTabContentWindow& video = GetScreen().GetVideoTab();
    Click(tabs.GetTabButton(1));
    Settle();
    TextList& sizes = video.GetResolutionList().GetTextList();
    ASSERT_GE(sizes.GetItemCount(), 2);
    const Size stored = {settings.GetInt(SettingKey::VideoFullScreenWidth),
                         settings.GetInt(SettingKey::VideoFullScreenHeight)};

    // Takes row 1 if row 0 is chosen and row 0 otherwise, so the size differs from the present
    // choice at each call. This needs two rows, as asserted above; value() throws if the click
    // selected nothing.
    const auto chooseAnotherSize = [&] {
        const int other = video.GetResolutionList().GetChosenRow() == 0 ? 1 : 0;
        ClickRow(sizes, other);
        return video.GetResolutionList().GetSelectedSize().value();
    };
    const Size tried = chooseAnotherSize();
    ASSERT_NE(tried, stored);
    ASSERT_TRUE(video.CanApply());
    video.Apply();
    EXPECT_TRUE(video.GetConfirmDialog().IsVisible());
    RunFrame();
    const std::optional<RecordedText> question = FindDrawnText("The old mode returns in fifteen seconds.");
    ASSERT_TRUE(question);
    EXPECT_TRUE(video.GetConfirmDialog().GetContentArea().Contains(question->topLeft))
        << "The question lies outside the dialog, at " << question->topLeft.x << ", " << question->topLeft.y;
    // The limit itself still belongs to the wait: at 15.0 seconds the dialog stands, and 10
    // milliseconds more close it. A frame follows each step because the dialog is checked after it
    // has had a chance to update.
    AdvanceTime(15.0); // The dialog's wait, to the millisecond.
    RunFrame();
    EXPECT_TRUE(video.GetConfirmDialog().IsVisible()) << "At 15.0 s the dialog still waits.";
    AdvanceTime(0.01);
    RunFrame();
    EXPECT_FALSE(video.GetConfirmDialog().IsVisible());
    // Running out of time has to do more than close the dialog: the stored width and height must
    // be back.
    EXPECT_EQ(settings.GetInt(SettingKey::VideoFullScreenWidth), stored.width);
    EXPECT_EQ(settings.GetInt(SettingKey::VideoFullScreenHeight), stored.height);

    // In the second round the dialog is answered at once, so the new size must stay both in the
    // settings and in the list.
    const Size kept = chooseAnotherSize();
    video.Apply();
    ASSERT_TRUE(video.GetConfirmDialog().IsVisible());
    Click(video.GetConfirmDialog().GetAcceptButton());
    EXPECT_FALSE(video.GetConfirmDialog().IsVisible());
    EXPECT_EQ(settings.GetInt(SettingKey::VideoFullScreenWidth), kept.width);
    EXPECT_EQ(settings.GetInt(SettingKey::VideoFullScreenHeight), kept.height);
    EXPECT_EQ(video.GetResolutionList().GetSelectedSize(), kept) << "The list chose the stored size again.";
}

/// The game program's front end, whose frames poll the devices, on the options' key bindings.
class DrawnKeyBindingsTest : public EngineTest
{
protected:
    // This is SetUp and not a constructor because a failed ASSERT_TRUE returns from the function,
    // which a constructor does not allow.
    void SetUp() override
    {
        ASSERT_TRUE(program->HasInitialized());
        program->frontEnd.OpenScreen(Options);
        // Twenty frames of 0.05 seconds give the screen one second to open. Tab 4 then holds the
        // key bindings, on which GetTab relies.
        RunFrames(20);
        GetOptions().GetTabWindow().OpenTab(4);
        RunFrames(2);
    }

    // Each round polls the host's events before the program's frame, so that the frame sees the
    // new input, and delivers typed text after it.
    void RunFrames(int count)
    {
        for (int frame = 0; frame < count; ++frame)
        {
            AdvanceTime(0.05);
            windowEvents.Poll();
            program->RunFrame();
            windowEvents.DeliverTyping();
        }
    }

    // Move, press and release get a frame each, so the program meets three separate states; a
    // press and release within one frame could pass unseen.
    void Click(Point position)
    {
        program->window.MoveCursor(position);
        RunFrames(1);
        program->mouse.Press(MouseButton::Left);
        RunFrames(1);
        program->mouse.Release(MouseButton::Left);
        RunFrames(1);
    }

    OptionsScreen& GetOptions() { return static_cast<OptionsScreen&>(*program->frontEnd.GetScreen(Options)); }
    KeyBindingsTabContentWindow& GetTab()
    {
        // Use this only while the key bindings tab is the open one, as SetUp leaves it; for other
        // content the cast gives null.
        return *dynamic_cast<KeyBindingsTabContentWindow*>(GetOptions().GetTabWindow().GetCurrentContent());
    }

    std::unique_ptr<DrawnFrontEnd> StartProgram()
    {
        CopyData("data");
        return std::make_unique<DrawnFrontEnd>(Size{1280, 720});
    }

    // Members are initialised before SetUp runs, so the data is copied inside StartProgram, ahead
    // of the program that reads it.
    std::unique_ptr<DrawnFrontEnd> program = StartProgram();
    HostWindowEvents windowEvents;
};

TEST_F(DrawnKeyBindingsTest, ShowTheSavedBindingsBeforeAnyGameAndBindTheNextKeyPressed)
{
    constexpr int playersRow = 1;
    const UIMappingSource& bindings = UserInputSystem::Get();
    KeyBindingsTabContentWindow& tab = GetTab();
    // The click goes to a point on the screen, so the row's drawn area is needed; there is none if
    // the row cannot be found.
    const std::optional<Rectangle> row = tab.GetMappingList().FindRowArea(playersRow);
    ASSERT_TRUE(row);
    Click(row->GetCenter());
    ASSERT_TRUE(tab.GetMappingList().GetSelectedInput()) << "The row did not take the click.";
    const int input = *tab.GetMappingList().GetSelectedInput();
    EXPECT_EQ(bindings.GetMappingsText(input), WindowText(u"F2")) << "The bindings were not loaded.";

    // Child 2 is the add button. The earlier binding is not cleared here, so F2 must remain beside
    // the new key.
    Click(tab.GetAnchorWindow().GetChildren()[2]->GetArea().GetCenter());
    ASSERT_TRUE(UserInputSystem::Get().IsRebinding()) << "The add button did not take the click.";
    // The key goes through the keyboard device, and the next frame has to carry it to the waiting
    // rebinding.
    program->keyboard.Tap(Key::J);
    RunFrames(1);
    EXPECT_FALSE(UserInputSystem::Get().IsRebinding()) << "The key did not reach the bindings.";

    // Loads the saved bindings again, so that the text shows what was stored. J and F2 are
    // searched for separately, which leaves their order and separator open.
    UserInputSystem::Get().Initialize();
    const std::string text = ToUtf8(bindings.GetMappingsText(input).View());
    EXPECT_NE(text.find('J'), std::string::npos) << "The binding was not saved: " << text;
    EXPECT_NE(text.find("F2"), std::string::npos) << "The earlier binding was lost: " << text;
}

} // namespace

} // namespace Velk
