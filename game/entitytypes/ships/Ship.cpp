/*
 * Builds a ship from its definition and answers for its regeneration, death, drawing, sound,
 * ownership and groups. The constructor hands each part its piece of the definition, then sets up
 * what depends on the mesh. Dying takes two stages: BeginDeath starts the explosion and takes the
 * ship out of its formation and fleet, and UpdateDying advances the wreck until the mesh is
 * hidden. The explosion's state also decides whether the mesh and the icon show, while
 * meshVisibility keeps the per-camera distances behind ShouldRenderMesh and GetOpacity.
 */
#include "game/entitytypes/ships/Ship.h"

#include "engine/foundation/math/Color.h"
#include "engine/foundation/records/Fields.h"
#include "engine/media/meshes/Mesh.h"
#include "game/entity/GalaxyViewCamera.h"
#include "game/entity/MeshLoadPresets.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/DebrisSystem.h"
#include "game/units/fleets/IFleet.h"
#include "game/units/fleets/IFormation.h"
#include "game/units/missions/IMission.h"
#include "game/units/ships/ShipDefinition.h"

namespace Velk
{

Ship::Ship(const ShipEntityDef& definition, const IWeaponOwnerDefinition& weapons)
    : Entity(definition), IAbilityContainer(AsEntity(), definition.abilityContainer), IAntiMatterPool(AsEntity()),
      IAttacker(AsEntity(), definition.attacker, true), IBombPlanet(AsEntity(), definition.bombPlanet),
      IBuffContainer(AsEntity()), IChild(AsEntity()), ICollidable(AsEntity()), IDamage(AsEntity(), definition.damage),
      IEmpireWindow(AsEntity()), IFleetMember(AsEntity(), definition.fleetMember),
      IFormationMember(AsEntity(), definition.formationMember), IHUD(definition.hud), IHyperspace(AsEntity()),
      IMove(AsEntity()), IMovingSound(AsEntity()), IOrder(AsEntity()), IParent(AsEntity()), IPing(AsEntity()),
      IPlayerOwned(AsEntity()), IRender(AsEntity(), definition.render, IRender::fastPeriodTicks),
      IRigidBody(AsEntity(), definition.rigidBody), IScuttle(AsEntity()),
      IShipPhysics(AsEntity(), definition.shipPhysics), IShield(definition.shield),
      ISquadOwner(AsEntity(), definition.squadOwner), IUnitSound(definition.unitSound), IUserInterface(AsEntity()),
      IWeaponOwner(AsEntity(), weapons), mesh(LoadShipMesh(definition.meshName.View())), definition(definition)
{
    // Picking from a group that has explosions takes a number from the simulation's random stream,
    // so creating ships in another order changes the later draws.
    explosion.Pick(definition.explosions);
    // The mesh may be missing: attach points are then skipped, while the hangar setup is called
    // with null.
    if (mesh)
        SetupAttachPoints(*mesh);
    SetupHangarPoints(mesh.get());
    exhaust.Create(definition.exhaustEffect);
    flair.Create(*this, definition.flairPoints);
}

Ship::~Ship() = default;

bool Ship::CanRegenerate()
{
    // Phasing out stops regeneration outright. The immunity tested below lifts only
    // DisableRegeneration.
    if (GetBoolModifier(BuffEntityBoolModifierType::PhaseOut))
        return false;
    if (GetBoolModifier(BuffEntityBoolModifierType::DisableRegeneration) &&
        !GetBoolModifier(BuffEntityBoolModifierType::ImmuneToNonUltimateDisable))
        return false;
    return IsEntityInNormalSpace(this);
}

void Ship::BeginDeath(Entity* killer, const Price& salvagePrice)
{
    // Without this start, UpdateWreck would report no moments and the wreck would never be hidden
    // or removed.
    explosion.Start();
    OnOwnerDeath(killer);
    AwardSalvage(1.0f, salvagePrice);
    if (Entity* formation = GetFormation())
        formation->GetIFormation()->RemoveShip(*this, true);
    StopAllEffects();
    StartDeathTumble();
    if (Entity* fleet = GetFleet())
        fleet->GetIFleet()->RemoveShip(*this, true);
}

void Ship::UpdateDying(float dt)
{
    // True in a single update, so the debris spawns once. With a hiding time of 1.0 and steps of
    // 0.25, it is the step from 1.0 to 1.25, as a step's end does not count. If no explosion is
    // found it stays false and nothing below runs.
    if (!explosion.UpdateWreck(*this, dt).meshHidden)
        return;
    SpawnDebrisForDestroyedEntity(*this);
    exhaust.StopAll();
    flair.StopAll();
    StopPersistentDamageEffects();
    StopBuffEffects();
}

// Asking for the mesh here also updates the effects; GetMesh returns it without touching them.
Mesh* Ship::GetMeshForRender()
{
    if (!explosion.ShowsMesh())
        return nullptr;
    IHyperspace::UpdateEffects();
    UpdateBuffEffects();
    UpdatePersistentDamageEffects();
    if (Galaxy* galaxy = GetGalaxy())
    {
        constexpr int mainCamera = 0;
        exhaust.Update(galaxy->GetEntityEffects(), GetVisibility(mainCamera).distanceToCamera);
    }
    flair.Update();
    return mesh.get();
}

bool Ship::ShouldRenderMesh(const GalaxyViewCamera& camera) const
{
    const int cameraIndex = camera.GetIndex();
    const float distance = GetVisibility(cameraIndex).distanceToCamera;
    return meshVisibility.WeighOncePerFrame(cameraIndex, camera.GetFrame(), distance, [&] {
        // A radius of 100 and a multiplier of 50 give a limit of 5000; in hyperspace at a speed of
        // 10000 it grows by 2000 to 7000. Charging for a jump adds nothing.
        double limit = double(GetRadius()) * GetMeshRadiusMultiplier();
        if (GetState() == HyperspaceState::Hyperspace)
            limit += hyperspaceSpeedShareOfDrawDistance * GetHyperspaceSpeed();
        return meshVisibility.UpdateIsVisible(cameraIndex, distance, float(limit));
    });
}

bool Ship::ShouldShowIcon(const GalaxyViewCamera& camera)
{
    return IsIconVisible(camera, *this, MayShowIcon(camera) && explosion.ShowsMesh(), false);
}

void Ship::PlaceIcon(GalaxyViewCamera& camera, Point screenPoint, float value)
{
    UpdateIcon(camera, *this, screenPoint, value, camera.GetMainViewIconSize(GetIconKind()), true);
}

void Ship::AddIconPaintItems(MainViewIconPainter& painter, const Rectangle& iconRect, float /*value*/,
                             float /*rotation*/, float fade, int pass)
{
    // White leaves the brush's own colours alone, so only the fade alters the icon. The kind's
    // definition supplies the brush of the frame pass, the painter the shared one over it; other
    // passes add nothing.
    Color color(NamedColor::White);
    color.alpha = float(double(color.alpha) * fade);
    if (pass == framePass)
        painter.AddBrushItem(GetSharedShipDefinition().mainViewIcon.GetBrush(), iconRect, color, false);
    else if (pass == overFramePass)
        painter.AddBrushItem(painter.GetSharedIconBrush(GetIconKind()), iconRect, color, false);
}

float Ship::GetOpacity(int cameraIndex) const
{
    // A ratio of 0.25 gives an opacity of 0.75, and 1.0 gives 0. The result is not clamped here.
    return float(1.0 - meshVisibility.GetInfo(cameraIndex).distanceRatio);
}

const SoundID* Ship::GetMovingSound() const
{
    const SoundID* sound = &definition.engineSound;
    if (GetState() == HyperspaceState::Charging)
        sound = &definition.hyperspaceChargingSound;
    else if (GetState() == HyperspaceState::Hyperspace)
        sound = &definition.hyperspaceTravelSound;
    // A state whose own sound is not set is silent: there is no falling back to the engine sound.
    return sound->IsSet() ? sound : nullptr;
}

void Ship::OnPlayerIndexChanged(int, int)
{
    SetSquadsPlayerIndex();
    Entity* mission = GetMission();
    if (IMission* part = mission ? mission->GetIMission() : nullptr)
        part->RemoveFromRoster(*this);
}

void Ship::UpdateOwnerColor()
{
    const Galaxy* galaxy = GetGalaxy();
    if (!galaxy)
        return;
    Color color = galaxy->GetEntityEffects().GetPlayerColor(GetPlayerIndex());
    // Only the hue comes from the player: the exhaust gets full alpha whatever the player's colour
    // holds.
    color.alpha = 1.0f;
    exhaust.SetColor(color);
}

void Ship::Release()
{
    LeaveGroups();
    DestroyWeapons();
}

void Ship::LeaveGroups()
{
    // Formation before fleet, the same order as in BeginDeath.
    if (Entity* formation = GetFormation())
        formation->GetIFormation()->RemoveShip(*this, true);
    if (Entity* fleet = GetFleet())
        fleet->GetIFleet()->RemoveShip(*this, true);
}

bool Ship::CanProduceSquads()
{
    return !IsDead() && IsEntityInNormalSpace(this) && !IsConstructionDisabled();
}

float Ship::GetFightersPerSquadBonus() const
{
    const BuffFloatPerConstraint& modifier = GetFloatModifier(BuffEntityModifierType::FightersPerSquadron);
    // Adds up both entries of the modifier: 0.5 and 0.25 give 0.75.
    return float(double(modifier[0]) + modifier[1]);
}

const Brush* Ship::GetIconBrush() const
{
    return GetSharedShipDefinition().picture.GetBrush();
}

float Ship::GetRadius() const
{
    // Without a mesh the radius is 0, and so are the arrival distance and, outside hyperspace, the
    // draw distance.
    return mesh ? mesh->GetBoundingRadius() : 0.0f;
}

void Ship::DescribeFold(Fields& fields)
{
    // Saved but kept out of the check sum, so a fold that differs between players does not count
    // as a difference in the game.
    fields.Unsummed("areChildrenVisible", GetRecord(0).areChildrenVisible);
}

void Ship::SumParent(Fields& fields)
{
    Entity* parent = GetParent();
    // Sums the parent's ID, since a pointer would differ from one machine to the next; 0 stands
    // for no parent.
    fields.SumOnly(parent ? parent->GetID() : 0);
}

} // namespace Velk
