#pragma once

#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/IArchive.h"
#include "game/entity/ICheckSum.h"
#include "game/entitytypes/combat/WeaponDef.h"
#include "game/units/weapons/IWeapon.h"

namespace Velk
{

/// A weapon of a ship, a fighter or a defence, an entity of its own so that the firing state of its banks is saved
/// and summed with the galaxy. Its owner makes it and binds it to the weapon's definition.
class Weapon final : public Entity, public IArchive, public ICheckSum, public IWeapon
{
public:
    using Definition = WeaponDef;
    using Answers = EntityAnswers<IArchive, ICheckSum, IWeapon>;

    explicit Weapon(const WeaponDef& definition) : Entity(definition) {}

    /// The owner, the banks' last fire times and the random time offset.
    void DescribeState(Fields& fields) override { IWeapon::DescribeState(fields); }
    std::uint32_t GetCheckSum() override { return SumState(); }

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }
};

} // namespace Velk
