/*
 * Owns the effects, one list of fixed capacity for each kind, and shows them through the view. An
 * effect is added only while a camera is active, so the Add functions can return null. UpdateAll
 * counts the delays down and moves what has started; RenderAll starts what is due, draws it and
 * destroys what has finished. Attach makes a galaxy report its shots, buffs and sounds here.
 * Effects hold plain pointers to entities, so RemoveEffectsOfEntity has to run before an entity is
 * destroyed.
 */
#include "game/effects/EffectSystem.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "engine/media/meshes/Mesh.h"
#include "engine/media/sound/Sound3D.h"
#include "engine/media/sound/SoundID.h"
#include "game/effects/EffectView.h"
#include "game/effects/ExhaustTrailDef.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/IMesh.h"
#include "game/galaxy/Galaxy.h"
#include "game/particles/ParticleSimulationDefinitionRef.h"

namespace Velk
{
namespace
{

// The capacity is both the size of the list's pool and the count at which a new effect destroys
// the oldest. Attached buffs and exhausts, linear paths, beams, shields and missiles take the
// default.
constexpr int GetCapacity(EffectListKind list)
{
    switch (list)
    {
    case EffectListKind::AttachedWeaponFire:
    case EffectListKind::AttachedWeaponHit:
        return 2000;
    case EffectListKind::AttachedWeaponCritical:
    case EffectListKind::AttachedPersistentDamage:
    case EffectListKind::AttachedExplosion:
        return 200;
    case EffectListKind::Trails:
        return 250;
    default:
        return 1000;
    }
}

template<class T>
void PrintListStats(DebugTextRender& page, EffectListKind kind, const EffectList<T>& list)
{
    const unsigned memory = list.GetMemorySize();
    // The shift turns bytes into whole megabytes and drops the rest: 3500000 prints as 3.
    page.Print("# %s: %d Max: %d Deleted: %d Mem: %u %u(mb)", EnumName(kind), list.GetCount(), list.GetMaxCount(),
               list.GetDeletedCount(), memory, memory >> 20);
}

/// Where a surface fragment sits on an entity without mesh vertices.
constexpr Vector3 defaultSurfaceNormal{1.0f, 0.0f, 0.0f};

/// The galaxy shows its shots, buffs and entity effects through the effect system, or through none.
void SetEffectHooks(Galaxy& galaxy, EffectSystem* effects)
{
    // Changes a copy and sets it back, so the presentation's other members keep their values.
    GalaxyPresentation presentation = galaxy.GetPresentation();
    presentation.weaponEffects = effects;
    presentation.buffEffects = effects;
    presentation.entityEffects = effects;
    presentation.soundPlayer = effects;
    galaxy.SetPresentation(presentation);
}

} // namespace

EffectSystem::EffectSystem(EffectView& view)
    : view(view), linearPaths(GetCapacity(EffectListKind::LinearPaths)), beams(GetCapacity(EffectListKind::Beams)),
      shields(GetCapacity(EffectListKind::Shields)), missiles(GetCapacity(EffectListKind::Missiles)),
      trails(GetCapacity(EffectListKind::Trails))
{
    // Kinds that are not attached keep a null entry, which is why the loops over the attached
    // lists test each one before use.
    for (int i = 0; i < int(EffectListKind::Count); ++i)
        if (const EffectListKind list = EffectListKind(i); IsAttachedList(list))
            attached[list] = std::make_unique<EffectList<AttachedEffect>>(GetCapacity(list));
}

EffectSystem::~EffectSystem()
{
    // Takes the hooks off first, so the galaxy keeps no pointer to this object. Attach clears
    // nothing when no galaxy was attached, so the lists are emptied separately.
    Attach(nullptr);
    ClearAll();
}

void EffectSystem::Attach(Galaxy* newGalaxy)
{
    // Effects refer to entities, which only their own galaxy says are going.
    if (newGalaxy != galaxy)
        ClearAll();
    if (galaxy)
    {
        // Their loops would play on unheard of, where nothing shows them.
        if (newGalaxy != galaxy)
            for (Entity* entity : galaxy->GetMovingSounds())
                entity->GetIMovingSound()->ReleaseSounds();
        // Attaching the same galaxy again takes the hooks off and puts them back, and leaves its
        // effects and moving sounds alone.
        SetEffectHooks(*galaxy, nullptr);
    }
    galaxy = newGalaxy;
    if (galaxy)
        SetEffectHooks(*galaxy, this);
}

bool EffectSystem::IsAttachedList(EffectListKind list)
{
    // Relies on the order of the enumeration: the attached kinds form one unbroken run. An
    // attached kind placed outside it would get no list, and adding to it would return null.
    return list >= EffectListKind::AttachedWeaponFire && list <= EffectListKind::AttachedExplosion;
}

AttachedEffect* EffectSystem::AddAttachedEffect(EffectListKind list, EffectParent* parent, float startDelay,
                                                const EffectPlacement& placement)
{
    if (!IsAttachedList(list) || !HasCamera() || !placement.entity)
        return nullptr;
    // Being near a camera is enough here, whereas shields and shots need an entity in view.
    if (isVisibilityTestEnabled && !placement.ignoresVisibility && !IsNearAnyCamera(*placement.entity))
        return nullptr;
    // In a full list this destroys the oldest effect, even one that is kept alive. Whoever stores
    // the returned pointer must therefore be told of the end, through the effect's reference or
    // its buff owner.
    AttachedEffect& effect = attached[list]->Add(view, placement, startDelay);
    if (parent)
        effect.AttachTo(*parent);
    return &effect;
}

ShieldEffect* EffectSystem::AddShieldEffect(float startDelay, EffectParent* parent,
                                            const ShieldEffect::Parameters& parameters)
{
    if (!HasCamera() || !parameters.entity)
        return nullptr;
    if (isVisibilityTestEnabled && !IsInAnyView(*parameters.entity))
        return nullptr;
    ShieldEffect& effect = shields.Add(view, parameters, startDelay);
    if (parent)
        effect.AttachTo(*parent);
    return &effect;
}

BeamEffect* EffectSystem::AddBeamEffect(float startDelay, const BeamEffect::Parameters& parameters)
{
    // Both ends are required, but unlike other shots a beam is added whether or not a camera sees
    // either of them.
    if (!HasCamera() || !parameters.source || !parameters.target)
        return nullptr;
    return &beams.Add(view, parameters, startDelay);
}

template<class T>
T* EffectSystem::AddShot(EffectList<T>& list, float startDelay, const typename T::Parameters& parameters)
{
    // A shot is shown when a camera sees either end of it.
    if (!HasCamera() || !parameters.source || !parameters.target)
        return nullptr;
    if (isVisibilityTestEnabled && !IsEitherInAnyView(*parameters.source, *parameters.target))
        return nullptr;
    return &list.Add(parameters, startDelay);
}

LinearPathEffect* EffectSystem::AddLinearPathEffect(float startDelay, const LinearPathEffect::Parameters& parameters)
{
    return AddShot(linearPaths, startDelay, parameters);
}

MissileEffect* EffectSystem::AddMissileEffect(float startDelay, const MissileEffect::Parameters& parameters)
{
    return AddShot(missiles, startDelay, parameters);
}

void EffectSystem::UpdateAll(float frameTime)
{
    // Only top-level effects count down and move; a parent drives its children.
    const auto countDown = [frameTime](auto& effect) {
        if (effect.parent)
            return false;
        // The delay runs on below zero, where its negation serves as the time since the start.
        // With a delay of 0.25, frames of 0.1 and a render after each update, it reads 0.15, 0.05
        // and -0.05; the third render starts the effect and the fourth update is the first to move
        // it.
        effect.startDelay -= frameTime;
        return effect.isStarted;
    };
    for (LinearPathEffect* effect : linearPaths)
        if (countDown(*effect))
            effect->Step(frameTime);
    for (BeamEffect* effect : beams)
        if (countDown(*effect))
            effect->Advance(frameTime);
    for (const auto& list : attached)
        if (list)
            for (AttachedEffect* effect : *list)
                if (countDown(*effect))
                    effect->Advance();
    // Shields only count down; they have no step of their own here.
    for (ShieldEffect* effect : shields)
        countDown(*effect);
    for (MissileEffect* effect : missiles)
        if (countDown(*effect))
            effect->Step(frameTime);
    const ExhaustTrailDef* trailShape = ExhaustTrailDef::Find();
    const float segmentLifeTime = trailShape ? trailShape->segmentLifeTime : 0.0f;
    for (ExhaustTrailEffect::TrailEffect* effect : trails)
        if (countDown(*effect))
            effect->RemoveExpired(segmentLifeTime);
}

// Starts, draws and destroys in a single walk, oldest effect first. Start and Draw run while
// DestroyIf is closing the gaps in the list, so they must not add to or remove from that same
// list.
template<class T>
void EffectSystem::Render(EffectList<T>& list)
{
    list.DestroyIf([](T& effect) {
        // A child waits for its parent, which starts it.
        if (effect.parent)
            return false;
        // A delay of zero is due at once, even when no update has come between adding and
        // rendering. An effect that was stopped while waiting is not started.
        if (!effect.isStarted && !effect.isStopped && effect.startDelay <= 0.0f)
        {
            effect.Start();
            effect.isStarted = true;
        }
        // One stopped before its start would otherwise wait for ever.
        if (!effect.isStarted)
            return effect.isStopped;
        // Also tested in the pass that started the effect, so one with nothing to run goes without
        // waiting for another frame.
        if (effect.IsFinished())
            return true;
        // Compiled in only for kinds that have a Draw. Attached effects have none, as what they
        // show is their particle simulation.
        if constexpr (requires { effect.Draw(); })
            effect.Draw();
        return false;
    });
}

void EffectSystem::RenderAll()
{
    Render(linearPaths);
    // A beam that ends here releases its children, and the attached and shield lists that follow
    // treat them as top-level effects within the same pass.
    Render(beams);
    for (const auto& list : attached)
        if (list)
            Render(*list);
    Render(shields);
    Render(missiles);
    Render(trails);
}

void EffectSystem::ClearAll()
{
    // The lists can go in any order, because parents and children unlink themselves whichever is
    // destroyed first.
    linearPaths.Clear();
    beams.Clear();
    for (const auto& list : attached)
        if (list)
            list->Clear();
    shields.Clear();
    missiles.Clear();
    trails.Clear();
}

void EffectSystem::PrintStats(DebugTextRender& page) const
{
    for (int i = 0; i < int(EffectListKind::Count); ++i)
    {
        const EffectListKind kind = EffectListKind(i);
        if (IsAttachedList(kind))
            PrintListStats(page, kind, *attached[kind]);
        else if (kind == EffectListKind::LinearPaths)
            PrintListStats(page, kind, linearPaths);
        else if (kind == EffectListKind::Beams)
            PrintListStats(page, kind, beams);
        else if (kind == EffectListKind::Shields)
            PrintListStats(page, kind, shields);
        else if (kind == EffectListKind::Missiles)
            PrintListStats(page, kind, missiles);
        else if (kind == EffectListKind::Trails)
            PrintListStats(page, kind, trails);
    }
}

// Hands the callback the mesh points whose name contains the text. The result tells whether the
// mesh was loaded, not whether a point matched: a loaded mesh without matches still gives true.
bool EffectSystem::ForEachMeshPointContaining(Entity& entity, StringView effectKind, StringView text, int maxCount,
                                              MeshPointEffectCallback& callback)
{
    const IMesh* meshHolder = entity.GetIMesh();
    const Mesh* mesh = meshHolder ? meshHolder->GetMesh() : nullptr;
    if (!mesh || !mesh->IsLoaded())
        return false;
    const std::span<const MeshPoint> points = mesh->GetPoints();
    int passed = 0;
    for (int i = 0; i < int(points.size()); ++i)
    {
        const StringView name = points[i].dataString;
        // With the text "Fire_", a point named "Fire_Small" passes "Small" to the callback, and a
        // point named "Door" is skipped.
        if (name.find(text) == StringView::npos)
            continue;
        // Points are expected to start with the text.
        const StringView effectName = name.substr(std::min(text.size(), name.size()));
        // The walk goes on past the limit so that each point left out is reported: five matches
        // with a maximum of 2 make two calls and three warnings. The index passed is the point's
        // place among all the mesh's points, not among the matches.
        if (passed < maxCount)
        {
            callback.OnMeshPoint(i, effectName);
            ++passed;
        }
        else
            ReportWarning("*** No more room for '%s' effect.\n\nEntity: %s\nMesh: %s\nMesh Point: %s\nEffect Name: "
                          "%s\nMax Count: %d\n",
                          effectKind, entity.GetDefinition().GetName().GetName(), mesh->GetPath(), name, effectName,
                          maxCount);
    }
    return true;
}

bool EffectSystem::IsEitherEntityVisible(Entity& a, Entity& b) const
{
    // Asks about camera 0 alone, whereas IsEitherInAnyView goes through every active camera.
    return view.IsInView(a, 0) || view.IsInView(b, 0);
}

bool EffectSystem::IsEitherEntityVisibleToPlayer(Entity& a, Entity& b) const
{
    return IsEitherEntityVisible(a, b);
}

PersistentEffect* EffectSystem::AddAttachedEffect(const BuffEffectPlacement& placement)
{
    // The keep-alive switch and the exemption from the visibility test stay off, so even a buff's
    // lasting effect ends with its simulation, and may not be added when its entity is far from
    // the cameras. The buff then gets null and is never told of an end.
    EffectPlacement attachedPlacement;
    // The particle system only reads a definition, but holds it by a plain reference.
    attachedPlacement.definition = const_cast<ParticleSimulationDefinition*>(&placement.definition);
    attachedPlacement.entity = &placement.entity;
    attachedPlacement.offset = placement.offset;
    attachedPlacement.orientation = placement.orientation;
    // A lasting effect carries its sound; the buff plays that of a passing one itself.
    attachedPlacement.sound = placement.owner ? &placement.sound : nullptr;
    AttachedEffect* effect =
        AddAttachedEffect(EffectListKind::AttachedBuff, nullptr, placement.startDelay, attachedPlacement);
    if (effect)
        effect->buffOwner = placement.owner;
    return effect;
}

void EffectSystem::PlaySoundAtEntity(const SoundID& sound, Entity& entity, const GalaxyPositionOffset& offset)
{
    view.PlaySoundAtEntity(sound, entity, offset);
}

void EffectSystem::PlayFadingSoundAtEntity(Entity& entity, const SoundID& sound, Sound3D& instance)
{
    SoundData* data = sound.FindSoundData();
    // The caller keeps the instance between calls, so its data is replaced only when the sound has
    // changed, not on each call.
    if (instance.GetData() != data)
        instance.SetData(data);
    view.PlayFadingSoundAtEntity(instance, entity, GalaxyPositionOffset(CoordinateSpace::Local, {}));
}

void EffectSystem::ShowShieldImpact(Entity& entity, const Vector3& impactOffset)
{
    ShieldEffect::Parameters parameters;
    parameters.entity = &entity;
    parameters.impactOffset = impactOffset;
    // With no delay and no parent, the impact is due at the next render pass. Where no camera sees
    // the entity it is simply not shown.
    AddShieldEffect(0.0f, nullptr, parameters);
}

void EffectSystem::ShakeCameras(Entity& entity, float maxSize, float strength, float duration)
{
    view.AddCameraShake(entity, maxSize, strength, duration);
}

void EffectSystem::FireSubExplosion(Entity& entity, const ExplosionEffectDef::SubExplosionDef& subExplosion)
{
    // An effect places particles and then shakes and sounds; a sound skips only the particles; any
    // other type does nothing at all.
    switch (subExplosion.type)
    {
    case SubExplosionType::Effect:
        PlaceSubExplosion(entity, subExplosion);
        break;
    case SubExplosionType::Sound:
        break;
    default:
        return;
    }
    // The size must be positive, but the strength is only compared with zero, so a negative one
    // still shakes.
    if (subExplosion.cameraShakeMaxSize > 0.0f && subExplosion.cameraShakeStrength != 0.0f)
        view.AddCameraShake(entity, subExplosion.cameraShakeMaxSize, subExplosion.cameraShakeStrength,
                            subExplosion.cameraShakeDuration);
    view.PlaySoundAtEntity(subExplosion.explosionSounds.GetNextSoundID(), entity, {});
}

void EffectSystem::PlaceSubExplosion(Entity& entity, const ExplosionEffectDef::SubExplosionDef& subExplosion)
{
    EffectPlacement placement;
    placement.definition = subExplosion.particleSystemName.GetDefinition();
    placement.entity = &entity;
    placement.offset = GalaxyPositionOffset(CoordinateSpace::Local, {});
    // An explosion is added however far the cameras are, though AddAttachedEffect still needs one
    // to be active.
    placement.ignoresVisibility = true;
    switch (subExplosion.location)
    {
    case SubExplosionLocation::Center:
        placement.orientation.space = CoordinateSpace::Local;
        break;
    case SubExplosionLocation::Surface:
    {
        const IMesh* meshHolder = entity.GetIMesh();
        const Mesh* mesh = meshHolder ? meshHolder->GetMesh() : nullptr;
        const DynamicVector<MeshVertex>* vertices = mesh && mesh->IsLoaded() ? &mesh->GetData().vertices : nullptr;
        Vector3 normal = defaultSurfaceNormal;
        if (vertices && !vertices->IsEmpty())
        {
            // A random vertex gives both the place and the facing, so fragments of one explosion
            // spread over the hull. Without loaded vertices the offset stays at the entity's
            // origin and the default normal gives the facing.
            const int index = GetRandomIndex(vertices->GetCount(), RandomStreams::Get().presentation);
            const MeshVertex& vertex = (*vertices)[index];
            placement.offset.offset = vertex.position;
            normal = vertex.normal;
        }
        placement.orientation.SetFromDirection(CoordinateSpace::Local, normal);
        break;
    }
    default:
        break;
    }
    Galaxy* owner = entity.GetGalaxy();
    // The effect would hold a plain pointer to an entity that is about to go, so none is added.
    // The shake and the sound in FireSubExplosion do not depend on this test.
    if (owner && !owner->IsEntityPendingRemoval(entity))
        AddAttachedEffect(EffectListKind::AttachedExplosion, nullptr, 0.0f, placement);
}

void EffectSystem::PlayPassingEffect(Entity& entity, const ParticleSimulationDefinitionRef& definition,
                                     const SoundID& sound)
{
    Galaxy* owner = entity.GetGalaxy();
    if (!HasCamera() || !owner || owner->IsEntityPendingRemoval(entity))
        return;
    EffectPlacement placement;
    placement.definition = definition.GetDefinition();
    placement.entity = &entity;
    placement.offset = GalaxyPositionOffset(CoordinateSpace::Local, {});
    placement.orientation.space = CoordinateSpace::Local;
    // The placement stores the address, not the sound ID itself, so the caller's object has to
    // stay in place for as long as the effect may read it.
    placement.sound = &sound;
    AddAttachedEffect(EffectListKind::AttachedBuff, nullptr, 0.0f, placement);
}

// Adds an effect that the caller must stop. Its list holds 200, so the 201st destroys the oldest
// while its owner may still hold it; an owner that keeps the pointer needs to set the effect's
// reference.
AttachedEffect* EffectSystem::AddPersistentDamageEffect(Entity& entity,
                                                        const ParticleSimulationDefinitionRef& definition,
                                                        const Vector3& offset, const Matrix33& orientation,
                                                        float startDelay)
{
    Galaxy* owner = entity.GetGalaxy();
    if (!HasCamera() || !owner || owner->IsEntityPendingRemoval(entity))
        return nullptr;
    GalaxyOrientation facing;
    facing.space = CoordinateSpace::Local;
    facing.orientation = orientation;
    // The final 1 keeps the effect alive until it is stopped and, through Make, also exempts it
    // from the visibility test.
    const EffectPlacement placement = EffectPlacement::Make(
        definition.GetDefinition(), entity, GalaxyPositionOffset(CoordinateSpace::Local, offset), facing, nullptr, 1);
    return AddAttachedEffect(EffectListKind::AttachedPersistentDamage, nullptr, startDelay, placement);
}

void EffectSystem::RemoveEffectsOfEntity(Entity& entity)
{
    // An effect with two ends goes when either is this entity, as a beam does with its source and
    // target. Children placed on other entities survive: their parent's destructor only unlinks
    // them, and they carry on as top-level effects.
    const auto travelsWith = [&entity](const auto& effect) { return effect.RefersTo(entity); };
    linearPaths.DestroyIf(travelsWith);
    beams.DestroyIf(travelsWith);
    for (const auto& list : attached)
        if (list)
            list->DestroyIf([&entity](const AttachedEffect& effect) { return effect.GetEntity() == &entity; });
    shields.DestroyIf([&entity](const ShieldEffect& effect) { return effect.GetEntity() == &entity; });
    missiles.DestroyIf(travelsWith);
    trails.DestroyIf(travelsWith);
}

AttachedEffect* EffectSystem::AddExhaustEffect(const EffectPlacement& placement, float startDelay)
{
    return AddAttachedEffect(EffectListKind::AttachedExhaust, nullptr, startDelay, placement);
}

AttachedEffect* EffectSystem::AddMarkerEffect(const EffectPlacement& placement)
{
    // Markers share a list with buff effects and passing effects, so a new one of any of these can
    // push out the oldest of another.
    return AddAttachedEffect(EffectListKind::AttachedBuff, nullptr, 0.0f, placement);
}

ExhaustTrailEffect::TrailEffect* EffectSystem::AddTrailEffect(Entity& owner)
{
    // A trail is added wherever its owner is, without a visibility test.
    return HasCamera() ? &trails.Add(owner) : nullptr;
}

bool EffectSystem::HasCamera() const
{
    return view.GetActiveCameraCount() > 0;
}

bool EffectSystem::IsNearAnyCamera(const Entity& entity) const
{
    // Distance alone is not judged here; the view decides for each camera, and one that is near is
    // enough.
    for (int camera = 0; camera < view.GetActiveCameraCount(); ++camera)
        if (view.IsNearby(entity, camera))
            return true;
    return false;
}

bool EffectSystem::IsEitherInAnyView(const Entity& a, const Entity& b) const
{
    return IsInAnyView(a) || IsInAnyView(b);
}

bool EffectSystem::IsInAnyView(const Entity& entity) const
{
    for (int camera = 0; camera < view.GetActiveCameraCount(); ++camera)
        if (view.IsInView(entity, camera))
            return true;
    return false;
}

} // namespace Velk
