/*
 * Carries out the drawing, sound and shaking of effects for one camera. Questions of view and
 * hearing are answered from the entity's visibility record for that camera, whose frame stamps
 * count only when they equal the camera's current frame; the records must therefore be up to date
 * before effects ask. Beams and sounds are placed relative to the eye, and sounds are also turned
 * into the camera's axes. Beams and ribbons share the global Prim3D batch, each between its own
 * Start and Stop.
 */
#include "game/view/effects/CameraEffectView.h"

#include "engine/foundation/math/Matrix44.h"
#include "engine/media/effects/PipelineEffectSystem.h"
#include "engine/media/meshes/Mesh.h"
#include "engine/media/primitives/Prim3D.h"
#include "engine/media/sound/Sound3D.h"
#include "engine/media/sound/SoundData.h"
#include "engine/media/sound/SoundID.h"
#include "engine/media/sound/SoundSystem.h"
#include "engine/media/textures/FileTexture.h"
#include "engine/services/Settings.h"
#include "game/entity/Entity.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/view/colors/HUDColor.h"
#include "game/view/meshes/EntityMeshRenderer.h"
#include "game/view/scene/CameraInfo.h"

namespace Velk
{
namespace
{

// Null only for an entity without IRender. A record that is found may date from an earlier frame,
// so callers compare its stamp with the camera's frame.
const RenderVisibility* FindRecord(const Entity& entity, int cameraIndex)
{
    // Entities answer their queries without const.
    const IRender* render = const_cast<Entity&>(entity).GetIRender();
    return render ? &render->GetVisibility(cameraIndex) : nullptr;
}

/// The corners of a strip from `start` to `end`, turned about its length to face the eye at the origin.
QuadCorners GetStripCorners(const Vector3& start, const Vector3& end, float width)
{
    const Vector3 along = end - start;
    const Vector3 middle = (start + end) * 0.5f;
    // The cross product is at right angles to both the strip and the line of sight to its middle,
    // so the strip shows its full width. From (-1, 0, 10) to (1, 0, 10) with width 2, `side` is
    // (0, -1, 0) and the corners lie one unit above and below the line.
    const Vector3 side = Vector3::CrossProduct(along, middle).GetNormalized() * (width * 0.5f);
    return {start - side, start + side, end + side, end - side};
}

} // namespace

int CameraEffectView::GetActiveCameraCount() const
{
    return camera.IsActive() ? 1 : 0;
}

bool CameraEffectView::IsInView(const Entity& entity, int cameraIndex) const
{
    const RenderVisibility* record = FindRecord(entity, cameraIndex);
    // A stamp is compared only for this view's own camera, since another camera's record says
    // nothing about this one's frame.
    return record && cameraIndex == camera.GetIndex() && record->meshListFrame == camera.GetFrame();
}

// The same test as IsInView on a different stamp, candidateFrame instead of meshListFrame.
bool CameraEffectView::IsNearby(const Entity& entity, int cameraIndex) const
{
    const RenderVisibility* record = FindRecord(entity, cameraIndex);
    return record && cameraIndex == camera.GetIndex() && record->candidateFrame == camera.GetFrame();
}

void CameraEffectView::DrawShieldImpact(const ShieldImpact& impact)
{
    // Checked before Begin, so an early return leaves no effect open. IRender is required because
    // its basis for this camera places the shield.
    if (!impact.entity || !impact.shieldMesh || !impact.entity->GetIRender())
        return;
    Entity& entity = *impact.entity;
    PipelineEffect& effect = PipelineEffectSystem::Get().GetEffect(PipelineEffectId::ShieldImpact);
    effect.Begin();
    effect.SetMatrix(EffectParameter::ViewProjection, camera.GetCamera().GetViewProjection());
    effect.SetMatrix(EffectParameter::World,
                     camera.GetCamera().GetRelativeWorldMatrix(entity.GetIRender()->GetRenderBasis(camera)));
    effect.SetVector(EffectParameter::ImpactPosition, impact.impactOffset);
    effect.SetFloat(EffectParameter::ImpactSize, impact.size);
    effect.SetFloat(EffectParameter::ImpactReach, impact.reach);
    // A shield that takes damage shows how much of it is left in its opacity.
    const Color shieldColor = GetShieldColor(entity);
    // The tint's own alpha is replaced in either case; an impact without a shield percentage is
    // drawn at 1.
    effect.SetColor(EffectParameter::Tint, shieldColor.WithAlpha(impact.shieldPercent.value_or(1.0f)));
    impact.shieldMesh->Draw(effect);
    effect.End();
}

// Can be called again and again for the same sound: each call updates its position and starts it,
// fades it or leaves it alone, depending on whether the entity is within hearing.
void CameraEffectView::PlayFadingSoundAtEntity(Sound3D& sound, Entity& entity, const GalaxyPositionOffset& offset)
{
    const SoundData* data = sound.GetData();
    if (!data)
        return;
    if (!IsWithinHearing(entity, *data))
    {
        // A sound already on its way to 0 is left alone, so repeated calls do not order the fade
        // again.
        if (sound.IsPlaying() && sound.GetFadeTarget() > 0.0f)
            sound.FadeTo(0.0f, data->fadeOutTime);
        return;
    }

    // Set before the start, so that the sound begins in the right place, and on each later call,
    // so that it follows the entity.
    sound.SetPosition(GetListenerRelativePosition(entity, offset));
    // A sound that plays already keeps its place in the loop, and one that was fading away comes back.
    if (!sound.IsPlaying())
        SoundSystem::Get().StartInstance(sound, data->fadeInTime, Sound::maxVolume);
    else if (sound.GetFadeTarget() < Sound::maxVolume)
        sound.FadeTo(Sound::maxVolume, data->fadeInTime);
}

// Hearing and position are settled once, at the start; unlike PlayFadingSoundAtEntity, nothing
// here moves or fades the sound afterwards.
void CameraEffectView::PlaySoundAtEntity(const SoundID& sound, Entity& entity, const GalaxyPositionOffset& offset)
{
    const SoundData* data = sound.FindSoundData(IfMissing::StaySilent);
    if (data && IsWithinHearing(entity, *data))
        SoundSystem::Get().PlaySound3D(sound.GetName(), GetListenerRelativePosition(entity, offset));
}

Vector3 CameraEffectView::GetListenerRelativePosition(Entity& entity, const GalaxyPositionOffset& offset) const
{
    const IRender* render = entity.GetIRender();
    const ISpatial* spatial = entity.GetISpatial();
    if (!render && !spatial)
        return {};
    // The render basis for this camera is preferred, the same one that DrawShieldImpact draws
    // with; the spatial basis serves entities that have no IRender.
    const GalaxyBasis& basis = render ? render->GetRenderBasis(camera) : spatial->GetBasis();
    const Vector3 fromCamera =
        GalaxyPosition::GetVectorTo(camera.GetPosition(), basis.position.ApplyOffset(offset, basis.rotation));
    const Matrix33& axes = camera.GetRotation();
    // Projects the offset onto the camera's axes, giving x right, y up and z forward. A point 10
    // units straight ahead becomes (0, 0, 10) whichever way the camera faces.
    return {Vector3::DotProduct(fromCamera, axes.right), Vector3::DotProduct(fromCamera, axes.up),
            Vector3::DotProduct(fromCamera, axes.forward)};
}

bool CameraEffectView::IsWithinHearing(const Entity& entity, const SoundData& data) const
{
    const RenderVisibility* record = FindRecord(entity, camera.GetIndex());
    // A distance measured in an earlier frame does not count, so an entity whose distance was not
    // updated this frame is not heard. Nor is one exactly at the threshold.
    return camera.IsActive() && record && record->distanceFrame == camera.GetFrame() &&
           record->distanceToCamera < data.threshold;
}

void CameraEffectView::AddCameraShake(Entity& entity, float maxSize, float strength, float duration)
{
    camera.GetController().AddShake({}, &entity, maxSize, strength, duration);
}

void CameraEffectView::DrawBeam(const BeamStrips& strips)
{
    const GalaxyPosition& eye = camera.GetPosition();
    // GetStripCorners takes the eye as the origin, so both ends are made relative to it first.
    const Vector3 start = GalaxyPosition::GetVectorTo(eye, strips.start);
    const Vector3 end = GalaxyPosition::GetVectorTo(eye, strips.end);
    const QuadCorners corners = GetStripCorners(start, end, strips.width);
    const QuadTexCoords texCoords = QuadTexCoords::FromEdges(0.0f, 0.0f, strips.textureLength, 1.0f);

    Prim3D& batch = Prim3D::Get();
    batch.Start(PipelineEffectId::BeamAdditive, PrimitiveKind::Triangles, strips.glowTexture);
    batch.AddQuad(corners, strips.glowColor, strips.glowColor, texCoords);
    if (strips.hasCore)
    {
        // The core is laid over the glow on the same corners, so both are equally wide and differ
        // only in texture and colour.
        batch.SetTextures(strips.coreTexture, nullptr);
        batch.AddQuad(corners, strips.coreColor, strips.coreColor, texCoords);
    }
    batch.Stop();
}

void CameraEffectView::DrawTrailRibbon(const FileTexture* texture, const Color& color,
                                       std::span<const TrailRibbonEdge> edges)
{
    if (edges.size() < 2)
        return;
    Prim3D& batch = Prim3D::Get();
    batch.Start(PipelineEffectId::ParticleAdditive, PrimitiveKind::Triangles, texture);
    // Each quad joins two neighbouring edges, so 4 edges make 3 quads. The corners go round the
    // quad, left to right and back, since any crossing order would twist it.
    for (std::size_t index = 0; index + 1 < edges.size(); ++index)
    {
        const TrailRibbonEdge& from = edges[index];
        const TrailRibbonEdge& to = edges[index + 1];
        // Neighbouring quads take the same alpha at the edge they share, so the ribbon fades
        // without steps.
        batch.AddQuad({from.left, from.right, to.right, to.left}, color.WithAlpha(color.alpha * from.alpha),
                      color.WithAlpha(color.alpha * to.alpha));
    }
    batch.Stop();
}

// The batch belongs to this view, so the pointer lasts no longer than the view does. Its settings
// are read again at each request, which is when a change takes effect.
ExhaustTrailBatch* CameraEffectView::GetTrailBatch(int cameraIndex)
{
    if (cameraIndex != camera.GetIndex())
        return nullptr;
    const Settings& settings = Settings::Get();
    trails.detail = settings.GetFloat(SettingKey::ExhaustTrailDetail);
    trails.updatesInRealTime = settings.GetBool(SettingKey::ExhaustTrailUpdateInRealTime);
    return &trails;
}

Color CameraEffectView::GetPlayerColor(int playerIndex) const
{
    const Galaxy* galaxy = camera.GetController().GetGalaxy();
    const HUDColor* colors = HUDColor::Find();
    // Without a galaxy or loaded colour object the answer is transparent black, so callers need no
    // check of their own.
    if (!galaxy || !colors)
        return {0.0f, 0.0f, 0.0f, 0.0f};
    return colors->GetPlayerColor(galaxy->GetPlayerSystem(), playerIndex, 1.0f);
}

} // namespace Velk
