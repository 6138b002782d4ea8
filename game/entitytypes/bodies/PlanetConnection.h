#pragma once

#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/IArchive.h"
#include "game/entity/ICheckSum.h"
#include "game/entitytypes/bodies/PlanetConnectionDef.h"
#include "game/planets/connections/IPlanetConnection.h"

namespace Velk
{

/// A phase lane or a wormhole, an entity of its own so that its culture is saved and summed with the galaxy.
class PlanetConnection final : public Entity, public IArchive, public ICheckSum, public IPlanetConnection
{
public:
    using Definition = PlanetConnectionDef;
    using Answers = EntityAnswers<IArchive, ICheckSum, IPlanetConnection>;

    explicit PlanetConnection(const PlanetConnectionDef& definition) : Entity(definition), IPlanetConnection(AsEntity())
    {}

    /// The ends, the length (not summed), the culture of both ends and the type.
    void DescribeState(Fields& fields) override { IPlanetConnection::DescribeState(fields); }
    std::uint32_t GetCheckSum() override { return SumState(); }

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }
};

} // namespace Velk
