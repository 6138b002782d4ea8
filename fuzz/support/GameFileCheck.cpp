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

} // namespace

void CheckGameFile(SavedGameKind kind, std::string_view bytes)
{
    const FuzzEngine engine;
    FileSystem::Get().SetDataRoots(ToUtf16(GetSourcePath("data").string() + "/"), u"");
    StringSystem::Get().Load();
    BrushSystem::Get().LoadBrushSets();
    Game game;
    Require(game.Initialize(), "the game starts on its data");
    game.GetSaves().SetMismatchRefused(true);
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
    game.Shutdown();
}

} // namespace Velk
