/*
 * Loads the asteroid mesh groups and belt templates from their data file and finds them by name.
 * The Describe methods tie each record to its labels in the file, with lists nested from the
 * definitions down to clusters and mesh names. Load fills the global object, and the free
 * functions search that same object.
 */
#include "game/planets/asteroids/AsteroidDefs.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/containers/FindByName.h"
#include "engine/foundation/records/Fields.h"
#include "engine/services/Directories.h"
#include "engine/services/WatchedFiles.h"

#include <optional>
#include <utility>

namespace Velk
{
void AsteroidMeshGroup::Describe(Fields& fields)
{
    fields("name", name);
    fields.List("meshNameCount", "meshName", meshNames);
}

void AsteroidTemplateCluster::Describe(Fields& fields)
{
    fields("meshGroupName", meshGroupName);
    fields("asteroidCount", asteroidCount);
    fields("minDistance", minDistance);
    fields("maxDistance", maxDistance);
    fields("maxZOffset", maxZOffset);
    fields("minAngle", minAngle);
    fields("maxAngle", maxAngle);
    fields("minAngularSpeed", minAngularSpeed);
    fields("maxAngularSpeed", maxAngularSpeed);
}

void AsteroidTemplate::Describe(Fields& fields)
{
    fields("name", name);
    fields.List("clusterCount", "cluster", clusters);
}

void AsteroidDefs::Describe(Fields& fields)
{
    fields.List("meshGroupCount", "meshGroup", meshGroups);
    fields.List("templateCount", "template", templates);
}

void AsteroidDefs::WatchFile(Announce announce)
{
    // The callback asks for the global object when the file changes and captures nothing, so the
    // reload goes there whichever object set up the watch.
    WatchDataFile(Directory::GameInfo, fileName, ReloadAlways([](StringView) { AsteroidDefs::Get().Load(); }),
                  "AsteroidDef Reloaded: %s", std::move(announce));
}

void AsteroidDefs::Load()
{
    if (const auto path = FindDataFile(Directory::GameInfo, fileName))
        LoadRecord(*path, *this);
}

const AsteroidMeshGroup* AsteroidDefs::FindMeshGroup(StringView name) const
{
    return FindByName(meshGroups, name);
}

const AsteroidTemplate* AsteroidDefs::FindTemplate(StringView name) const
{
    return FindByName(templates, name);
}

const AsteroidMeshGroup* FindAsteroidMeshGroup(StringView name)
{
    return AsteroidDefs::Get().FindMeshGroup(name);
}

const AsteroidTemplate* FindAsteroidTemplate(StringView name)
{
    return AsteroidDefs::Get().FindTemplate(name);
}

} // namespace Velk
