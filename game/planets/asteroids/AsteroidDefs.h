#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"

#include <functional>

namespace Velk
{

/// The meshes that the asteroids of a cluster are drawn with, one picked for each.
struct AsteroidMeshGroup : Record
{
    void Describe(Fields& fields) override;

    FixedString<256> name;
    DynamicVector<FixedString<256>> meshNames;
};

/// One ring of asteroids around a planet. Distances are in multiples of the planet's move-area radius beyond its
/// radius, heights in multiples of its radius.
struct AsteroidTemplateCluster : Record
{
    void Describe(Fields& fields) override;

    FixedString<256> meshGroupName;
    int asteroidCount = 0;
    float minDistance = 0.0f;
    float maxDistance = 0.0f;
    float maxZOffset = 0.0f;
    float minAngle = 0.0f;        ///< Degrees, as the file holds them.
    float maxAngle = 0.0f;        ///< Degrees.
    float minAngularSpeed = 0.0f; ///< Radians per second.
    float maxAngularSpeed = 0.0f;
};

/// A planet's belt: the clusters that it is made of, in order.
struct AsteroidTemplate : Record
{
    void Describe(Fields& fields) override;

    FixedString<256> name;
    DynamicVector<AsteroidTemplateCluster> clusters;
};

/// The asteroid mesh groups and belt templates of "AsteroidDef.asteroidDef". Names are compared exactly, and the first
/// entry that matches counts.
class AsteroidDefs : public GlobalSystem<AsteroidDefs>, public Record
{
public:
    static constexpr StringView fileName = u"AsteroidDef.asteroidDef";

    void Describe(Fields& fields) override;

    /// Replaces both lists by the file's. A missing file is reported and leaves them as they were; belts that exist
    /// are not rebuilt.
    void Load();

    using Announce = std::function<void(StringView message)>;

    /// Has WatchedFiles load the file again whenever it changes, and announce it. Call it again after clearing
    /// WatchedFiles.
    void WatchFile(Announce announce);

    const AsteroidMeshGroup* FindMeshGroup(StringView name) const;
    const AsteroidTemplate* FindTemplate(StringView name) const;

    DynamicVector<AsteroidMeshGroup> meshGroups;
    DynamicVector<AsteroidTemplate> templates;
};

/// The global definitions' entries; null for a name that none has.
const AsteroidMeshGroup* FindAsteroidMeshGroup(StringView name);
const AsteroidTemplate* FindAsteroidTemplate(StringView name);

} // namespace Velk
