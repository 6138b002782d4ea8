/*
 * Each class joins Entity with a handful of features and adds little more than the glue between
 * them. Definition names the type of data that the constructor takes, and Answers lists the
 * features that FindInterface can hand out when other code asks the entity for one. State goes
 * through DescribeState, which forwards to the features that have some, and the checksum comes
 * from SumState. What the features still leave open is answered with constants or with public
 * members that a test can read and set.
 */
#pragma once

// Small entity classes for the tests of the planets' features, each made of those features alone, registered in place
// of the game's classes of their types.

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/Color.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/IArchive.h"
#include "game/entity/ICheckSum.h"
#include "game/entity/IName.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/entitytypes/bodies/PlanetBonusDef.h"
#include "game/entitytypes/bodies/PlanetConnectionDef.h"
#include "game/entitytypes/bodies/PlanetDef.h"
#include "game/entitytypes/bodies/ResourceAsteroidDef.h"
#include "game/entitytypes/interface/PipCloudDef.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/bonuses/IPlanetBonus.h"
#include "game/planets/connections/IPlanetConnection.h"
#include "game/planets/pipclouds/IPipCloud.h"
#include "game/planets/resources/IResourceAsteroid.h"

namespace Velk
{

/// A phase lane or wormhole of the data's "PlanetConnection".
class TestLane final : public Entity, public IArchive, public ICheckSum, public IPlanetConnection
{
public:
    using Definition = PlanetConnectionDef;
    using Answers = EntityAnswers<IArchive, ICheckSum, IPlanetConnection>;

    // Entity must stay the first base: bases are constructed in the order of their declaration,
    // and the feature's constructor is handed the entity through AsEntity().
    explicit TestLane(const PlanetConnectionDef& definition) : Entity(definition), IPlanetConnection(AsEntity()) {}

    // The qualified name picks the feature's own version; a plain DescribeState(fields) would call
    // this override again without end.
    void DescribeState(Fields& fields) override { IPlanetConnection::DescribeState(fields); }
    std::uint32_t GetCheckSum() override { return SumState(); }

protected:
    // Answers is kept by hand beside the list of base classes, so a feature added to one belongs
    // in the other too.
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }
};

/// A planet that is an orbit body with an owner and a name. Ruining it counts the ruins.
class TestPlanet final : public Entity,
                         public IArchive,
                         public ICheckSum,
                         public IName,
                         public IOrbitBody,
                         public IPlanet,
                         public IPlayerOwned,
                         public ISpatial,
                         public ISpatialModification
{
public:
    using Definition = PlanetDef;
    using Answers =
        EntityAnswers<IArchive, ICheckSum, IName, IOrbitBody, IPlanet, IPlayerOwned, ISpatial, ISpatialModification>;

    // Entity gets the whole definition, while the orbit body and planet features get only their
    // own parts of it; name and owner take nothing from the data.
    explicit TestPlanet(const PlanetDef& definition);

    void DescribeState(Fields& fields) override;
    std::uint32_t GetCheckSum() override { return SumState(); }

    // Both radii are zero whatever the definition says.
    float GetMainViewIconChildrenRadius() const override { return 0.0f; }
    float GetVisibilityRadius() const override { return 0.0f; }

    // Records the call and changes nothing else, so the planet keeps its owner and state. Order
    // and repeats are kept: ruining it twice with type 2 leaves {2, 2}.
    void MakeRuined(int ruinType) override { ruins.push_back(ruinType); }
    // The names are empty, whatever definition the planet was made from.
    StringView GetTypeNameStringID() const override { return {}; }
    StringView GetAsteroidTemplateName() const override { return {}; }
    StringView GetDustCloudTemplateName() const override { return {}; }
    // Overwrites the caller's colour with a default one, so nothing of its earlier value is left.
    void GetCloudColor(Color& color) const override { color = Color(); }

    // This and GetModifiableBasis return the same member, so a change made through the one shows
    // at once through the other, and in the state that is described.
    const GalaxyBasis& GetBasis() const override { return basis; }
    // A fixed radius, not read from the definition, so a distance that a test expects can be
    // worked out from 5200.
    float GetRadius() const override { return 5200.0f; }
    GalaxyBasis& GetModifiableBasis() override { return basis; }

    GalaxyBasis basis;      ///< Saved.
    std::vector<int> ruins; ///< Not saved.

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }
};

/// A bonus of the data's bonus definitions.
class TestBonus final : public Entity, public IArchive, public ICheckSum, public IPlanetBonus
{
public:
    using Definition = PlanetBonusDef;
    using Answers = EntityAnswers<IArchive, ICheckSum, IPlanetBonus>;

    // The feature gets only the planetBonus part of the definition, Entity the whole.
    explicit TestBonus(const PlanetBonusDef& definition)
        : Entity(definition), IPlanetBonus(AsEntity(), definition.planetBonus)
    {}

    // The bonus has no fields of its own, so its state is the feature's alone.
    void DescribeState(Fields& fields) override { IPlanetBonus::DescribeState(fields); }
    std::uint32_t GetCheckSum() override { return SumState(); }

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }
};

/// A resource asteroid with an owner, at the origin.
class TestAsteroid final : public Entity,
                           public IArchive,
                           public ICheckSum,
                           public IPlayerOwned,
                           public IResourceAsteroid,
                           public ISpatial
{
public:
    using Definition = ResourceAsteroidDef;
    using Answers = EntityAnswers<IArchive, ICheckSum, IPlayerOwned, IResourceAsteroid, ISpatial>;

    explicit TestAsteroid(const ResourceAsteroidDef& definition);

    void DescribeState(Fields& fields) override;
    std::uint32_t GetCheckSum() override { return SumState(); }

    // ISpatialModification is not among the features, so other code gets the basis only as const
    // through this method.
    const GalaxyBasis& GetBasis() const override { return basis; }
    // With a radius of zero the asteroid counts as a point.
    float GetRadius() const override { return 0.0f; }

    GalaxyBasis basis; ///< Not saved: it never moves.

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }
};

/// A pip cloud of the data's four.
class TestPipCloud final : public Entity, public IArchive, public ICheckSum, public IPipCloud
{
public:
    using Definition = PipCloudDef;
    using Answers = EntityAnswers<IArchive, ICheckSum, IPipCloud>;

    // Made like the bonus, from the pipCloud part of its definition; it has neither owner nor
    // position.
    explicit TestPipCloud(const PipCloudDef& definition)
        : Entity(definition), IPipCloud(AsEntity(), definition.pipCloud)
    {}

    // A field added to this class would have to be described here as well to become part of its
    // state.
    void DescribeState(Fields& fields) override { IPipCloud::DescribeState(fields); }
    std::uint32_t GetCheckSum() override { return SumState(); }

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }
};

/// Registers the classes above. Call it before the definitions are loaded.
void AddPlanetTestEntityClasses();

} // namespace Velk
