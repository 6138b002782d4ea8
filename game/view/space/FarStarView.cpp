#include "game/view/space/FarStarView.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/Color.h"
#include "engine/media/primitives/Prim3D.h"
#include "engine/media/textures/FileTexture.h"
#include "game/entity/Entity.h"
#include "game/entity/GalaxyViewCamera.h"
#include "game/entity/ISpatial.h"
#include "game/units/stars/IStar.h"
#include "game/units/stars/IStarDefinition.h"
#include "game/view/space/CameraFacingQuad.h"
#include "game/view/space/FarStarSystem.h"
#include "game/view/space/SkyboxProperties.h"
#include "game/view/space/SkyboxRenderer.h"

#include <algorithm>

namespace Velk
{
namespace
{

/// Where the star is drawn relative to the eye, and the galaxy units of one unit of the far-star shapes there.
struct PseudoPlace
{
    Vector3 center;
    float unit = 0.0f;
};

PseudoPlace GetPseudoPlace(const GalaxyViewCamera& camera, Entity& star, const FarStarSystem& farStars)
{
    // Only the direction of this vector is used below. The star's real distance drops out, which
    // is what keeps its size on the screen constant.
    const Vector3 fromCamera =
        GalaxyPosition::GetVectorTo(camera.GetPosition(), star.GetISpatial()->GetBasis().position);
    // With a multiplier of 0.001, one shape unit becomes 1,000,000 * 0.001 = 1000 galaxy units.
    const double unit = FarStarView::pseudoCameraDistance * farStars.GetInfo().starPseudoCameraSpaceMultiplier;
    return {fromCamera.GetDirection() * float(FarStarView::pseudoCameraDistance), float(unit)};
}

void DrawQuad(Prim3D& batch, const GalaxyViewCamera& camera, const Vector3& center, float width, const Color& color)
{
    batch.AddQuadAroundPoint(center, GetCameraFacingCorners(camera.GetRotation(), width, width), color);
}

void DrawGlowPoints(const GalaxyViewCamera& camera, Entity& star, const FarStarSystem& farStars,
                    const PseudoPlace& place, float alpha)
{
    const SkyboxProperties* sky =
        SkyboxRenderer::Get().FindProperties(star.GetIStar()->GetSkyboxMeshNameForProperties());
    if (!sky)
        return;
    const Matrix33& turn = star.GetISpatial()->GetBasis().rotation;
    const Color color(1.0f, 1.0f, 1.0f, alpha);
    Prim3D& batch = Prim3D::Get();
    for (int set = 0; set < FarStarSystem::setCount; ++set)
    {
        // A set and its texture share the index, so the sky must hold a texture slot for each of
        // the setCount sets. A missing texture skips just that set.
        const FileTexture* texture = sky->farStarIconCloudTextures[set].get();
        if (!texture || farStars.GetPoints(set).IsEmpty())
            continue;
        batch.Start(PipelineEffectId::ParticleAdditive, PrimitiveKind::Triangles, texture);
        // Each point is turned with the star, then scaled, then moved to the centre. Unturned, a
        // point at (2, 0, 0) with a unit of 1000 lies 2000 along x from the centre.
        for (const FarStarPoint& point : farStars.GetPoints(set))
            DrawQuad(batch, camera, place.center + point.position * turn * place.unit,
                     float(double(point.width) * place.unit), color);
        batch.FlushQuads();
        batch.Stop();
    }
}

void DrawIcon(const GalaxyViewCamera& camera, const IStar& star, const FarStarSystem& farStars,
              const PseudoPlace& place, float alpha)
{
    const FileTexture* texture = star.GetIconTexture().get();
    if (!texture)
        return;
    Color color = star.GetStarDefinition().coronaStartColor;
    // The fade multiplies the colour's own alpha: 0.8 at a fade of 0.5 gives 0.4.
    color.alpha = float(double(color.alpha) * alpha);
    Prim3D& batch = Prim3D::Get();
    batch.Start(PipelineEffectId::ParticleAdditive, PrimitiveKind::Triangles, texture);
    DrawQuad(batch, camera, place.center, float(double(farStars.GetInfo().starIconWidth) * place.unit), color);
    batch.FlushQuads();
    batch.Stop();
}

} // namespace

void FarStarView::Draw(const GalaxyViewCamera& camera, Entity& star, float alpha)
{
    const FarStarSystem* farStars = FarStarSystem::Find();
    // The star's interfaces are tested here because the helpers use them without a test of their
    // own.
    if (!farStars || alpha <= 0.0f || !star.GetIStar() || !star.GetISpatial())
        return;
    const PseudoPlace place = GetPseudoPlace(camera, star, *farStars);
    DrawGlowPoints(camera, star, *farStars, place, alpha);
    DrawIcon(camera, *star.GetIStar(), *farStars, place, alpha);
}

} // namespace Velk
