#pragma once

// A definition file (".entity") holds "entityType" and then the fields of that type's class. It holds no name: a
// definition is named after its file.

#include "engine/archive/ArchiveResult.h"
#include "engine/archive/ArchiveType.h"
#include "engine/foundation/files/FilePath.h"
#include "game/entity/EntityDef.h"

#include <memory>

namespace Velk
{

class KnownNames;

struct LoadedDefinition
{
    /// Null when the file yields none. A file that fails further on still gives what could be read of it.
    std::unique_ptr<EntityDef> definition;

    /// A failure whenever there is no definition.
    ArchiveResult result;
};

/// With `names`, those that the definitions of the folder take, the file is read as the game reads its folder: a name
/// that takes none of them is reported where the file holds it, and so is a count that its list cannot have.
LoadedDefinition LoadDefinition(const FilePath& path, const KnownNames* names = nullptr);

/// Reads the file over what the definition holds. The definition keeps its name and its class, whatever type the file
/// names.
ArchiveResult LoadDefinitionInPlace(EntityDef& definition, const FilePath& path);

ArchiveResult SaveDefinition(const EntityDef& definition, const FilePath& path, ArchiveType archiveType);

} // namespace Velk
