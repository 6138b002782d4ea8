#include "fuzz/support/GameFileCheck.h"

#include "engine/foundation/files/FileSystem.h"
#include "engine/foundation/text/Utf.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "fuzz/support/FuzzEngine.h"
#include "fuzz/support/FuzzTarget.h"
#include "game/rules/GameMode.h"
#include "game/session/Game.h"
#include "tests/support/TestFiles.h"

namespace Velk
{
namespace
{

/// Enough for a loaded game to run each of its systems, the computer players' too.
constexpr int playedTicks = 120;

constexpr StringView inputName = u"Input";

/// What the game loads before its first game: the repository's data, which no input changes.
struct GameData
{
    GameData()
    {
        FileSystem::Get().SetDataRoots(ToUtf16(GetSourcePath("data").string() + "/"), u"");
        StringSystem::Get().Load();
        BrushSystem::Get().LoadBrushSets();
    }
};

/// One engine and one game for the whole run, as a player's program loads one game after another: loading the data
/// took most of an input's time, and a game ends whole, refused or played, before the next one starts, so an
/// input that depends on the one before has found a fault of that ending.
struct GameRun
{
    GameRun()
    {
        Require(game.Initialize(), "the game starts on its data");
        game.GetSaves().SetMismatchRefused(true);
    }

    FuzzEngine engine;
    GameData data;
    Game game;
};

GameRun& GetGameRun()
{
    // Never destroyed: the run ends with the process, and its systems must outlive every input.
    static GameRun& run = *new GameRun;
    return run;
}

} // namespace

void CheckGameFile(SavedGameKind kind, std::string_view bytes)
{
    Game& game = GetGameRun().game;
    WriteWholeFile(FilePath(GetSavedGamePath(kind, inputName)).ToNative(), bytes);

    if (game.StartGame({.savedGameKind = kind, .savedGameName = DynamicString(inputName)}))
    {
        for (int tick = 0; tick < playedTicks && !game.GetRecorder().HasPlaybackRunOut(); ++tick)
            game.Update();
    }
    else
    {
        Require(!game.IsGameRunning() && !GameModeSystem::Get().IsPlayback(), "a refused file starts no game");
    }
    game.EndGame(false);
}

} // namespace Velk
