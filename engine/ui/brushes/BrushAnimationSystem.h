#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/containers/EnumArray.h"
#include "engine/ui/brushes/Brush.h"
#include "engine/ui/brushes/BrushAnimationId.h"
#include "engine/ui/brushes/BrushLayout.h"

#include <functional>

namespace Velk
{

/// The animations of the user interface: runs of brushes, cut from textures as one file describes them.
class BrushAnimationSystem : public GlobalSystem<BrushAnimationSystem>
{
public:
    static constexpr StringView fileName = u"BrushAnimation.brushanimations";
    static constexpr int maxNumFrames = 4096;

    /// Gets a line for the user's eyes.
    using Announce = std::function<void(StringView message)>;

    /// Reads the file from the folder "Window" and cuts the frames. Each animation goes on from where it was.
    void Load();

    /// Drops the frames until the next Load.
    void ReleaseTextures();

    /// Has WatchedFiles load the file again whenever it changes, and announce it. Call it again after clearing
    /// WatchedFiles.
    void WatchFile(Announce announce);

    /// The brush to paint now, which lives until the frames change. Null for an animation without frames.
    /// A call advances the animation by one frame at most, however late it comes.
    const Brush* GetCurrentFrame(BrushAnimationId id);

private:
    struct BrushAnimationInfo
    {
        void Describe(Fields& fields);
        void CutFrames(BrushAnimationId id);
        void Advance(float now);

        int numFrames = 0;
        BrushLayout layout;
        int framesPerSecond = 0;

        DynamicVector<Brush> frames;
        float lastAdvanceTime = 0.0f;
        int currentFrame = 0; ///< May lie beyond the frames after a reload.
    };

    float GetTime(BrushAnimationId id) const;

    EnumArray<BrushAnimationId, BrushAnimationInfo> animations;
};

} // namespace Velk
