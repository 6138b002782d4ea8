#pragma once

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/Vector3.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"
#include "engine/media/meshes/MeshRef.h"
#include "game/entity/EntityInterface.h"

#include <cstdint>

namespace Velk
{

class Entity;
class Fields;
class Mesh;
struct IDebrisDef;

/// A piece of the wreckage of a destroyed unit: it flies off with a random velocity that its drag slows, tumbles about
/// a random axis and is gone when its random lifetime runs out.
class IDebris
{
public:
    /// The launch directions lie within this angle of the x axis: 45 degrees.
    static constexpr float launchConeAngle = 0.7853982f;

    explicit IDebris(const IDebrisDef& definition) : definition(definition) {}
    virtual ~IDebris() = default;

    /// Once, right after the piece took the source's basis: its mesh, lifetime, velocities and a push off the source,
    /// drawn from the simulation stream in a fixed order.
    void Spawn(StringView meshName, Entity& source);

    /// Moves and turns the piece up to the current game time. True once its lifetime has run out; a piece that runs
    /// out does not move in that update.
    bool Update();

    const GalaxyBasis& GetDebrisBasis() const { return basis; }
    GalaxyBasis& GetModifiableDebrisBasis() { return basis; }

    /// Null for a piece whose mesh was not found.
    Mesh* GetDebrisMesh() const { return mesh.get(); }
    float GetDebrisMeshRadius() const;

    float GetLifetime() const { return lifetime; } ///< Seconds left.
    const Vector3& GetLinearVelocity() const { return linearVelocity; }
    const Vector3& GetAxisOfSelfRotation() const { return axisOfSelfRotation; }
    float GetAngularSpeed() const { return angularSpeed; }

    /// "basis", the times, the velocities and "meshName", all summed. A mesh that was not found is saved and summed as
    /// an empty name.
    void DescribeState(Fields& fields);
    std::uint32_t GetDebrisCheckSum();

private:
    void SetMesh(StringView name);

    const IDebrisDef& definition;
    GalaxyBasis basis;
    float lastTimeUpdated = 0.0f; ///< Game time.
    float lifetime = 0.0f;        ///< Seconds left.
    Vector3 linearVelocity;       ///< Units per second.
    Vector3 axisOfSelfRotation;
    float angularSpeed = 0.0f; ///< Radians per second, either way.
    MeshRef mesh;
    FixedString<256> meshName;
};

} // namespace Velk
