/*
 * Carries a strike craft from its construction through drawing to its wreck. The definition
 * supplies the mesh, engine effects and a choice of explosions; from then on the explosion decides
 * whether the mesh may be drawn and when the remains give way to debris. The squad is asked for as
 * needed, for the icon, for hiding the craft behind that icon and for the camera's next target,
 * and the code copes with a craft that has none.
 */
#include "game/entitytypes/ships/Fighter.h"

#include "engine/foundation/files/File.h"
#include "engine/foundation/records/Fields.h"
#include "engine/media/meshes/Mesh.h"
#include "game/effects/EngineEffects.h"
#include "game/entity/GalaxyViewCamera.h"
#include "game/entity/IMainViewIcon.h"
#include "game/entity/MeshLoadPresets.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/DebrisSystem.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/units/combat/IStats.h"
#include "game/units/squads/ISquad.h"

namespace Velk
{
// The parameter hides the member of the same name, so the bases, which are built before that
// member, read the caller's object and not a reference that is still unset.
Fighter::Fighter(const FighterDef& definition)
    : Entity(definition), IAttacker(AsEntity(), definition.attacker, true), IBuffContainer(AsEntity()),
      IChild(AsEntity()), IDamage(AsEntity(), definition.damage), IFighter(AsEntity()), IHUD(definition.hud),
      IMove(AsEntity()), IMovingSound(AsEntity()), IPlayerOwned(AsEntity()),
      IRender(AsEntity(), definition.render, IRender::fastPeriodTicks), IRigidBody(AsEntity(), definition.rigidBody),
      IShipPhysics(AsEntity(), definition.shipPhysics), IUserInterface(AsEntity()),
      IWeaponOwner(AsEntity(), definition.weaponOwner), definition(definition),
      mesh(LoadShipMesh(definition.meshName.View()))
{
    explosion.Pick(definition.explosions);
    // Attach points come from the mesh, so a craft whose mesh did not load goes without them.
    if (mesh)
        SetupAttachPoints(*mesh);
    exhaust.Create(definition.exhaustEffect);
    trail.Create(definition.exhaustTrailTextureName.View(), definition.exhaustTrailWidth);
}

Fighter::~Fighter()
{
    // Done in the body, while the members and bases that the weapons may lean on still exist; they
    // are destroyed after it.
    DestroyWeapons();
}

void Fighter::DescribeState(Fields& fields)
{
    fields("basis", basis);
    IAttacker::DescribeState(fields);
    IBuffContainer::DescribeState(fields);
    IChild::DescribeState(fields);
    Entity* parent = GetParent();
    // The parent enters as its ID, with 0 standing for no parent.
    fields.SumOnly(parent ? parent->GetID() : 0);
    IDamage::DescribeState(fields);
    IFighter::DescribeState(fields);
    IMove::DescribeState(fields);
    IPlayerOwned::DescribeState(fields);
    IRigidBody::DescribeState(fields);
    IShipPhysics::DescribeState(fields);
    IWeaponOwner::DescribeState(fields);
    explosion.Describe(fields);
    DescribeDocked(fields);
}

void Fighter::WriteSyncDump(File& file)
{
    file.Printf("Fighter:%d\n", int(GetCheckSum()));
    IMove::WriteSyncText(file);
}

void Fighter::OnDeath(Entity* killer)
{
    // A death without a killer is credited to nobody.
    if (killer)
        IStats::RecordKill(*killer, IStats::StatType::NumFightersKilled);
    OnOwnerDeath(killer);
    explosion.Start();

    Entity* squad = GetSquad();
    ISquad* group = squad ? squad->GetISquad() : nullptr;
    if (!group)
        return;
    // Leaves the squad before the camera is handed over, so that the search for the first undocked
    // fighter runs over a squad without this one.
    group->RemoveFighter(*this);
    if (Galaxy* galaxy = GetGalaxy())
        galaxy->GetListener().HandOverCameraFromFighter(*this, group->GetFirstUndockedFighter());
}

void Fighter::UpdateDying(float dt)
{
    // Until the explosion hides the mesh, the exhaust, damage and buff effects stay on the wreck.
    if (!explosion.UpdateWreck(*this, dt).meshHidden)
        return;
    SpawnDebrisForDestroyedEntity(*this);
    exhaust.StopAll();
    StopPersistentDamageEffects();
    StopBuffEffects();
}

Mesh* Fighter::GetMeshForRender()
{
    // Returns before the updates below, so a hidden wreck no longer drives its engine effects.
    // They advance only when a mesh is asked for.
    if (!explosion.ShowsMesh())
        return nullptr;
    UpdateBuffEffects();
    UpdateEngineEffects(*this, exhaust, trail);
    return mesh.get();
}

void Fighter::UpdateOwnerColor()
{
    TintEngineEffects(*this, GetPlayerIndex(), exhaust, trail);
}

bool Fighter::ShouldRenderMesh(const GalaxyViewCamera& camera) const
{
    if (IsDocked())
        return false;
    // A radius of 20 and a multiplier of 100 give a limit of 2000: the craft is drawn at 1999 but
    // not at exactly 2000.
    const double limit =
        double(GetRenderRadius()) * GameplayConstantsSystem::Get().visibilityDistanceData.fighterRadiusMultiplier;
    const bool isNear = limit > GetVisibility(camera.GetIndex()).distanceToCamera;
    if (!isNear)
        return false;
    // Where the squad's icon stands for its craft, the craft are not drawn.
    Entity* squad = GetSquad();
    IMainViewIcon* icon = squad ? squad->GetIMainViewIcon() : nullptr;
    // An overlayFrame equal to the camera's frame means that the icon was placed in this very
    // frame. An older number does not count, and the mesh is drawn.
    return !icon || icon->GetIconVisibility(camera.GetIndex()).overlayFrame != camera.GetFrame();
}

const SoundID* Fighter::GetMovingSound() const
{
    // Null stands for silence, either in the hangar or for a kind without an engine sound.
    return !IsDocked() && definition.engineSound.IsSet() ? &definition.engineSound : nullptr;
}

float Fighter::GetRadius() const
{
    // Zero without a mesh, which also brings the draw limit, the arrival distance and the zoom
    // distance to zero.
    return mesh ? mesh->GetBoundingRadius() : 0.0f;
}

float Fighter::GetMinZoomDistance() const
{
    return float(double(definition.userInterface.minZoomDistanceMult) * GetRadius());
}

const Brush* Fighter::GetIconBrush() const
{
    Entity* squad = GetSquad();
    const IUserInterface* face = squad ? squad->GetIUserInterface() : nullptr;
    // The craft has no icon of its own: it borrows its squad's, and outside a squad it has none.
    return face ? face->GetIconBrush() : nullptr;
}

} // namespace Velk
