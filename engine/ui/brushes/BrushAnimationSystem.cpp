/*
 * Plays the user interface's animations by choosing one brush of a run according to the time. Load
 * reads the settings and cuts the frames, and GetCurrentFrame advances an animation only when
 * asked for its frame, so one that is not painted does not move. The frame position and time
 * outlive a reload, while pointers to frames do not.
 */
#include "engine/ui/brushes/BrushAnimationSystem.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/time/Clock.h"
#include "engine/foundation/time/GameTime.h"
#include "engine/services/Directories.h"
#include "engine/services/WatchedFiles.h"

#include <utility>

namespace Velk
{
namespace
{

} // namespace

void BrushAnimationSystem::BrushAnimationInfo::Describe(Fields& fields)
{
    fields("numFrames", numFrames);
    layout.Describe(fields, "numPerRow");
    fields("framesPerSecond", framesPerSecond);
}

void BrushAnimationSystem::BrushAnimationInfo::CutFrames(BrushAnimationId id)
{
    if (numFrames > maxNumFrames)
        ReportError("%s maxNumFrames exceeded %d. Extra frames ignored.", EnumName(id), maxNumFrames);

    // A negative count becomes 0, which GetCurrentFrame answers with null; 5000 becomes 4096.
    frames.Resize(Clamp(numFrames, 0, maxNumFrames));
    layout.SetupBrushes(frames);
}

void BrushAnimationSystem::BrushAnimationInfo::Advance(float now)
{
    const float elapsed = now - lastAdvanceTime;
    // Time has gone backwards, and waiting for it to catch up would hold the animation still.
    if (elapsed < 0.0f)
    {
        currentFrame = 0;
        lastAdvanceTime = now;
    }
    else if (framesPerSecond != 0 && elapsed > 1.0f / float(framesPerSecond))
    {
        // At 10 frames per second, 0.35 s since the last step still moves one frame, and the rest
        // is dropped. The remainder needs at least one frame, which GetCurrentFrame checks first.
        currentFrame = (currentFrame + 1) % frames.GetCount();
        lastAdvanceTime = now;
    }
}

void BrushAnimationSystem::Load()
{
    // Without a file the settings held so far stay, and the frames are cut from them.
    if (const std::optional<DynamicString> path = FindDataFile(Directory::Window, fileName))
        LoadFields(*path, [&](Fields& fields) { fields.Keyed("animation-%s", animations); });

    for (BrushAnimationId id : EnumValues<BrushAnimationId>())
        animations[id].CutFrames(id);
}

void BrushAnimationSystem::ReleaseTextures()
{
    for (BrushAnimationInfo& animation : animations)
        animation.frames.Clear();
}

void BrushAnimationSystem::WatchFile(Announce announce)
{
    WatchDataFile(Directory::Window, fileName, ReloadAlways([](StringView) {
                      BrushAnimationSystem& system = Get();
                      system.ReleaseTextures();
                      system.Load();
                  }),
                  "Brush Animations Reloaded: %s", std::move(announce));
}

const Brush* BrushAnimationSystem::GetCurrentFrame(BrushAnimationId id)
{
    if (!IsValid(id) || animations[id].frames.IsEmpty())
        return nullptr;

    BrushAnimationInfo& animation = animations[id];
    animation.Advance(GetTime(id));
    // After a reload from 20 frames to 8, a currentFrame of 12 gives frame 4 until the next step.
    return &animation.frames[animation.currentFrame % animation.frames.GetCount()];
}

float BrushAnimationSystem::GetTime(BrushAnimationId id) const
{
    if (id >= BrushAnimationId::TabWindowActiveButtonIndicator)
        return Clock::Get().GetProgramTime();
    return GameTime::Get().GetSeconds();
}

} // namespace Velk
