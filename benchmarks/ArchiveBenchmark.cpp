/*
 * Times the saving and loading of one large list of vertices as plain text, exact text and binary.
 * Each run builds a fresh file object, which fills its list and saves it once before timing
 * begins. Measure then repeats a single operation on it and reports time, heap allocations and
 * throughput. Saving and loading share one description of the fields and work on the same list.
 */
#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/math/Vector3.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/TestFiles.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

namespace Velk
{
namespace
{

constexpr int vertexCount = 100000;

struct Vertex
{
    void Describe(Fields& fields)
    {
        fields("Position", position);
        fields("Normal", normal);
        fields("Tangent", tangent);
        fields("U0", u);
        fields("V0", v);
    }

    Vector3 position;
    Vector3 normal;
    Vector3 tangent;
    float u = 0.0f;
    float v = 0.0f;
};

/// A file of vertices, to be saved and loaded again and again.
class VertexFile
{
public:
    VertexFile(ArchiveType type, FloatForm floatForm) : type(type), floatForm(floatForm)
    {
        // The default seed gives the same vertices in each run, so every format is measured on
        // equal data.
        std::mt19937 engine;
        std::uniform_real_distribution<float> distribution(-1.0f, 1.0f);
        const auto random = [&] { return distribution(engine); };
        const auto randomVector = [&] { return Vector3{random(), random(), random()}; };

        constexpr float radius = 500.0f;
        for (int i = 0; i < vertexCount; ++i)
            vertices.PushBack({randomVector() * radius, randomVector(), randomVector(), random(), random()});
        // Load and GetSize need the file on disk before the first measured pass.
        Save();
    }

    ArchiveResult Save() { return SaveFields(ToFilePath(path), type, describe, floatForm); }
    ArchiveResult Load() { return LoadFields(ToFilePath(path), describe, floatForm); }
    std::int64_t GetSize() const { return std::int64_t(std::filesystem::file_size(path)); }

private:
    ArchiveType type;
    FloatForm floatForm;
    TemporaryFolder folder;
    // Declared after the folder, since its initializer uses it.
    std::filesystem::path path = folder / "vertices";
    DynamicVector<Vertex> vertices;
    // Holds this, so the object must stay where it was built. Read and Write pass a temporary,
    // which is constructed directly in Measure's parameter without a copy or move.
    DescribeFile describe = [this](Fields& fields) { fields.List("NumVertices", "Vertex", vertices); };
};

void Measure(benchmark::State& state, VertexFile file, ArchiveResult (VertexFile::*operation)())
{
    // Starts after the file is built, which keeps the constructor's allocations out of the count.
    const AllocationCounter allocations;
    for (auto _ : state)
    {
        if (!(file.*operation)())
            state.SkipWithError("The archive failed.");
    }
    state.counters["allocations"] = {double(allocations.GetCount()), benchmark::Counter::kAvgIterations};
    // Counts bytes on disk, so formats with different file sizes can differ in throughput at equal
    // times.
    state.SetBytesProcessed(state.iterations() * file.GetSize());
}

void Read(benchmark::State& state, ArchiveType type, FloatForm floatForm)
{
    Measure(state, VertexFile(type, floatForm), &VertexFile::Load);
}

void Write(benchmark::State& state, ArchiveType type, FloatForm floatForm)
{
    Measure(state, VertexFile(type, floatForm), &VertexFile::Save);
}

BENCHMARK_CAPTURE(Read, Text, ArchiveType::Text, FloatForm::Plain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Write, Text, ArchiveType::Text, FloatForm::Plain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Read, ExactText, ArchiveType::Text, FloatForm::Exact)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Write, ExactText, ArchiveType::Text, FloatForm::Exact)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Read, Binary, ArchiveType::Binary, FloatForm::Plain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Write, Binary, ArchiveType::Binary, FloatForm::Plain)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Velk
