/*
 * Joins an entity to its IAbility and IHUD parts, both built from one AbilityDef, and forwards the
 * description of its state to IAbility and the search for a feature to Answers.
 */
#pragma once

#include "game/abilities/IAbility.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/IArchive.h"
#include "game/entity/ICheckSum.h"
#include "game/entity/IHUD.h"
#include "game/entitytypes/abilities/AbilityDef.h"

namespace Velk
{

/// One ability of a ship, planet, module or star. All it does is its IAbility's.
class Ability final : public Entity, public IArchive, public IAbility, public ICheckSum, public IHUD
{
public:
    using Definition = AbilityDef;
    using Answers = EntityAnswers<IAbility, IArchive, ICheckSum, IHUD>;

    explicit Ability(const AbilityDef& definition)
        : Entity(definition), IAbility(AsEntity(), definition.ability), IHUD(definition.hud)
    {}

    void DescribeState(Fields& fields) override { IAbility::DescribeState(fields); }
    std::uint32_t GetCheckSum() override { return SumState(); }

protected:
    // Answers lists the same four interfaces that the class inherits besides Entity; keep the two
    // lists in step.
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }
};

} // namespace Velk
