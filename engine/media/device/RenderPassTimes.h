#pragma once

#include "engine/foundation/containers/EnumArray.h"

#include <cstdint>
#include <string>

namespace Velk
{

/// The passes of a frame by which the renderer is timed, in the order in which a frame first reaches them.
enum class RenderPass
{
    Preparation, ///< The scene, the interface, the effects and the cursor brought up to date before any drawing.
    Sky,         ///< The skyboxes and the starscape.
    SceneIcons,  ///< The gravity wells beneath the scene, and the icons drawn under and over its meshes.
    Meshes,      ///< The planets, the ships and the rest of the scene's meshes.
    Effects,     ///< The exhaust trails, the effects, the particles, the lens flare and the gravity wells over all.
    Bloom,       ///< While the post-process is on: the scene drawn again for its glow, blurred and composed.
    Interface,   ///< The box selection, the overlays, the HUD and the windows over the scene.
    Present,     ///< The frame put on the screen.
    Count
};

/// What each pass of the frames takes, for a developer who asks. The device is waited for at the end of each pass, so
/// that a pass's time holds the drawing of its own work; that wait takes away the overlap of the processor with the
/// renderer, so frames are slower while they are timed. A pass runs from the end of the one before, and one that a
/// frame reaches twice adds both stretches.
class RenderPassTimes
{
public:
    void SetOn(bool isOn) { this->isOn = isOn; }
    bool IsOn() const { return isOn; }

    /// Nothing is counted while off.
    void BeginFrame();
    /// Adds the time since the last mark of this frame to the pass; the caller has waited for the device.
    void EndPass(RenderPass pass);
    void EndFrame();
    /// A frame that stopped before its end, as when the device went away: it counts for nothing.
    void AbandonFrame() { isInFrame = false; }

    int GetFrameCount() const { return frameCount; }
    /// The mean over the whole frames, in milliseconds; 0 before the first.
    double GetMeanMilliseconds(RenderPass pass) const;
    double GetMeanFrameMilliseconds() const;

    /// A line for each pass and one for the whole frame, with the mean milliseconds of each.
    std::string Report() const;

private:
    double GetMeanMilliseconds(std::int64_t nanoseconds) const;

    bool isOn = false;
    bool isInFrame = false;
    std::int64_t frameStart = 0;
    std::int64_t lastMark = 0;
    /// The passes of the frame under way, added to the totals only once it ends.
    EnumArray<RenderPass, std::int64_t> frameSpent;
    EnumArray<RenderPass, std::int64_t> spent;
    std::int64_t framesSpent = 0;
    int frameCount = 0;
};

} // namespace Velk
