#include "engine/foundation/files/FileSystem.h"
#include "game/entity/EntitySystem.h"
#include "game/session/GameSystems.h"
#include "tests/support/TestFiles.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace Velk
{
namespace
{

constexpr int fileCount = 1000;

/// Copies of the text samples, one type after another.
void FillGameInfoFolder(const TemporaryFolder& root)
{
    const auto samples = FileSystem::FindFiles(GetSourcePath("tests/data/samples/txt").u16string(), u".entity");
    for (int i = 0; i < fileCount; ++i)
    {
        const FilePath sample = samples[i % samples.GetCount()].path;
        WriteWholeFile(root / ("GameInfo/Kind" + std::to_string(i) + ".entity"), ReadWholeFile(sample.ToNative()));
    }
}

/// A game loads its definitions once, into memory that it has never touched: the first repetition is the one to read.
void LoadThousandDefinitionsFromText(benchmark::State& state)
{
    const GameSystems systems;
    const TemporaryFolder root;
    FillGameInfoFolder(root);
    FileSystem::Get().SetDataRoots((root / "").u16string(), {});

    EntitySystem& entitySystem = EntitySystem::Get();
    for (auto _ : state)
        entitySystem.LoadAllDefinitions();

    const auto hasDefinition = [](const EntityManifest& entry) { return bool(entry.definition); };
    if (std::ranges::count_if(entitySystem.GetManifest(), hasDefinition) != fileCount)
        state.SkipWithError("Not every file gave a definition.");
}

BENCHMARK(LoadThousandDefinitionsFromText)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Velk
