#pragma once

#include "game/entity/EntityDefName.h"
#include "game/entity/EntityInterface.h"
#include "game/entity/UIDMap.h"

#include <cstdint>

namespace Velk
{

class Entity;
class Fields;
class RandomStream;
struct IResourceAsteroidDef;
struct MeshPoint;

/// An asteroid at a planet on which an extractor module mines one resource, and from which refineries draw.
class IResourceAsteroid
{
public:
    /// Draws which of the definition's meshes the asteroid shows: always one value of the stream, and -1 when the
    /// definition lists none.
    IResourceAsteroid(Entity& owner, const IResourceAsteroidDef& definition, RandomStream& random);
    virtual ~IResourceAsteroid() = default;

    Entity& GetEntity() const { return owner; }
    const IResourceAsteroidDef& GetDefinition() const { return definition; }

    /// The setup of the planet's kind of asteroid.
    void SetRates(float newExtractionRate, float newRefineryRate, int newMaxRefineryCount);

    Entity* GetExtractor() const { return extractor; }
    bool IsFree() const { return extractor == nullptr; }

    /// Makes the module the asteroid's extractor and stands it on the asteroid's "Extractor" point, or at its centre.
    void SetExtractor(Entity& module);

    /// When the extractor leaves the game.
    void ClearExtractor() { extractor = nullptr; }

    /// The point named "Extractor" of the asteroid's mesh; null without a mesh or such a point.
    const MeshPoint* FindExtractorMeshPoint() const;

    /// What the asteroid earns a second for the player: the base rate at the game's pace of income, raised by the
    /// player's research when the extractor is the player's, and by the planet's bonus and allegiance when the planet
    /// is the player's too. Elsewhere the last allegiance of the table holds, unless the extractor can still be
    /// captured.
    float GetExtractionRate(Entity* player) const;

    /// The extractor module of the player's race for the asteroid's resource; empty for none.
    EntityDefName GetExtractorDefName(Entity* player) const;

    float GetBaseExtractionRate() const { return extractionRate; }
    float GetRefineryRate() const { return refineryRate; }
    int GetMaxRefineryCount() const { return maxRefineryCount; }
    int GetRefineryCount() const { return refineryCount; }
    void SetRefineryCount(int count) { refineryCount = count; }

    /// For a load: "refineryCount" is at most the number of refineries whose lists hold the asteroid's extractor,
    /// `listing`; otherwise it is reported. It is fewer only where a dying extractor of another player on the asteroid
    /// had it counted afresh, for none.
    bool CountsItsRefineries(int listing) const;

    /// The definition's mesh name that the asteroid shows; -1 for none.
    int GetMeshNameIndex() const { return meshNameIndex; }

    /// "extractor", "extractionRate", "refineryRate", "maxRefineryCount", "refineryCount", and "meshNameIndex", which
    /// is not summed. A saved mesh index that names no mesh of the definition is read as -1.
    void DescribeState(Fields& fields);

private:
    Entity& owner;
    const IResourceAsteroidDef& definition;
    Entity* extractor = nullptr;
    float extractionRate = 0.0f;
    float refineryRate = 0.0f;
    int maxRefineryCount = 0;             ///< Refineries that the asteroid supplies in full.
    int refineryCount = 0;                ///< Refineries drawing on it now, kept by the owners' economies.
    UIDMap::ReadPlace refineryCountPlace; ///< Where the last read found the count.
    int meshNameIndex = -1;
};

} // namespace Velk
