// A large mesh, 22 MB as text: converting it either way, and the share of its direction caches in that.

#include "engine/media/meshes/MeshData.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/TestFiles.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

namespace Velk
{
namespace
{

// Builds one synthetic mesh in memory and times two kinds of work on it. The conversion saves it
// once untimed in the source format, then loads and saves it again in each iteration; the cache
// benchmark works on the mesh in memory and touches no file.
constexpr int vertexCount = 60000;
constexpr int triangleCount = 100000;
constexpr float radius = 500.0f;

MeshData MakeLargeMesh()
{
    // Default-seeded, so each call yields the same mesh and both conversion directions start from
    // equal data.
    std::mt19937 engine;
    const auto randomFloat = [&] { return std::uniform_real_distribution(-1.0f, 1.0f)(engine); };
    const auto randomVector = [&] { return Vector3{randomFloat(), randomFloat(), randomFloat()}; };
    // Both bounds are inclusive, hence the - 1: corners run from 0 to 59999, the last vertex.
    const auto randomCorner = [&] { return std::uniform_int_distribution(0, vertexCount - 1)(engine); };

    MeshData mesh;
    mesh.boundingRadius = radius;
    mesh.materials.Resize(1);
    for (int i = 0; i < vertexCount; ++i)
    {
        mesh.vertices.PushBack({randomVector() * radius, randomVector().GetNormalized(), randomVector().GetNormalized(),
                                randomFloat(), randomFloat(), randomFloat(), randomFloat()});
    }
    for (int i = 0; i < triangleCount; ++i)
        mesh.triangles.PushBack({randomCorner(), randomCorner(), randomCorner(), 0});
    return mesh;
}

void ConvertMesh(benchmark::State& state, ArchiveType from, ArchiveType to)
{
    const TemporaryFolder folder;
    const FilePath source = ToFilePath(folder / "source.mesh");
    const FilePath destination = ToFilePath(folder / "destination.mesh");
    MakeLargeMesh().Save(source, from);

    for ([[maybe_unused]] const auto iteration : state)
    {
        // A fresh mesh each time, so nothing loaded earlier carries over; its construction and
        // destruction are timed too.
        MeshData mesh;
        // Load is not told the format, only Save is. A failure leaves the loop at once, as the
        // library requires after SkipWithError.
        if (!mesh.Load(source) || !mesh.Save(destination, to))
            return state.SkipWithError("The conversion failed.");
    }
    state.counters["sourceBytes"] = double(std::filesystem::file_size(folder / "source.mesh"));
}

void RebuildDirectionCaches(benchmark::State& state)
{
    const MeshData mesh = MakeLargeMesh();
    // The mesh is const, so each iteration gets the same input; DoNotOptimize keeps the unused
    // result from being optimised away.
    for ([[maybe_unused]] const auto iteration : state)
        benchmark::DoNotOptimize(mesh.RebuildDirectionCaches());
}

BENCHMARK_CAPTURE(ConvertMesh, TextToBinary, ArchiveType::Text, ArchiveType::Binary)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ConvertMesh, BinaryToText, ArchiveType::Binary, ArchiveType::Text)->Unit(benchmark::kMillisecond);
BENCHMARK(RebuildDirectionCaches)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Velk
