/*
 * Names the fields of the dust definitions for the record code, loads them from the data file into
 * one global object, and finds entries by name. A clump holds its texture group by name only, so a
 * name that matches no group shows up when dust is built, not when the file is loaded.
 */
#include "game/planets/dust/DustCloudDefs.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/containers/FindByName.h"
#include "engine/foundation/records/Fields.h"
#include "engine/services/Directories.h"
#include "engine/services/WatchedFiles.h"

#include <optional>
#include <utility>

namespace Velk
{
void DustCloudClumpTemplate::Describe(Fields& fields)
{
    fields("instanceCount", instanceCount);
    fields("textureGroupName", textureGroupName);
    fields("minDistance", minDistance);
    fields("maxDistance", maxDistance);
    fields("radius", radius);
    fields("minParticleWidth", minParticleWidth);
    fields("maxParticleWidth", maxParticleWidth);
    fields("minParticles", minParticles);
    fields("maxParticles", maxParticles);
}

void DustCloudTemplate::Describe(Fields& fields)
{
    fields("name", name);
    fields.List("clumpCount", "clump", clumps);
}

void DustCloudTextureGroup::Describe(Fields& fields)
{
    fields("name", name);
    fields.List("textureNameCount", "textureName", textureNames);
}

void DustCloudDefs::Describe(Fields& fields)
{
    fields("fullVisibilityDistance", fullVisibilityDistance);
    fields("fullAlphaDistance", fullAlphaDistance);
    fields.List("textureGroupCount", "textureGroup", textureGroups);
    fields.List("templateCount", "template", templates);
}

void DustCloudDefs::WatchFile(Announce announce)
{
    // The reload fetches the global object itself and captures nothing, so it keeps no pointer to
    // the object that this was called on.
    WatchDataFile(Directory::GameInfo, fileName, ReloadAlways([](StringView) { DustCloudDefs::Get().Load(); }),
                  "DustCloudDef Reloaded: %s", std::move(announce));
}

void DustCloudDefs::Load()
{
    // The record is filled in place, so a template or group pointer obtained before a load must
    // not be used after it: the lists it points into are replaced.
    if (const auto path = FindDataFile(Directory::GameInfo, fileName))
        LoadRecord(*path, *this);
}

const DustCloudTemplate* DustCloudDefs::FindTemplate(StringView name) const
{
    return FindByName(templates, name);
}

const DustCloudTextureGroup* DustCloudDefs::FindTextureGroup(StringView name) const
{
    return FindByName(textureGroups, name);
}

const DustCloudTemplate* FindDustCloudTemplate(StringView name)
{
    return DustCloudDefs::Get().FindTemplate(name);
}

const DustCloudTextureGroup* FindDustCloudTextureGroup(StringView name)
{
    return DustCloudDefs::Get().FindTextureGroup(name);
}

} // namespace Velk
