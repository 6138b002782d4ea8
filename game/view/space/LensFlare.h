#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Point.h"
#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/math/Size.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"
#include "engine/foundation/time/Timer.h"
#include "engine/media/textures/TextureRef.h"
#include "game/entity/EntityList.h"

namespace Velk
{

class Entity;
class GalaxyViewCamera;

/// A chain of halo sprites along the line from the screen's centre through the star nearest the camera, like the
/// reflections in a camera's lens. It fades toward the screen's edges, dims behind what covers the star on screen,
/// and eases toward its target strength at 3 a second of real time. Its halos come from "LensFlare.lensflaredata".
class LensFlare : public GlobalSystem<LensFlare>, public Record
{
public:
    static constexpr StringView fileName = u"LensFlare.lensflaredata";

    /// The strength moves by at most this much a second of real time.
    static constexpr float intensityPerSecond = 3.0f;

    struct Halo : Record
    {
        void Describe(Fields& fields) override;

        FixedString<256> textureName;
        float lengthScale = 0.0f; ///< Where it sits on the line: 0 at the screen's centre, 1 at the star.
        float imageScale = 0.0f;  ///< Of the texture's size in pixels.
        Color imageColor = {0.0f, 0.0f, 0.0f, 0.0f};
        TextureRef texture;
    };

    /// What the flare is drawn from in a frame.
    struct View
    {
        const GalaxyViewCamera& camera;
        const EntityList& stars;
        const Entity* zoomTarget = nullptr; ///< The camera follows it: a star followed shows no flare.
        const EntityList& meshes;           ///< What the camera drew as meshes in this frame.
        Size backBuffer;
    };

    LensFlare() { intensityTimer.Start(); }

    /// The five scales, then the halos.
    void Describe(Fields& fields) override;

    /// Reads the file and loads the halos' textures. A missing file is reported and leaves everything as it was.
    void Load();
    void ReleaseHalos();

    /// Releases the halos, then loads again.
    void Reload();

    /// In the scene pass, after the meshes and the effects.
    void Render(const View& view);

    /// Moves the strength toward its target for a star at `screenPoint`, and answers it.
    float UpdateIntensity(const View& view, Entity& star, Point screenPoint);

    /// 1 within half the half-diagonal from the centre, 0 from 1.1 half-diagonals on.
    static float GetEdgeFade(Point screenPoint, Size backBuffer);

    /// 1 less what the visible entities of the list cover of the star on screen, weighted by their kinds; at least 0.
    float GetOcclusion(const GalaxyViewCamera& camera, Entity& star, const EntityList& list) const;

    /// The share of the star's interval [a, b] that [c, d] covers; 0 for a star of no size.
    static float GetCoverage(float a, float b, float c, float d);

    /// How strongly an entity of its kind covers the star.
    float GetSizeScale(Entity& entity) const;

    void DrawHalos(Point screenPoint, float strength, Size backBuffer) const;

    std::span<const Halo> GetHalos() const { return halos; }

private:
    DynamicVector<Halo> halos;
    Timer intensityTimer;
    float intensity = 0.0f;
    float planetModuleSizeScale = 1.0f;
    float capitalShipSizeScale = 1.0f;
    float frigateSizeScale = 1.0f;
    float planetSizeScale = 1.0f;
    float fighterSizeScale = 1.0f;
};

} // namespace Velk
