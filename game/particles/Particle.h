#pragma once

#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/math/Vector3.h"

namespace Velk
{

/// One billboard or mesh of a running simulation. Its emitter gives it its values, and affectors change them.
struct Particle
{
    static constexpr int noFrame = -1;

    /// No force moves a particle without mass.
    void Push(const Vector3& direction, float force)
    {
        if (mass != 0.0f)
            acceleration += direction * (force / mass);
    }

    bool IsDead() const { return isKilled || age > lifeTime; }

    /// Where an attached particle is in the frame of its simulation.
    Vector3 GetAttachedPosition() const { return GalaxyPosition::GetVectorToAbsolute({}, position); }

    /// In the simulation's own frame if the emitter's particles are attached, and otherwise in the galaxy.
    GalaxyPosition position;
    Vector3 velocity;
    Vector3 acceleration; ///< Summed by the affectors of one update, and used up by its motion.
    float mass = 1.0f;

    float age = 0.0f; ///< Seconds.
    float lifeTime = 0.0f;
    bool isKilled = false;

    Color color;
    float width = 1.0f;
    float height = 1.0f;
    int shownFrame = noFrame;     ///< Of the emitter's texture animation.
    int animationFrame = noFrame; ///< Where playing has got to. It starts afresh, whatever frame was shown at birth.

    float rotation = 0.0f;     ///< Radians.
    float angularSpeed = 0.0f; ///< Radians per second.
    Vector3 rotationAxis;      ///< Of a mesh.
    Matrix33 orientation;
};

/// One step of motion. The position stays in its sector, however far beyond the border it gets.
inline void IntegrateParticle(Particle& particle, float deltaTime)
{
    particle.velocity += particle.acceleration * deltaTime;
    particle.acceleration = {};
    particle.position.sectorPosition += particle.velocity * deltaTime;
    particle.rotation += particle.angularSpeed * deltaTime;
}

} // namespace Velk
