/*
 * Places particles on a patch of an ellipsoid and gives them radial, azimuthal and polar speeds.
 * Two angles pick a point on the unit sphere, and the drawn radii stretch it to the offset. All of
 * this happens in the emitter's frame, with the poles on Z, and the basis turns the results at the
 * end.
 */
#include "game/particles/emitters/ParticleEmitter_Sphere.h"

#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/records/Fields.h"
#include "game/particles/Particle.h"

namespace Velk
{

void ParticleEmitter_Sphere::DescribeKindFields(Fields& fields)
{
    fields("SphereRadiusXMax", shape.maxRadii.x);
    fields("SphereRadiusXMin", shape.minRadii.x);
    fields("SphereRadiusYMax", shape.maxRadii.y);
    fields("SphereRadiusYMin", shape.minRadii.y);
    fields("SphereRadiusZMax", shape.maxRadii.z);
    fields("SphereRadiusZMin", shape.minRadii.z);
    fields("ParticleMaxStartSpeedAzimuthalTangential", shape.azimuthalSpeed);
    fields("ParticleMaxStartSpeedPolarTangential", shape.polarSpeed);
    fields("ScaleStartSpeedsByRadius", shape.scaleStartSpeedsByRadius);
    fields("SpawnAngleLatitudinalStart", latitudeStart);
    fields("SpawnAngleLatitudinalStop", latitudeStop);
    fields("SpawnAngleLongitudinalStart", longitudeStart);
    fields("SpawnAngleLongitudinalStop", longitudeStop);
}

void ParticleEmitter_Sphere::CopyKindFields(const ParticleEmitter& other)
{
    // The four patch angles lie outside Shape, which is why they are not copied. Moving one into
    // Shape would change that.
    shape = static_cast<const ParticleEmitter_Sphere&>(other).shape;
}

void ParticleEmitter_Sphere::InitParticleKind(Particle& particle, const GalaxyBasis& basis, std::int64_t,
                                              RandomStream& random) const
{
    const Vector3 radii = DrawRadii(random);
    const float longitude = random.GetFloatInRange(longitudeStart, longitudeStop);
    const float latitude = random.GetFloatInRange(latitudeStart, latitudeStop);
    const float radialSpeed = DrawStartSpeed(random);

    // Latitude 0 gives (0, 0, 1), the forward pole, and pi/2 gives a point on the equator.
    const Vector3 onEquator = {Cos(longitude), Sin(longitude), 0.0f};
    const float distanceFromAxis = Sin(latitude);
    const float height = Cos(latitude);
    const Vector3 onUnitSphere = onEquator * distanceFromAxis + Vector3::UnitZ() * height;
    // Shared by the drawn and the largest radii, so that GetRadiusShare compares two points for
    // the same pair of angles.
    const auto stretch = [&](const Vector3& by) {
        return Vector3{onUnitSphere.x * by.x, onUnitSphere.y * by.y, onUnitSphere.z * by.z};
    };

    const Vector3 offset = stretch(radii);
    const Vector3 outward = offset.GetDirection();
    // Before it is normalised, its length is the distance from the axis, which shrinks to 0
    // towards the poles.
    const Vector3 azimuthal = Vector3{-onUnitSphere.y, onUnitSphere.x, 0.0f}.GetNormalized();
    // The direction in which latitude grows, already of length 1. On the equator it is -Z.
    const Vector3 polar = onEquator * height - Vector3::UnitZ() * distanceFromAxis;

    Vector3 velocity = outward * radialSpeed + azimuthal * shape.azimuthalSpeed + polar * shape.polarSpeed;
    // Covers all three speeds: with all radii drawn as 5 and a maximum of 10, the velocity is
    // halved.
    if (shape.scaleStartSpeedsByRadius)
        velocity *= GetRadiusShare(offset, stretch(shape.maxRadii));

    particle.position = basis.position.Add(offset * basis.rotation);
    particle.velocity = velocity * basis.rotation;
    // Gets the velocity before rotation, as FaceTravel turns it into the outer frame itself.
    particle.orientation = FaceTravel(velocity, outward, basis.rotation);
}

// The axes are drawn independently, so even equal ranges give an uneven ellipsoid for a single
// particle. Separate statements fix the order of the draws as x, y, z.
Vector3 ParticleEmitter_Sphere::DrawRadii(RandomStream& random) const
{
    const float x = random.GetFloatInRange(shape.minRadii.x, shape.maxRadii.x);
    const float y = random.GetFloatInRange(shape.minRadii.y, shape.maxRadii.y);
    const float z = random.GetFloatInRange(shape.minRadii.z, shape.maxRadii.z);
    return {x, y, z};
}

} // namespace Velk
