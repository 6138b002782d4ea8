#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/text/StringView.h"

#include <memory>
#include <span>

namespace Velk
{

class ParticleSimulationDefinition;

/// Hears of each particle file that is loaded, so that it can have the file reloaded when it changes.
class ParticleFileWatcher
{
public:
    virtual ~ParticleFileWatcher() = default;
    virtual void WatchParticleFile(StringView path) = 0;
};

/// The definitions that have been loaded by name from the folder "Particle", with their textures and meshes.
class ParticleDefinitionCache
{
public:
    struct Entry
    {
        DynamicString requestedName; ///< The file's own name may differ from it in case.
        std::unique_ptr<ParticleSimulationDefinition> definition;
    };

    ParticleDefinitionCache();
    ~ParticleDefinitionCache();

    /// Null for none.
    void SetFileWatcher(ParticleFileWatcher* newWatcher) { watcher = newWatcher; }

    /// Null, after a report, when there is no such file. A damaged file is reported and cached as far as it was read.
    ParticleSimulationDefinition* FindOrLoad(StringView name);

    /// Reads the file again into the definitions that came from it, which keep their addresses.
    void Reload(StringView path);

    void ReleaseAll();

    /// In the order of their loading.
    std::span<const Entry> GetEntries() const { return entries; }

    /// Changes whenever the addresses of definitions become invalid.
    int GetGeneration() const { return generation; }

private:
    DynamicVector<Entry> entries;
    int generation = 0;
    ParticleFileWatcher* watcher = nullptr;
};

} // namespace Velk
