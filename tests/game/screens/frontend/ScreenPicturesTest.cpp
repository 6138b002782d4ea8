// Pictures of the multiplayer screens, the options' saved games, key bindings, video confirmation and mods, the game
// options and the statistics, as the game program draws them at 1280 x 720 over the galaxy behind the menus.

#include "engine/foundation/text/Utf.h"
#include "engine/services/Settings.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/stats/PlayerStats.h"
#include "game/rules/GameClock.h"
#include "game/screens/options/OptionsScreen.h"
#include "game/screens/setup/MultiPlayerGameLobbyScreen.h"
#include "game/screens/stats/StatsScreen.h"
#include "tests/support/DrawnFrontEnd.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameStarts.h"
#include "tests/support/KeptPictures.h"
#include "tests/support/network/Pumping.h"
#include "tests/support/network/RawPeer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Velk
{
namespace
{

using enum FrontEndScreenId;

class ScreenPicturesTest : public EngineTest
{
protected:
    void SetUp() override { ASSERT_TRUE(program->HasInitialized()); }

    /// Frames a twentieth of a second apart until the fades are over.
    void Settle(int frames = 20)
    {
        for (int frame = 0; frame < frames; ++frame)
        {
            AdvanceTime(0.05);
            program->RunFrame();
        }
    }

    void Open(FrontEndScreenId id)
    {
        program->frontEnd.OpenScreen(id);
        Settle();
        ASSERT_EQ(program->frontEnd.GetCurrentScreenId(), id);
    }

    void TakePicture(const std::string& name)
    {
        EXPECT_TRUE(program->graphics.SaveScreenshot(ToUtf16(name)));
        KeepPictureForTheDocs(name);
    }

    /// The host's lobby of a game on "Crossing", with a line of its chat.
    MultiPlayerGameLobbyScreen& HostLobby()
    {
        Open(MainMenu);
        {
            const RawListener probe;
            Settings::Get().SetInt(SettingKey::GameHostPort, probe.GetEndPoint().port);
        }
        GalaxySetup galaxySetup;
        galaxySetup.scenarioFileName = u"Crossing";
        galaxySetup.scenarioFileLocation = GalaxyScenarioFileLocation::BuiltInSmall;
        PlayerSetup playerSetup;
        playerSetup.Reset(PlayerSetupSlotStatus::Available);
        playerSetup.type = int(PlayerSetupType::MultiPlayerHost);
        EXPECT_TRUE(program->network.HostSession({}, galaxySetup, u"Duel", playerSetup, SessionKind::LanHostNewGame));
        EXPECT_TRUE(PumpUntil([&] {
            Settle(1);
            return program->frontEnd.GetCurrentScreenId() == MultiPlayerGameLobby;
        }));
        Settle();
        auto& lobby = static_cast<MultiPlayerGameLobbyScreen&>(*program->frontEnd.GetScreen(MultiPlayerGameLobby));
        lobby.AddChatLine(0, u"Ready when you are.");
        return lobby;
    }

    std::unique_ptr<DrawnFrontEnd> StartProgram()
    {
        CopyData("data");
        return std::make_unique<DrawnFrontEnd>(Size{1280, 720});
    }

    std::unique_ptr<DrawnFrontEnd> program = StartProgram();
};

TEST_F(ScreenPicturesTest, TakesPicturesOfTheMultiplayerScreensForTheDocs)
{
    Open(MainMenu);
    Open(MultiPlayerSetup);
    TakePicture("front-end-multiplayer-setup.bmp");

    MultiPlayerGameLobbyScreen& lobby = HostLobby();
    Settle(2);
    TakePicture("front-end-multiplayer-lobby.bmp");

    lobby.GetOptionsDialog().Open();
    Settle(2);
    TakePicture("game-options.bmp");
    lobby.GetOptionsDialog().Close();
}

// scripts/make-images takes the docs' picture of the question from the game program's window, where an apply asks it.
TEST_F(ScreenPicturesTest, TakesAPictureOfTheVideoConfirmationForTheDocs)
{
    Open(MainMenu);
    Open(Options);
    auto& options = static_cast<OptionsScreen&>(*program->frontEnd.GetScreen(Options));
    TabWindow& tabs = options.GetTabWindow();

    // The question as an apply asks it; the mode itself stays, so that the picture keeps its size.
    tabs.SelectTabByContent(options.GetVideoTab());
    options.GetVideoTab().GetConfirmDialog().Open();
    Settle(2);
    TakePicture("front-end-options-video-confirmation.bmp");
    options.GetVideoTab().GetConfirmDialog().Close();
}

TEST_F(ScreenPicturesTest, TakesAPictureOfTheStatisticsForTheDocs)
{
    Game& game = program->game;
    // Each player in a colour and a theme of its own, as a lobby gives them.
    GameStart start = MakeComputersOnCrossingStart(3);
    PlayerSetupSlot& second = start.playerSetup.slots[1];
    second.colorIndex = 1;
    second.themeIndex = 1;
    ASSERT_TRUE(game.StartGame(start));
    // Two hours of samples, the players' planets growing at their own paces.
    for (int sample = 1; sample <= 125; ++sample)
    {
        for (int player = 0; player < 2; ++player)
        {
            Entity* entity = game.GetGalaxy().GetPlayerSystem().GetNormalPlayer(player);
            PlayerStats::AddMiscStatForPlayer(entity, PlayerMiscStat::PlanetsAcquiredWithColonization,
                                              sample % (player + 3) == 0 ? 1.0f : 0.0f);
        }
        const int tick = sample * GameStats::samplePeriodTicks;
        GameClock::Get().Reset(tick, tick * 0.01);
        game.GetStats().Update();
    }
    program->frontEnd.ShowStatistics();
    StatsScreen& screen = *program->frontEnd.GetStatsScreen();
    for (int group = 0; group < StatsScreen::tabCount; ++group)
    {
        TextList& list = screen.GetTab(group).GetStatList();
        for (int row = 0; row < list.GetItemCount(); ++row)
        {
            if (list.GetItem(row).first != int(GameStat::PlanetsAcquiredWithColonization))
                continue;
            screen.GetTabWindow().OpenTab(group);
            list.SelectOnly(row);
        }
    }
    Settle(2);
    TakePicture("statistics.bmp");
    game.EndGame(false);
}

} // namespace
} // namespace Velk
