#include "game/galaxy/Galaxy.h"

#include "engine/archive/RecordPieces.h"
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/files/File.h"
#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/records/ListReader.h"
#include "engine/media/sound/SoundSystem.h"
#include "engine/media/sound/music/MusicSystem.h"
#include "engine/services/Settings.h"
#include "game/abilities/IAbility.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/EntityPool.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IArchive.h"
#include "game/entity/ICheckSum.h"
#include "game/entity/IChild.h"
#include "game/entity/IMesh.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/IRelease.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/entity/LeavingEntities.h"
#include "game/entity/UIDMap.h"
#include "game/galaxy/OrbitBodyFindPathCache.h"
#include "game/galaxy/generation/GalaxyGenerator.h"
#include "game/galaxy/market/Market.h"
#include "game/galaxy/market/MarketStats.h"
#include "game/galaxy/pirates/PirateRaidSystem.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/galaxy/systems/AIUpdateSystem.h"
#include "game/galaxy/systems/AbilitySystem.h"
#include "game/galaxy/systems/BuffContainers.h"
#include "game/galaxy/systems/CargoShipSystem.h"
#include "game/galaxy/systems/DamageSystem.h"
#include "game/galaxy/systems/DebrisSystem.h"
#include "game/galaxy/systems/DynamicsSystem.h"
#include "game/galaxy/systems/Movers.h"
#include "game/galaxy/systems/OrbitSystem.h"
#include "game/galaxy/systems/OrderHolders.h"
#include "game/galaxy/systems/PipCloudContainerSystem.h"
#include "game/galaxy/systems/PlanetModuleSystem.h"
#include "game/galaxy/systems/PlanetSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/systems/ProjectileSystems.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/galaxy/systems/ShipSystems.h"
#include "game/galaxy/systems/SpatialSystem.h"
#include "game/galaxy/systems/SquadSystem.h"
#include "game/galaxy/tutorial/GalaxyTutorial.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/player/IPlayer.h"
#include "game/rules/GameClock.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IBombPlanet.h"
#include "game/units/combat/IDamage.h"
#include "game/units/fleets/IFleet.h"
#include "game/units/missions/IMission.h"
#include "game/units/movement/IMove.h"
#include "game/units/orders/IOrder.h"
#include "game/units/stars/IStar.h"
#include "game/units/weapons/IWeaponOwner.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace Velk
{
namespace
{

/// The types whose entities the galaxy removes itself when a game ends, in this order. The others leave with their
/// owners or with the players.
constexpr EntityType destroyedTypes[] = {
    EntityType::CannonShell, EntityType::Debris,  EntityType::CapitalShip,      EntityType::Frigate,
    EntityType::Squad,       EntityType::Fighter, EntityType::PlanetConnection, EntityType::ResourceAsteroid,
    EntityType::Planet,      EntityType::Star,
};

/// A saved entity takes far more than this, so a count that the input cannot hold is found before anything is made.
constexpr std::size_t leastBytesPerSavedEntity = 8;

/// Entities that leave in one flush. Below it, searching each list for each entity costs less than sweeping the lists
/// twice, each holder looking up every entity that it names: most that leave in a tick are shots and buffs, which few
/// lists can name.
constexpr int minimumSweptWave = 256;

/// From this many entities queued to leave, the queue is found by address rather than searched.
constexpr int minimumIndexedQueue = 64;

/// A hook that is not set is the inert one.
template<typename Hook>
void StandInFor(Hook*& hook, std::type_identity_t<Hook>& inert)
{
    if (!hook)
        hook = &inert;
}

} // namespace

// The systems are made in the order in which they were declared, each after those that it may ask for.
Galaxy::Galaxy()
    : setup(std::make_unique<GalaxySetup>()), leaving(std::make_unique<LeavingEntities>()),
      abilitySystem(std::make_unique<AbilitySystem>(*this)), buffContainers(std::make_unique<BuffContainers>()),
      cannonShellSystem(std::make_unique<CannonShellSystem>()),
      entryVehicleSystem(std::make_unique<EntryVehicleSystem>(*this)),
      cargoShipSystem(std::make_unique<CargoShipSystem>()), spatialSystem(std::make_unique<SpatialSystem>()),
      orbitSystem(std::make_unique<OrbitSystem>(*this)), planetSystem(std::make_unique<PlanetSystem>(*this)),
      pipCloudContainerSystem(std::make_unique<PipCloudContainerSystem>(*this)),
      sensorSystem(std::make_unique<SensorSystem>(*this)), damageSystem(std::make_unique<DamageSystem>(*this)),
      debrisSystem(std::make_unique<DebrisSystem>(*this)), planetModuleSystem(std::make_unique<PlanetModuleSystem>()),
      aiUpdateSystem(std::make_unique<AIUpdateSystem>()), squadSystem(std::make_unique<SquadSystem>(*this)),
      tutorial(std::make_unique<GalaxyTutorial>(*this)), playerSystem(std::make_unique<PlayerSystem>(*this)),
      market(std::make_unique<Market>(*this)), marketStats(std::make_unique<MarketStats>(*market)),
      pirateRaidSystem(std::make_unique<PirateRaidSystem>(*this)),
      capitalShipSystem(std::make_unique<CapitalShipSystem>(*this)),
      frigateSystem(std::make_unique<FrigateSystem>(*this)), dynamicsSystem(std::make_unique<DynamicsSystem>(*this)),
      pathCache(std::make_unique<OrbitBodyFindPathCache>(*this)), combatPlayers(playerSystem.get())
{
    SetPresentation({});
    SetHostConnection(nullptr);
    BindPass(GalaxyTickStep::Spatial, *spatialSystem);
    BindPass(GalaxyTickStep::Research, *playerSystem);
    BindPass(GalaxyTickStep::Economies, *playerSystem);
    BindPass(GalaxyTickStep::Rankings, *playerSystem);
    BindPass(GalaxyTickStep::CapitalShips, *capitalShipSystem);
    BindPass(GalaxyTickStep::Orbits, *orbitSystem);
    BindPass(GalaxyTickStep::Planets, *planetSystem);
    BindPass(GalaxyTickStep::AI, *aiUpdateSystem);
    BindPass(GalaxyTickStep::Sensors, *sensorSystem);
    BindPass(GalaxyTickStep::SensorStagger, *sensorSystem);
    BindPass(GalaxyTickStep::Frigates, *frigateSystem);
    BindPass(GalaxyTickStep::Damage, *damageSystem);
    BindPass(GalaxyTickStep::RemoveDead, *damageSystem);
    BindPass(GalaxyTickStep::DebrisStagger, *debrisSystem);
    BindPass(GalaxyTickStep::PlanetModules, *planetModuleSystem);
    BindPass(GalaxyTickStep::SquadOwners, *squadSystem);
    BindPass(GalaxyTickStep::SquadFormations, *squadSystem);
    BindPass(GalaxyTickStep::BuffContainers, *buffContainers);
    BindPass(GalaxyTickStep::CannonShells, *cannonShellSystem);
    BindPass(GalaxyTickStep::EntryVehicles, *entryVehicleSystem);
    BindPass(GalaxyTickStep::CargoShips, *cargoShipSystem);
    BindPass(GalaxyTickStep::Market, *market);
    BindPass(GalaxyTickStep::MarketStats, *marketStats);
    BindPass(GalaxyTickStep::Victory, *this);
    BindPass(GalaxyTickStep::PirateRaids, *pirateRaidSystem);
    BindPass(GalaxyTickStep::ActivateNewBuffs, *buffContainers);
    BindPass(GalaxyTickStep::ShipPhysics, *dynamicsSystem);
    BindPass(GalaxyTickStep::Collisions, *dynamicsSystem);
    BindPass(GalaxyTickStep::CraftPhysics, *dynamicsSystem);
    BindPass(GalaxyTickStep::AntiMatterPools, *abilitySystem);
    BindPass(GalaxyTickStep::Abilities, *abilitySystem);
    if (SoundSystem* sounds = SoundSystem::Find())
        sounds->SetMovingSoundSource(this);
}

Galaxy::~Galaxy()
{
    Clear();

    // The galaxy owns every entity in its lists, also those that no owner took with it.
    for (const EntityList& list : entityLists)
        for (Entity* entity : list)
            RemoveEntity(*entity);
    FlushRemovedEntities();

    SoundSystem* sounds = SoundSystem::Find();
    if (sounds && sounds->GetMovingSoundSource() == this)
        sounds->SetMovingSoundSource(nullptr);
}

void Galaxy::SetCombatPlayers(CombatPlayers* players)
{
    combatPlayers = players ? players : playerSystem.get();
}

void Galaxy::SetHostConnection(const HostConnection* connection)
{
    hostConnection = connection ? connection : &inertHostConnection;
}

void Galaxy::SetGameOptions(const GameOptions& options)
{
    setup->gameOptions = options;
}

const EntityList& Galaxy::GetSpatialEntities() const
{
    return spatialSystem->GetEntities();
}

const EntityList& Galaxy::GetCannonShells() const
{
    return cannonShellSystem->GetShells();
}

const EntityList& Galaxy::GetCargoShips() const
{
    return cargoShipSystem->GetCargoShips();
}

void Galaxy::AddDeadEntity(Entity& entity)
{
    damageSystem->AddDeadEntity(entity);
}

void Galaxy::StartRunning()
{
    running = true;
    pirateRaidSystem->Start();
    market->Reset();
    marketStats->Reset();
    if (MusicSystem* music = MusicSystem::Find())
        music->OnGalaxyStarted();
    tutorial->StartListening();
    if (Settings* settings = Settings::Find())
    {
        settings->RemoveCallback(*this);
        settings->AddCallback(*this);
    }
}

void Galaxy::OnSettingChanged(SettingKey key)
{
    if (key == SettingKey::UseColoredSkybox || key == SettingKey::UseDeepSpaceSkybox)
        ReloadSkyboxes(true);
}

void Galaxy::SetPresentation(const GalaxyPresentation& newPresentation)
{
    presentation = newPresentation;
    StandInFor(presentation.listener, inertListener);
    StandInFor(presentation.viewer, inertViewer);
    StandInFor(presentation.shipNotices, inertShipNotices);
    StandInFor(presentation.gameEventLog, inertGameEventLog);
    StandInFor(presentation.soundPlayer, inertSoundPlayer);
    StandInFor(presentation.skyboxOverride, ownSkyboxOverride);
    StandInFor(presentation.skyboxCatalog, inertSkyboxCatalog);
    StandInFor(presentation.weaponEffects, inertWeaponEffects);
    StandInFor(presentation.buffEffects, inertBuffEffects);
    StandInFor(presentation.entityEffects, inertEntityEffects);
}

void Galaxy::ReloadSkyboxes(bool chooseAgain)
{
    for (Entity* entity : entityLists[EntityType::Star])
    {
        IStar* star = entity->GetIStar();
        if (!star)
            continue;
        if (chooseAgain)
            star->ChooseSkybox(false);
        star->LoadSkyboxMesh(presentation.skyboxCatalog);
    }
}

bool Galaxy::StartNewGame(const GalaxySetup& newSetup)
{
    *setup = newSetup;
    StartRunning();
    if (!GalaxyGenerator::Generate(newSetup, *this))
        return false;
    pipCloudContainerSystem->CreateHyperspaceNode();
    return true;
}

void Galaxy::ComputeCenterAndSpatialRadius()
{
    const EntityList& stars = entityLists[EntityType::Star];
    if (stars.IsEmpty())
    {
        spatialRadius = 0.0f;
        return;
    }

    const GalaxyPosition& first = stars.Front()->GetISpatial()->GetBasis().position;
    Vector3 sum;
    for (Entity* star : stars)
        sum += GalaxyPosition::GetVectorTo(first, star->GetISpatial()->GetBasis().position);
    const double count = stars.GetCount();
    center = first.Add({float(sum.x / count), float(sum.y / count), float(sum.z / count)});

    spatialRadius = -maxFloat;
    for (Entity* star : stars)
    {
        const float distance =
            GalaxyPosition::GetVectorTo(center, star->GetISpatial()->GetBasis().position).GetLength();
        const IStar* sky = star->GetIStar();
        const float extents = sky ? sky->GetPlanetExtentsRadius() : 0.0f;
        spatialRadius = Max(spatialRadius, float(double(distance) + extents));
    }
}

void Galaxy::Clear(bool writeEconomySummary)
{
    running = false;
    tutorial->StopListening();
    tutorial->ClearStates();
    if (Settings* settings = Settings::Find())
        settings->RemoveCallback(*this);
    FlushAddedEntities();
    FlushRemovedEntities();
    nextEntityID = 0;
    ending = true;
    LetGoOfAllEntities();
    DestroyAllEntities();
    // The pip cloud system forgets the node as it leaves, when the players' reset flushes the removals.
    if (Entity* node = pipCloudContainerSystem->GetHyperspaceNode())
        RemoveEntity(*node);
    playerSystem->Reset(writeEconomySummary);
    pirateRaidSystem->Reset();
    *setup = GalaxySetup();
    damageSystem->Clear();
    sensorSystem->Clear();
    presentation.skyboxOverride->Clear();
    // Most kinds leave with their owners, the players above all. The entities of a refused load gave their
    // references up, so no owner takes them, and they go last: the next game must find none of them.
    if (std::exchange(loading, false))
        for (const EntityType type : EnumValues<EntityType>())
            if (!entityLists[type].IsEmpty())
                RemoveAllEntitiesOfType(type);
    ending = false;
}

void Galaxy::LetGoOfAllEntities()
{
    // Rather than each entity being looked for in every list and forgotten by every holder as it leaves, the holders
    // forget all that they refer to and the lists are emptied now: each entity then finds itself in none of them.
    for (Entity* entity : entityLists[EntityType::Ability])
        if (IAbility* ability = entity->GetIAbility(); ability && ability->GetTarget())
            ability->ForgetTarget(*ability->GetTarget());
    for (Entity* attacker : attackers)
        attacker->GetIAttacker()->RemoveTargetReferences(*attacker); // all of its targets
    attackers.Clear();
    for (Entity* bomber : planetBombers)
        bomber->GetIBombPlanet()->SetBombingTarget(nullptr);
    planetBombers.Clear();
    buffContainers->LetGoOfAllEntities();
    cannonShellSystem->LetGoOfAllEntities();
    damageSystem->LetGoOfAllEntities();
    dynamicsSystem->LetGoOfAllEntities();
    for (Entity* mover : movers)
        mover->GetIMove()->ClearAndLeaveHyperspace();
    movers.Clear();
    for (Entity* holder : orderHolders)
        holder->GetIOrder()->DropAllOrders();
    orderHolders.Clear();
    cargoShipSystem->LetGoOfAllEntities();
    spatialSystem->LetGoOfAllEntities();
    sensorSystem->LetGoOfAllEntities();
    pipCloudContainerSystem->LetGoOfAllEntities();
    debrisSystem->LetGoOfAllEntities();
    planetModuleSystem->LetGoOfAllEntities();
    aiUpdateSystem->LetGoOfAllEntities();
    squadSystem->LetGoOfAllEntities();
    planetSystem->LetGoOfAllEntities();
    orbitSystem->LetGoOfAllEntities();
    for (Entity* entity : movingSounds)
        entity->GetIMovingSound()->ReleaseSounds();
    movingSounds.Clear();
    playerSystem->LetGoOfAllEntities();
}

void Galaxy::Update()
{
    if (std::exchange(hideLoadScreenPending, false))
        presentation.listener->HideLoadScreen();
    if (!running)
        return;

    pathCache->SetCachingEnabled(true);
    RunTickSteps(GameClock::Get().GetTick());
    FlushAddedEntities();
    FlushRemovedEntities();
    pathCache->SetCachingEnabled(false);
}

TutorialEvents& Galaxy::GetTutorialEvents()
{
    return *tutorial;
}

int Galaxy::GetTick() const
{
    return GameClock::Get().GetTick();
}

void Galaxy::RunTickSteps(int tick)
{
    const auto& schedule = GetGalaxyTickSchedule();
    for (GalaxyTickStep step : EnumValues<GalaxyTickStep>())
        if (passes[step] && tick % schedule[step].period == 0)
            passes[step]->RunPass(step, tick, schedule[step].dt);
}

Entity* Galaxy::CreateEntity(const EntityDefName& definitionName)
{
    const EntityDef* definition = EntitySystem::Get().FindDefinition(definitionName);
    return definition ? CreateEntity(*definition) : nullptr;
}

Entity* Galaxy::CreateEntity(const EntityDef& definition)
{
    // A counter past its end would give an identifier that names another entity, or none.
    if (!loading && nextEntityID == entityIDEnd)
        return nullptr;
    Entity* entity = EntityPool::Get().CreateEntity(definition);
    if (!entity)
        return nullptr;

    definition.CountCreatedEntity();
    pendingAdditions.PushBack(entity);
    if (loading)
        return entity;
    entity->SetGalaxyAndID(this, nextEntityID++);
    if (nextEntityID == entityIDEnd)
        ReportError("The galaxy has given its entities every identifier that it has, %d, and makes no more.\n",
                    entityIDEnd);
    return entity;
}

void Galaxy::RemoveEntity(Entity& entity)
{
    if (!isIndexingRemovals && pendingRemovals.GetCount() >= minimumIndexedQueue)
        IndexQueuedRemovals();
    if (!isIndexingRemovals)
        pendingRemovals.PushBackUnique(&entity);
    else if (queuedRemovals.Insert(&entity))
        pendingRemovals.PushBack(&entity);
}

bool Galaxy::IsEntityPendingRemoval(const Entity& entity) const
{
    return isIndexingRemovals ? queuedRemovals.Contains(&entity) : pendingRemovals.Contains(&entity);
}

void Galaxy::IndexQueuedRemovals()
{
    queuedRemovals.Clear();
    isIndexingRemovals = pendingRemovals.GetCount() >= minimumIndexedQueue;
    if (isIndexingRemovals)
        for (Entity* entity : pendingRemovals)
            queuedRemovals.Insert(entity);
}

void Galaxy::FlushAddedEntities()
{
    // Entities that join may create others, which are appended and join in this walk: an owner of weapons that has
    // none yet makes them here. A loaded one has read whether it has them.
    for (Entity* entity : pendingAdditions)
    {
        if (IWeaponOwner* weapons = entity->GetIWeaponOwner())
            weapons->SetupWeapons(true);
        AddEntityToSystems(*entity);
    }
    pendingAdditions.Clear();
}

void Galaxy::FlushRemovedEntities()
{
    while (!pendingRemovals.IsEmpty())
    {
        // A long queue is found by address, so that queueing an entity once more costs no walk of it.
        IndexQueuedRemovals();

        // The lists that refer to the entities of a large wave forget them all at once, rather than each list being
        // searched whole for each entity: first before they leave, and again after, for whatever their leaving made
        // refer to them. Entities queued while others leave are appended and leave in this walk, each on its own, as
        // do those of a small wave and of one without identifiers to find them by.
        if (pendingRemovals.GetCount() >= minimumSweptWave && leaving->Gather(pendingRemovals))
            ForgetLeavingEntities();
        for (Entity* entity : pendingRemovals)
            DestroyEntity(*entity);
        if (!leaving->IsEmpty())
        {
            spatialSystem->ForgetLeavingEntities(*leaving);
            ForgetLeavingEntities();
        }
        leaving->Clear();

        EntityList released;
        released.Splice(released.end(), pendingRemovals);
        queuedRemovals.Clear();
        for (Entity* entity : released)
            EntityPool::Get().ReleaseEntity(entity);

        // A destructor may have queued one of them again, even one released before it; none is released twice.
        // The queue is only compared by address here, as a released entity is no more.
        for (Entity* entity : released)
            if (IsEntityPendingRemoval(*entity))
                pendingRemovals.Remove(entity);
    }
    queuedRemovals.Clear();
    isIndexingRemovals = false;
}

void Galaxy::DestroyEntity(Entity& entity)
{
    // One made and removed before the additions were flushed never joins.
    pendingAdditions.Remove(&entity);
    entityLists[entity.GetEntityType()].Remove(&entity);
    dynamicsSystem->RemoveEntity(entity);
    RemoveEntityFromSystems(entity, true);
    if (IRelease* release = entity.GetIRelease())
        release->Release();
}

void Galaxy::RemoveAllEntitiesOfType(EntityType type)
{
    // A list holds each entity once, so with nothing queued before it there is no repeat to look for.
    if (pendingRemovals.IsEmpty())
        pendingRemovals.Append(entityLists[type]);
    else
        for (Entity* entity : entityLists[type])
            RemoveEntity(*entity);
    FlushRemovedEntities();
}

void Galaxy::DestroyAllEntities()
{
    for (EntityType type : destroyedTypes)
        RemoveAllEntitiesOfType(type);
}

Entity* Galaxy::FindEntityById(int id) const
{
    for (const EntityList& list : entityLists)
        for (Entity* entity : list)
            if (entity->GetID() == id)
                return IsEntityPendingRemoval(*entity) ? nullptr : entity;
    return nullptr;
}

void Galaxy::AddEntityToSystems(Entity& entity)
{
    entityLists[entity.GetEntityType()].PushBack(&entity);
    dynamicsSystem->AddEntity(entity);
    if (IRender* render = entity.GetIRender())
        render->SnapToSpatialBasis();
    const bool isDead = IsEntityDead(entity);
    if (entity.GetIAttacker() && !isDead)
        attackers.PushBack(&entity);
    if (entity.GetIBombPlanet() && !isDead)
        planetBombers.PushBack(&entity);
    buffContainers->AddEntity(entity);
    cannonShellSystem->AddEntity(entity);
    damageSystem->AddEntity(entity);
    abilitySystem->AddAntiMatterPool(entity);
    AddMover(movers, entity);
    orbitSystem->AddEntity(entity);
    sensorSystem->AddEntity(entity);
    AddOrderHolder(orderHolders, entity);
    cargoShipSystem->AddEntity(entity);
    debrisSystem->AddEntity(entity);
    spatialSystem->AddEntity(entity);
    planetModuleSystem->AddEntity(entity);
    aiUpdateSystem->AddEntity(entity);
    if (entity.GetIMovingSound() && !isDead)
        movingSounds.PushBack(&entity);
    squadSystem->AddEntity(entity);
}

void Galaxy::RemoveEntityFromSystems(Entity& entity, bool full)
{
    // What the sweeps of the entity's wave have seen to, it does not do again.
    const bool isSwept = full && leaving->Contains(entity);
    playerSystem->RemoveEntity(entity, full);
    presentation.listener->ForgetEntity(entity, full);
    presentation.gameEventLog->OnEntityRemoved(entity);
    // While the galaxy ends, the abilities have named no target since they let go of them.
    if (!isSwept && !ending)
        abilitySystem->ClearAbilityReferences(entity);
    RemoveAttacker(entity, isSwept);
    RemovePlanetBomber(entity);
    buffContainers->RemoveBuffReferences(entity, full, isSwept);
    cannonShellSystem->RemoveEntity(entity);
    entryVehicleSystem->RemoveEntity(entity);
    damageSystem->RemoveEntity(entity, full, isSwept);
    abilitySystem->RemoveAntiMatterPool(entity);
    RemoveMover(movers, entity, isSwept);
    orbitSystem->RemoveEntity(entity);
    sensorSystem->RemoveEntity(entity, full, isSwept);
    if (!isSwept && !ending)
        planetSystem->OnEntityRemoved(entity);
    pipCloudContainerSystem->RemoveEntity(entity);
    RemoveOrderHolder(orderHolders, entity, isSwept);
    cargoShipSystem->RemoveEntity(entity, full);
    debrisSystem->RemoveEntity(entity, full);
    pirateRaidSystem->RemoveEntity(entity);
    if (full)
    {
        aiUpdateSystem->RemoveEntity(entity);
        if (!isSwept)
            spatialSystem->RemoveEntity(entity);
        presentation.entityEffects->RemoveEffectsOfEntity(entity);
        squadSystem->OnEntityRemoved(entity);
    }
    planetModuleSystem->RemoveEntity(entity, full);
    if (IMovingSound* sound = entity.GetIMovingSound())
    {
        sound->ReleaseSounds();
        movingSounds.Remove(&entity);
    }
    if (IChild* child = entity.GetIChild())
        child->UpdateParentLists(full ? ParentListUpdate::Leave : ParentListUpdate::Refile);
}

namespace
{

/// Attackers aim at what can be damaged, and at squads.
bool CanBeAttacked(Entity& entity)
{
    return entity.GetIDamage() || entity.GetISquad();
}

} // namespace

void Galaxy::RemoveAttacker(Entity& entity, bool isSwept)
{
    if (!isSwept && CanBeAttacked(entity))
        ForgetEntityInAttackers(attackers, entity);
    if (entity.GetIAttacker())
        attackers.Remove(&entity);
}

void Galaxy::ForgetLeavingEntities()
{
    ForgetLeavingEntitiesInAttackers();
    buffContainers->ForgetLeavingEntities(*leaving);
    damageSystem->ForgetLeavingEntities(*leaving);
    ForgetLeavingEntitiesInMovers(movers, *leaving);
    sensorSystem->ForgetLeavingEntities(*leaving);
    planetSystem->ForgetLeavingEntities(*leaving);
    abilitySystem->ForgetLeavingEntities(*leaving);
    ForgetLeavingEntitiesInOrderHolders(orderHolders, *leaving);
}

void Galaxy::ForgetLeavingEntitiesInAttackers()
{
    // An attacker that leaves is still listed when it forgets itself, which forgets every target.
    const auto references = [](Entity& attacker, auto reference) {
        const IAttacker& part = *attacker.GetIAttacker();
        reference(&attacker);
        reference(part.GetUserTarget());
        reference(part.GetAITarget());
        reference(part.GetTauntTarget());
        for (int bank = 0; bank < weaponBankCount; ++bank)
            reference(part.GetBankTarget(bank));
    };
    leaving->SweepHolders(attackers, true, references, CanBeAttacked, [](Entity& attacker, Entity& entity) {
        attacker.GetIAttacker()->RemoveTargetReferences(entity);
    });
}

void Galaxy::RemovePlanetBomber(Entity& entity)
{
    if (entity.GetIPlanet())
        for (Entity* bomber : planetBombers)
            bomber->GetIBombPlanet()->ClearEntityReference(entity);
    if (entity.GetIBombPlanet())
        planetBombers.Remove(&entity);
}

void Galaxy::ForgetEntityInAttackers(const EntityList& list, Entity& entity)
{
    for (Entity* attacker : list)
        attacker->GetIAttacker()->RemoveTargetReferences(entity);
}

void Galaxy::DropNonEnemyTargets(const EntityList& list)
{
    for (Entity* attacker : list)
        attacker->GetIAttacker()->DropNonEnemyTargets();
}

void Galaxy::UpdateMovingSounds()
{
    for (Entity* entity : movingSounds)
        entity->GetIMovingSound()->UpdateMovingSound(*presentation.soundPlayer);
}

void Galaxy::OnEntityOwnerChanged(Entity& entity, int previousOwnerIndex)
{
    // The attackers forget the entity and its planet counts its modules again before the players re-file it, and the
    // orbit bodies' per-player information after them.
    ForgetEntityInAttackers(attackers, entity);
    if (entity.GetIPlanetModule())
    {
        const IChild* module = entity.GetIChild();
        Entity* body = module ? module->GetOrbitBody() : nullptr;
        if (IPlanet* planet = body ? body->GetIPlanet() : nullptr)
            planet->GetModules().UpdatePlayerModuleCount(&entity);
    }
    playerSystem->OnEntityOwnerChanged(entity, previousOwnerIndex);
    const IChild* child = entity.GetIChild();
    Entity* parent = child ? child->GetParent() : nullptr;
    if (IOrbitBody* body = parent ? parent->GetIOrbitBody() : nullptr)
    {
        body->GetAllPlayerInfo().RemoveChild(entity);
        body->GetAllPlayerInfo().AddChild(entity);
    }
}

bool Galaxy::FinishLoad(UIDMap& identifiers, bool isReadWhole)
{
    // A refused galaxy stays loading: only Clear may follow, which takes apart what the read made. The players'
    // places, by which the lists of what each owns are checked, come before the references.
    if (!isReadWhole || !ArePlayersInPlace())
    {
        identifiers.AbandonFixups();
        loading = true;
        return false;
    }
    const bool isResolved = identifiers.ResolveFixups() == 0;
    // The fix-ups name the players that the indexes find.
    playerSystem->ForgetKeptRelations();
    // The fix-ups set the links and know nothing of what a child keeps of its ancestors: each tree finds them again
    // from its top, which lists all it holds. A refused galaxy is taken apart by the links that it read.
    for (const EntityList& list : entityLists)
        for (Entity* entity : list)
            if (IChild* child = entity->GetIChild(); child && !child->GetParent())
                child->RefreshAncestors();
    if (!isResolved || !playerSystem->AgreesWithTheGalaxysPlayers() || !AreOwnersAmongThePlayers() ||
        !AreModulePlanetsListedByTheirPlayers() || !AreOwnedEntitiesListedByTheirOwners() ||
        !AreCountsThoseOfWhatTheyCount() || !AreHealthsWithinTheirPlanetsMaximums())
    {
        loading = true;
        return false;
    }
    RelinkAfterLoad();
    RecalculateModifiersAfterLoad();
    ApplyPlayerColors();
    return true;
}

bool Galaxy::ArePlayersInPlace() const
{
    // Every list by player, the sensors' among them, is indexed by a player's own index; a player that was never
    // seated has none.
    const EntityList& players = entityLists[EntityType::Player];
    int place = 0;
    for (Entity* player : players)
    {
        const int index = player->GetIPlayer()->GetIndex();
        if (index != place && index != -1)
        {
            const UIDMap::PlaceOfReport nowhere({});
            ReportError("Player %d of the galaxy's %d has the index %d\n", place, players.GetCount(), index);
            return false;
        }
        ++place;
    }
    return true;
}

bool Galaxy::AreOwnersAmongThePlayers() const
{
    // The registries by owner, the sensors' and the players' own among them, are indexed by the owner's index; a
    // planet's colonist becomes its owner, and its last bomber is paid the bounty on it. A mission looks the galaxy
    // up as the player that it works for sees it, and answers the player that asked for it.
    const int playerCount = entityLists[EntityType::Player].GetCount();
    const auto isAmongThePlayers = [playerCount](const Entity& entity, const char* label, int index,
                                                 UIDMap::ReadPlace place = {}) {
        if (index >= -1 && index < playerCount)
            return true;
        const UIDMap::PlaceOfReport at(place);
        ReportError("Entity %d has the %s %d, where the galaxy has %d players\n", entity.GetID(), label, index,
                    playerCount);
        return false;
    };
    for (const EntityList& list : entityLists)
        for (Entity* entity : list)
        {
            const IPlayerOwned* owned = entity->GetIPlayerOwned();
            if (owned && !isAmongThePlayers(*entity, "playerIndex", owned->GetPlayerIndex()))
                return false;
            const IPlanet* planet = entity->GetIPlanet();
            if (planet && (!isAmongThePlayers(*entity, "colonizingPlayerIndex", planet->GetColonizingPlayerIndex()) ||
                           !isAmongThePlayers(*entity, "lastBomberPlayerIndex", planet->GetLastBomberPlayerIndex())))
                return false;
            const IMission* mission = entity->GetIMission();
            if (mission && (!isAmongThePlayers(*entity, "playerOwnerIndex", mission->GetPlayerOwnerIndex(),
                                               mission->GetPlayerOwnerPlace()) ||
                            !isAmongThePlayers(*entity, "sourcePlayerIndex", mission->GetSourcePlayerIndex(),
                                               mission->GetSourcePlayerPlace())))
                return false;
        }
    return true;
}

bool Galaxy::AreModulePlanetsListedByTheirPlayers() const
{
    return std::ranges::all_of(entityLists[EntityType::Player],
                               [](Entity* player) { return player->GetIPlayer()->ListsOnlyThePlanetsOfItsModules(); });
}

bool Galaxy::AreOwnedEntitiesListedByTheirOwners() const
{
    // One walk counts what names each player as its owner. A player's lists hold only what it owns, each once, as the
    // references have found, so a list that holds as many as its count lacks none. A player that was never seated
    // owns nothing.
    std::vector<const IPlayer*> owners;
    for (Entity* player : entityLists[EntityType::Player])
    {
        const IPlayer* part = player->GetIPlayer();
        owners.push_back(part->GetIndex() == int(owners.size()) ? part : nullptr);
    }
    std::vector<PlayerEntities::OwnedCounts> counts(owners.size());
    for (EntityType type : EnumValues<EntityType>())
    {
        if (!PlayerEntities::KeepsListsOf(type))
            continue;
        for (Entity* entity : entityLists[type])
        {
            const IPlayerOwned* owned = entity->GetIPlayerOwned();
            const int owner = owned ? owned->GetPlayerIndex() : IPlayer::noIndex;
            if (owner >= 0 && owner < int(owners.size()) && owners[std::size_t(owner)])
                PlayerEntities::CountOwned(*entity, counts[std::size_t(owner)]);
        }
    }
    for (std::size_t place = 0; place < owners.size(); ++place)
        if (owners[place] && !owners[place]->ListsAllThatItOwns(counts[place]))
            return false;
    return true;
}

bool Galaxy::AreCountsThoseOfWhatTheyCount() const
{
    const int orbitBodyCount = orbitSystem->GetOrbitBodies().GetCount();
    for (Entity* planet : entityLists[EntityType::Planet])
        if (const IPlanet* part = planet->GetIPlanet();
            part && (!part->GetModules().CountsThePlayersModules() || !part->IsHomePlanetDistanceAPath(orbitBodyCount)))
            return false;
    PlayerEntityCounts::CountTotals lostByAll = {};
    for (Entity* player : entityLists[EntityType::Player])
        player->GetIPlayer()->GetStats().GetEntityCounts().AddLost(lostByAll);
    for (Entity* player : entityLists[EntityType::Player])
    {
        const IPlayer& part = *player->GetIPlayer();
        if (!part.GetResearch().CountsItsLabs() || !part.GetEconomy().AreRefineriesCountedByTheirAsteroids() ||
            !part.KeepsTheMostPlanetsItHasOwned() || !part.GetStats().AreEntityCountsInStep(lostByAll))
            return false;
    }
    return true;
}

bool Galaxy::AreHealthsWithinTheirPlanetsMaximums() const
{
    return std::ranges::all_of(entityLists[EntityType::Planet], [](Entity* planet) {
        const IPlanet* part = planet->GetIPlanet();
        return !part || part->IsHealthWithinItsMaximum();
    });
}

void Galaxy::RelinkAfterLoad()
{
    for (const EntityList& list : entityLists)
        for (Entity* entity : list)
        {
            if (IWeaponOwner* weapons = entity->GetIWeaponOwner())
            {
                weapons->SetupWeaponMeshPoints();
                weapons->RelinkWeaponDefinitions();
            }
            if (IPlanet* planet = entity->GetIPlanet())
                planet->GetElevators().LoadPlanetModuleMeshes();
            if (IFleet* fleet = entity->GetIFleet())
                fleet->RebuildPipCloudMembers();
        }
    presentation.listener->RefreshPinnedEntities();
}

void Galaxy::OnPlayerIndexChanged(Entity& player)
{
    playerSystem->ForgetKeptRelations();
    if (entityLists[EntityType::Player].Contains(&player))
        aiUpdateSystem->RefilePlayer(player);
}

void Galaxy::RecalculateModifiersAfterLoad()
{
    // No saved game holds the sums of the buffs' modifiers nor those of research.
    for (const EntityList& list : entityLists)
        for (Entity* entity : list)
        {
            if (IBuffContainer* buffs = entity->GetIBuffContainer())
                buffs->RecalcModifiers();
            if (IPlayer* player = entity->GetIPlayer())
            {
                PlayerResearch& research = player->GetResearch();
                research.RecalculateModifiers(true);
                research.RecalculateModifiers(false);
                research.BuildFleetLevelTables();
                player->GetAI().RestoreAfterLoad();
            }
        }
}

void Galaxy::ApplyPlayerColors()
{
    for (const EntityList& list : entityLists)
        for (Entity* entity : list)
            if (IPlayerOwned* owned = entity->GetIPlayerOwned())
                owned->UpdateOwnerColor();
}

std::uint32_t Galaxy::GetCheckSum(bool full) const
{
    std::uint32_t sum = 0;
    if (full)
    {
        sum += CalculateCheckSumOfFloat(spatialRadius);
        sum += orbitSystem->GetCheckSum();
        sum += pirateRaidSystem->GetCheckSum();
        sum += sensorSystem->GetCheckSum();
        if (const Entity* node = pipCloudContainerSystem->GetHyperspaceNode())
            sum += std::uint32_t(node->GetID());
        sum += aiUpdateSystem->GetCheckSum();
        sum += damageSystem->GetCheckSum();
        sum += debrisSystem->GetCheckSum();
    }

    for (const EntityList& list : entityLists)
        for (Entity* entity : list)
        {
            if (!full)
            {
                if (const ISpatial* spatial = entity->GetISpatial())
                    sum += CalculateCheckSumOfGalaxyBasis(spatial->GetBasis());
                if (const IMesh* mesh = entity->GetIMesh())
                    sum += mesh->GetMeshCheckSum();
            }
            else if (ICheckSum* checkSum = entity->GetICheckSum())
                sum += checkSum->GetCheckSum();
        }
    return sum;
}

void Galaxy::GetCheckSumBreakdown(GalaxyCheckSumBreakdown& sums) const
{
    for (const EntityList& list : entityLists)
        for (Entity* entity : list)
        {
            if (ICheckSum* checkSum = entity->GetICheckSum())
                sums.total += checkSum->GetCheckSum();
            if (const ISpatial* spatial = entity->GetISpatial())
                sums.spatial += CalculateCheckSumOfGalaxyBasis(spatial->GetBasis());
            if (IDamage* damage = entity->GetIDamage())
                sums.damage += damage->GetCheckSum();
            if (IOrder* order = entity->GetIOrder())
                sums.orders += order->GetCheckSum();
        }
}

void Galaxy::WriteSyncDump(File& file) const
{
    file.Printf("Galaxy:%d\n", int(GetCheckSum(true)));
    file.Printf("OrbitSystem Checksum: %d\n", int(orbitSystem->GetCheckSum()));
    file.Printf("SensorSystem Checksum: %d\n", int(sensorSystem->GetCheckSum()));
    playerSystem->WriteSyncDump(file);
    file.Printf("SpatialRadius:%d\n", int(CalculateCheckSumOfFloat(spatialRadius)));
    file.Printf("OrbitSystem:%d\n", int(orbitSystem->GetCheckSum()));
    file.Printf("SensorSystem:%d\n", int(sensorSystem->GetCheckSum()));
    for (const char* line : {"PlayerSystem:%d\n", "m_planetModuleSystem:%d\n", "m_PlanetSystem:%d\n",
                             "m_CapitalShipSystem:%d\n", "m_FrigateSystem:%d\n"})
        file.Printf(line, 0);
    file.Printf("m_pirateRaidSystem:%d\n", int(pirateRaidSystem->GetCheckSum()));

    std::uint32_t combined = 0;
    for (const EntityList& list : entityLists)
        for (Entity* entity : list)
            if (ICheckSum* checkSum = entity->GetICheckSum())
            {
                const std::uint32_t sum = checkSum->GetCheckSum();
                combined += sum;
                file.Printf("[%d]%s: %d\n", entity->GetID(), entity->GetDefinition().GetName().GetName(), int(sum));
                checkSum->WriteSyncDump(file);
            }
    file.Printf("CombinedEntities:%d\n", int(combined));
}

void Galaxy::Describe(Fields& fields)
{
    UIDMap* identifiers = fields.IsReading() ? UIDMap::Find() : nullptr;
    if (fields.IsReading())
        loading = true;
    if (identifiers)
        identifiers->SetChecking(true);

    fields("galaxySetup", *setup);
    fields("playerSystem", *playerSystem);
    fields("market", *market);
    fields("marketStats", *marketStats);
    fields("PlanetModuleSystem", *planetModuleSystem);
    fields("CapitalShipSystem", *capitalShipSystem);
    fields("FrigateSystem", *frigateSystem);
    fields("pirateRaidSystem", *pirateRaidSystem);
    fields("pipCloudContainerSystem", *pipCloudContainerSystem);
    fields("spatialRadius", spatialRadius, NotNegativeUpTo(GalaxyPosition::mostDistance));
    fields("Center", center);
    DescribeEntities(fields);
    DescribeNextEntityID(fields);
    fields("orbitSystem", *orbitSystem);
    fields("sensorSystem", *sensorSystem);
    fields("PlanetSystem", *planetSystem);
    fields.Nested("AIUpdateSystem", [&] { aiUpdateSystem->Describe(fields); });
    fields("damageSystem", *damageSystem);
    fields.Nested("debrisSystem", [&] { debrisSystem->Describe(fields); });
    fields("skyboxRenderer", *presentation.skyboxOverride);

    if (fields.IsReading())
    {
        aiUpdateSystem->RestoreCursors();
        damageSystem->RestoreCursors();
        debrisSystem->RestoreCursors();
        sensorSystem->RestoreCursors();
        loading = false;
        running = true;
    }
    if (identifiers)
        identifiers->SetChecking(false);
}

void Galaxy::DescribeEntities(Fields& fields)
{
    fields.IsReading() ? ReadEntities(fields) : WriteEntities(fields);
}

void Galaxy::DescribeNextEntityID(Fields& fields)
{
    if (!fields.IsReading())
        return fields("nextEntityID", nextEntityID);
    // The next entity made takes the identifier: one that an entity of the file has would name two. A saved game's
    // counter leaves room for the ticks that its game may still play; elsewhere, up to the counter's end.
    int largestID = -1;
    for (const EntityList& list : entityLists)
        for (const Entity* entity : list)
            largestID = std::max(largestID, entity->GetID());
    const int most = fields.GetArchive().AreFiniteNumbersRequired() ? mostSavedNextEntityID : entityIDEnd;
    fields("nextEntityID", nextEntityID, {.least = double(largestID), .most = double(most), .isLeastExcluded = true});
}

namespace
{

struct SavedEntity
{
    int id = 0;
    Entity* entity = nullptr;
};

/// Stably by identifier. Each list holds its entities in the order of their making, which is that of their
/// identifiers, so the whole is a few sorted runs: they are merged in pairs until one is left.
void SortByIdentifier(std::vector<SavedEntity>& entities)
{
    std::vector<std::size_t> runEnds;
    for (std::size_t at = 1; at < entities.size(); ++at)
        if (entities[at].id < entities[at - 1].id)
            runEnds.push_back(at);
    runEnds.push_back(entities.size());

    const auto at = [&](std::size_t index) { return entities.begin() + std::ptrdiff_t(index); };
    const auto byIdentifier = [](const SavedEntity& a, const SavedEntity& b) { return a.id < b.id; };
    while (runEnds.size() > 1)
    {
        std::size_t kept = 0;
        std::size_t runStart = 0;
        for (std::size_t run = 0; run < runEnds.size(); run += 2)
        {
            if (run + 1 < runEnds.size())
                std::inplace_merge(at(runStart), at(runEnds[run]), at(runEnds[run + 1]), byIdentifier);
            runStart = runEnds[std::min(run + 1, runEnds.size() - 1)];
            runEnds[kept++] = runStart;
        }
        runEnds.resize(kept);
    }
}

} // namespace

void Galaxy::WriteEntities(Fields& fields)
{
    // Sorted by the identifiers taken beside them, so that the sort visits no entity.
    std::vector<SavedEntity> saved;
    int count = 0;
    for (const EntityList& list : entityLists)
        count += list.GetCount();
    saved.reserve(std::size_t(count));
    for (const EntityList& list : entityLists)
        for (Entity* entity : list)
            saved.push_back({entity->GetID(), entity});
    SortByIdentifier(saved);

    fields("entityCount", count);
    // Writing an entity's state only reads it, and the tick waits for the whole.
    WriteRecordsInPieces(fields, count, [&](Fields& entityFields, int index) {
        SavedEntity& entity = saved[std::size_t(index)];
        // The definition's own name, written as it stands: the reader reads it into a name of its own.
        entityFields.GetArchive().WriteString("entityDefName", entity.entity->GetDefinition().GetName().GetName());
        entityFields("entityID", entity.id);
        if (IArchive* state = entity.entity->GetIArchive())
            state->DescribeState(entityFields);
    });
}

void Galaxy::ReadEntities(Fields& fields)
{
    Archive& archive = fields.GetArchive();
    ListReader list(archive, "entityCount", ListReader::unlimited, leastBytesPerSavedEntity);
    while (list.Next())
    {
        EntityDefName name;
        fields("entityDefName", name);
        Entity* entity = CreateEntity(name);
        IArchive* state = entity ? entity->GetIArchive() : nullptr;
        if (!state)
        {
            ReportError("A saved entity of definition '%s' cannot be made and read again.\n", name.GetName());
            archive.Fail("the saved entity '%s' cannot be made", name.GetName());
            if (entity)
            {
                pendingAdditions.Remove(entity);
                EntityPool::Get().ReleaseEntity(entity);
            }
            break;
        }

        int id = -1;
        fields("entityID", id);
        entity->SetGalaxyAndID(this, id);
        if (UIDMap* map = UIDMap::Find())
            map->Register(*entity, id);
        state->DescribeState(fields);
        if (IMesh* mesh = entity->GetIMesh())
            mesh->SetupMesh();
        if (IPlanet* planet = entity->GetIPlanet())
        {
            // The load's draws do not count: the saved stream is read after the galaxy.
            planet->CreateDustClouds(RandomStreams::Get().simulation);
            planet->BuildAsteroidBelt(RandomStreams::Get().simulation);
        }
    }
    FlushAddedEntities();
}

const GalaxyViewer& GetViewerOf(const Entity& entity)
{
    static const GalaxyViewer nobody;
    const Galaxy* galaxy = entity.GetGalaxy();
    return galaxy ? galaxy->GetViewer() : nobody;
}

} // namespace Velk
