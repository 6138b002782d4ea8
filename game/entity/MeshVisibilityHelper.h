#pragma once

#include <array>
#include <bit>
#include <cstdint>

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
        int keptFrame = -1;         ///< The camera's frame in which `isShown` was weighed.
        float keptDistance = 0.0f;  ///< The distance at which it was, compared by its bits.
        bool isVisible = false;
        bool isShown = false; ///< Whether the mesh is drawn, all the entity's rules weighed.
    };

    /// The mesh becomes visible below the limit less the margin and hidden beyond the limit plus it. A limit of 0 or
    /// less changes nothing.
    bool UpdateIsVisible(int cameraIndex, float distance, float limit);

    /// The answer of `weigh`, whether the mesh is drawn, weighed once for each frame of the camera and distance to it:
    /// the entity's state holds still through a frame, in which everything at a body asks whether the body's mesh is
    /// drawn.
    template<class Weigh>
    bool WeighOncePerFrame(int cameraIndex, int frame, float distance, Weigh weigh)
    {
        CachedInfo& info = infos[cameraIndex];
        if (info.keptFrame != frame ||
            std::bit_cast<std::uint32_t>(info.keptDistance) != std::bit_cast<std::uint32_t>(distance))
        {
            info.isShown = weigh();
            info.keptFrame = frame;
            info.keptDistance = distance;
        }
        return info.isShown;
    }

    const CachedInfo& GetInfo(int cameraIndex) const { return infos[cameraIndex]; }

private:
    std::array<CachedInfo, cameraCount> infos;
};

} // namespace Velk
