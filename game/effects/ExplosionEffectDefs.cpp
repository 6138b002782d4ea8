/*
 * Reads the game's explosions from their data file and looks them up by group name. Load runs the
 * nested Describe methods, from groups through explosions to their steps. FindGroup returns a
 * pointer into `groups`, so it should not be kept across another Load, which may move or replace
 * them.
 */
#include "game/effects/ExplosionEffectDefs.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/records/Fields.h"
#include "engine/services/Directories.h"

#include <algorithm>

namespace Velk
{

void ExplosionEffectDef::SubExplosionDef::Describe(Fields& fields)
{
    fields("type", type);
    fields("playTime", playTime);
    fields("cameraShakeMaxSize", cameraShakeMaxSize);
    fields("cameraShakeStrength", cameraShakeStrength);
    fields("cameraShakeDuration", cameraShakeDuration);
    // The type has to be described before this point, as it decides which labels follow: a Sound
    // step has only sounds, an Effect step also a location and a particle system, and any other
    // neither.
    if (type == SubExplosionType::Effect)
    {
        fields("location", location);
        fields("particleSystemName", particleSystemName);
    }
    if (type == SubExplosionType::Effect || type == SubExplosionType::Sound)
        fields("explosionSounds", explosionSounds);
}

void ExplosionEffectDef::Describe(Fields& fields)
{
    if (fields.IsWriting())
        return;

    fields("totalPlayTime", totalPlayTime);
    fields("makeMeshInvisibleTime", makeMeshInvisibleTime);
    fields.List("subExplosionCount", "subExplosion", subExplosions);
}

void ExplosionEffectDefGroup::Describe(Fields& fields)
{
    fields("groupName", groupName);
    fields.List("explosionEffectDefCount", "explosionEffectDef", defs);
}

void ExplosionEffectDefs::Describe(Fields& fields)
{
    fields.List("explosionEffectGroupCount", "explosionEffectGroup", groups);
}

void ExplosionEffectDefs::Load()
{
    if (const auto path = FindDataFile(Directory::GameInfo, fileName))
        LoadRecord(*path, *this);
}

const ExplosionEffectDefGroup* ExplosionEffectDefs::FindGroup(StringView name) const
{
    // Searches from the front, so the first of two groups with the same name is found.
    const auto found = std::ranges::find(
        groups, name, [](const ExplosionEffectDefGroup& group) { return StringView(group.groupName); });
    return found == groups.end() ? nullptr : &*found;
}

} // namespace Velk
