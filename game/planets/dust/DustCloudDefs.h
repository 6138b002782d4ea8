#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"

#include <functional>

namespace Velk
{

/// Puffs of dust sprites scattered around a planet. Distances are in multiples of the planet's move-area radius beyond
/// its radius; the puff's radius and the sprites' sides are in galaxy units.
struct DustCloudClumpTemplate : Record
{
    void Describe(Fields& fields) override;

    int instanceCount = 0;
    FixedString<256> textureGroupName;
    float minDistance = 0.0f;
    float maxDistance = 0.0f;
    float radius = 0.0f;
    float minParticleWidth = 0.0f;
    float maxParticleWidth = 0.0f;
    int minParticles = 0;
    int maxParticles = 0;
};

/// A planet's dust: the clumps that it is made of, in order.
struct DustCloudTemplate : Record
{
    void Describe(Fields& fields) override;

    FixedString<256> name;
    DynamicVector<DustCloudClumpTemplate> clumps;
};

/// The textures that the sprites of a clump are drawn with, one picked for each.
struct DustCloudTextureGroup : Record
{
    void Describe(Fields& fields) override;

    FixedString<256> name;
    DynamicVector<FixedString<256>> textureNames;
};

/// The dust cloud templates and texture groups of "DustCloudsDef.renderingDef", and the distances over which the clouds
/// fade. Names are compared exactly, and the first entry that matches counts.
class DustCloudDefs : public GlobalSystem<DustCloudDefs>, public Record
{
public:
    static constexpr StringView fileName = u"DustCloudsDef.renderingDef";

    void Describe(Fields& fields) override;

    /// Replaces the lists by the file's. A missing file is reported and leaves them as they were; clouds that exist
    /// are not rebuilt.
    void Load();

    using Announce = std::function<void(StringView message)>;

    /// Has WatchedFiles load the file again whenever it changes, and announce it. Call it again after clearing
    /// WatchedFiles.
    void WatchFile(Announce announce);

    const DustCloudTemplate* FindTemplate(StringView name) const;
    const DustCloudTextureGroup* FindTextureGroup(StringView name) const;

    /// In multiples of the move-area radius beyond the planet's radius: fully seen up to the first, gone from the
    /// second on.
    float fullVisibilityDistance = 0.0f;
    float fullAlphaDistance = 0.0f;
    DynamicVector<DustCloudTextureGroup> textureGroups;
    DynamicVector<DustCloudTemplate> templates;
};

/// The global definitions' entries; null for a name that none has.
const DustCloudTemplate* FindDustCloudTemplate(StringView name);
const DustCloudTextureGroup* FindDustCloudTextureGroup(StringView name);

} // namespace Velk
