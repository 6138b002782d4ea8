#pragma once

#include "game/effects/EffectView.h"
#include "game/effects/ExhaustTrailEffect.h"

namespace Velk
{

class CameraInfo;
class SoundData;

/// The effects as the galaxy view's camera shows them: it tells the effect system what the camera drew and what lies
/// near it this frame, shakes it, draws the beams, trails and shield impacts, colours each player's units, and is the
/// listener of the sounds that effects play at entities.
class CameraEffectView final : public EffectView
{
public:
    explicit CameraEffectView(CameraInfo& camera) : camera(camera) {}

    int GetActiveCameraCount() const override;

    /// Filed among the camera's meshes this frame.
    bool IsInView(const Entity& entity, int cameraIndex) const override;

    /// Near enough for its mesh to be weighed this frame.
    bool IsNearby(const Entity& entity, int cameraIndex) const override;

    void DrawShieldImpact(const ShieldImpact& impact) override;
    void AddCameraShake(Entity& entity, float maxSize, float strength, float duration) override;
    void DrawBeam(const BeamStrips& strips) override;
    void DrawTrailRibbon(const FileTexture* texture, const Color& color,
                         std::span<const TrailRibbonEdge> edges) override;
    ExhaustTrailBatch* GetTrailBatch(int cameraIndex) override;
    Color GetPlayerColor(int playerIndex) const override;
    void PlayFadingSoundAtEntity(Sound3D& sound, Entity& entity, const GalaxyPositionOffset& offset) override;
    void PlaySoundAtEntity(const SoundID& sound, Entity& entity, const GalaxyPositionOffset& offset) override;

    /// Where the entity as drawn this frame, moved by the offset, lies along the camera's right, up and forward axes.
    Vector3 GetListenerRelativePosition(Entity& entity, const GalaxyPositionOffset& offset) const;

    /// The trails that the frame's meshes queued.
    ExhaustTrailBatch& GetTrailBatch() { return trails; }

    const CameraInfo& GetCamera() const { return camera; }

private:
    /// The camera measured the entity this frame, nearer than the sound is heard.
    bool IsWithinHearing(const Entity& entity, const SoundData& data) const;

    CameraInfo& camera;
    ExhaustTrailBatch trails;
};

} // namespace Velk
