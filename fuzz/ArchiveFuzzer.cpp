// Any file must be safe to load, in either encoding, and what loads must survive being saved and loaded again.

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/containers/FixedLoopVector.h"
#include "engine/foundation/containers/FixedVector.h"
#include "fuzz/support/FuzzEngine.h"
#include "fuzz/support/FuzzTarget.h"
#include "tests/engine/archive/EveryKind.h"

#include <string_view>

namespace Velk
{
namespace
{

/// Each kind of value and each kind of counted list.
struct Contents : Record
{
    void Describe(Fields& fields) override
    {
        fields("ring", ring);
        fields.List("numFew", "few", few);
        fields.List("numRecords", "record", records);
    }

    FixedLoopVector<int, 3> ring;
    FixedVector<float, 2> few;
    DynamicVector<EveryKind> records;
};

void CheckFile(std::string_view bytes)
{
    const FuzzEngine engine;
    const FilePath path = engine.WriteFile("input", bytes);

    Contents contents;
    if (!LoadRecord(path, contents))
        return;

    Require(bool(SaveRecord(path, ArchiveType::Binary, contents)), "the binary encoding holds whatever was loaded");
    Require(bool(LoadRecord(path, contents)), "a binary file loads as it was saved");
    if (SaveRecord(path, ArchiveType::Text, contents))
        Require(bool(LoadRecord(path, contents)), "a text file loads as it was saved");
}

} // namespace
} // namespace Velk

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Velk::CheckFile(Velk::AsBytes(data, size));
    return 0;
}
