// Prints a hash of the results of many mixed math operations. Peers built by different compilers stay in step only if
// it is the same for all of them; see compare-compilers.

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/coordinates/GalaxyOrientation.h"
#include "engine/foundation/coordinates/GalaxyPositionOffset.h"
#include "engine/foundation/coordinates/GalaxySphere.h"
#include "engine/foundation/math/BasisDirection.h"
#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Matrix44.h"
#include "engine/foundation/math/OrientedBox.h"
#include "engine/foundation/math/Plane.h"
#include "engine/foundation/math/Quaternion.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/math/SweptSphere.h"
#include "engine/foundation/math/Triangle.h"
#include "tests/determinism/Hash.h"

#include <array>
#include <cstdio>
#include <limits>

namespace Velk
{
namespace
{

constexpr float infinity = std::numeric_limits<float>::infinity();

/// Inputs are drawn in statements of their own or inside braces, the two places where their order is certain.
class Workload
{
public:
    // Every round draws from the same input stream and feeds the same order-sensitive hash.
    // Adding, removing or moving one draw shifts the inputs of everything after it and so changes
    // the printed number on every compiler.
    unsigned long long Run()
    {
        constexpr int roundCount = 2000;
        UseConstants();
        for (int round = 0; round < roundCount; ++round)
        {
            UseScalars();
            UseVectors();
            UseRotations();
            UseShapes();
            UseGalaxyCoordinates();
            UseRandomStream();
        }
        return hash.Get();
    }

private:
    /// Mostly ordinary, now and then extreme.
    float DrawNumber()
    {
        // A choice below 7 picks that extreme, so 2 gives 1e-42f, and any other choice gives an
        // ordinary number. 1e-42f is subnormal, below the smallest normal float of about 1.18e-38.
        // 3e9f lies above the largest int, 2147483647. -0.0f equals 0.0f but has other bits.
        constexpr std::array extremes{0.0f, -0.0f, 1e-42f, 0.01f, 3e9f, -maxFloat, infinity};
        const int choice = inputs.GetInt(0, 299);
        return choice < std::ssize(extremes) ? extremes[choice] : inputs.GetFloatInRange(-10.0f, 10.0f);
    }

    Vector3 DrawVector() { return {DrawNumber(), DrawNumber(), DrawNumber()}; }

    Matrix33 DrawRotation()
    {
        // The axis takes a statement of its own because the order in which function arguments are
        // evaluated is unspecified. The angle is then the only draw left in the call.
        const Vector3 axis = DrawVector();
        return Matrix33::FromAxisAngle(axis, DrawNumber());
    }

    /// An optimising compiler works these out itself.
    void UseConstants()
    {
        // The same functions run on drawn inputs in UseScalars, so results worked out during
        // compilation and results computed at run time both enter the hash.
        hash.AddAll(Sin(1e10f), Cos(halfPi), ACos(0.3f), ATan2(-0.0f, -1.0f), Log(0.7f), Sqrt(2.0f), Sqrt(-1.0f));
        // A plain cast of 3e9f, an infinity or a NaN to int is undefined in C++. These calls pin
        // what the conversions return for such values; infinity - infinity is the NaN.
        hash.AddAll(ToInt(3e9f), FloorToInt(-infinity), CeilToInt(infinity - infinity), Lerp(0.1f, 0.7f, 0.3f));
        hash.Add(Vector3::Lerp({0.1f, 0.2f, 0.3f}, {7.7f, -1e8f, 1e-3f}, 0.3f).GetNormalized());
    }

    void UseScalars()
    {
        const auto [a, b, c] = DrawVector();
        // The arguments may be evaluated in any order, which is harmless as none of them draws.
        // AddAll then adds the finished values from left to right.
        hash.AddAll(Sin(a), Cos(a), ACos(a / b), ATan2(a, b), Log(a), Sqrt(a), Sign(a), GetChordLength(a, b));
        hash.AddAll(Min(a, b), Max(a, b), Clamp(a, b, c), Lerp(a, b, c), MapRangeClamped(a, b, c, 11.0f, 0.3f));
        hash.AddAll(ToInt(a / b), FloorToInt(a * b), CeilToInt(a * c), IsNearlyEqual(a, b, c));

        // GetFloat is the single draw in this statement, since a, b and c are already fixed.
        const Color color = Color::Lerp3({a, b, c}, NamedColor::Teal, {c, a, b}, inputs.GetFloat());
        hash.AddAll(color, Color::FromPacked(color.ToPacked()));
    }

    void UseVectors()
    {
        // The braces make the draws run a, b, c. The copies are not const because a is changed
        // further down.
        auto [a, b, c] = std::array{DrawVector(), DrawVector(), DrawVector()};
        const float t = inputs.GetFloat();
        hash.AddAll(Vector3::Lerp(a, b, t).GetNormalized(), Vector3::CrossProduct(Vector3::CrossProduct(a, b), c));
        hash.AddAll(a.ProjectOntoPlane(b), a.GetPerpendicular(), a.GetLengthXY(), ClosestPointOnSegment(a, b, c));
        hash.AddAll(GetAngleAroundAxis(a, b, c), GetSignedAngleAroundAxis(a, b, c), CatmullRom(a, b, c, -a, t));
        hash.AddAll(a.ProjectOnto(c), Vector3::DotClamped(a, c), a.IsNormalized(), b.GetNormalized().IsNormalized());
        // From here on a is changed in place, so everything that needs the drawn vector has to
        // come before this line.
        a.ClampLength(5.0f);
        // The operands of the product may be evaluated in either order. DrawRotation is the only
        // one that draws, so the inputs stay the same.
        a.TransformPoint(Matrix44::FromAxisAngle(b, t) * Matrix44::FromRotationAndTranslation(DrawRotation(), c));
        hash.Add(a);
    }

