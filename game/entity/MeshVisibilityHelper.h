#pragma once

#include <array>

namespace Velk
{

/// Whether an entity's mesh is near enough to a camera to be drawn, with a margin either side of the limit so that an
/// entity at the limit does not flicker between its mesh and its icon. One record per camera, kept for the entity's
/// life.
class MeshVisibilityHelper
{
public:
    static constexpr int cameraCount = 1;

    /// Galaxy units either side of the limit.
    static constexpr float hysteresis = 10.0f;

    struct CachedInfo
    {
        float distanceRatio = 0.0f; ///< The distance over the limit, as last updated.
        bool isVisible = false;
    };

    /// The mesh becomes visible below the limit less the margin and hidden beyond the limit plus it. A limit of 0 or
    /// less changes nothing.
    bool UpdateIsVisible(int cameraIndex, float distance, float limit);

    const CachedInfo& GetInfo(int cameraIndex) const { return infos[cameraIndex]; }

private:
    std::array<CachedInfo, cameraCount> infos;
};

} // namespace Velk
