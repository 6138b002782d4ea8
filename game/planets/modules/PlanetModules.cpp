/*
 * Manages the modules around one planet: whether one may be built, where it stands, what it costs
 * and what those present add up to for each player. BuildModule runs the checks, creates the
 * entity and enters it into the lists; UpdateModuleConstruction then sends constructors to it.
 * allModules holds modules of different owners, while modulesOwnedByPlanet and its pages repeat
 * those of the planet's owner, so they have to change together. Culture rates, penalties, resource
 * focus and module counts are cached sums that their own methods rebuild. Placement draws random
 * numbers in an order that peers must share.
 */
#include "game/planets/modules/PlanetModules.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/records/Archive.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/media/meshes/Mesh.h"
#include "engine/services/StringSystem.h"
#include "game/abilities/IAbilityContainer.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/ai/planners/ModulePlacementAnchor.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IChild.h"
#include "game/entity/IMesh.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/entity/SpatialHelpers.h"
#include "game/entity/TutorialEvents.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/galaxy/systems/PlanetSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IOrbitBodyDefinition.h"
#include "game/planets/IPlanet.h"
#include "game/planets/PlanetNotices.h"
#include "game/planets/PlayerRelations.h"
#include "game/planets/connections/IPlanetConnection.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/IPlanetModuleDefinition.h"
#include "game/planets/records/PlanetBonusType.h"
#include "game/planets/resources/IResourceAsteroid.h"
#include "game/planets/resources/IResourceAsteroidDef.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/player/race/IPlayerDef.h"
#include "game/player/stats/PlayerStats.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/GalaxyViewer.h"
#include "game/rules/GameClock.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/rules/records/PercentModifier.h"
#include "game/units/combat/IDamage.h"
#include "game/units/combat/IScuttle.h"
#include "game/units/orders/IOrder.h"
#include "game/units/ships/IModuleConstructor.h"
#include "game/units/weapons/IWeaponOwner.h"

#include <algorithm>

