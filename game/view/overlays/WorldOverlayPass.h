#pragma once

#include "engine/media/textures/TextureRef.h"
#include "game/view/overlays/OrderLines.h"
#include "game/view/overlays/OverlayInterface.h"
#include "game/view/overlays/WorldLines.h"

namespace Velk
{

class CameraInfo;
class Entity;
class Galaxy;
class PlaceOverlays;

/// Decides, twice a frame, which entities get their overlays in space and in which order: the first pass before the
/// meshes are drawn, the second after the meshes, the effects and the particles.
class WorldOverlayPass
{
public:
    static constexpr StringView gravityWellTextureName = u"gravitywell";

    /// The camera is borrowed.
    explicit WorldOverlayPass(CameraInfo& camera);

    /// What the interface above tells the overlays; borrowed, null for the inert one.
    void SetInterface(const OverlayInterface* newInterface) { ui = newInterface ? newInterface : &inertInterface; }

    void LoadGravityWellTexture();
    void ReleaseGravityWellTexture() { gravityWellTexture.reset(); }

    /// Nothing while the developer hides these overlays, or before a game has started.
    void RenderWorldOverlays(Galaxy& galaxy, int pass, bool isGameStarted);

private:
    struct Builders;

    void DrawEntityWorldOverlays(Builders& builders, int pass, Entity& entity);
    void DrawTradeRoute(Galaxy& galaxy);
    void DrawOrderPreview(Builders& builders, Galaxy& galaxy, int pass);
    bool IsOnScreenIcon(Entity& entity) const;

    CameraInfo& camera;
    WorldLines lines;
    OrderLines::LegList legs;
    TextureRef gravityWellTexture;
    OverlayInterface inertInterface;
    const OverlayInterface* ui = &inertInterface;
};

} // namespace Velk