    void UseRotations()
    {
        auto [a, b] = std::array{DrawRotation(), DrawRotation()};
        const Vector3 direction = DrawVector();
        const float t = inputs.GetFloat();
        hash.AddAll(direction * a * b, (a * b).GetInverse(), a.GetAxisAngle(),
                    Matrix33::FromForwardAndUp(direction, b.up));
        // At half a turn, an axis and its opposite describe the same rotation, so getting the axis
        // back from the matrix depends on a choice of sign.
        hash.AddAll(Matrix33::FromAxisAngle(direction, pi).GetAxisAngle(), int(GetClosestDirection(a.forward, b)));
        hash.AddAll(Matrix33::MakeRotationZ(direction.x), GetAngleToBasisDirection(direction, BasisDirection::Left, a));
        hash.Add(GetDistanceFromDirectionPlane(direction, BasisDirection::Back, t));

        const Quaternion between = Quaternion::Slerp(Quaternion::FromMatrix33(a), Quaternion::FromMatrix33(b), t);
        hash.AddAll(between, between.ToMatrix33(), Matrix33::FromQuaternion(between), between.Rotate(direction));
        // Made of raw draws, so its length is arbitrary. NLerp has to see it before Normalize
        // changes it in place.
        Quaternion unnormalized{direction.x, direction.y, direction.z, t};
        hash.Add(Quaternion::NLerp(unnormalized, between, t));
        unnormalized.Normalize();
        hash.AddAll(unnormalized, Quaternion::IsNearlyEqual(unnormalized, between));
        // a is both the first and the last argument, and it is hashed again afterwards, so a
        // change made to it by the call counts too.
        hash.Add(Matrix33::RotateTowards(a, b, t, a));
        hash.Add(a);
    }

    void UseShapes()
    {
        const auto [origin, direction] = std::array{DrawVector(), DrawVector()};
        const Sphere sphere{DrawVector(), DrawNumber()};
        const Triangle triangle{DrawVector(), DrawVector(), DrawVector()};
        // The three ray tests share this list. The hash therefore depends on which of them hit and
        // on the order of the distances, not just on their values.
        HitList hits;
        sphere.IntersectsRay(origin, direction, hits);
        Plane::FromNormalAndPoint(triangle.a, triangle.b).IntersectsRay(origin, direction, hits);
        RayIntersectsTriangle(triangle, origin, direction, hits);
        for (const float distance : hits.GetDistances())
            hash.Add(distance);
        hash.Add(SweptSphereIntersectsSphere({origin, direction, 2.0f}, sphere));

        // Scaling by 0.2 brings ordinary draws from within 10 to within 2 on each axis. That is
        // close enough for boxes with sizes of 0.5 to 3 to overlap in some rounds and miss in
        // others.
        const OrientedBox slab{origin * 0.2f, {1, 2, 3}, DrawRotation()};
        const OrientedBox plank{direction * 0.2f, {2, 0.5f, 1}, DrawRotation()};
        // A miss adds a default overlap, so the hash takes in a value either way.
        hash.Add(OrientedBoxesIntersect(slab, plank).value_or(BoxOverlap{}));
    }

    void UseGalaxyCoordinates()
    {
        // Ordinary draws land up to 1e8 from the origin on each axis, while -maxFloat overflows to
        // minus infinity. The offset below reaches 1e5 for ordinary draws.
        const GalaxyPosition from = GalaxyPosition().Add(DrawVector() * 1e7f);
        const GalaxyPositionOffset offset(CoordinateSpace::Local, DrawVector() * 1e4f);
        GalaxyBasis basis;
        basis.SetFromPositionAndDirection(from, DrawVector(), Vector3::UnitY());
        const GalaxyPosition to = from.ApplyOffset(offset, basis.rotation);
        hash.AddAll(to, GalaxyPosition::GetVectorTo(from, to), GalaxyPosition::GetVectorToAbsolute(from, to));
        GalaxyPositionOffset extended(CoordinateSpace::Galaxy, offset.GetGalaxyVector(basis.rotation));
        extended.Extend(DrawNumber());
        hash.AddAll(extended.offset, extended.GetLocalVector(basis.rotation));

        GalaxyOrientation orientation;
        orientation.SetFromDirection(CoordinateSpace::Local, DrawVector());
        hash.Add(orientation.GetGalaxyRotation(basis.rotation));
        hash.Add(GalaxyPosition::Interpolate(from, to, 0.1f, 0.8f, inputs.GetFloat()));
        hash.AddAll(DoGalaxySpheresOverlap({from, 5e4f}, {to, 4e4f}), GalaxySphere{from, 9e4f}.ContainsPoint(to));
    }

    void UseRandomStream()
    {
        // This stream is separate from inputs, so drawing from it does not shift the inputs of
        // later rounds. It is not reseeded between rounds, so each round goes on from the state
        // the last one left.
        RandomStream& stream = streams.simulation;
        hash.Add(stream.GetInt(-1000, 100000000));
        // The full range holds 4294967296 values, one more than 32 bits can count.
        hash.Add(stream.GetInt(minInt, maxInt));
        hash.Add(stream.GetFloatInRange(-3.0f, 1e6f));
        hash.Add(stream.GetNormal());
        const Vector3 direction = stream.GetUnitVector();
        hash.Add(stream.GetDirectionInCone(direction, 0.4f));
    }

    RandomStreams streams;
    RandomStream inputs{1};
    Hash hash;
};

} // namespace
} // namespace Velk

int main()
{
    std::printf("%016llx\n", Velk::Workload().Run());
}
