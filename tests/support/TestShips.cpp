/*
 * Makes the capital ships of the order tests and sets them, with planets, around one orbit body.
 * ShipTest hands GalaxyTest a function that registers both kinds of test class, since the cast in
 * MakeShip holds only while the type behind definitionName makes a TestShip. TestOrderPass updates
 * the orders of the galaxy's living holders each time it runs.
 */
#include "tests/support/TestShips.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/EntityPool.h"
#include "game/galaxy/Galaxy.h"

namespace Velk
{
TestShip::TestShip(const CapitalShipDef& definition)
    : Entity(definition), IChild(AsEntity()), IDamage(AsEntity(), definition.damage), IHyperspace(AsEntity()),
      IMove(AsEntity()), IShipPhysics(AsEntity(), definition.shipPhysics), IOrder(AsEntity())
{}

void TestShip::DescribeState(Fields& fields)
{
    fields("Basis", basis);
    IDamage::DescribeState(fields);
    IChild::DescribeState(fields);
    // The state passes through a local and back through SetState, so one description serves both
    // for writing the state and for reading it.
    HyperspaceState state = GetState();
    fields.Number("state", state);
    SetState(state);
    IMove::DescribeState(fields);
    IShipPhysics::DescribeState(fields);
    IOrder::DescribeState(fields);
}

void TestOrderPass::RunPass(GalaxyTickStep, int, float)
{
    for (Entity* holder : galaxy.GetOrderHolders())
        if (!IsEntityDead(*holder))
            holder->GetIOrder()->UpdateFast(0.0f);
}

void AddTestShipClasses()
{
    EntityPool::Get().Register(EntityType::CapitalShip, EntityClass::Of<TestShip>(EntityPoolGroup::CapitalShip));
}

ShipTest::ShipTest()
    : GalaxyTest([] {
          AddTestNodeClasses();
          AddTestShipClasses();
      })
{}

TestShip& ShipTest::MakeShip()
{
    auto& ship = static_cast<TestShip&>(Create(TestShip::definitionName));
    GetWell().AddChild(ship);
    return ship;
}

TestNode& ShipTest::MakePlanet()
{
    TestNode& planet = CreateTestNode(GetGalaxy(), {EntityInterface::IPlanet});
    GetWell().AddChild(planet);
    return planet;
}

TestNode& ShipTest::GetWell()
{
    // Made on first use, then shared by every later ship and planet of the same test.
    if (!well)
    {
        well = &CreateTestNode(GetGalaxy(), {EntityInterface::IOrbitBody});
    }
    return *well;
}

} // namespace Velk
