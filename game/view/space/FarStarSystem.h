#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/math/Vector3.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/StringView.h"

namespace Velk
{

class RandomStream;

/// One glowing point of a far star's spiral.
struct FarStarPoint
{
    Vector3 position; ///< From the star.
    float width = 0.0f;
};

/// A set of the points, drawn with one texture.
using FarStarPointVector = FixedVector<FarStarPoint, 40>;

/// A star seen from far away is a small spiral cloud of glowing points. This holds the spiral's shape from
/// "FarStar.data" and the points made from it, in three sets that the star's far view draws with a texture each.
class FarStarSystem : public GlobalSystem<FarStarSystem>
{
public:
    static constexpr StringView fileName = u"FarStar.data";
    static constexpr int setCount = 3;

    /// The file's values, at its top level.
    struct ArchiveInfo : Record
    {
        void Describe(Fields& fields) override;

        int numArms = 0;
        int numPointsOnArm = 0;
        float deltaAngle = 0.0f;     ///< Radians between two points of an arm, before the factor.
        float deltaAngleMult = 0.0f; ///< Applied to the running angle after each step.
        float deltaDist = 0.0f;
        float deltaDistMult = 0.0f;
        float randomDist = 0.0f; ///< Half the spread of the jitter of each coordinate.
        float maxPointWidth = 0.0f;
        float minPointWidth = 0.0f;
        float starPseudoCameraSpaceMultiplier = 0.0f;
        float planetPseudoCameraSpaceMultiplier = 0.0f;
        float starCoronaWidth = 0.0f;
        float starIconWidth = 0.0f;
    };

    /// Reads the file and adds the points of its spiral to the sets, drawing from `random`: four values a point, also
    /// for one whose set is full. Without the file nothing is read or made.
    void Load(RandomStream& random);

    /// Empties the sets, then loads again.
    void Reload(RandomStream& random);

    const ArchiveInfo& GetInfo() const { return info; }
    const FarStarPointVector& GetPoints(int set) const { return points[set]; }

private:
    void GeneratePoints(RandomStream& random);

    ArchiveInfo info;
    FixedArray<FarStarPointVector, setCount> points;
};

} // namespace Velk
