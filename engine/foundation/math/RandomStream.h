#pragma once

#include "engine/foundation/math/Vector3.h"
#include "engine/foundation/records/Record.h"

#include <array>

namespace Velk
{

/// The one random generator: the minimal standard (16807 modulo 2^31 - 1) behind a shuffle table.
/// Peers draw the same sequence, so how many draws an operation takes, and in which order, must never change.
/// A stream that is read from an archive goes on exactly where the written one stood.
class RandomStream : public Record
{
public:
    /// Gives only zeros until it is seeded or read.
    RandomStream() = default;
    explicit RandomStream(int seed) { SetSeed(seed); }

    void Describe(Fields& fields) override;

    bool operator==(const RandomStream&) const = default;

    /// A multiple of 2^31 - 1, such as 0, would hold the generator at 0 for good: it starts the stream of -1.
    void SetSeed(int value);

    /// The generator's state, which changes with every draw: peers whose streams agree on it have drawn alike.
    int GetState() const { return seed; }

    /// Between 0 and 1, and never 1. One draw.
    float GetFloat();

    /// Both ends included. One draw, even when they are equal.
    int GetInt(int min, int max);

    /// One draw.
    float GetFloatInRange(float min, float max) { return Lerp(min, max, GetFloat()); }

    /// Normally distributed, with mean 0 and deviation 1. Two draws.
    float GetNormal();

    /// Towards a point in a cube, so diagonals are favoured; zero in the rare case of its very centre. Three draws.
    Vector3 GetUnitVector()
    {
        const float z = GetFloatInRange(-1.0f, 1.0f);
        const float y = GetFloatInRange(-1.0f, 1.0f);
        const float x = GetFloatInRange(-1.0f, 1.0f);
        return Vector3{x, y, z}.GetNormalized();
    }

    /// The direction tilted by up to `maxAngle` about each of two axes across it, normalised. Two draws.
    Vector3 GetDirectionInCone(const Vector3& direction, float maxAngle);

    /// The direction turned about the axis by up to `maxAngle` either way, normalised. One draw.
    Vector3 RotateAboutAxisRandomly(const Vector3& direction, const Vector3& axis, float maxAngle);

    /// The orientation turned by up to `maxAngle` either way about its up, then about its former right. Two draws.
    Matrix33 RandomOrientationInCone(const Matrix33& orientation, float maxAngle);

private:
    static constexpr int tableSize = 32;

    int Step();
    Matrix33 GetRotationAbout(const Vector3& axis, float maxAngle);

    // All of these lie in [0, 2^31 - 2].
    int seed = 0;
    int lastOutput = 0; ///< Picks the table entry that is given out next.
    std::array<int, tableSize> table{};
};

/// +1 or -1. One draw.
int GetRandomSign(RandomStream& stream);

/// An index into a list of that many items; -1 for an empty one. One draw, unless the list is empty.
int GetRandomIndex(int count, RandomStream& stream);

/// True with that probability. One draw, even for a certainty, unless there is no chance at all.
bool RollChance(float chance, RandomStream& stream);

} // namespace Velk
