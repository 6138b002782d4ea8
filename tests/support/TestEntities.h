#pragma once

// Small entity classes for the tests of the entity core and the galaxy, registered in place of the game's classes of
// two types with small definitions that the galaxy removes itself when a game ends: lanes and debris.

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/IArchive.h"
#include "game/entity/ICheckSum.h"
#include "game/entity/IRelease.h"
#include "game/entity/ISpatial.h"
#include "game/entitytypes/bodies/PlanetConnectionDef.h"
#include "game/entitytypes/combat/DebrisDef.h"
#include "game/galaxy/GalaxyTick.h"

#include <string_view>

namespace Velk
{

class Galaxy;

/// Something that moves, fights and keeps a target: state of every kind that a saved game holds.
class TestUnit final : public Entity,
                       public IArchive,
                       public ICheckSum,
                       public ISpatial,
                       public ISpatialModification,
                       public IRelease
{
public:
    using Definition = PlanetConnectionDef;
    using Answers = EntityAnswers<IArchive, ICheckSum, IRelease, ISpatial, ISpatialModification>;

    static constexpr std::string_view definitionName = "TestUnit";

    explicit TestUnit(const PlanetConnectionDef& definition) : Entity(definition) {}

    void DescribeState(Fields& fields) override;
    std::uint32_t GetCheckSum() override { return SumState(); }
    void WriteSyncDump(File& file) override;
    const GalaxyBasis& GetBasis() const override { return basis; }
    float GetRadius() const override { return radius; }
    GalaxyBasis& GetModifiableBasis() override { return basis; }
    void Release() override { ++releaseCount; }

    GalaxyBasis basis;
    float radius = 10.0f;
    float hitPoints = 100.0f;
    int kills = 0;
    bool isDocked = false;
    Entity* target = nullptr;
    int releaseCount = 0; ///< Not saved, and not summed: how often the galaxy let it go.

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }
};

/// Something that only counts.
class TestToken final : public Entity, public IArchive, public ICheckSum
{
public:
    using Definition = DebrisDef;
    using Answers = EntityAnswers<IArchive, ICheckSum>;

    static constexpr std::string_view definitionName = "TestToken";

    explicit TestToken(const DebrisDef& definition) : Entity(definition) {}

    void DescribeState(Fields& fields) override;
    std::uint32_t GetCheckSum() override { return SumState(); }

    int count = 0;

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }
};

/// Writes the definition files of the test classes into the working folder's game-info folder and registers the
/// classes. Call it before the definitions are loaded.
void AddTestEntityClasses();

/// A pass that keeps a galaxy of test units busy: units move by draws of the simulation stream, fight the unit that
/// they target, and die; tokens are made and removed. Whatever it does is part of the saved state.
class TestWorldPass final : public GalaxyPass
{
public:
    explicit TestWorldPass(Galaxy& galaxy) : galaxy(galaxy) {}

    void RunPass(GalaxyTickStep step, int tick, float dt) override;

private:
    Galaxy& galaxy;
};

} // namespace Velk
