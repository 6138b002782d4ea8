#pragma once

#include "game/effects/EffectSystem.h"
#include "game/view/effects/CameraEffectView.h"

namespace Velk
{

class CameraInfo;
class Galaxy;

/// The effects of the galaxy that the view shows: the shots, hits, explosions, buff glows and exhaust trails that the
/// simulation asks for, held by the effect system and shown through the main camera. Each frame they move on by the
/// game time simulated, start or end, and are drawn; the particles that they run are drawn with the others.
class GalaxyEffects
{
public:
    explicit GalaxyEffects(CameraInfo& camera) : view(camera) {}

    /// Shows the effects of this galaxy and of no other; null shows none.
    void Attach(Galaxy* galaxy) { effects.Attach(galaxy); }

    /// The delays count down by the game time simulated since the last frame.
    void Update(float simulatedSeconds) { effects.UpdateAll(simulatedSeconds); }

    /// Starts what is due, ends what is over and draws the beams, shields, missiles and attached effects.
    void Render() { effects.RenderAll(); }

    /// The trails that the frame's meshes queued, seen from the camera.
    void DrawExhaustTrails();

    /// After the frame: the trails are queued anew by the next.
    void ClearFrame() { view.GetTrailBatch().Clear(); }

    /// Every effect ends, as when a game ends or a particle definition is read again.
    void ClearAll() { effects.ClearAll(); }

    EffectSystem& GetEffectSystem() { return effects; }

private:
    CameraEffectView view;
    EffectSystem effects{view};
};

} // namespace Velk
