// Any file must be safe to load as an entity definition, and whatever converts once must convert again.
//
// Seeds: tests/data/samples/*/*.entity

#include "fuzz/support/FuzzEngine.h"
#include "fuzz/support/FuzzTarget.h"
#include "game/entity/EntityDefFile.h"

#include <string_view>

namespace Velk
{
namespace
{

void CheckSavedFile(const FilePath& path, ArchiveType type)
{
    const LoadedDefinition loaded = LoadDefinition(path);
    Require(loaded.result && !loaded.result.hasUnreadInput, "a saved definition loads to its end");
    Require(bool(SaveDefinition(*loaded.definition, path, type)), "a saved definition can be saved again");
}

void CheckFile(std::string_view bytes)
{
    const FuzzEngine engine;
    const FilePath path = engine.WriteFile("Input.entity", bytes);

    const LoadedDefinition loaded = LoadDefinition(path);
    if (!loaded.result)
        return;

    Require(bool(SaveDefinition(*loaded.definition, path, ArchiveType::Binary)),
            "the binary encoding holds whatever was loaded");
    CheckSavedFile(path, ArchiveType::Binary);

    if (SaveDefinition(*loaded.definition, path, ArchiveType::Text))
        CheckSavedFile(path, ArchiveType::Text);
}

} // namespace
} // namespace Velk

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Velk::CheckFile(Velk::AsBytes(data, size));
    return 0;
}
