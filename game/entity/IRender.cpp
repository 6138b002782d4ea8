/*
 * Smooths drawing between simulation steps by blending two snapshots of an entity's spatial basis.
 * UpdateInterpolation takes a new snapshot at period boundaries; BlendForFrame then mixes the two
 * for one camera and stores the result in that camera's visibility record, which GetRenderBasis
 * reads. What is drawn therefore trails the simulation.
 */
#include "game/entity/IRender.h"

#include "engine/foundation/math/Quaternion.h"
#include "game/entity/Entity.h"
#include "game/entity/GalaxyViewCamera.h"
#include "game/entity/ISpatial.h"
#include "game/rules/GameClock.h"

#include <algorithm>
#include <cassert>

namespace Velk
{

IRender::IRender(Entity& owner, const IRenderDefinition& definition, int periodTicks)
    : owner(owner), definition(definition), periodTicks(periodTicks)
{
    assert(periodTicks == fastPeriodTicks || periodTicks == slowPeriodTicks);
    for (RenderVisibility& record : visibility)
        record.owner = this;
    visibility[0].cameraIndex = 0;
}

const GalaxyBasis& IRender::GetSpatialBasis() const
{
    // Looked up on first use and kept, so the spatial part must stay in place for as long as this
    // object uses it.
    if (!spatial)
        spatial = owner.GetISpatial();
    return spatial->GetBasis();
}

void IRender::SnapToSpatialBasis()
{
    previousBasis = GetSpatialBasis();
    // With both ends equal the blend shows no movement, so a jump is not drawn as a slide.
    nextBasis = previousBasis;
}

void IRender::UpdateInterpolation(int tick)
{
    if (tick % periodTicks == 0)
        UpdateInterpolationAtBoundary(tick);
}

void IRender::UpdateInterpolationAtBoundary(int tick)
{
    assert(tick % periodTicks == 0);
    // A second call at the same tick skips the shift and only refreshes the end, so the start of
    // the blend is not lost.
    if (startTick < tick)
    {
        startTick = tick;
        previousBasis = nextBasis;
        visibility[0].basis = previousBasis;
    }
    nextBasis = GetSpatialBasis();
}

float IRender::GetInterpolationFraction(int tick, float secondsIntoTick) const
{
    const float tickSeconds = float(GameClock::secondsPerTick);
    const double elapsed = double(tick - startTick) * tickSeconds + secondsIntoTick;
    // Two ticks into a period of four, for example, would give 0.5; past the period's end the
    // result holds at 1, so the blend does not overshoot nextBasis.
    return std::min(float(elapsed / (double(periodTicks) * tickSeconds)), 1.0f);
}

void IRender::Interpolate(GalaxyBasis& out, const GalaxyBasis& from, const GalaxyBasis& to, float t)
{
    InterpolatePosition(out, from, to, t);
    InterpolateOrientation(out, from, to, t);
}

void IRender::InterpolatePosition(GalaxyBasis& out, const GalaxyBasis& from, const GalaxyBasis& to, float t)
{
    out.position = GalaxyPosition::Interpolate(from.position, to.position, 0.0f, 1.0f, t);
}

void IRender::InterpolateOrientation(GalaxyBasis& out, const GalaxyBasis& from, const GalaxyBasis& to, float t)
{
    const Quaternion rotation =
        Quaternion::Slerp(Quaternion::FromMatrix33(from.rotation), Quaternion::FromMatrix33(to.rotation), t);
    out.rotation = rotation.ToMatrix33();
    // The trip through quaternions can leave small rounding errors; this keeps the axes
    // perpendicular and of unit length.
    out.rotation.Orthonormalize();
}

void IRender::BlendForFrame(const GalaxyViewCamera& camera, int tick, float secondsIntoTick)
{
    RenderVisibility& record = visibility[camera.GetIndex()];
    record.basisFrame = camera.GetFrame();
    Interpolate(record.basis, previousBasis, nextBasis, GetInterpolationFraction(tick, secondsIntoTick));
}

const GalaxyBasis& IRender::GetRenderBasis(const GalaxyViewCamera& camera) const
{
    return visibility[camera.GetIndex()].GetBasis(camera);
}

GalaxyBasis IRender::GetDrawBasis(const GalaxyViewCamera& camera, bool useRenderBasis) const
{
    return useRenderBasis ? GetRenderBasis(camera) : GetSpatialBasis();
}

} // namespace Velk
