#pragma once

#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Vector3.h"

#include <optional>
#include <span>

namespace Velk
{

class Entity;
class FileTexture;
class Mesh;
struct ExhaustTrailBatch;
class Sound3D;
class SoundID;
struct GalaxyPositionOffset;

/// Where an exhaust ribbon reaches across its width, relative to the camera, and how opaque it is there.
struct TrailRibbonEdge
{
    Vector3 left;
    Vector3 right;
    float alpha = 0.0f;
};

/// A beam as it is to be drawn: two strips from the start to the end that turn about their length to face the
/// camera, the glow and over it the core.
struct BeamStrips
{
    GalaxyPosition start;
    GalaxyPosition end;
    float width = 0.0f;
    const FileTexture* glowTexture = nullptr;
    const FileTexture* coreTexture = nullptr;
    Color glowColor;
    Color coreColor;            ///< Its alpha already follows the core's swell and fade.
    bool hasCore = false;       ///< The core has faded out altogether.
    float textureLength = 1.0f; ///< How often the textures repeat along the beam; they span the width once.
};

/// A shield lit where a shot struck it: its mesh drawn with the shield-impact shader, whose look the owner's theme
/// completes.
struct ShieldImpact
{
    Entity* entity = nullptr;
    Mesh* shieldMesh = nullptr;
    Vector3 impactOffset; ///< In the entity's own axes.
    float size = 0.0f;    ///< Galaxy units.
    float reach = 0.0f;
    std::optional<float> shieldPercent; ///< From 0 to 1, for an entity that takes damage.
};

/// What the effect system asks of the cameras that show the galaxy: which of them are active, what each of them
/// sees this frame, and whether a sound at an entity is heard. The inert one has no camera, so nothing is shown.
class EffectView
{
public:
    virtual ~EffectView() = default;

    /// The active cameras are numbered from 0.
    virtual int GetActiveCameraCount() const { return 0; }

    /// Passed the camera's view test and was queued for drawing this frame.
    virtual bool IsInView(const Entity& /*entity*/, int /*cameraIndex*/) const { return false; }

    /// Among the camera's nearby entities this frame.
    virtual bool IsNearby(const Entity& /*entity*/, int /*cameraIndex*/) const { return false; }

    virtual void DrawShieldImpact(const ShieldImpact& /*impact*/) {}

    /// Shakes the first camera when it is near enough to the entity.
    virtual void AddCameraShake(Entity& /*entity*/, float /*maxSize*/, float /*strength*/, float /*duration*/) {}

    virtual void DrawBeam(const BeamStrips& /*strips*/) {}

    /// One ribbon of quads between consecutive edges, in the colour with each edge's alpha, with the texture.
    virtual void DrawTrailRibbon(const FileTexture* /*texture*/, const Color& /*color*/,
                                 std::span<const TrailRibbonEdge> /*edges*/)
    {}

    /// Asked every frame: within the sound's hearing distance of the first camera, the effect's looping sound plays at
    /// the entity, faded in when it starts and, when it plays already, moved and faded up rather than begun anew;
    /// beyond it, a playing sound fades out to silence.
    virtual void PlayFadingSoundAtEntity(Sound3D& /*sound*/, Entity& /*entity*/, const GalaxyPositionOffset& /*offset*/)
    {}

    /// The exhaust trails that the camera draws this frame; null for none.
    virtual ExhaustTrailBatch* GetTrailBatch(int /*cameraIndex*/) { return nullptr; }

    /// The colour in which the player's units are shown; nothing shows in the inert one.
    virtual Color GetPlayerColor(int /*playerIndex*/) const { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    /// Once, when the entity is within the sound's hearing distance of the first camera.
    virtual void PlaySoundAtEntity(const SoundID& /*sound*/, Entity& /*entity*/, const GalaxyPositionOffset& /*offset*/)
    {}
};

} // namespace Velk
