/*
 * Builds a frigate-typed unit out of the parts that buffs act on and registers its class with the
 * entity pool. Construction sets hull and shields alone, while SetupNewFrigate also gives the unit
 * its owner, level and antimatter.
 */
#include "tests/support/TestBuffUnits.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/EntityPool.h"

namespace Velk
{

TestBuffUnit::TestBuffUnit(const FrigateDef& definition)
    : Entity(definition), IAntiMatterPool(AsEntity()), IAttacker(AsEntity(), definition.attacker, true),
      IBuffContainer(AsEntity()), IChild(AsEntity()), IDamage(AsEntity(), definition.damage),
      IFrigate(AsEntity(), definition.frigate), IMove(AsEntity()), IOrder(AsEntity()), IPlayerOwned(AsEntity()),
      IRigidBody(AsEntity(), definition.rigidBody)
{
    SetHullAndShieldPoints(maxHullPoints, maxShieldPoints);
}

void TestBuffUnit::DescribeState(Fields& fields)
{
    // The fields radius, setupLevel and kind are not described, so a test that loads a unit has to
    // set them again.
    fields("Basis", basis);
    IAntiMatterPool::DescribeState(fields);
    IChild::DescribeState(fields);
    IPlayerOwned::DescribeState(fields);
    IDamage::DescribeState(fields);
    IAttacker::DescribeState(fields);
    IRigidBody::DescribeState(fields);
    IMove::DescribeState(fields);
    IOrder::DescribeState(fields);
    IBuffContainer::DescribeState(fields);
}

void TestBuffUnit::SetupNewFrigate(int weaponLevel, int playerIndex)
{
    setupLevel = weaponLevel;
    SetPlayerIndex(playerIndex);
    // The owner is set before the maxima are asked for, and these are the current maxima, not the
    // base constants that the constructor uses.
    SetHullAndShieldPoints(GetMaxHullPoints(), GetMaxShieldPoints());
    AddAntiMatter(GetMaxAntiMatter());
}

void TestBuffUnit::PlaceAt(float x)
{
    // Counts from a fresh position, not from the present one: PlaceAt(50) twice leaves the unit at
    // 50.
    basis.position = GalaxyPosition().Add(Vector3{x, 0.0f, 0.0f});
}

void AddTestBuffUnitClass()
{
    EntityPool::Get().Register(EntityType::Frigate, EntityClass::Of<TestBuffUnit>(EntityPoolGroup::Frigate));
}

} // namespace Velk
