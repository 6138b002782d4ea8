#pragma once

// Small entity classes for the tests of the planets' features, each made of those features alone, registered in place
// of the game's classes of their types.

#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/IArchive.h"
#include "game/entity/ICheckSum.h"
#include "game/entitytypes/bodies/PlanetConnectionDef.h"
#include "game/planets/connections/IPlanetConnection.h"

namespace Velk
{

/// A phase lane or wormhole of the data's "PlanetConnection".
class TestLane final : public Entity, public IArchive, public ICheckSum, public IPlanetConnection
{
public:
    using Definition = PlanetConnectionDef;
    using Answers = EntityAnswers<IArchive, ICheckSum, IPlanetConnection>;

    explicit TestLane(const PlanetConnectionDef& definition)
        : Entity(definition), IPlanetConnection(static_cast<Entity&>(*this))
    {}

    void DescribeState(Fields& fields) override { IPlanetConnection::DescribeState(fields); }
    std::uint32_t GetCheckSum() override { return SumState(); }

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }
};

/// Registers the classes above. Call it before the definitions are loaded.
void AddPlanetTestEntityClasses();

} // namespace Velk
