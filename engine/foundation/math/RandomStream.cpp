#include "engine/foundation/math/RandomStream.h"

#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/records/Fields.h"

#include <cmath>
#include <cstdint>

namespace Velk
{
namespace
{

constexpr std::int64_t multiplier = 16807;
constexpr std::int64_t modulus = 2147483647;
constexpr int warmUpSteps = 8;
constexpr int outputBitsPerEntry = 26; // Of the 31, the top five pick one of the table's 32 entries.

/// A state of 0 is one that the generator never leaves: every step gives 0 again, and so does every draw.
constexpr ValueBounds movingStates = {.least = 1.0, .most = double(modulus - 1)};

/// Where a seed that would leave the generator at 0 starts it instead: as the seed -1 does.
constexpr int stateInPlaceOfNone = int(modulus - 1);

constexpr float outputToUnit = 0x1p-31f;
constexpr float largestDraw = 1.0f - 0x1p-23f;

int GetResidue(std::int64_t value)
{
    const std::int64_t remainder = value % modulus;
    return int(remainder < 0 ? remainder + modulus : remainder);
}

/// Turns two uniform draws into one normally distributed value.
float BoxMuller(float angleDraw, float radiusDraw)
{
    const float radius = Sqrt(-2.0f * Log(radiusDraw));
    return Cos(twoPi * angleDraw) * radius;
}

} // namespace

void RandomStream::Describe(Fields& fields)
{
    fields.BoundedInState("Seed", seed, movingStates);
    fields("IY", lastOutput);
    fields.Indexed("IV%d", table);

    if (fields.IsReading())
    {
        seed = GetResidue(seed);
        lastOutput = GetResidue(lastOutput);
        for (int& entry : table)
            entry = GetResidue(entry);
    }
}

void RandomStream::SetSeed(int value)
{
    seed = GetResidue(value);
    if (seed == 0)
        seed = stateInPlaceOfNone;
    for (int step = 0; step < warmUpSteps; ++step)
        Step();
    for (int index = tableSize - 1; index >= 0; --index)
        table[index] = Step();
    lastOutput = table[0];
}

float RandomStream::GetFloat()
{
    // The output is rounded to a float before it picks an entry, which carries the very largest past the last one.
    const int index = Min(int(std::int64_t(float(lastOutput)) >> outputBitsPerEntry), tableSize - 1);
    lastOutput = table[index];
    table[index] = Step();
    return Min(float(lastOutput) * outputToUnit, largestDraw);
}

int RandomStream::GetInt(int min, int max)
{
    const double count = double(max) - min + 1.0;
    const double offset = std::trunc(float(GetFloat() * count));
    return Min(ToInt(min + offset), max);
}

float RandomStream::GetNormal()
{
    const float angleDraw = GetFloat();
    const float radiusDraw = GetFloat();
    return BoxMuller(angleDraw, radiusDraw);
}

Vector3 RandomStream::GetDirectionInCone(const Vector3& direction, float maxAngle)
{
    const Vector3 firstAxis = direction.GetPerpendicular().GetNormalized();
    const Vector3 secondAxis = Vector3::CrossProduct(direction, firstAxis).GetNormalized();
    const Matrix33 firstTilt = GetRotationAbout(firstAxis, maxAngle);
    const Matrix33 secondTilt = GetRotationAbout(secondAxis, maxAngle);
    return (direction * firstTilt * secondTilt).GetNormalized();
}

Vector3 RandomStream::RotateAboutAxisRandomly(const Vector3& direction, const Vector3& axis, float maxAngle)
{
    return (direction * GetRotationAbout(axis, maxAngle)).GetNormalized();
}

Matrix33 RandomStream::RandomOrientationInCone(const Matrix33& orientation, float maxAngle)
{
    const Matrix33 yaw = GetRotationAbout(orientation.up, maxAngle);
    const Matrix33 pitch = GetRotationAbout(orientation.right, maxAngle);
    return orientation * yaw * pitch;
}

int RandomStream::Step()
{
    seed = int(std::uint64_t(multiplier * seed) % modulus);
    return seed;
}

Matrix33 RandomStream::GetRotationAbout(const Vector3& axis, float maxAngle)
{
    return Matrix33::FromAxisAngle(axis, GetFloatInRange(-maxAngle, maxAngle));
}

int GetRandomSign(RandomStream& stream)
{
    return stream.GetFloat() >= 0.5f ? 1 : -1;
}

int GetRandomIndex(int count, RandomStream& stream)
{
    return count > 0 ? stream.GetInt(0, count - 1) : -1;
}

bool RollChance(float chance, RandomStream& stream)
{
    return chance > 0.0f && stream.GetFloat() <= chance;
}

} // namespace Velk
