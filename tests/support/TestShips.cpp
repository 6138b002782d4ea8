#include "tests/support/TestShips.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/EntityPool.h"
#include "game/galaxy/Galaxy.h"

namespace Velk
{
namespace
{

constexpr float testArrivalRadius = 500.0f; ///< Galaxy units.

void DescribeLeg(Fields& fields, IMove::MoveSegment& leg)
{
    fields.Nested("target", [&] { fields("entityID", ArchivableEntityPtr(leg.target)); });
    fields.Nested("hyperspaceTarget", [&] { fields("entityID", ArchivableEntityPtr(leg.hyperspaceTarget)); });
    fields.Nested("hyperspaceSource", [&] { fields("entityID", ArchivableEntityPtr(leg.hyperspaceSource)); });
    fields("goToPosition", leg.goToPosition);
    fields("goThruPosition", leg.goThruPosition);
    fields("exitGravityWell", leg.exitGravityWell);
    fields("hyperspaceToPosition", leg.hyperspaceToPosition);
    fields("faceDirection", leg.faceDirection);
    fields("offset", leg.offset);
    fields("acceptCloser", leg.acceptCloser);
    fields("useTolerance", leg.useTolerance);
    fields("tolerance", leg.tolerance);
    fields("direction", leg.direction);
    fields("follow", leg.follow);
}

} // namespace

TestShip::TestShip(const CapitalShipDef& definition)
    : Entity(definition), IChild(static_cast<Entity&>(*this)), IDamage(static_cast<Entity&>(*this), definition.damage),
      IHyperspace(static_cast<Entity&>(*this)), IOrder(static_cast<Entity&>(*this))
{}

void TestShip::DescribeState(Fields& fields)
{
    fields("Basis", basis);
    IDamage::DescribeState(fields);
    IChild::DescribeState(fields);
    HyperspaceState state = GetState();
    fields.Number("state", state);
    SetState(state);
    fields.List("legCount", legs, [&](MoveSegment& leg) { fields.Nested("leg", [&] { DescribeLeg(fields, leg); }); });
    fields("legUpdates", legUpdates);
    IOrder::DescribeState(fields);
}

void TestShip::Update()
{
    ++moveUpdates;
    if (legs.IsEmpty() || ++legUpdates < updatesPerLeg)
        return;
    legs.PopFront();
    legUpdates = 0;
}

void TestShip::Stop()
{
    ++stops;
    if (IsEntityInHyperspace(this))
        return;
    legs.Clear();
    legUpdates = 0;
}

const IMove::MoveSegment* TestShip::GetHyperspaceSegment() const
{
    for (const MoveSegment& leg : legs)
        if (leg.hyperspaceToPosition)
            return &leg;
    return nullptr;
}

int TestShip::RequestPath(Entity* target, bool, bool)
{
    return target == unreachable ? 1 : 0;
}

float TestShip::GetArrivalRadius(Entity*)
{
    return testArrivalRadius;
}

void TestShip::AddGoToTargetSegment(Entity* target, bool acceptCloser, float tolerance, bool follow, bool clearFirst,
                                    bool)
{
    MoveSegment leg;
    leg.goToPosition = true;
    leg.useTolerance = true;
    leg.target = target;
    leg.acceptCloser = acceptCloser;
    leg.tolerance = tolerance;
    leg.follow = follow;
    AddLeg(leg, clearFirst);
}

void TestShip::AddGoToPositionSegment(Entity* target, const Vector3& offset)
{
    MoveSegment leg;
    leg.goToPosition = true;
    leg.target = target;
    leg.offset = offset;
    AddLeg(leg, true);
}

void TestShip::AddExitGravityWellSegment(Entity* orbitBody, Entity* jumpTarget)
{
    MoveSegment leg;
    leg.exitGravityWell = true;
    leg.target = orbitBody;
    leg.hyperspaceSource = orbitBody;
    leg.hyperspaceTarget = jumpTarget;
    AddLeg(leg, false);
}

void TestShip::AddHyperspaceSegment(Entity* source, Entity* target, bool travelThroughWormhole, bool)
{
    MoveSegment leg;
    leg.hyperspaceToPosition = true;
    leg.target = target;
    leg.hyperspaceTarget = target;
    leg.hyperspaceSource = source;
    leg.travelThroughWormhole = travelThroughWormhole;
    AddLeg(leg, false);
}

void TestShip::AddFaceDirectionSegment(const Vector3& direction)
{
    MoveSegment leg;
    leg.faceDirection = true;
    leg.direction = direction.GetNormalized();
    AddLeg(leg, true);
}

void TestShip::ConvertFrontToGoThru()
{
    if (legs.IsEmpty() || !legs.Front().goToPosition || legs.Front().useTolerance)
        return;
    legs.Front().goToPosition = false;
    legs.Front().goThruPosition = true;
}

void TestShip::ClearAndLeaveHyperspace()
{
    legs.Clear();
    legUpdates = 0;
    SetState(HyperspaceState::None);
}

void TestShip::DropSegmentsInvolving(Entity& entity)
{
    const bool frontGoes = !legs.IsEmpty() && InvolvesEntity(legs.Front(), entity);
    legs.RemoveIf([&](const MoveSegment& leg) { return InvolvesEntity(leg, entity); });
    if (frontGoes)
        legUpdates = 0;
}

void TestShip::AddLeg(const MoveSegment& leg, bool clearFirst)
{
    MoveSegment owned = leg;
    owned.owner = this;
    if (clearFirst)
    {
        legs.Clear();
        legUpdates = 0;
    }
    legs.PushBack(owned);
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
    return static_cast<TestShip&>(Create(TestShip::definitionName));
}

TestNode& ShipTest::MakePlanet()
{
    auto& planet = static_cast<TestNode&>(Create("CannonShellTech"));
    planet.MakeKind(EntityInterface::IPlanet);
    planet.MakeKind(EntityInterface::IOrbitBody);
    return planet;
}

} // namespace Velk
