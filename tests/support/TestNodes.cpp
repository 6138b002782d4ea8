/*
 * Provides a node that can stand for many kinds of entity, as the test marks them, and answers
 * interface queries from those marks. Four kinds have real parts behind them, built on empty
 * definitions; other marked kinds are answered with the node itself. CreateTestNode ties this
 * together: it creates the node, marks its kinds and only then flushes it into the galaxy.
 */
#include "tests/support/TestNodes.h"

#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/records/Fields.h"
#include "game/entity/EntityPool.h"
#include "game/entity/GalaxyViewCamera.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/planets/IOrbitBodyDefinition.h"
#include "game/planets/IPlanetDefinition.h"
#include "game/planets/resources/IResourceAsteroidDef.h"
#include "game/units/combat/DamageDefinition.h"
#include "game/units/squads/ISquadDefinition.h"

namespace Velk
{
namespace
{

// The constructor hands these to the matching parts, so all nodes share them.
const IOrbitBodyDefinition emptyOrbitBody;
const IPlanetDefinition emptyPlanet;
const IResourceAsteroidDef emptyAsteroid;
const ISquadDefinition emptySquad;

/// The asteroid part draws its mesh from this, so that the game's streams stay as they are.
RandomStream& GetAsteroidStream()
{
    // Made on first use and then shared, so what a node draws depends on how many were built
    // before it in the same process.
    static RandomStream stream;
    return stream;
}

bool IsBuiltPart(EntityInterface feature)
{
    // These kinds have a base class of the node behind them, so FindInterface must hand out that
    // base and not the node's own address.
    return feature == EntityInterface::IOrbitBody || feature == EntityInterface::IPlanet ||
           feature == EntityInterface::IResourceAsteroid || feature == EntityInterface::ISquad;
}

/// The body has no armor and leaves no wreckage.
const DamageDefinition bareHull;

} // namespace

TestNode::TestNode(const CannonShellDef& definition)
    : Entity(definition), IChild(AsEntity()), IParent(AsEntity()), IPlayerOwned(AsEntity()),
      IRender(AsEntity(), definition.render, IRender::fastPeriodTicks), IName(AsEntity()), IEmpireWindow(AsEntity()),
      IHUD(definition.hud), IPing(AsEntity()), IMovingSound(AsEntity()), IDamage(AsEntity(), bareHull),
      IOrbitBody(AsEntity(), emptyOrbitBody), IPlanet(AsEntity(), emptyPlanet),
      IResourceAsteroid(AsEntity(), emptyAsteroid, GetAsteroidStream()), ISquad(AsEntity(), emptySquad)
{}

void TestNode::MakeKind(EntityInterface kind)
{
    const bool wasOrbitBody = kinds[EntityInterface::IOrbitBody];
    // Marked before the sensor system is told, so that the node already answers as an orbit body
    // when it is added there.
    kinds[kind] = true;
    Galaxy* galaxy = GetGalaxy();
    // Only a node that the galaxy already lists, and that was no orbit body before, is added by
    // hand; marking it a second time does not add it twice.
    if (kind == EntityInterface::IOrbitBody && !wasOrbitBody && galaxy &&
        galaxy->GetEntities(GetEntityType()).Contains(this))
        galaxy->GetSensorSystem().AddEntity(*this);
}

void TestNode::DescribeState(Fields& fields)
{
    // The orbit body, planet, asteroid and squad parts are not described, so what a test changes
    // in them is not kept.
    fields("Basis", basis);
    IDamage::DescribeState(fields);
    IChild::DescribeState(fields);
    IParent::DescribeState(fields);
    IPlayerOwned::DescribeState(fields);
    IName::DescribeState(fields);
    IGameEvent::DescribeState(fields);
    IEmpireWindow::DescribeState(fields);
    // What a node stands for is kept, so that a loaded node answers the same queries; it sums nothing.
    if (!fields.IsSumming())
        fields.Keyed("kind:%s", kinds);
}

void TestNode::OnPlayerIndexChanged(int oldIndex, int cause)
{
    // Only the latest change is remembered; each call overwrites the one before.
    lastOldOwner = oldIndex;
    lastCause = cause;
}

bool TestNode::ShouldShowIcon(const GalaxyViewCamera& camera)
{
    return IsIconVisible(camera, *this, mayShowIcon, false);
}

void TestNode::PlaceIcon(GalaxyViewCamera& camera, Point screenPoint, float value)
{
    UpdateIcon(camera, *this, screenPoint, value, {32, 32}, true);
}

bool TestNode::ShouldRenderMesh(const GalaxyViewCamera& camera) const
{
    // The distance is kept per camera, and a node at exactly meshDrawDistance is not drawn.
    return GetVisibility(camera.GetIndex()).distanceToCamera < meshDrawDistance;
}

void* TestNode::FindInterface(EntityInterface feature)
{
    // Invalid and Count are ruled out first because they are no features to look up in kinds. An
    // unmarked feature falls back to the parts that the node has anyway.
    if (feature == EntityInterface::Invalid || feature == EntityInterface::Count || !kinds[feature])
        return Answers::FindVarying(*this, feature);
    // With several bases, the address of a part can differ from that of the node, and the caller
    // gets a bare void pointer, so the conversion has to happen here.
    if (IsBuiltPart(feature))
        return EntityAnswers<IOrbitBody, IPlanet, IResourceAsteroid, ISquad>::FindVarying(*this, feature);
    // Good for asking whether the node is of that kind; nothing may be called on the feature
    // through this pointer.
    return this;
}

void AddTestNodeClasses()
{
    EntityPool& pool = EntityPool::Get();
    pool.Register(EntityType::CannonShell, EntityClass::Of<TestNode>(EntityPoolGroup::CannonShell));
    // AddTestBuffUnitClass and AddTestCombatantClass register their units for this same frigate
    // type.
    pool.Register(EntityType::Frigate, EntityClass::Of<TestFrigate>(EntityPoolGroup::Frigate));
}

TestNode& CreateTestNode(Galaxy& galaxy, std::initializer_list<EntityInterface> kinds)
{
    // The cast holds only after AddTestNodeClasses has registered TestNode for cannon shells, and
    // the definition must be loaded by then.
    auto& node = static_cast<TestNode&>(*galaxy.CreateEntity(EntityDefName(u"CannonShellTech")));
    for (EntityInterface kind : kinds)
        node.MakeKind(kind);
    // Flushing comes last so that the node joins with its kinds already marked; other entities
    // waiting to be added join too.
    galaxy.FlushAddedEntities();
    return node;
}

} // namespace Velk
