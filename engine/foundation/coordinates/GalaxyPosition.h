#pragma once

#include "engine/foundation/math/Vector3.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/records/ValueBounds.h"

#include <cstdint>

namespace Velk
{

struct GalaxyPositionOffset;

/// A place in the galaxy, which is too large for floats: a cubic sector and a position inside it.
struct GalaxyPosition : Record
{
    static constexpr float sectorSize = 100000.0f;

    /// The farthest, in units, that a distance, a range or an offset within one galaxy reaches: ten thousand sectors,
    /// over a hundred times across the widest galaxy of the data, and far below where its square overflows a float.
    static constexpr double mostDistance = 10000.0 * sectorSize;

    /// The most sectors from the origin that a place lies, so that any two lie within `mostDistance` on each axis.
    static constexpr int mostSectorIndex = int(mostDistance / sectorSize / 2);

    /// For movement, interpolation, the camera and effects: precise wherever the two are near each other.
    static Vector3 GetVectorTo(const GalaxyPosition& from, const GalaxyPosition& to);

    /// For collisions and ranges. Across sectors it rounds both places to floats first, so far from the origin it
    /// differs from `GetVectorTo`, and one must never stand in for the other.
    static Vector3 GetVectorToAbsolute(const GalaxyPosition& from, const GalaxyPosition& to)
    {
        if (AreInSameSector(from, to))
            return to.sectorPosition - from.sectorPosition;
        const GalaxyPosition origin;
        return MeasureFromSector(origin, to) - MeasureFromSector(origin, from);
    }

    /// The place at `time` of something that moves steadily from `from` at `fromTime` to `to` at `toTime`.
    /// Other times extrapolate; when the two times are equal the result is `to`.
    static GalaxyPosition Interpolate(const GalaxyPosition& from, const GalaxyPosition& to, float fromTime,
                                      float toTime, float time);

    void Describe(Fields& fields) override;

    /// Compares the numbers: a place on the border of two sectors has two forms, which are unequal.
    bool operator==(const GalaxyPosition&) const = default;

    /// A moved and normalised copy.
    [[nodiscard]] GalaxyPosition Add(const Vector3& vector) const;

    /// A moved and normalised copy; a local offset is turned by the rotation. An inert offset gives a plain copy.
    [[nodiscard]] GalaxyPosition ApplyOffset(const GalaxyPositionOffset& offset, const Matrix33& rotation) const;

    /// Moves whole sectors from `sectorPosition` into the indexes.
    void Normalize();

    int sectorIndexX = 0;
    int sectorIndexY = 0;
    int sectorIndexZ = 0;
    Vector3 sectorPosition; ///< Once normalised, each component lies in [0, sectorSize].

private:
    static bool AreInSameSector(const GalaxyPosition& a, const GalaxyPosition& b)
    {
        return a.sectorIndexX == b.sectorIndexX && a.sectorIndexY == b.sectorIndexY && a.sectorIndexZ == b.sectorIndexZ;
    }

    /// The position as seen from the corner of the sector in which `viewer` lies.
    static Vector3 MeasureFromSector(const GalaxyPosition& viewer, const GalaxyPosition& position)
    {
        const auto measure = [](int viewerSector, int sector, float component) {
            return float(WrappingSubtract(sector, viewerSector) * double(sectorSize) + component);
        };
        return {measure(viewer.sectorIndexX, position.sectorIndexX, position.sectorPosition.x),
                measure(viewer.sectorIndexY, position.sectorIndexY, position.sectorPosition.y),
                measure(viewer.sectorIndexZ, position.sectorIndexZ, position.sectorPosition.z)};
    }
};

/// What a saved distance or range, or each number of an offset or of a place in its sector, may be: a distance below 0
/// stands for none.
inline constexpr ValueBounds galaxyDistance = UpToMagnitude(GalaxyPosition::mostDistance);
inline constexpr ValueBounds galaxySectorIndex = UpToMagnitude(GalaxyPosition::mostSectorIndex);

/// Every index and every component weighs 1.
std::uint32_t CalculateCheckSumOfGalaxyPosition(const GalaxyPosition& position);

} // namespace Velk
