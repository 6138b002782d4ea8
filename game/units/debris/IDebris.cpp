/*
 * Launches a piece of debris and carries it forward with the game clock. Spawn draws the starting
 * values from the ranges of an IDebrisDef, and Update integrates them over the time since
 * lastTimeUpdated until the lifetime is spent. Spawn's draws come from the shared simulation
 * stream, so their order and number are part of the result.
 */
#include "game/units/debris/IDebris.h"

#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/records/CheckSumArchive.h"
#include "engine/foundation/records/Fields.h"
#include "engine/media/meshes/Mesh.h"
#include "engine/media/meshes/MeshSystem.h"
#include "game/entity/Entity.h"
#include "game/entity/ISpatial.h"
#include "game/rules/GameClock.h"
#include "game/units/debris/IDebrisDef.h"
#include "game/units/movement/IRigidBody.h"

namespace Velk
{
namespace
{

float GetNow()
{
    return float(GameClock::Get().GetGameTime());
}

/// +1 for a draw above one half, else -1.
float DrawSign(RandomStream& random)
{
    return random.GetFloat() > 0.5f ? 1.0f : -1.0f;
}

float DrawBetween(RandomStream& random, float low, float high)
{
    const float draw = random.GetFloat();
    return float(double(low) + double(draw) * (double(high) - low));
}

} // namespace

void IDebris::SetMesh(StringView name)
{
    mesh = name.empty() ? nullptr : MeshSystem::Get().FindOrLoadMesh(name);
    // Mesh and name stay in step: the name is kept only when its mesh was found.
    if (mesh)
        meshName = name;
    else
        meshName = StringView();
}

void IDebris::Spawn(StringView newMeshName, Entity& source)
{
    RandomStream& random = RandomStreams::Get().simulation;
    SetMesh(newMeshName);
    lastTimeUpdated = GetNow();

    const float average = definition.averageLifetime;
    const float variance = definition.lifetimeVariancePerc;
    // An average of 10 with a variance of 0.2 gives lifetimes from 8 to 12 seconds.
    const float shortest = float(double(average) * (1.0 - variance));
    const float longest = float((double(variance) + 1.0) * average);
    lifetime = DrawBetween(random, shortest, longest);

    const Vector3 direction = random.GetDirectionInCone(Vector3::UnitX(), launchConeAngle);
    // A negative sign turns the launch round, so pieces leave in two opposite cones about the x
    // axis.
    const float sign = DrawSign(random);
    const float speed = DrawBetween(random, definition.minLinearSpeed, definition.maxLinearSpeed);
    linearVelocity = direction * float(double(speed) * sign);

    if (const IRigidBody* body = source.GetIRigidBody())
    {
        // The piece inherits 30 to 60 percent of the source's velocity. A source without a rigid
        // body skips this draw, which shifts the later ones.
        const double share = 0.3 + 0.3 * double(random.GetFloat());
        const Vector3& carried = body->GetLinearVelocity();
        linearVelocity =
            Vector3{float(linearVelocity.x + share * carried.x), float(linearVelocity.y + share * carried.y),
                    float(linearVelocity.z + share * carried.z)};
    }

    axisOfSelfRotation = random.GetUnitVector();
    const float spin = DrawSign(random);
    angularSpeed = float(double(DrawBetween(random, definition.minAngularSpeed, definition.maxAngularSpeed)) * spin);

    const ISpatial* spatial = source.GetISpatial();
    const double radius = spatial ? spatial->GetRadius() : 0.0;
    // The start moves 10 to 50 percent of the source's radius along the flight direction. The draw
    // happens even when the radius is 0.
    const double push = (0.1 + 0.4 * double(random.GetFloat())) * radius;
    const Vector3 offset = linearVelocity.GetNormalized() * float(push);
    basis.position = basis.position.Add(offset);
}

bool IDebris::Update()
{
    const float now = GetNow();
    const float elapsed = float(double(now) - lastTimeUpdated);
    lastTimeUpdated = now;

    lifetime = float(double(lifetime) - elapsed);
    if (lifetime <= 0.0f)
        return true;

    basis.position = basis.position.Add(linearVelocity * elapsed);
    // The move above used the velocity from before this drag. Half a second at a rate of 0.2
    // leaves a factor of 0.9.
    linearVelocity = linearVelocity * float(1.0 - double(elapsed) * definition.dragRate);
    basis.rotation =
        basis.rotation * Matrix33::FromAxisAngle(axisOfSelfRotation, float(double(elapsed) * angularSpeed));
    // Repeated float products drift away from a pure rotation, so each update squares the axes up.
    basis.rotation.Orthonormalize();
    return false;
}

float IDebris::GetDebrisMeshRadius() const
{
    return mesh ? mesh->GetBoundingRadius() : 0.0f;
}

void IDebris::DescribeState(Fields& fields)
{
    fields("basis", basis);
    fields("lastTimeUpdated", lastTimeUpdated, GameClock::timeBounds);
    fields("lifetime", lifetime, GameClock::timeBounds);
    fields("linearVelocity", linearVelocity, UpToMagnitude(IRigidBody::mostSpeed));
    fields("axisOfSelfRotation", axisOfSelfRotation);
    fields("angularSpeed", angularSpeed, UpToMagnitude(IRigidBody::mostTurnRate));
    fields("meshName", meshName);
    // The mesh itself is not stored, so it is looked up again by the name just read.
    if (fields.IsReading())
        SetMesh(meshName);
}

std::uint32_t IDebris::GetDebrisCheckSum()
{
    CheckSumArchive sums;
    Fields fields = Fields::Summing(sums);
    DescribeState(fields);
    return sums.GetSum();
}

} // namespace Velk
