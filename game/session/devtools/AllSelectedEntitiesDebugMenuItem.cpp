/*
 * Applies a developer command to the entities selected when the item was chosen: damage, kill,
 * experience, colonisation, planet upgrades or a flight test. Activate notes the entities' ids and
 * passes ChangeSimulation a function that looks each id up again and calls apply for those still
 * found. The commands ask the entity for the interfaces they need and leave it alone when these
 * are missing, so a mixed selection is allowed.
 */
#include "game/session/devtools/AllSelectedEntitiesDebugMenuItem.h"

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/media/meshes/Mesh.h"
#include "game/entity/Entity.h"
#include "game/entity/IMesh.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IPlanet.h"
#include "game/planets/IPlanetDefinition.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/planets/shipyard/PlanetCapitalShipManagement.h"
#include "game/rules/GameClock.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/session/devtools/DebugMenuContext.h"
#include "game/session/devtools/PlanetDebugMenuItem.h"
#include "game/units/combat/IDamage.h"
#include "game/units/movement/IShipPhysics.h"
#include "game/units/orders/IOrder.h"
#include "game/units/ships/ICapitalShip.h"

#include <algorithm>

namespace Velk
{
namespace
{

/// The share of the most that each choice of "Damage" takes.
constexpr float damageShare = 0.2f;
// A fixed loss per choice, unlike the planet's health damage, which is a share of its maximum.
constexpr float bombingPopulationLoss = 20.0f;

/// How long a colonisation that the developer starts takes, in game seconds; it completes at once all the same.
constexpr float colonizeSeconds = 2.0f;

/// Who takes the active player's own planet when it is colonised again.
constexpr int recolonizingPlayerIndex = 1;

/// Where the physics test's first leg ends, from the factory along its forward and its right axis.
constexpr float outwardDistance = 8000.0f;
constexpr float sidewaysDistance = 1500.0f;
/// Where its second leg ends, in the galaxy's coordinates.
constexpr Vector3 farPoint = {20000.0f, 0.0f, -20000.0f};

/// A wound at a mesh point of the entity chosen by the presentation stream: it is only seen.
void AddWoundAtMeshPoint(Entity& entity, IDamage& damage)
{
    const IMesh* meshOwner = entity.GetIMesh();
    const Mesh* mesh = meshOwner ? meshOwner->GetMesh() : nullptr;
    if (!mesh || mesh->GetPoints().empty())
        return;
    const std::span points = mesh->GetPoints();
    const int count = int(points.size());
    const float draw = RandomStreams::Get().presentation.GetFloat();
    // Scales the draw to an index: with 4 points, 0.6 gives int(2.4) = 2. The min keeps a draw of
    // 1.0 from giving 4, one past the end. The test for an empty mesh above keeps count - 1 from
    // being negative.
    const MeshPoint& point = points[std::size_t(std::min(count - 1, int(draw * float(count))))];
    damage.AddPersistentDamageEffect(point.position, point.orientation, 0.0f);
}

void Colonize(IPlanet& planet, int playerIndex, bool withOnColonizeSpawn)
{
    planet.StartColonizing(playerIndex, colonizeSeconds);
    planet.OnColonized(withOnColonizeSpawn);
}

} // namespace

void AllSelectedEntitiesDebugMenuItem::Activate(bool isForward)
{
    // Ids rather than pointers, because an entity may be gone by the time the function runs; its
    // id then finds nothing and is skipped.
    DynamicVector<int> ids;
    for (const Entity* entity : context.GetSelection().GetEntities())
        ids.PushBack(entity->GetID());
    context.ChangeSimulation([this, isForward, ids = std::move(ids)](Galaxy& galaxy) {
        for (const int id : ids)
        {
            if (Entity* entity = galaxy.FindEntityById(id))
                apply(context, isForward, *entity);
        }
    });
}

void DamageEntity(DebugMenuContext& /*context*/, bool /*isForward*/, Entity& entity)
{
    if (IDamage* damage = entity.GetIDamage())
    {
        // Typed as an ability's hit, which every armour takes in full; it lands at the entity's next update.
        DamageHit hit;
        hit.skipChanceToHit = true;
        hit.info.enums.attackType = AttackType::CapitalAbility;
        hit.info.enums.applyType = DamageApplyType::BackLoaded;
        // Taken from the maximum, not from what is left: 1500 hull points give a hit of 300 each
        // time.
        hit.info.amount = float(double(damage->GetMaxHullPoints()) * damageShare);
        damage->ApplyDamage(hit);
        AddWoundAtMeshPoint(entity, *damage);
    }
    else if (IPlanet* planet = entity.GetIPlanet())
    {
        // Reached when the entity has no IDamage: a maximum health of 2000 means 400 bombing
        // damage, with the population loss on top.
        planet->ApplyBombingDamage(nullptr, float(double(planet->GetMaxHealth()) * damageShare), bombingPopulationLoss);
    }
}

void KillEntity(DebugMenuContext& /*context*/, bool /*isForward*/, Entity& entity)
{
    // There is no branch for planets as in DamageEntity: without IDamage nothing happens.
    if (IDamage* damage = entity.GetIDamage())
        damage->Kill();
}

void GiveEntityExperience(DebugMenuContext& /*context*/, bool /*isForward*/, Entity& entity)
{
    ICapitalShip* ship = entity.GetICapitalShip();
    if (!ship || ship->GetExperienceLevel() >= ICapitalShip::maxExperienceLevel)
        return;
    const int level = ship->GetExperienceLevel();
    const CapitalShipData& constants = GameplayConstantsSystem::Get().capitalShipData;
    ship->SetExperienceLevel(level + 1, false);
    // The entry is that of the old level, read before the rise: a ship going from 3 to 4 gets the
    // points that entry 3 names for the next level, so its points keep step with its level.
    ship->SetExperiencePoints(constants.experienceLevelData[std::size_t(level)].experienceNeededForNextLevel);
}

// Three cases by owner. A free planet, index -1, is colonised by the active player with the
// colonisation spawn; another player's is handed over without colonising; the active player's own
// is freed and colonised for the player at recolonizingPlayerIndex.
void ColonizePlanet(DebugMenuContext& context, bool /*isForward*/, Entity& entity)
{
    IPlanet* planet = entity.GetIPlanet();
    IPlayerOwned* owned = entity.GetIPlayerOwned();
    if (!planet || !owned || !planet->GetDefinition().isColonizable)
        return;

    const PlayerSystem& players = context.GetGalaxy().GetPlayerSystem();
    // Without an active player the index read below would name nobody who could own the planet.
    if (!players.GetActivePlayer())
        return;
    const int activeIndex = players.GetActivePlayerIndex();
    const int ownerIndex = owned->GetPlayerIndex();
    if (ownerIndex == -1)
        return Colonize(*planet, activeIndex, true);
    if (ownerIndex != activeIndex)
        return owned->SetPlayerIndex(activeIndex);
    // Freed first, so that colonising starts from an unowned planet as in the first case.
    owned->SetPlayerIndex(-1);
    Colonize(*planet, recolonizingPlayerIndex, false);
}

void GiveEntityMaxPlanetUpgrades(DebugMenuContext& context, bool /*isForward*/, Entity& entity)
{
    IPlanet* planet = entity.GetIPlanet();
    if (!planet)
        return;
    for (const PlanetUpgradePathType type : EnumValues<PlanetUpgradePathType>())
    {
        if (type == PlanetUpgradePathType::Home)
            continue;
        PlanetUpgradePath& path = planet->GetUpgrade().GetPath(type);
        // The last stage lies one step less than the count from the first: a path of 5 stages is
        // advanced by 4.
        path.AdvanceStages(path.GetStageCount() - 1);
    }
    context.Post("%s now has max planet upgrades.", entity.GetDebugName());
}

void DoPhysicsTestBed(DebugMenuContext& /*context*/, bool /*isForward*/, Entity& entity)
{
    IShipPhysics* physics = entity.GetIShipPhysics();
    IOrder* orders = entity.GetIOrder();
    Entity* planet = FindPlanetOf(&entity);
    if (!physics || !orders || !planet)
        return;
    EntityList factories;
    CollectModulesOfRole(planet->GetIPlanet()->GetModules().GetAllModules(), factories,
                         PlanetModuleRoleType::CapitalShipFactory, true);
    // The last way out before anything changes: a ship whose planet yields no factory keeps its
    // orders and its place. Front below also needs a list that is not empty.
    if (factories.IsEmpty())
        return;
    Entity& factory = *factories.Front();

    // The old destination and orders go before the ship is placed, or they could pull it away from
    // the test's start.
    physics->ClearDestination();
    orders->ClearOrdersAndLeaveFormation();
    PlanetCapitalShipManagement::PlaceAtModule(entity, factory);
    const GalaxyBasis& factoryBasis = factory.GetISpatial()->GetBasis();
    const Matrix33& axes = factoryBasis.rotation;
    // Built from the factory's own axes, so the first leg keeps its direction relative to the
    // factory however that is turned.
    orders->PushMoveArbitraryOrder(&factory, axes.forward * outwardDistance + axes.right * sidewaysDistance,
                                   IOrder::keepQueue);
    // The order takes an offset from the factory, so the fixed point is converted: with the
    // factory at (5000, 0, 1000) the vector is (15000, 0, -21000). It must be pushed after the
    // first leg to be flown as the second.
    orders->PushMoveArbitraryOrder(&factory,
                                   GalaxyPosition::GetVectorTo(factoryBasis.position, GalaxyPosition().Add(farPoint)),
                                   IOrder::keepQueue);
}

} // namespace Velk
