/*
 * Draws a planet's dust as additive sprites placed relative to the eye. The distance to the drawn
 * planet gives one alpha for the whole set, and each cloud then goes through the shared Prim3D
 * batch with its own texture.
 */
#include "game/view/space/DustCloudRenderer.h"

#include "engine/media/primitives/Prim3D.h"
#include "engine/media/textures/FileTexture.h"
#include "game/entity/Entity.h"
#include "game/entity/ISpatial.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IOrbitBodyDefinition.h"
#include "game/planets/dust/DustCloudDefs.h"
#include "game/planets/dust/DustClouds.h"
#include "game/view/camera/GalaxyCamera.h"
#include "game/view/space/CameraFacingQuad.h"

namespace Velk
{

float GetDustCloudAlpha(Entity& planet, float distance)
{
    const DustCloudDefs& definitions = DustCloudDefs::Get();
    const float radius = planet.GetISpatial()->GetRadius();
    const IOrbitBody* body = planet.GetIOrbitBody();
    // Without an orbit body the move area is 0, so near and far both equal the radius and the fade
    // becomes a hard edge.
    const double moveArea = body ? body->GetDefinition().moveAreaRadius : 0.0;
    const float near = float(definitions.fullVisibilityDistance * moveArea + radius);
    const float far = float(definitions.fullAlphaDistance * moveArea + radius);
    // Exact at both ends, where a mapped range could miss by a rounding.
    if (distance <= near)
        return 1.0f;
    if (distance >= far)
        return 0.0f;
    // With near 100 and far 300, a distance of 150 gives 150 / 200 = 0.75. The returns above leave
    // near < distance < far, so the divisor is not 0.
    return float((double(far) - distance) / (double(far) - near));
}

void DrawDustClouds(Entity& planet, const DustCloudSet& set, const GalaxyCamera& camera,
                    const GalaxyPosition& drawnPosition, const Color& skyDustColor)
{
    const Vector3 center = GalaxyPosition::GetVectorTo(camera.GetPosition(), drawnPosition);
    const Color tint = skyDustColor.WithAlpha(GetDustCloudAlpha(planet, center.GetLength()));

    Prim3D& batch = Prim3D::Get();
    for (int index = 0; index < set.GetCount(); ++index)
    {
        const DustCloud& cloud = set[index];
        batch.Start(PipelineEffectId::ParticleAdditive, PrimitiveKind::Triangles, cloud.GetTexture().get());
        for (const DustParticle* particle : cloud.GetParticles())
            batch.AddQuadAroundPoint(
                center + particle->position,
                GetCameraFacingCorners(camera.GetRotation(), particle->width, particle->width, particle->angle), tint);
        batch.FlushQuads();
        batch.Stop();
    }
}

} // namespace Velk
