/*
 * Moves, measures and records places held as a sector and a position inside it. Movement adds to
 * the position and then normalises, which carries whole sectors into the indexes. Measuring goes
 * the other way and turns a difference of sectors back into units.
 */
#include "engine/foundation/coordinates/GalaxyPosition.h"

#include "engine/foundation/coordinates/GalaxyPositionOffset.h"
#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/records/Fields.h"

namespace Velk
{
namespace
{

constexpr float sectorSize = GalaxyPosition::sectorSize;

void NormalizeAxis(int& sector, float& component)
{
    if (component < 0.0f || component > sectorSize)
    {
        // The conversion drops the fraction, so a negative component is first lowered by a sector
        // to reach the one below. -1 gives -1.00001, hence sector -1 and component 99999; 250000
        // gives 2.5, hence sector 2 and component 50000.
        const int wholeSectors = ToInt((component < 0.0f ? component - sectorSize : component) / sectorSize);
        sector = WrappingAdd(sector, wholeSectors);
        // The product is taken in double, since a float would round it when many sectors are
        // crossed.
        component = float(component - wholeSectors * double(sectorSize));
    }
}

} // namespace

Vector3 GalaxyPosition::GetVectorTo(const GalaxyPosition& from, const GalaxyPosition& to)
{
    if (AreInSameSector(from, to))
        return to.sectorPosition - from.sectorPosition;
    // Measuring from the corner of `from`'s own sector keeps the numbers small for neighbours:
    // from 99999 in one sector to 1 in the next is 100001 - 99999 = 2.
    return MeasureFromSector(from, to) - from.sectorPosition;
}

GalaxyPosition GalaxyPosition::Interpolate(const GalaxyPosition& from, const GalaxyPosition& to, float fromTime,
                                           float toTime, float time)
{
    // Equal times leave no span to divide by.
    if (fromTime == toTime)
        return to;
    // Nothing is covered at `fromTime` and the whole distance at `toTime`: for 100 units between
    // times 2 and 4, time 3 gives 50 and time 5 gives 150.
    const auto covered = [&](float distance) { return MapRange(0.0f, fromTime, distance, toTime, time); };
    const Vector3 path = GetVectorTo(from, to);
    return from.Add({covered(path.x), covered(path.y), covered(path.z)});
}

void GalaxyPosition::Describe(Fields& fields)
{
    if (fields.IsSumming())
        return fields.SumOnly(CalculateCheckSumOfGalaxyPosition(*this));

    fields.BoundedInState("SectorIndexX", sectorIndexX, galaxySectorIndex);
    fields.BoundedInState("SectorIndexY", sectorIndexY, galaxySectorIndex);
    fields.BoundedInState("SectorIndexZ", sectorIndexZ, galaxySectorIndex);
    fields.BoundedInState("SectorPosition", sectorPosition, galaxyDistance);
}

GalaxyPosition GalaxyPosition::Add(const Vector3& vector) const
{
    GalaxyPosition moved = *this;
    moved.sectorPosition += vector;
    moved.Normalize();
    return moved;
}

GalaxyPosition GalaxyPosition::ApplyOffset(const GalaxyPositionOffset& offset, const Matrix33& rotation) const
{
    // `Add` would normalise even when moving by zero, which could change the numbers of the place.
    return offset.IsInert() ? *this : Add(offset.GetGalaxyVector(rotation));
}

void GalaxyPosition::Normalize()
{
    NormalizeAxis(sectorIndexX, sectorPosition.x);
    NormalizeAxis(sectorIndexY, sectorPosition.y);
    NormalizeAxis(sectorIndexZ, sectorPosition.z);
}

std::uint32_t CalculateCheckSumOfGalaxyPosition(const GalaxyPosition& position)
{
    const auto [x, y, z] = position.sectorPosition;
    return CalculateCheckSumOfValues(position.sectorIndexX, position.sectorIndexY, position.sectorIndexZ, x, y, z);
}

} // namespace Velk
