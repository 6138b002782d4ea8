#pragma once

#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/IArchive.h"
#include "game/entity/ICheckSum.h"
#include "game/entity/IHUD.h"
#include "game/entitytypes/bodies/PlanetBonusDef.h"
#include "game/planets/bonuses/IPlanetBonus.h"

namespace Velk
{

/// A bonus that a planet keeps in its list, counting once the planet's upgrade level reaches the bonus's level.
class PlanetBonus final : public Entity, public IArchive, public IPlanetBonus, public ICheckSum, public IHUD
{
public:
    using Definition = PlanetBonusDef;
    using Answers = EntityAnswers<IArchive, ICheckSum, IHUD, IPlanetBonus>;

    explicit PlanetBonus(const PlanetBonusDef& definition)
        : Entity(definition), IPlanetBonus(AsEntity(), definition.planetBonus), IHUD(definition.hud)
    {}

    /// "upgradeLevelNeeded", which is also the sum.
    void DescribeState(Fields& fields) override { IPlanetBonus::DescribeState(fields); }
    std::uint32_t GetCheckSum() override { return SumState(); }

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }
};

} // namespace Velk
