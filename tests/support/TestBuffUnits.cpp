#include "tests/support/TestBuffUnits.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/EntityPool.h"

namespace Velk
{

TestBuffUnit::TestBuffUnit(const FrigateDef& definition)
    : Entity(definition), IAntiMatterPool(static_cast<Entity&>(*this)),
      IAttacker(static_cast<Entity&>(*this), definition.attacker, true), IBuffContainer(static_cast<Entity&>(*this)),
      IChild(static_cast<Entity&>(*this)), IDamage(static_cast<Entity&>(*this), definition.damage),
      IFrigate(static_cast<Entity&>(*this), definition.frigate), IMove(static_cast<Entity&>(*this)),
      IOrder(static_cast<Entity&>(*this)), IPlayerOwned(static_cast<Entity&>(*this)),
      IRigidBody(static_cast<Entity&>(*this), definition.rigidBody)
{
    SetHullAndShieldPoints(maxHullPoints, maxShieldPoints);
}

void TestBuffUnit::DescribeState(Fields& fields)
{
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
    SetHullAndShieldPoints(GetMaxHullPoints(), GetMaxShieldPoints());
    AddAntiMatter(GetMaxAntiMatter());
}

void TestBuffUnit::PlaceAt(float x)
{
    basis.position = GalaxyPosition().Add(Vector3{x, 0.0f, 0.0f});
}

void AddTestBuffUnitClass()
{
    EntityPool::Get().Register(EntityType::Frigate, EntityClass::Of<TestBuffUnit>(EntityPoolGroup::Frigate));
}

} // namespace Velk
