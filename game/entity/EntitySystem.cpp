#include "game/entity/EntitySystem.h"

#include "engine/foundation/files/FileSystem.h"
#include "engine/foundation/text/StringUtilities.h"
#include "engine/services/Directories.h"
#include "game/entity/EntityDefFile.h"

#include <utility>

namespace Velk
{

void EntitySystem::LoadAllDefinitions()
{
    Clear();

    const DynamicString folder = FileSystem::Get().GetDataPath(Directories::Get().GetDirectory(Directory::GameInfo));
    for (const FileSystem::FileInfo& file : FileSystem::FindFiles(folder, u".entity"))
    {
        LoadedDefinition loaded = LoadDefinition(file.path);
        checkSum += loaded.result.checkSum;
        manifest.PushBack({std::move(loaded.definition), file.path});
    }
}

void EntitySystem::ReloadDefinition(int index)
{
    if (manifest.IsValidIndex(index) && manifest[index].definition)
        LoadDefinitionInPlace(*manifest[index].definition, manifest[index].path);
}

void EntitySystem::Clear()
{
    manifest.Clear();
    checkSum = 0;
}

int EntitySystem::FindManifestIndex(StringView name) const
{
    // The empty name stands for no definition, even when a file is called ".entity".
    if (name.empty())
        return notFound;

    for (int index = 0; index < manifest.GetCount(); ++index)
    {
        const EntityDef* definition = manifest[index].definition.get();
        if (definition && StringEqualsNoCase(definition->GetName().GetName(), name))
            return index;
    }
    return notFound;
}

const EntityDef* EntitySystem::FindDefinition(const EntityDefName& name) const
{
    const int index = name.ResolveIndex(*this);
    return manifest.IsValidIndex(index) ? manifest[index].definition.get() : nullptr;
}

} // namespace Velk
