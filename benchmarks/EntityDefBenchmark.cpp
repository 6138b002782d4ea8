#include "engine/foundation/files/FileSystem.h"
#include "game/entity/EntitySystem.h"
#include "game/entitytypes/EntityDefFile.h"
#include "game/session/GameSystems.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/TestFiles.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

constexpr int fileCount = 1000;

/// A game whose game-info folder is full of copies of the text samples, one type after another.
struct SampleGame
{
    SampleGame()
    {
        const auto samples = FileSystem::FindFiles(GetSourcePath("tests/data/samples/txt").u16string(), u".entity");
        for (int i = 0; i < fileCount; ++i)
        {
            const FilePath sample = samples[i % samples.GetCount()].path;
            const std::filesystem::path copy = root / ("GameInfo/Kind" + std::to_string(i) + ".entity");
            WriteWholeFile(copy, ReadWholeFile(sample.ToNative()));
            files.push_back(ToFilePath(copy));
        }
        FileSystem::Get().SetDataRoots((root / "").u16string(), {});
    }

    GameSystems systems;
    TemporaryFolder root;
    std::vector<FilePath> files;
};

/// As a tool does: each definition is dropped before the next is loaded.
void LoadEachFile(benchmark::State& state)
{
    const SampleGame game;
    for (auto _ : state)
    {
        if (!std::ranges::all_of(game.files, [](const FilePath& file) { return bool(LoadDefinition(file).result); }))
            state.SkipWithError("A file failed to load.");
    }
}

/// As the game does, once: the folder is searched, and the definitions are kept in memory that was never touched.
void LoadGameInfoFolder(benchmark::State& state)
{
    const SampleGame game;
    EntitySystem& entitySystem = EntitySystem::Get();
    for (auto _ : state)
        entitySystem.LoadAllDefinitions();

    const auto hasDefinition = [](const EntityManifest& entry) { return bool(entry.definition); };
    if (std::ranges::count_if(entitySystem.GetManifest(), hasDefinition) != fileCount)
        state.SkipWithError("Not every file gave a definition.");
}

BENCHMARK(LoadEachFile)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadGameInfoFolder)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Velk
