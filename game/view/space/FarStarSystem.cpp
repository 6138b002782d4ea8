/*
 * Builds a spiral of glowing points from the file's shape values and scatters them at random over
 * a few sets of fixed capacity. Each arm is walked point by point in its own frame, then turned
 * about the y axis to its place.
 */
#include "game/view/space/FarStarSystem.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"
#include "engine/services/Directories.h"

#include <cmath>

namespace Velk
{
namespace
{

/// The single-precision value of 2 pi.
constexpr float fullTurn = 6.2831854820251465f;

// Maps a draw of 0 to -spread and a draw of 1 to spread; with a spread of 4, a draw of 0.25 gives
// -2.
float DrawJitter(RandomStream& random, float spread)
{
    return float(-double(spread) + 2.0 * spread * random.GetFloat());
}

} // namespace

void FarStarSystem::ArchiveInfo::Describe(Fields& fields)
{
    fields("numArms", numArms);
    fields("numPointsOnArm", numPointsOnArm);
    fields("deltaAngle", deltaAngle);
    fields("deltaAngleMult", deltaAngleMult);
    fields("deltaDist", deltaDist);
    fields("deltaDistMult", deltaDistMult);
    fields("randomDist", randomDist);
    fields("maxPointWidth", maxPointWidth);
    fields("minPointWidth", minPointWidth);
    fields("starPseudoCameraSpaceMultiplier", starPseudoCameraSpaceMultiplier);
    fields("planetPseudoCameraSpaceMultiplier", planetPseudoCameraSpaceMultiplier);
    fields("starCoronaWidth", starCoronaWidth);
    fields("starIconWidth", starIconWidth);
}

void FarStarSystem::Load(RandomStream& random)
{
    const auto path = FindDataFile(Directory::GameInfo, fileName);
    if (!path || !LoadRecord(*path, info).wasOpened)
        return;
    GeneratePoints(random);
}

void FarStarSystem::Reload(RandomStream& random)
{
    for (FarStarPointVector& set : points)
        set.Clear();
    Load(random);
}

void FarStarSystem::GeneratePoints(RandomStream& random)
{
    for (int arm = 0; arm < info.numArms; ++arm)
    {
        // Spaces the arms evenly: with 4 arms, arm 1 lies a quarter turn from arm 0.
        const float armAngle = float(arm) / float(info.numArms) * fullTurn;
        const double cosine = std::cos(armAngle);
        const double sine = std::sin(armAngle);
        float distance = 0.0f;
        float angle = 0.0f;
        for (int index = 0; index < info.numPointsOnArm; ++index)
        {
            // The step is added before the factor, so the factor compounds: a step of 10 and a
            // factor of 1.1 give 11, then 23.1.
            distance = float((double(distance) + info.deltaDist) * info.deltaDistMult);
            angle = float((double(angle) + info.deltaAngle) * info.deltaAngleMult);
            // Drawn in separate statements, which fixes the order x, y, z and so makes the same
            // random stream give the same spiral.
            const float jitterX = DrawJitter(random, info.randomDist);
            const float jitterY = DrawJitter(random, info.randomDist);
            const float jitterZ = DrawJitter(random, info.randomDist);
            const double localX = double(distance) * std::cos(angle) + jitterX;
            const double localZ = double(distance) * std::sin(angle) + jitterZ;

            FarStarPoint point;
            point.position = {float(localX * cosine + localZ * sine), jitterY, float(-localX * sine + localZ * cosine)};
            // Starts at maxPointWidth and ends one step short of minPointWidth: from 10 to 2 over
            // 4 points gives 10, 8, 6, 4.
            point.width = float(info.maxPointWidth +
                                (double(info.minPointWidth) - info.maxPointWidth) * index / info.numPointsOnArm);
            // A point whose chosen set is full is dropped, not moved to another set.
            FarStarPointVector& set = points[GetRandomIndex(setCount, random)];
            if (!set.IsFull())
                set.PushBack(point);
        }
    }
}

} // namespace Velk
