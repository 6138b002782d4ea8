/*
 * Places developer figures relative to the main camera: galaxy positions become vectors from it,
 * which are then drawn as lines or projected to the screen. The view supplies the camera and the
 * set of drawn entities through virtual queries, and each method here copes with a null camera
 * itself.
 */
#include "game/entity/DebugFigureView.h"

#include "engine/media/primitives/Prim3D.h"
#include "game/entity/Entity.h"
#include "game/entity/GalaxyViewCamera.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"

namespace Velk
{

Vector3 DebugFigureView::GetDrawnOffset(Entity& entity) const
{
    const GalaxyViewCamera* camera = GetMainCamera();
    if (!camera)
        return {};
    if (const IRender* render = entity.GetIRender())
        return GetOffset(render->GetRenderBasis(*camera).position);
    const ISpatial* spatial = entity.GetISpatial();
    return spatial ? GetOffset(spatial->GetBasis().position) : Vector3();
}

Vector3 DebugFigureView::GetOffset(const GalaxyPosition& position) const
{
    const GalaxyViewCamera* camera = GetMainCamera();
    return camera ? GalaxyPosition::GetVectorTo(camera->GetPosition(), position) : Vector3();
}

std::optional<Point> DebugFigureView::ProjectToScreen(const Vector3& offset) const
{
    const GalaxyViewCamera* camera = GetMainCamera();
    Point screen;
    float depth = 0.0f;
    // The camera's call also yields a depth, which is not passed on; on failure the point is
    // discarded too.
    if (!camera || !camera->ProjectToScreen(offset, screen, depth))
        return std::nullopt;
    return screen;
}

void DebugFigureView::DrawConnection(Entity& from, Entity& to, const Color& color) const
{
    // Without a camera both offsets would be zero, and an entity joined to itself would give a
    // line of no length.
    if (&from == &to || !GetMainCamera() || !WasDrawnThisFrame(from) || !WasDrawnThisFrame(to))
        return;
    Prim3D& batch = Prim3D::Get();
    batch.Start(PipelineEffectId::Prim3DPrimitive, PrimitiveKind::Lines);
    batch.AddLine(GetDrawnOffset(from), GetDrawnOffset(to), color);
    batch.Stop();
}

} // namespace Velk
