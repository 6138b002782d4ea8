/*
 * Rewrites one data file in a chosen encoding by loading it into the type for its kind and saving
 * it from there. A table picks the converter by kind, and each converter hands its load result and
 * a save callback to one shared routine. That routine decides whether saving may happen at all: a
 * failed load stops it, and so does any loss when the source would be overwritten. With a separate
 * destination the losses are only warned about.
 */
#include "convert/Conversion.h"

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/errors/Errors.h"
#include "engine/media/meshes/MeshData.h"
#include "engine/ui/brushes/BrushSet.h"
#include "game/entitytypes/EntityDefFile.h"
#include "game/particles/ParticleSimulationDefinition.h"
#include "platform/os/Folders.h"

#include <functional>
#include <optional>
#include <utility>

namespace Velk
{
namespace
{

using Save = std::function<ArchiveResult(const FilePath& path, ArchiveType type)>;

// Compares the identity of the files and not their paths, so two spellings of one file still
// match. A destination that does not exist yet has no status and gives false.
bool IsInPlace(const Conversion& conversion)
{
    const auto source = Os::GetFileStatus(conversion.source.ToNative());
    const auto destination = Os::GetFileStatus(conversion.destination.ToNative());
    return source && destination && source->identity == destination->identity;
}

/// The game passes over these without a word, but a conversion makes them final.
void ReportLosses(StringView source, const ArchiveResult& loaded)
{
    if (loaded.misreadCount > 0)
    {
        ReportWarning("'%s' has values that cannot be kept as they are written, %d in all. The first is %s\n", source,
                      loaded.misreadCount, loaded.firstMisread);
    }
    if (loaded.hasUnreadInput)
        ReportWarning("'%s' goes on after its last field, from %s. The rest is left out.\n", source,
                      loaded.firstUnread);
}

/// Why the source, written over, would lose what it holds. Text after the last field may be nearly all of the file:
/// the last count is too low, or a binary file is of another kind.
std::optional<DynamicString> FindLoss(StringView source, const ArchiveResult& loaded)
{
    // Unread input is looked at first, so a source with both kinds of loss is refused for this one
    // alone.
    if (loaded.hasUnreadInput)
    {
        return Format("cannot replace '%s': it goes on after its last field, from %s, and the rest would be lost",
                      source, loaded.firstUnread);
    }
    if (loaded.misreadCount > 0)
    {
        return Format("cannot replace '%s': it has values that cannot be kept as they are written, %d in all, and they "
                      "would be lost. The first is %s",
                      source, loaded.misreadCount, loaded.firstMisread);
    }
    return std::nullopt;
}

/// What could be read of a damaged source is never saved: it would take the place of a good file.
ConversionResult SaveIfLoaded(const Conversion& conversion, const ArchiveResult& loaded, const Save& save)
{
    const StringView source = conversion.source.GetDisplayName();
    // The lines go along with the failure so that ReportPrinter::DescribeCause can look for an
    // earlier cause.
    if (!loaded)
        return {Format("cannot read '%s': %s", source, loaded.failure), loaded.stalledLine, loaded.firstMisread,
                loaded.firstMisreadLine};

    // This has to come before the save, which would overwrite the only copy.
    if (IsInPlace(conversion))
    {
        if (std::optional<DynamicString> loss = FindLoss(source, loaded))
            return {std::move(*loss)};
    }
    // An in-place conversion that gets this far has no losses, since FindLoss tests the same two
    // conditions, so this warns only for a separate destination.
    ReportLosses(source, loaded);

    const ArchiveResult saved = save(conversion.destination, conversion.format);
    // The line fields stay 0 here, so no cause in the source is suggested for a failure to write.
    if (!saved)
        return {Format("cannot write '%s': %s", conversion.destination.GetDisplayName(), saved.failure)};
    return {};
}

ConversionResult ConvertMesh(const Conversion& conversion)
{
    MeshData mesh;
    // The callback holds a pointer to the local mesh. That is sound because SaveIfLoaded calls it,
    // if at all, before it returns.
    return SaveIfLoaded(conversion, mesh.Load(conversion.source), std::bind_front(&MeshData::Save, &mesh));
}

ConversionResult ConvertParticleSimulation(const Conversion& conversion)
{
    ParticleSimulationDefinition definition;
    return SaveIfLoaded(conversion, definition.LoadFromFile(conversion.source),
                        std::bind_front(&ParticleSimulationDefinition::SaveToFile, &definition));
}

ConversionResult ConvertBrushSet(const Conversion& conversion)
{
    // The set is given its source path here, which is why Load takes none, while Save is given the
    // destination.
    BrushSet brushes(conversion.source);
    return SaveIfLoaded(conversion, brushes.Load(), std::bind_front(&BrushSet::Save, &brushes));
}

ConversionResult ConvertEntityDefinition(const Conversion& conversion)
{
    const LoadedDefinition loaded = LoadDefinition(conversion.source);
    // The definition is dereferenced only inside the callback, which runs only once the load
    // result has proved good.
    return SaveIfLoaded(conversion, loaded.result, [&](const FilePath& path, ArchiveType type) {
        return SaveDefinition(*loaded.definition, path, type);
    });
}

// Indexed by DataKind, so the order must follow the enum: Mesh is 0 and Entity is 3. A new kind
// needs its converter at the matching place.
constexpr EnumArray<DataKind, ConversionResult (*)(const Conversion&)> converters = {
    {ConvertMesh, ConvertParticleSimulation, ConvertBrushSet, ConvertEntityDefinition}};

} // namespace

ConversionResult Convert(const Conversion& conversion)
{
    // Invalid is -1 and has no entry, so the caller must rule it out first, as RunCommandLine
    // does.
    return converters[conversion.kind](conversion);
}

} // namespace Velk
