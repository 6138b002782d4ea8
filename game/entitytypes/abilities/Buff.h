/*
 * Joins an entity to an IBuff built from the definition's buff part, and forwards its state and
 * check sum to that IBuff.
 */
#pragma once

#include "game/abilities/buffs/IBuff.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/IArchive.h"
#include "game/entity/ICheckSum.h"
#include "game/entitytypes/abilities/BuffDef.h"

namespace Velk
{

/// One application of a buff on an entity. All it does is its IBuff's.
class Buff final : public Entity, public IArchive, public IBuff, public ICheckSum
{
public:
    using Definition = BuffDef;
    using Answers = EntityAnswers<IArchive, IBuff, ICheckSum>;

    explicit Buff(const BuffDef& definition) : Entity(definition), IBuff(AsEntity(), definition.buff) {}

    void DescribeState(Fields& fields) override { IBuff::DescribeState(fields); }
    // The IBuff:: is needed: a plain GetCheckSum() would call this override again without end.
    std::uint32_t GetCheckSum() override { return IBuff::GetCheckSum(); }

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }
};

} // namespace Velk
