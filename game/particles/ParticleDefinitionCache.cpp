/*
 * Loads particle definitions by name on first request and gives the same object for later requests
 * of that name. The entries own the definitions through pointers, so an address stays valid while
 * the list grows and while Reload refills the object in place. ReleaseAll frees them and raises
 * the generation, which tells holders of plain pointers to ask again.
 */
#include "game/particles/ParticleDefinitionCache.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/services/Directories.h"
#include "game/particles/ParticleSimulationDefinition.h"

#include <optional>

namespace Velk
{
namespace
{

void Load(ParticleSimulationDefinition& definition, const FilePath& path)
{
    // LoadFromFile leaves a definition alone when the file cannot be opened. Clearing and naming
    // it here makes a reload of a vanished file end up empty but still findable by its path.
    definition.Clear();
    definition.SetNameFromPath(path.GetDisplayName());

    // A file that could not be opened has been reported already.
    const ArchiveResult result = definition.LoadFromFile(path);
    if (result.wasOpened && !result)
        ReportError("Failed to load particle file '%s': %s.\n", path.GetDisplayName(), result.failure);

    // Runs after a failed load too, for the emitters that were read before the failure.
    for (const auto& emitter : definition.GetEmitters())
        emitter->LoadResources();
}

} // namespace

ParticleDefinitionCache::ParticleDefinitionCache() = default;
ParticleDefinitionCache::~ParticleDefinitionCache() = default;

ParticleSimulationDefinition* ParticleDefinitionCache::FindOrLoad(StringView name)
{
    for (const Entry& entry : entries)
    {
        if (entry.requestedName == name)
            return entry.definition.get();
    }

    const std::optional<DynamicString> path = FindDataFile(Directory::Particle, Format("%s.particle", name));
    if (!path)
        return nullptr;

    // The entry goes in before the load, so a damaged file is found above at the next request and
    // is not read and reported again.
    entries.PushBack({DynamicString(name), std::make_unique<ParticleSimulationDefinition>()});
    ParticleSimulationDefinition& definition = *entries.Back().definition;
    Load(definition, *path);
    if (watcher)
        watcher->WatchParticleFile(*path);
    return &definition;
}

void ParticleDefinitionCache::Reload(StringView path)
{
    const FilePath file = path;
    for (const Entry& entry : entries)
    {
        if (entry.definition->GetFilePath() == file.GetDisplayName())
            Load(*entry.definition, file);
    }
}

void ParticleDefinitionCache::ReleaseAll()
{
    entries.Clear();
    ++generation;
}

} // namespace Velk