namespace Velk
{
namespace
{

// The first two bound a search at 50 tested positions, after which FindModulePositionFrom gives
// up.
constexpr int approachTries = 25;   ///< Steps from the suggested position toward a valid one.
constexpr int randomRingTries = 25; ///< Then random places on the ring.
constexpr int heightTries = 11;     ///< Heights tried above or below the planet's plane.
constexpr double placementGuideMargin = 100.0;

/// Factors of modifiers that lengthen or shorten: 1 + v, or 1 / (1 - v) below 0.
double Factor(double value)
{
    // For example, 0.25 gives 1.25 and -0.25 gives 1 / 1.25 = 0.8. Equal gains and losses cancel
    // out and the factor stays above 0, so GetModuleBuildTime can divide by it.
    return PercentModifierFactor(float(value));
}

bool IsNormalPlayer(int playerIndex)
{
    // The arrays per player hold normalPlayerCount entries, so this test comes before an index
    // taken from an owner, which may be -1.
    return playerIndex >= 0 && playerIndex < normalPlayerCount;
}

IPlanetModule* ModuleOf(Entity* entity)
{
    return entity ? entity->GetIPlanetModule() : nullptr;
}

float GetSpatialRadius(const Entity& entity)
{
    const ISpatial* spatial = const_cast<Entity&>(entity).GetISpatial();
    return spatial ? spatial->GetRadius() : 0.0f;
}

const GalaxyPosition& GetPosition(Entity& entity)
{
    // An entity without a spatial part is taken to stand at the default position. The static
    // object outlives the call, so a reference to it may be returned.
    static const GalaxyPosition none;
    const ISpatial* spatial = entity.GetISpatial();
    return spatial ? spatial->GetBasis().position : none;
}

/// Orders during which a constructor may be sent elsewhere.
bool IsInterruptibleOrder(OrderType type)
{
    using enum OrderType;
    // Kinds that are not listed count as work in progress, so IsConstructorAvailable leaves a
    // constructor alone that has one of them at the front.
    switch (type)
    {
    case None:
    case AttackAuto:
    case BombAuto:
    case MoveArbitraryAuto:
    case UseTargetAbilityAuto:
    case AutoDock:
    case Launch:
        return true;
    default:
        return false;
    }
}

} // namespace

int PlanetModules::GetOwnerIndex() const
{
    const IPlayerOwned* owned = planet.GetIPlayerOwned();
    return owned ? owned->GetPlayerIndex() : -1;
}

Entity* PlanetModules::GetOwnerPlayer() const
{
    return GetOwnerIndex() == -1 ? nullptr : Velk::GetOwnerPlayer(&planet);
}

Entity* PlanetModules::ResolvePrototype(const EntityDefName& name) const
{
    // The owner's index goes into the lookup, so a result belongs to the present owner and has to
    // be resolved again once the planet changes hands.
    return EntitySystem::Get().ResolveDefName(name, GetOwnerIndex());
}

const IPlanetModuleDefinition* PlanetModules::ResolveModuleDefinition(const EntityDefName& name) const
{
    const IPlanetModule* module = ModuleOf(ResolvePrototype(name));
    return module ? &module->GetDefinition() : nullptr;
}

int PlanetModules::GetPlayerModuleCount(int playerIndex) const
{
    return IsNormalPlayer(playerIndex) ? playerModuleCount[playerIndex] : 0;
}

float PlanetModules::GetUsedModuleSlots(PlanetUpgradeSlotType slotType, bool includeUnstarted) const
{
    float used = 0.0f;
    for (Entity* entity : allModules)
    {
        const IPlanetModule& module = *entity->GetIPlanetModule();
        // A dead module can still be in allModules, but it gives its slots back at once.
        if (IsEntityDead(*entity) || module.GetDefinition().slotType != slotType)
            continue;
        // Without includeUnstarted, a module counts from the moment its displayed progress rises
        // above 0, so placeholders do not block each other from starting.
        if (includeUnstarted || module.IsConstructionFinished() || module.GetConstructionPerc() > 0.0f)
            used = float(double(used) + module.GetDefinition().slotCount);
    }
    return used;
}

bool PlanetModules::HasFreeModuleSlot(const EntityDefName& name, ModuleSlotCount count,
                                      CanBuildPlanetModuleStatus* status) const
{
    const IPlanetModuleDefinition* definition = ResolveModuleDefinition(name);
    const IPlanet* part = planet.GetIPlanet();
    if (!definition || !part)
        return false;

    const float used = GetUsedModuleSlots(definition->slotType, count.includeUnstarted);
    const float maximum = part->GetUpgrade().GetMaxModuleSlotCount(definition->slotType, count.useQueuedStage);
    const float free = float(double(maximum) - used);
    const float need = definition->slotCount;
    // With a maximum of 10, 8 used and a need of 3, a new module does not fit, since 10 - 8 - 3 =
    // -1; without countNewModule the 2 that are free are enough. A module that needs 0 slots fits
    // even on a planet that is over its maximum.
    const bool fits = need == 0.0f || (count.countNewModule ? !(double(free) - need < 0.0) : !(free < 0.0f));
    if (fits || DebugSwitches::Get().noSlotRestrictions)
        return true;

    const bool civilian = definition->slotType == PlanetUpgradeSlotType::Civilian;
    if (status)
        *status = civilian ? CanBuildPlanetModuleStatus::NoCivilianSlotAvailable
                           : CanBuildPlanetModuleStatus::NoTacticalSlotAvailable;
    if (count.showMessage)
    {
        const StringView slotName = StringSystem::Get().GetString(
            civilian ? u"IDS_PLANETUPGRADEMODULESLOTTYPE_CIVILIAN" : u"IDS_PLANETUPGRADEMODULESLOTTYPE_TACTICAL");
        RaiseGameEvent(GetOwnerIndex(), GameEventType::MoreModuleSlotsNeeded, u"IDS_GAMEMESSAGE_MOREMODULESLOTSNEEDED",
                       slotName, nullptr);
    }
    return false;
}

bool PlanetModules::IsFreeAsteroidFor(const Entity& asteroid, ResourceType resource) const
{
    const IResourceAsteroid* part = const_cast<Entity&>(asteroid).GetIResourceAsteroid();
    const IChild* child = const_cast<Entity&>(asteroid).GetIChild();
    // The asteroid has to belong to this very planet, so a free one of the right resource
    // elsewhere is refused.
    return part && part->IsFree() && part->GetDefinition().resource == resource && child &&
           child->GetPlanet() == &planet;
}

CanBuildPlanetModuleStatus PlanetModules::GetCanBuildModuleStatus(const EntityDefName& name, ModuleBuildCheck check,
                                                                  Entity* resourceAsteroid) const
{
    using enum CanBuildPlanetModuleStatus;
    // The first check that fails gives the answer, in the order ownership, research, slots, price,
    // asteroid. A name that resolves to no module also answers NotOwnedByPlayer. With
    // ignoreOwnership on an unowned planet there is no player, and research and price are passed
    // over.
    const IPlanetModuleDefinition* definition = ResolveModuleDefinition(name);
    if (!definition)
        return NotOwnedByPlayer;
    Entity* player = GetOwnerPlayer();
    if (!check.ignoreOwnership && GetOwnerIndex() == -1)
        return NotOwnedByPlayer;
    EconomyNotices* notices = nullptr;
    if (check.showMessages && planet.GetGalaxy())
        notices = &planet.GetGalaxy()->GetPlayerSystem().GetNotices();

    if (!check.ignoreResearchAndPrice && player &&
        !player->GetIPlayer()->GetResearch().ArePrerequisitesMet(definition->prerequisites, false, notices))
        return NotResearched;

    CanBuildPlanetModuleStatus slotStatus = CanBuild;
    // Unstarted modules count here, so two placements cannot claim the same slot. The maximum is
    // that of the queued upgrade stage, so a module may be placed ahead of the upgrade that makes
    // room for it; IPlanetModule::CanConstructionProgress checks the slots again before building
    // goes on.
    const ModuleSlotCount count{
        .countNewModule = true, .useQueuedStage = true, .includeUnstarted = true, .showMessage = check.showMessages};
    if (!check.ignoreSlots && !HasFreeModuleSlot(name, count, &slotStatus))
        return slotStatus;

    if (!check.ignoreResearchAndPrice && player)
    {
        const PlayerEconomy& economy = player->GetIPlayer()->GetEconomy();
        const Price price = GetModulePrice(name);
        if (!economy.CanAfford(price, false, notices))
        {
            if (economy.GetResource(ResourceType::Credits) < price.credits)
                return NotEnoughCredits;
            if (economy.GetResource(ResourceType::Metal) < price.metal)
                return NotEnoughMetal;
            if (economy.GetResource(ResourceType::Crystal) < price.crystal)
                return NotEnoughCrystal;
            return CanBuild;
        }
    }

    const ResourceType resource = definition->resourceExtractionType;
    if (resource == ResourceType::Invalid)
        return CanBuild;
    // A given asteroid has to qualify itself. Without one it is enough that some asteroid of the
    // planet is free, and BuildModule then picks it.
    if (resourceAsteroid)
        return IsFreeAsteroidFor(*resourceAsteroid, resource) ? CanBuild : NoAvailableResourceAsteroids;
    const IPlanet* part = planet.GetIPlanet();
    return part && part->GetResources().CountFreeResourceAsteroids(resource) > 0 ? CanBuild
                                                                                 : NoAvailableResourceAsteroids;
}

CanBuildPlanetModuleStatus PlanetModules::GetCanPlaceModuleStatus(const EntityDefName& name,
                                                                  const GalaxyPosition& position,
                                                                  Entity* resourceAsteroid,
                                                                  ModulePlaceCheck check) const
{
    const ModuleBuildCheck buildCheck{.ignoreOwnership = check.ignoreOwnership,
                                      .ignoreResearchAndPrice = check.ignoreResearchAndPrice,
                                      .showMessages = check.showMessages};
    const CanBuildPlanetModuleStatus status = GetCanBuildModuleStatus(name, buildCheck, resourceAsteroid);
    // The position is looked at last, and not for an extractor, whose asteroid decides where it
    // stands.
    if (status != CanBuildPlanetModuleStatus::CanBuild || !NeedsPlacementPosition(name) ||
        IsValidModulePosition(position, name))
        return status;
    if (check.showMessages)
        RaiseGameEvent(GetOwnerIndex(), GameEventType::InvalidModulePlacementPosition,
                       u"IDS_GAMEMESSAGE_INVALIDMODULEPLACEMENTPOSITION", {}, nullptr);
    return CanBuildPlanetModuleStatus::NoSpaceAvailable;
}

float PlanetModules::GetModuleBuildTime(const EntityDefName& name) const
{
    const IPlanetModuleDefinition* definition = ResolveModuleDefinition(name);
    const IPlanet* part = planet.GetIPlanet();
    if (!definition || !part)
        return 0.0f;
    const Galaxy* galaxy = planet.GetGalaxy();
    const GameSpeed speed = galaxy ? galaxy->GetSetup().gameOptions.buildSpeed : GameSpeed::Normal;
    const IBuffContainer* buffs = planet.GetIBuffContainer();

    // Rates divide and the buffs' scalar multiplies. With a base of 60 seconds, a game speed
    // scalar of 0.5 gives 60 / 1.5 = 40, and a planet bonus of 0.25 then gives 40 / 1.25 = 32.
    double time = IPlanetModule::GetBuildTime(*definition, GetOwnerPlayer());
    time /= Factor(GameplayConstantsSystem::Get().buildSpeedData[speed].moduleBuildRateGameSpeedScalar);
    if (buffs)
        time *= buffs->GetModifierScalar(BuffEntityModifierType::PlanetModuleBuildTime);
    time /=
        Factor(part->GetBonuses().GetBonusValue(PlanetBonusType::ModuleBuildRatePerc, part->GetArtifactLevelStage()));
    // This is the sum that UpdateEnemyCultureBuildRatePenalty left behind, so it is as recent as
    // that method's last run. At -0.25 the factor is 0.8, and 32 seconds become 40.
    time /= Factor(cachedEnemyCultureBuildRatePenalty);
    return float(time);
}

Price PlanetModules::GetModulePrice(const EntityDefName& name) const
{
    const IPlanetModuleDefinition* definition = ResolveModuleDefinition(name);
    const Galaxy* galaxy = planet.GetGalaxy();
    if (!definition)
        return Price();
    const int ownerIndex = GetOwnerIndex();
    Price price = IPlanetModule::GetPrice(*definition, GetOwnerPlayer());
    if (galaxy)
        price = ApplyPlayerCostModifiers(price, galaxy->GetPlayerSystem(), ownerIndex);
    // An unowned planet's price stops here, before the planet's own bonus.
    if (ownerIndex == -1)
        return price;
    IPlanet& part = *planet.GetIPlanet();
    // The factor multiplies the price, so a bonus of -0.25 lowers 400 credits to 320.
    const double factor =
        Factor(part.GetBonuses().GetBonusValue(PlanetBonusType::ModuleBuildCostPerc, part.GetArtifactLevelStage()));
    return Price(float(price.credits * factor), float(price.metal * factor), float(price.crystal * factor));
}

bool PlanetModules::NeedsPlacementPosition(const EntityDefName& name) const
{
    const IPlanetModuleDefinition* definition = ResolveModuleDefinition(name);
    return definition && definition->resourceExtractionType == ResourceType::Invalid;
}

Entity* PlanetModules::BuildModule(const GalaxyPosition& position, Entity* resourceAsteroid, const EntityDefName& name,
                                   bool forced, bool ignoreOwnership)
{
    using enum CanBuildPlanetModuleStatus;
    Galaxy* galaxy = planet.GetGalaxy();
    const IPlanetModuleDefinition* definition = ResolveModuleDefinition(name);
    if (!galaxy || !definition)
        return nullptr;

    const CanBuildPlanetModuleStatus status = GetCanPlaceModuleStatus(
        name, position, resourceAsteroid, {.ignoreOwnership = ignoreOwnership, .ignoreResearchAndPrice = forced});
    // A forced build gets past money, research and slots. It is still refused for a missing owner
    // unless ignoreOwnership is set, and for NoSpaceAvailable or NoAvailableResourceAsteroids.
    const bool forcedPast =
        forced && (status == NotEnoughCredits || status == NotEnoughMetal || status == NotEnoughCrystal ||
                   status == NotResearched || status == NoTacticalSlotAvailable || status == NoCivilianSlotAvailable);
    if (status != CanBuild && !forcedPast)
        return nullptr;

    Entity* entity = galaxy->CreateEntity(name);
    IPlanetModule* module = ModuleOf(entity);
    if (!module)
        return nullptr;
    // The new entity may already have a parent from its creation. It is taken out there first, so
    // that it is not listed as a child in two places.
    if (IChild* child = entity->GetIChild(); child && child->GetParent() && child->GetParent()->GetIParent())
        child->GetParent()->GetIParent()->RemoveChild(*entity);
    if (IParent* parent = planet.GetIParent())
        parent->AddChild(*entity);
    // The planet has to be set before FinishConstructionInstantly below, because completion
    // reaches the planet's culture rates through it.
    module->SetPlanet(&planet, nullptr);

    if (definition->resourceExtractionType != ResourceType::Invalid)
    {
        Entity* asteroid = resourceAsteroid;
        if (!asteroid)
            asteroid = planet.GetIPlanet()->GetResources().FindFreeResourceAsteroid(definition->resourceExtractionType);
        if (asteroid && asteroid->GetIResourceAsteroid())
        {
            // The link goes both ways: the asteroid learns its extractor, which is what makes it
            // no longer free, and the module learns its asteroid, from which its extraction rate
            // comes.
            asteroid->GetIResourceAsteroid()->SetExtractor(*entity);
            module->SetPlanet(&planet, asteroid);
        }
    }
    else if (ISpatialModification* spatial = entity->GetISpatialModification())
    {
        GalaxyBasis& basis = spatial->GetModifiableBasis();
        basis = ComputeModuleBasis(position, name);
        basis.rotation.Orthonormalize();
    }
    SetUpNewModule(*entity);

    Entity* player = GetOwnerPlayer();
    // A forced module costs nothing and is finished at once. Otherwise the whole price is paid
    // now, at placement, and not as construction goes on.
    if (forced)
        module->FinishConstructionInstantly(player);
    else if (player)
        player->GetIPlayer()->GetEconomy().Pay(GetModulePrice(name), ResourceChangeContext::LostToModulePurchase);

    // The owner has to be set before UpdatePlayerModuleCount below, which files the module under
    // its owner's index.
    if (IPlayerOwned* owned = entity->GetIPlayerOwned())
        owned->SetPlayerIndex(GetOwnerIndex());

    // RebuildOwnerLists makes the same entries in the owner's lists from allModules, so a change
    // to what is listed here belongs there too.
    allModules.PushBack(entity);
    modulesOwnedByPlanet.PushBack(entity);
    if (const int page = GetModulePage(*entity); page != -1)
        modulesOwnedByPlanetOnPage[page].PushBack(entity);
    UpdatePlayerModuleCount(entity);

    if (player)
    {
        PlayerStats::RecordEntityCreated(*entity);
        galaxy->GetPlayerSystem().UpdateEconomies(0.0f);
    }
    galaxy->GetTutorialEvents().NotifyEvent(GalaxyTutorialEventKind::ModulePlaced, name, GetOwnerIndex());

    const bool isLocalPlayers = galaxy->GetViewer().IsPlayer(GetOwnerIndex());
    if (const IMesh* mesh = entity->GetIMesh(); isLocalPlayers && mesh && mesh->GetMesh())
        mesh->GetMesh()->ReleaseRenderData();
    // Every other player hears of a cannon being built.
    if (definition->roleType == PlanetModuleRoleType::Cannon)
        galaxy->GetViewer().ForEachHeardPlayer([&](int playerIndex) {
            if (playerIndex != GetOwnerIndex())
                RaiseGameEvent(playerIndex, GameEventType::CannonUnderConstruction,
                               u"IDS_GAMEMESSAGE_CANNONUNDERCONSTRUCTION", GetEntityName(planet), entity);
        });
    return entity;
}

void PlanetModules::SetUpNewModule(Entity& module)
{
    if (IWeaponOwner* weapons = module.GetIWeaponOwner())
        weapons->SetupWeapons(true);
    if (IAbilityContainer* abilities = module.GetIAbilityContainer())
        abilities->CreateAbilities(false);
}

float PlanetModules::GetInnerPlacementRadius() const
{
    // Measured from the planet's centre, like GetModuleRingRadius, so the two can be compared
    // directly with a distance from the centre.
    return float(double(GetSpatialRadius(planet)) + GameplayConstantsSystem::Get().planetData.nearPlacementDistOffset);
}

float PlanetModules::GetModuleRingRadius() const
{
    const IOrbitBody* body = planet.GetIOrbitBody();
    const float exit = body ? body->GetDefinition().hyperspaceExitRadius : 0.0f;
    const float outer = float(double(exit) - GameplayConstantsSystem::Get().planetData.farPlacementDistOffset);
    // The outer edge is never inside the inner one. A planet whose exit radius is small or absent
    // gets a ring of zero width instead of a negative one.
    return std::max(outer, GetInnerPlacementRadius());
}

float PlanetModules::GetPlacementGuideRadius() const
{
    return float(double(GetInnerPlacementRadius()) + placementGuideMargin);
}

bool PlanetModules::IsValidModulePosition(const GalaxyPosition& position, const EntityDefName& name) const
{
    const IPlanetModule* prototype = ModuleOf(ResolvePrototype(name));
    const float placementRadius = prototype ? prototype->GetPlacementRadius() : 0.0f;
    const float distance = GalaxyPosition::GetVectorToAbsolute(GetPosition(planet), position).GetLength();
    // Both edges themselves are allowed. The distance is the full one in space, so a position
    // raised far above the plane can fall outside the ring.
    if (distance < GetInnerPlacementRadius() || distance > GetModuleRingRadius())
        return false;

    // The other's radius comes off the distance between the centres: one of radius 20 at a
    // distance of 100 leaves 80, which blocks a module whose placement radius is 90 and lets one
    // of 80 through.
    const auto blocks = [&](Entity* other) {
        const float clearance =
            float(double(GalaxyPosition::GetVectorToAbsolute(position, GetPosition(*other)).GetLength()) -
                  GetSpatialRadius(*other));
        return clearance < placementRadius;
    };
    if (const IParent* parent = planet.GetIParent())
        for (Entity* ship : parent->GetCapitalShipsAndFrigates())
            if (blocks(ship))
                return false;
    // The whole list is walked, so modules of other players take up space just as the owner's do.
    for (Entity* module : allModules)
        if (blocks(module))
            return false;
    for (Entity* asteroid : planet.GetIPlanet()->GetResources().GetResourceAsteroids())
        if (blocks(asteroid))
            return false;
    return true;
}

bool PlanetModules::FindModulePosition(GalaxyPosition& out, RandomStream& random, const EntityDefName& name) const
{
    return FindModulePositionFrom(ChooseModulePlacementAnchor(planet, name), out, random, name);
}

bool PlanetModules::FindModulePositionFrom(const GalaxyPosition& anchor, GalaxyPosition& out, RandomStream& random,
                                           const EntityDefName& name) const
{
    const Entity* prototype = ResolvePrototype(name);
    const float moduleRadius = prototype ? GetSpatialRadius(*prototype) : 0.0f;
    // The step is twice the module's radius plus the placement margin: a radius of 10 and a margin
    // of 5 give 30, and the moves below are then 30 to 120 long.
    const double step = 2.0 * (double(moduleRadius) + GameplayConstantsSystem::Get().planetData.placementRadiusOffset);
    const float inner = GetInnerPlacementRadius();
    const float ring = GetModuleRingRadius();
    const IOrbitBody* body = planet.GetIOrbitBody();
    const Matrix33 initialRotation = body ? body->GetInitialRotation() : Matrix33();
    const GalaxyPosition& centre = GetPosition(planet);

    GalaxyPosition position = anchor;
    // The first phase wanders from the anchor and tests the anchor itself first, so a valid
    // suggestion is returned unchanged and without a random draw. On failure of both phases `out`
    // is left as it was.
    for (int attempt = 0; attempt < approachTries; ++attempt)
    {
        if (IsValidModulePosition(position, name))
        {
            out = position;
            return true;
        }
        const Vector3 outward = GalaxyPosition::GetVectorToAbsolute(centre, position);
        const float length = outward.GetLength();
        Vector3 direction;
        // Too far out moves inward and too near moves outward. Within the ring something else is
        // in the way, so the move goes in a random direction in the orbit's plane. That direction
        // is not normalised, so such a move can be shorter or longer than moveLength.
        if (length > ring)
            direction = outward * float(-1.0 / length);
        else if (length <= 0.0f)
            direction = initialRotation[2]; // from the very centre, outward along the orbit's forward axis
        else if (length < inner)
            direction = outward * float(1.0 / length);
        else
        {
            const float a = random.GetFloatInRange(-1.0f, 1.0f);
            const float b = random.GetFloatInRange(-1.0f, 1.0f);
            direction = initialRotation[0] * a + initialRotation[2] * b;
        }
        // Drawn after the direction's two numbers. The order and count of draws belong to the
        // result, since peers have to arrive at the same position from the same stream.
        const float moveLength = random.GetFloatInRange(float(step), float(4.0 * step));
        position.sectorPosition = position.sectorPosition + direction * moveLength;
        position.Normalize();
    }

    // The second phase drops the anchor and tries places across the full width of the ring.
    for (int attempt = 0; attempt < randomRingTries; ++attempt)
    {
        position = GetRandomModulePosition(random, 0.0f, 1.0f);
        if (IsValidModulePosition(position, name))
        {
            out = position;
            return true;
        }
    }
    return false;
}

GalaxyPosition PlanetModules::GetRandomModulePosition(RandomStream& random, float low, float high) const
{
    const float share = random.GetFloatInRange(low, high);
    // The share runs across the ring's width: with an inner radius of 100, an outer one of 300 and
    // a share of 0.25, the distance is 50 and the module stands 150 from the centre. The share is
    // drawn before the angle.
    return GetPositionOnModuleRing(random,
                                   float(double(share) * (double(GetModuleRingRadius()) - GetInnerPlacementRadius())));
}

GalaxyPosition PlanetModules::GetPositionOnModuleRing(RandomStream& random, float distance) const
{
    const float beyond = std::min(distance, GetModuleRingRadius());
    // The angle is drawn in degrees and converted, and it turns the orbit's forward axis about the
    // planet's up axis. The given distance counts from the inner radius, not from the centre.
    const float angle = float(random.GetFloatInRange(0.0f, 360.0f) * (3.14159265358979323846 / 180.0));
    const IOrbitBody* body = planet.GetIOrbitBody();
    const Vector3 forward = body ? body->GetInitialRotation()[2] : Vector3::UnitZ();
    const ISpatial* spatial = planet.GetISpatial();
    const Vector3 up = spatial ? spatial->GetBasis().rotation[1] : Vector3::UnitY();
    const Vector3 direction = forward * Matrix33::FromAxisAngle(up, angle);
    GalaxyPosition position = GetPosition(planet);
    position.sectorPosition = position.sectorPosition + direction * float(double(GetInnerPlacementRadius()) + beyond);
    position.Normalize();
    return position;
}

GalaxyPosition PlanetModules::GetInnerRingPointToward(const GalaxyPosition& position) const
{
    const GalaxyPosition& centre = GetPosition(planet);
    const ISpatial* spatial = planet.GetISpatial();
    const Vector3 up = spatial ? spatial->GetBasis().rotation.up : Vector3::UnitY();
    const Vector3 toward = GalaxyPosition::GetVectorToAbsolute(centre, position);
    // Taking out the part along `up` leaves the direction within the planet's plane: with up along
    // y, (3, 4, 0) becomes (3, 0, 0) and then (1, 0, 0).
    const Vector3 flat = (toward - up * Vector3::DotProduct(toward, up)).GetNormalized();
    return centre.Add(flat * GetInnerPlacementRadius());
}

GalaxyBasis PlanetModules::ComputeModuleBasis(const GalaxyPosition& position, const EntityDefName& name) const
{
    const GalaxyPosition& centre = GetPosition(planet);
    const ISpatial* spatial = planet.GetISpatial();
    const Vector3 up = spatial ? spatial->GetBasis().rotation[1] : Vector3::UnitY();
    const Vector3 outward = GalaxyPosition::GetVectorToAbsolute(centre, position);
    // The height of the requested position is dropped and a random one takes its place below. The
    // module keeps its bearing and its distance within the plane.
    const Vector3 flat = outward - up * Vector3::DotProduct(outward, up);
    const GalaxyPosition inPlane = centre.Add(flat);

    // The simulation stream is shared by the peers, so calling this for a mere preview would shift
    // the draws that follow.
    RandomStream& random = RandomStreams::Get().simulation;
    const IPlanet* part = planet.GetIPlanet();
    GalaxyPosition chosen = inPlane;
    bool found = false;
    // The search ends at the first height that is valid. If none of them is, the module stands in
    // the plane itself, at the position without an offset.
    for (int attempt = 0; attempt < heightTries && !found; ++attempt)
    {
        const GalaxyPosition raised = inPlane.Add(part->GetRandomModuleHeightOffset(random));
        if (IsValidModulePosition(raised, name))
        {
            chosen = raised;
            found = true;
        }
    }
    // The twelfth draw stands although nothing uses it: peers draw the same count.
    if (!found)
        random.GetFloat();

    const IOrbitBody* body = planet.GetIOrbitBody();
    const Vector3 upHint = body ? body->GetInitialRotation()[1] : Vector3::UnitY();
    GalaxyBasis basis;
    // The module faces straight away from the planet, along the plane and not tilted by its
    // height.
    basis.SetFromPositionAndDirection(chosen, flat.GetNormalized(), upHint);
    return basis;
}

void PlanetModules::RemoveModule(Entity& module, bool detach)
{
    // Without `detach` the module leaves the owner's lists but stays in allModules and keeps its
    // planet, so it still takes up space in IsValidModulePosition.
    modulesOwnedByPlanet.Remove(&module);
    for (EntityList& page : modulesOwnedByPlanetOnPage)
        page.Remove(&module);
    if (detach)
    {
        allModules.Remove(&module);
        if (IPlanetModule* part = module.GetIPlanetModule())
            part->SetPlanet(nullptr, nullptr);
    }
    // What the planet's modules give its players need not be worked out again while the galaxy ends.
    const Galaxy* galaxy = planet.GetGalaxy();
    if (galaxy && galaxy->IsEnding())
        return;
    // Both recounts read allModules, so they follow the removal above. A module that was not
    // detached drops out of them once it is dead, since a dead module neither works nor counts as
    // live.
    if (galaxy)
        RecomputeCultureRates(galaxy->GetPlayerSystem());
    UpdatePlayerModuleCount(&module);
}

void PlanetModules::RebuildOwnerLists()
{
    modulesOwnedByPlanet.Clear();
    for (EntityList& page : modulesOwnedByPlanetOnPage)
        page.Clear();
    const int ownerIndex = GetOwnerIndex();
    for (Entity* module : allModules)
    {
        // Modules of other players stay in allModules and are left out here. The pages come from
        // the present owner's race, so they are filled anew even where the modules are the same.
        if (GetOwnerPlayerIndex(module) != ownerIndex)
            continue;
        modulesOwnedByPlanet.PushBack(module);
        if (const int page = GetModulePage(*module); page != -1)
            modulesOwnedByPlanetOnPage[page].PushBack(module);
    }
}

void PlanetModules::OnPlanetOwnerChanged(int previousOwnerIndex)
{
    RebuildOwnerLists();
    for (Entity* module : allModules)
    {
        IScuttle* scuttle = module->GetIScuttle();
        // The previous owner's unfinished modules are scuttled, while finished ones stay as they
        // are. The test for an active scuttle avoids starting it twice.
        if (GetOwnerPlayerIndex(module) == previousOwnerIndex &&
            module->GetIPlanetModule()->GetConstructionPerc() < 1.0f && scuttle && !scuttle->IsScuttleActive())
            scuttle->SetScuttleActive();
    }
    // Killing detaches them, which takes them out of the list.
    const EntityList constructors = moduleConstructors;
    for (Entity* constructor : constructors)
        if (IDamage* damage = constructor->GetIDamage(); damage && !damage->IsDead())
            damage->Kill();
}

void PlanetModules::QueueModulesForRemoval()
{
    Galaxy* galaxy = planet.GetGalaxy();
    if (!galaxy)
        return;
    // A module that is already waiting for removal is passed over, so that it is not handed to the
    // galaxy twice.
    for (Entity* module : allModules)
        if (!galaxy->IsEntityPendingRemoval(*module))
            galaxy->RemoveEntity(*module);
}

void PlanetModules::ClearEntityReference(Entity& entity)
{
    moduleConstructors.Remove(&entity);
}

void PlanetModules::AddModuleConstructor(Entity& entity)
{
    IModuleConstructor* constructor = entity.GetIModuleConstructor();
    // An entity that is not a module constructor is ignored without notice, so a caller may pass
    // one without testing it first.
    if (!constructor || !constructor->IsModuleConstructor())
        return;
    constructor->SetPlanet(&planet);
    moduleConstructors.PushBack(&entity);
}

bool PlanetModules::IsConstructorAvailable(Entity& constructor) const
{
    if (IsEntityDead(constructor))
        return false;
    const IOrder* order = constructor.GetIOrder();
    // An empty queue or an order that may be interrupted leaves the constructor free. The buff
    // test below then rules out one that is still constructing.
    if (order && order->GetFrontOrder() && !IsInterruptibleOrder(order->GetCurrentOrderType()))
        return false;
    const IBuffContainer* buffs = constructor.GetIBuffContainer();
    return !buffs || !buffs->FindModuleConstructionBuff();
}

Entity* PlanetModules::FindConstructorFor(Entity& module) const
{
    // One constructor per module: if the last order of some constructor already targets this one,
    // no other is sent. This also keeps the order from being pushed again at each update.
    for (Entity* constructor : moduleConstructors)
        if (const IOrder* order = constructor->GetIOrder(); order && order->GetLastOrderTarget() == &module)
            return nullptr;
    Entity* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (Entity* constructor : moduleConstructors)
    {
        if (!IsConstructorAvailable(*constructor))
            continue;
        const float distance = GetDistanceBetweenEntities(true, *constructor, module);
        // The strict comparison lets the earlier constructor in the list win a tie.
        if (!nearest || distance < nearestDistance)
        {
            nearest = constructor;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void PlanetModules::UpdateModuleConstruction(float dt)
{
    if (GetOwnerIndex() == -1)
        return;
    for (Entity* entity : modulesOwnedByPlanet)
    {
        IPlanetModule& module = *entity->GetIPlanetModule();
        // Modules that cannot progress are passed over, so constructors do not travel to one that
        // is being scuttled or has no free slot.
        if (module.IsConstructionFinished() || !module.CanConstructionProgress())
            continue;
        if (Entity* constructor = FindConstructorFor(*entity))
        {
            const IAbilityContainer* abilities = constructor->GetIAbilityContainer();
            // The constructor's first ability is taken as the one that builds, so its place in the
            // definition matters.
            Entity* ability = abilities ? abilities->GetAbility(0) : nullptr;
            if (ability && constructor->GetIOrder())
                constructor->GetIOrder()->PushUseTargetAbilityOrder(ability->GetDefinition().GetName(), entity, false,
                                                                    0);
        }
        // dt goes no further than this switch. Otherwise the method only gives orders, and
        // progress reaches the module by AddConstructionProgress from elsewhere.
        if (DebugSwitches::Get().instantBuildTimes)
            module.AddConstructionProgress(dt);
    }
}

bool PlanetModules::DoesOwnerSeeEnemies() const
{
    const IOrbitBody* body = planet.GetIOrbitBody();
    const PlayerOrbitBodyInfo* info = body ? body->GetPlayerInfo(GetOwnerIndex()) : nullptr;
    return info && !info->attackableEnemyChildren.IsEmpty();
}

void PlanetModules::UpdateModuleConstructorSpawn()
{
    const float now = float(GameClock::Get().GetGameTime());
    const IPlanet* part = planet.GetIPlanet();
    if (GetOwnerIndex() != -1 && part &&
        moduleConstructors.GetCount() < part->GetUpgrade().GetMaxModuleConstructorCount())
    {
        const PlanetData& rules = GameplayConstantsSystem::Get().planetData;
        // The interval is chosen anew at each update, so a wait under way changes length when
        // enemies arrive or leave.
        const float interval =
            DoesOwnerSeeEnemies() ? rules.moduleConstructorRespawnTimeWithEnemies : rules.moduleConstructorRespawnTime;
        // Returning here leaves the timer as it is, so the wait runs on. In the other cases the
        // timer is moved to now, so it counts from when a constructor was last spawned or none was
        // lacking: lost at 100 s with an interval of 20, one is replaced at the first update after
        // 120 s.
        if (!(float(double(now) - moduleConstructorLastSpawnTime) > interval))
            return;
        SpawnModuleConstructor();
    }
    moduleConstructorLastSpawnTime = now;
}

void PlanetModules::SpawnModuleConstructor()
{
    Entity* player = GetOwnerPlayer();
    if (!player)
        return;
    const auto& constructors =
        player->GetIPlayer()->GetRace().entities.frigateInfo.frigatesByRole[FrigateRoleType::ModuleConstructor];
    if (constructors.IsEmpty())
        return;
    // The first entry of the race's list is the one that is built. An owner whose race lists none
    // gets no constructor, and the timer starts over all the same.
    PlanetCapitalShipManagement::SpawnShip(constructors[0], GetOwnerIndex(), planet,
                                           PlanetModuleRoleType::FrigateFactory, nullptr);
}

void PlanetModules::ComputeCultureRatesPerConnection()
{
    // Built up from zero, so it can be repeated at will. RecomputeCultureRates has to follow,
    // because it turns these raw sums into what the leader has left.
    cultureRatePerConnectionPerPlayer = {};
    for (Entity* entity : allModules)
    {
        const IPlanetModule& module = *entity->GetIPlanetModule();
        const int owner = GetOwnerPlayerIndex(entity);
        if (module.GetDefinition().roleType != PlanetModuleRoleType::Culture || !module.IsWorking() ||
            !IsNormalPlayer(owner))
            continue;
        float& rate = cultureRatePerConnectionPerPlayer[owner];
        rate = float(double(rate) + module.GetCultureSpreadRate());
    }

    const IBuffContainer* buffs = planet.GetIBuffContainer();
    const Galaxy* galaxy = planet.GetGalaxy();
    // The buffs on the planet add to the rate of the player from whom they come, even if that
    // player has no culture module here.
    if (buffs && galaxy && buffs->FindBuffWithEntityModifier(BuffEntityModifierType::CultureSpread))
        for (int player = 0; player < normalPlayerCount; ++player)
        {
            Entity* playerEntity = const_cast<Galaxy*>(galaxy)->GetPlayerSystem().FindPlayer(player);
            if (!playerEntity)
                continue;
            float& rate = cultureRatePerConnectionPerPlayer[player];
            rate = float(double(rate) + buffs->GetEntityModifierSumFromPlayer(BuffEntityModifierType::CultureSpread,
                                                                              playerEntity, false));
        }

    const IOrbitBody* body = planet.GetIOrbitBody();
    const int lanes = body ? body->GetPhaseLaneConnections().GetCount() : 0;
    // The spread is divided evenly among the lanes: a rate of 6 over 3 lanes is 2 for each.
    // Without lanes the sum stays undivided.
    if (lanes > 0)
        for (float& rate : cultureRatePerConnectionPerPlayer)
            rate = float(double(rate) / lanes);
}

void PlanetModules::RecomputeCultureRates(const PlayerRelations& relations)
{
    ComputeCultureRatesPerConnection();
    FloatPerNormalPlayerArray& rates = cultureRatePerConnectionPerPlayer;
    int leader = 0;
    // The strict comparison gives a tie to the lower index, and player 0 leads when no one spreads
    // culture.
    for (int player = 1; player < normalPlayerCount; ++player)
        if (rates[player] > rates[leader])
            leader = player;
    highestCultureRatePlayerIndex = leader;
    for (int player = 0; player < normalPlayerCount; ++player)
    {
        if (player == leader)
            continue;
        // The leader loses the rate of each player with whom it is not at peace. With rates of 5,
        // 3 and 1 and peace with the last, 5 - 3 = 2 remains; the other two end at 0 whether at
        // peace or not.
        if (!relations.IsAtPeaceWith(leader, player))
            rates[leader] = float(double(rates[leader]) - rates[player]);
        rates[player] = 0.0f;
    }
}

bool PlanetModules::DoesPlayerHaveFullCultureConnection(int playerIndex) const
{
    return IsNormalPlayer(playerIndex) && doesPlayerHaveFullCultureConnectionArray[playerIndex];
}

void PlanetModules::UpdateEnemyCultureBuildRatePenalty(const PlayerRelations& relations)
{
    enemyCultureBuildRatePenalty = {};
    const int ownerIndex = GetOwnerIndex();
    const IOrbitBody* body = planet.GetIOrbitBody();
    if (ownerIndex != -1 && body)
    {
        const EntityList& lanes = body->GetPhaseLaneConnections();
        for (Entity* entity : lanes)
        {
            const IPlanetConnection& lane = *entity->GetIPlanetConnection();
            // A lane has a leader from each of its ends, and both may weigh on the planet, even if
            // they are the same player.
            for (const IPlanetConnection::PlayerCultureInfo& leader :
                 {lane.GetLeaderCultureInfoFromA(), lane.GetLeaderCultureInfoFromB()})
            {
                if (!IsNormalPlayer(leader.playerIndex) || relations.IsAtPeaceWith(leader.playerIndex, ownerIndex))
                    continue;
                const double adjustment = relations.GetResearchFloatModifier(
                    leader.playerIndex, ResearchFloatModifierType::CultureEnemyBuildRateAdjustment);
                float& penalty = enemyCultureBuildRatePenalty[leader.playerIndex];
                // Divided by the number of lanes, so the penalty is an average over them: 50
                // culture points with an adjustment of -0.2 on one of 4 lanes add 0.5 * -0.2 / 4 =
                // -0.025.
                penalty = float(double(penalty) + double(leader.culturePoints) / 100.0 * adjustment / lanes.GetCount());
            }
        }
    }

    // Summed up once so that GetModuleBuildTime does not have to. An unowned planet leaves the
    // array cleared and the sum at 0.
    cachedEnemyCultureBuildRatePenalty = 0.0f;
    for (float penalty : enemyCultureBuildRatePenalty)
        cachedEnemyCultureBuildRatePenalty = float(double(cachedEnemyCultureBuildRatePenalty) + penalty);
}

void PlanetModules::UpdateResourceFocus()
{
    cachedResourceFocusScalar = {};
    for (Entity* module : allModules)
    {
        const int owner = GetOwnerPlayerIndex(module);
        const IBuffContainer* buffs = module->GetIBuffContainer();
        // Each module with the buff adds 1 for its own owner, who need not own the planet, so
        // three such modules give a scalar of 3.
        if (IsNormalPlayer(owner) && buffs && buffs->GetBoolModifier(BuffEntityBoolModifierType::IsResourceFocusActive))
            cachedResourceFocusScalar[owner] = float(double(cachedResourceFocusScalar[owner]) + 1.0);
    }
}

float PlanetModules::GetResourceFocusScalar(int playerIndex) const
{
    return IsNormalPlayer(playerIndex) ? cachedResourceFocusScalar[playerIndex] : 0.0f;
}

IntPerNormalPlayerArray PlanetModules::CountPlayerModules() const
{
    IntPerNormalPlayerArray counts;
    for (Entity* module : allModules)
        if (const int owner = GetOwnerPlayerIndex(module); IsNormalPlayer(owner) && !IsEntityDead(*module))
            ++counts[owner];
    return counts;
}

void PlanetModules::UpdatePlayerModuleCount(Entity* changed)
{
    // Counted from scratch, so a module has to be in or out of allModules and have its owner
    // before the call. `changed` only names whose research is refreshed; with null or an unowned
    // module the counts alone are renewed.
    playerModuleCount = CountPlayerModules();
    if (Entity* player = changed && GetOwnerPlayerIndex(changed) != -1 ? Velk::GetOwnerPlayer(changed) : nullptr)
    {
        PlayerResearch& research = player->GetIPlayer()->GetResearch();
        research.RefreshFieldInfos();
        research.RefreshResearchAvailability();
    }
}

int PlanetModules::GetModulePage(Entity& module) const
{
    Entity* player = GetOwnerPlayer();
    if (!player)
        return -1;
    const auto& pages = player->GetIPlayer()->GetRace().entities.planetModuleInfo.pages;
    const EntityDefName& name = module.GetDefinition().GetName();
    // The first page that names the module wins. -1 stands for no owner or no page, and callers
    // then leave the module off the pages while keeping it in modulesOwnedByPlanet.
    for (int page = 0; page < pageCount; ++page)
        if (pages[page].Contains(name))
            return page;
    return -1;
}

void PlanetModules::RaiseGameEvent(int playerIndex, GameEventType type, const char16_t* stringID, StringView argument,
                                   Entity* focus) const
{
    Galaxy* galaxy = planet.GetGalaxy();
    if (!galaxy)
        return;
    FixedString<512> text;
    text.GetBuffer().Format(StringSystem::Get().GetString(stringID), argument);
    galaxy->GetPlanetSystem().GetNotices().RaiseGameEvent(playerIndex, type, text.View(), focus);
}

void PlanetModules::Describe(Fields& fields)
{
    fields("allModules", ArchivableEntityPtrList(allModules, EntityKinds::planetModule));
    fields("modulesOwnedByPlanet", ArchivableEntityPtrList(modulesOwnedByPlanet, EntityKinds::planetModule));
    fields("modulesOwnedByPlanetOnPage-0",
           ArchivableEntityPtrList(modulesOwnedByPlanetOnPage[0], EntityKinds::planetModule));
    fields("modulesOwnedByPlanetOnPage-1",
           ArchivableEntityPtrList(modulesOwnedByPlanetOnPage[1], EntityKinds::planetModule));
    fields("cultureRatePerConnectionPerPlayer", cultureRatePerConnectionPerPlayer);
    fields("enemyCultureBuildRatePenalty", enemyCultureBuildRatePenalty);
    fields("cachedEnemyCultureBuildRatePenalty", cachedEnemyCultureBuildRatePenalty);
    fields("cachedResourceFocusScalar", cachedResourceFocusScalar);
    fields("doesPlayerHaveFullCultureConnectionArray", doesPlayerHaveFullCultureConnectionArray);
    fields("highestCultureRatePlayerIndex", highestCultureRatePlayerIndex);
    // A saved file can hold a number that no player has. It is corrected on reading and noted in
    // the archive as a value that was not kept.
    if (fields.IsReading() && !IsNormalPlayer(highestCultureRatePlayerIndex))
    {
        ReportWarning("A saved highestCultureRatePlayerIndex of %d names no player and is read as 0.\n",
                      highestCultureRatePlayerIndex);
        fields.GetArchive().NoteUnkeptValue("highestCultureRatePlayerIndex");
        highestCultureRatePlayerIndex = 0;
    }
    fields("moduleConstructors", ArchivableEntityPtrList(moduleConstructors, EntityKinds::moduleConstructor));
    fields("moduleConstructorLastSpawnTime", moduleConstructorLastSpawnTime, GameClock::timeBounds);
    if (!fields.IsReading())
        return fields("playerModuleCount", playerModuleCount);
    // As the array lists itself, each count kept with its place for the check after the read.
    fields.Nested("playerModuleCount", [&] {
        // The place in the data from which each count was read is remembered, so that
        // CountsThePlayersModules can point to it later. `read` is kept below the array's length
        // in case the data lists more entries.
        int read = 0;
        fields.Array("playerCount", playerModuleCount, [&](int& count) {
            fields("value", count);
            if (read < normalPlayerCount)
                playerModuleCountPlaces[read++] = UIDMap::ReadPlace::Here();
        });
    });
}

bool PlanetModules::CountsThePlayersModules() const
{
    // The sensors tell a planet's visitors apart by the modules that each player keeps there.
    const IntPerNormalPlayerArray counts = CountPlayerModules();
    // The saved counts are compared with a fresh count of live modules, so this needs allModules
    // to hold its entities already. It reports the first player that differs and stops there.
    for (int player = 0; player < normalPlayerCount; ++player)
    {
        if (playerModuleCount[player] == counts[player])
            continue;
        const UIDMap::PlaceOfReport place(playerModuleCountPlaces[player]);
        ReportError("playerModuleCount of player %d is %d, where the planet holds %d live modules of the player\n",
                    player, playerModuleCount[player], counts[player]);
        return false;
    }
    return true;
}

// Over any list of entities.

namespace
{

bool IsLiveModuleOfRole(Entity* entity, PlanetModuleRoleType role, bool onlyWorking)
{
    // ModuleOf accepts null and entities that are not modules, so the lists passed to the
    // functions below may mix kinds, such as the children of a planet.
    const IPlanetModule* module = ModuleOf(entity);
    return module && module->GetDefinition().roleType == role && !IsEntityDead(*entity) &&
           (!onlyWorking || module->IsWorking());
}

} // namespace

void CollectModulesOfRole(const EntityList& list, EntityList& out, PlanetModuleRoleType role, bool onlyWorking)
{
    // Matches are appended and `out` is not cleared, so a caller can gather several lists or roles
    // into one.
    for (Entity* entity : list)
        if (IsLiveModuleOfRole(entity, role, onlyWorking))
            out.PushBack(entity);
}

int CountModulesOfRole(const EntityList& list, PlanetModuleRoleType role, bool onlyWorking)
{
    return int(
        std::ranges::count_if(list, [&](Entity* entity) { return IsLiveModuleOfRole(entity, role, onlyWorking); }));
}

void CollectWorkingModulesOfSlotType(const EntityList& list, EntityList& out, PlanetUpgradeSlotType slotType)
{
    for (Entity* entity : list)
    {
        const IPlanetModule* module = ModuleOf(entity);
        // Dead modules and those under construction or disabled are left out, so the result holds
        // what can act at this moment.
        if (module && module->GetDefinition().slotType == slotType && !IsEntityDead(*entity) && module->IsWorking())
            out.PushBack(entity);
    }
}

void CollectEntitiesOfPlayer(const EntityList& list, EntityList& out, int playerIndex)
{
    for (Entity* entity : list)
        if (GetOwnerPlayerIndex(entity) == playerIndex)
            out.PushBack(entity);
}

int CountUnfinishedCultureModules(const EntityList& list)
{
    int count = 0;
    for (Entity* entity : list)
    {
        const IPlanetModule* module = ModuleOf(entity);
        // Placeholders count as unfinished too, since completion is the only progress asked about.
        if (module && module->GetDefinition().roleType == PlanetModuleRoleType::Culture &&
            !module->IsConstructionFinished())
            ++count;
    }
    return count;
}

} // namespace Velk
