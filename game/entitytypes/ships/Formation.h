#pragma once

#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/IArchive.h"
#include "game/entitytypes/ships/FormationDef.h"
#include "game/units/fleets/IFormation.h"

namespace Velk
{

/// A group of ships keeping their slots around a leader. It has no checksum: its members sum their formation.
class Formation final : public Entity, public IArchive, public IFormation
{
public:
    using Definition = FormationDef;
    using Answers = EntityAnswers<IArchive, IFormation>;

    explicit Formation(const FormationDef& definition)
        : Entity(definition), IFormation(AsEntity(), definition.formation)
    {}

    void DescribeState(Fields& fields) override { IFormation::DescribeState(fields); }

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }
};

} // namespace Velk
