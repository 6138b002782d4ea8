/*
 * Works out which orbit bodies and hyperspace ships each player detects, and from the active
 * player's share builds the list of visible entities. For each entity the pass refills one shared
 * array of flags by player index, sets flags from ownership, buffs, modules and research, and then
 * turns the flags and the allies' shared vision into entries in the players' lists. Players,
 * partners and research are gathered before the first entity; stamping and the visible list come
 * last because they read the finished lists. The visible entities are held twice, as an ordered
 * list and as a set, and both must change together.
 */
#include "game/galaxy/systems/SensorSystem.h"

#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/records/Fields.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/IRender.h"
#include "game/entity/LeavingEntities.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/galaxy/systems/OrbitSystem.h"
#include "game/galaxy/systems/PipCloudContainerSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/GameMode.h"
#include "game/units/movement/IMove.h"

#include <algorithm>
#include <utility>

namespace Velk
{
namespace
{

/// The updater refreshes one orbit body in each interval; it has no fast pass.
constexpr int unusedFastPeriod = 1;
constexpr int bodiesPerRefresh = 1;

int GetIndexOf(const Entity& player)
{
    // The cast is there only to reach the player part; the index is read and nothing is changed.
    return const_cast<Entity&>(player).GetIPlayer()->GetIndex();
}

/// The owner of the orbit body that the entity is at; no player's index where it is at none.
int GetOwnerOfBodyAt(Entity& entity)
{
    const IChild* child = entity.GetIChild();
    Entity* body = child ? child->GetOrbitBody() : nullptr;
    return body ? GetOwnerPlayerIndex(body) : IPlayer::noIndex;
}

Entity* GetHyperspaceDestination(Entity& ship)
{
    // Null where the entity cannot move, has no hyperspace segment, or has a segment without a
    // target; callers must test for it.
    const IMove* move = ship.GetIMove();
    const IMove::MoveSegment* segment = move ? move->GetHyperspaceSegment() : nullptr;
    return segment ? segment->hyperspaceTarget : nullptr;
}

} // namespace

SensorSystem::SensorSystem(Galaxy& galaxy)
    : galaxy(galaxy), knowledgeCallback(galaxy), knowledgeUpdater(noCallback, knowledgeCallback)
{
    // One body in each interval of 10 ticks means that a full round grows with the galaxy: with 30
    // orbit bodies, each is refreshed about once in 300 ticks.
    knowledgeUpdater.SetUp(unusedFastPeriod, knowledgeInterval, bodiesPerRefresh);
}

void SensorSystem::AddEntity(Entity& entity)
{
    if (entity.GetIOrbitBody())
        knowledgeUpdater.AddEntity(entity);
}

void SensorSystem::RemoveEntity(Entity& entity, bool full, bool isSwept)
{
    // A sweep removes a whole wave in one run through the visible list, which spares a search of
    // the list for each entity that leaves.
    if (!isSwept)
        ForgetVisibleEntity(entity);
    // A removal that is not full leaves the body in the staggered refresh, so its place in the
    // order is kept.
    if (full)
        knowledgeUpdater.RemoveEntity(entity);
}

void SensorSystem::ForgetLeavingEntities(const LeavingEntities& leaving)
{
    // The test also does the removal from the set. It asks for membership of the wave first, so
    // that an entity that stays is never erased from the set while it remains in the list.
    visibleEntities.RemoveIf([&](const Entity* entity) { return leaving.Contains(*entity) && visible.Erase(entity); });
}

void SensorSystem::RunPass(GalaxyTickStep step, int tick, float /*dt*/)
{
    // Any step other than the sensor step that this pass is run for advances the staggered
    // knowledge refresh.
    if (step == GalaxyTickStep::Sensors)
        Update();
    else
        knowledgeUpdater.UpdateSlow(tick);
}

void SensorSystem::Update()
{
    // Set before detection because StampDetectedBodies writes this value into the players'
    // knowledge, where it is compared with the frame of the last pass.
    lastUpdateFrame = galaxy.GetTick();
    const int playerCount = galaxy.GetEntities(EntityType::Player).GetCount();
    // One flag for each player. ListDetectors and SharesVision index this array without a check,
    // so every player's index must be below the number of players.
    if (detectionFlags.GetCount() != playerCount)
    {
        detectionFlags.Clear();
        detectionFlags.Resize(playerCount);
    }
    DetectAll();
    StampDetectedBodies();
    BuildVisibleList();
    galaxy.GetPipCloudContainerSystem().Update();
}

void SensorSystem::RefreshVisibleEntities()
{
    BuildVisibleList();
    galaxy.GetPipCloudContainerSystem().Update();
}

void SensorSystem::GatherViewers(bool detectAll)
{
    // Rebuilt on each pass, since the viewers hold bare pointers to players and the alliances may
    // have changed since the last one.
    viewers.Clear();
    partnerIndexes.Clear();
    for (Entity* player : galaxy.GetEntities(EntityType::Player))
    {
        IPlayer& part = *player->GetIPlayer();
        const PlayerAlliance& alliance = part.GetAlliance();
        Viewer& viewer = viewers.EmplaceBack();
        viewer.player = &part;
        viewer.index = part.GetIndex();
        // The partners of all viewers lie end to end in one array. If the first player has
        // internal partners 2 and 3 and external partner 3, its bounds are 0, 2 and 3, and the
        // next player's range begins at 3.
        viewer.internalBegin = partnerIndexes.GetCount();
        for (Entity* partner : alliance.GetShareInternalVisionPlayers())
            partnerIndexes.PushBack(GetIndexOf(*partner));
        viewer.externalBegin = partnerIndexes.GetCount();
        for (Entity* partner : alliance.GetShareExternalVisionPlayers())
            partnerIndexes.PushBack(GetIndexOf(*partner));
        viewer.partnersEnd = partnerIndexes.GetCount();
    }

    const PlayerSystem& players = galaxy.GetPlayerSystem();
    // Kept at the same size as detectionFlags, because DetectShipInHyperspace copies the whole
    // array over it.
    hyperspaceFlags.Resize(detectionFlags.GetCount());
    for (int index = 0; index < hyperspaceFlags.GetCount(); ++index)
        hyperspaceFlags[index] =
            detectAll || players.GetResearchBoolModifier(index, ResearchBoolModifierType::HyperspaceDetectionAnyJumps);
    for (int slot = 0; slot < normalPlayerCount; ++slot)
    {
        // The bound is tested first, so a slot beyond the current players is never looked up.
        // DetectOrbitBody relies on this too: a taken slot is a valid index into the flags.
        isSlotTaken[slot] = slot < detectionFlags.GetCount() && players.GetNormalPlayer(slot);
        detectsByCulture[slot] = isSlotTaken[slot] && players.GetResearchBoolModifier(
                                                          slot, ResearchBoolModifierType::PlanetsDetectedByCulture);
    }
}

void SensorSystem::DetectAll()
{
    // Every player's lists are emptied before any entity is tested, since ListDetectors only
    // appends and would otherwise add to the last pass's results.
    for (Entity* player : galaxy.GetEntities(EntityType::Player))
    {
        player->GetIPlayer()->detectedOrbitBodies.Clear();
        player->GetIPlayer()->detectedShips.Clear();
    }
    const bool detectAll = DebugSwitches::Get().allEntitiesDetected;
    GatherViewers(detectAll);
    // Stars are tested before planets, so each player's detected bodies stand in that order, which
    // the visible list then follows.
    for (EntityType type : {EntityType::Star, EntityType::Planet})
        for (Entity* body : galaxy.GetEntities(type))
            if (body->GetIOrbitBody())
                DetectOrbitBody(*body, detectAll);
    for (Entity* ship : galaxy.GetOrbitSystem().GetShipsInHyperspace())
        DetectShipInHyperspace(*ship);
}

void SensorSystem::SetOwnerFlag(Entity& entity)
{
    const int owner = GetOwnerPlayerIndex(&entity);
    // An entity whose owner index lies outside the flags, or belongs to no player found, sets no
    // flag.
    if (owner >= 0 && owner < detectionFlags.GetCount() && galaxy.GetPlayerSystem().FindPlayer(owner))
        detectionFlags[owner] = true;
}

void SensorSystem::SetFlagsOf(const EntityList& players)
{
    for (Entity* player : players)
    {
        const int index = GetIndexOf(*player);
        if (index >= 0 && index < detectionFlags.GetCount())
            detectionFlags[index] = true;
    }
}

void SensorSystem::DetectOrbitBody(Entity& body, bool detectAll)
{
    // Clears what the previous entity left behind. With detectAll every flag starts set, and the
    // tests below can add nothing.
    std::fill(detectionFlags.begin(), detectionFlags.end(), std::uint8_t(detectAll));
    SetOwnerFlag(body);

    if (const IPlanet* planet = body.GetIPlanet())
    {
        const PlanetModules& modules = planet->GetModules();
        // A single module on the planet is enough for its owner. Culture counts only with a full
        // connection and the research gathered for that slot.
        for (int slot = 0; slot < normalPlayerCount; ++slot)
            if (isSlotTaken[slot] && (modules.GetPlayerModuleCount(slot) > 0 ||
                                      (detectsByCulture[slot] && modules.DoesPlayerHaveFullCultureConnection(slot))))
                detectionFlags[slot] = true;
    }

    if (const IBuffContainer* buffs = body.GetIBuffContainer())
        SetFlagsOf(buffs->GetProxySensorPlayers());
    // A sensor ship at the body detects it for the ship's owner and also for the players whose
    // sensors a buff has placed on that ship.
    if (const IParent* parent = body.GetIParent())
        for (Entity* ship : parent->GetSensorShips())
        {
            if (const IBuffContainer* buffs = ship->GetIBuffContainer())
                SetFlagsOf(buffs->GetProxySensorPlayers());
            SetOwnerFlag(*ship);
        }

    ListDetectors(body, &PlayerEntities::detectedOrbitBodies);
}

void SensorSystem::DetectShipInHyperspace(Entity& ship)
{
    // The copy overwrites every flag, so it must come before the owner and the destination add
    // theirs.
    std::copy(hyperspaceFlags.begin(), hyperspaceFlags.end(), detectionFlags.begin());
    SetOwnerFlag(ship);

    // A ship whose jump has lost its segment, as a phase-out leaves it, is seen only by what needs no destination.
    if (Entity* destination = GetHyperspaceDestination(ship))
    {
        // Detector buffs count only on a destination that is an orbit body, whereas the guards
        // below are asked at any destination that has children.
        if (destination->GetIOrbitBody())
            if (IBuffContainer* buffs = destination->GetIBuffContainer())
                SetFlagsOf(buffs->GetProxyHyperspaceDetectorPlayers());
        if (const IParent* parent = destination->GetIParent())
            for (Entity* guard : parent->GetCapitalShipsAndFrigates())
            {
                const IBuffContainer* buffs = guard->GetIBuffContainer();
                if (buffs && buffs->GetBoolModifier(BuffEntityBoolModifierType::DetectIncomingHyperspacingEntities))
                    SetOwnerFlag(*guard);
            }
    }

    ListDetectors(ship, &PlayerEntities::detectedShips);
}

void SensorSystem::ListDetectors(Entity& entity, EntityList PlayerEntities::*detected)
{
    // For a ship that is at no orbit body this is no player's index, so internal vision cannot
    // match it and only external vision can share it.
    const int bodyOwner = GetOwnerOfBodyAt(entity);
    for (const Viewer& viewer : viewers)
        if (detectionFlags[viewer.index] || SharesVision(viewer, bodyOwner))
            (viewer.player->*detected).PushBack(&entity);
}

bool SensorSystem::SharesVision(const Viewer& viewer, int bodyOwner) const
{
    // Sharing reads the partners' own flags alone, so it never passes from one ally on to the next.
    for (int at = viewer.internalBegin; at < viewer.externalBegin; ++at)
        if (detectionFlags[partnerIndexes[at]] && partnerIndexes[at] == bodyOwner)
            return true;
    for (int at = viewer.externalBegin; at < viewer.partnersEnd; ++at)
        if (detectionFlags[partnerIndexes[at]] && partnerIndexes[at] != bodyOwner)
            return true;
    return false;
}

void SensorSystem::StampDetectedBodies()
{
    // Runs after all detection, so bodies seen only through an ally's vision are stamped as well.
    // A body that holds no knowledge record for the player is passed over.
    for (Entity* player : galaxy.GetEntities(EntityType::Player))
    {
        const int index = GetIndexOf(*player);
        for (Entity* body : player->GetIPlayer()->detectedOrbitBodies)
            if (PlayerOrbitBodyInfo* info = body->GetIOrbitBody()->GetPlayerInfo(index))
                info->sensorSystemLastDetectedFrame = lastUpdateFrame;
    }
}

void SensorSystem::AppendUnique(Entity& entity)
{
    // The set decides whether the entity is new, which saves a search of the list and keeps the
    // first position of an entity that is met twice.
    if (visible.Insert(&entity))
        visibleEntities.PushBack(&entity);
}

void SensorSystem::ForgetVisibleEntity(Entity& entity)
{
    // An entity that was not visible costs only the lookup in the set; the list is searched only
    // when the set held it.
    if (visible.Erase(&entity))
        visibleEntities.Remove(&entity);
}

void SensorSystem::ForgetAllVisibleEntities()
{
    visibleEntities.Clear();
    visible.Clear();
}

void SensorSystem::ListEverySpatialEntity()
{
    // The list changes little from pass to pass: an entity met where the last list has it next is in the set
    // already, and only the others are looked up. The spatial list holds each entity once, so the set holds the new
    // list's entities alone when it holds as many; else some entity of the last list is no longer spatial, and both
    // are made again.
    std::swap(lastVisibleEntities, visibleEntities);
    visibleEntities.Clear();
    visibleEntities.Reserve(galaxy.GetSpatialEntities().GetCount());
    int next = 0;
    // With a last list of A, B, C and a spatial list of A, D, B, C, only D is looked up and the
    // set ends with four entries, as does the list. If B has gone instead, the set keeps A, B, C
    // against a list of A, C, and both are rebuilt.
    for (Entity* entity : galaxy.GetSpatialEntities())
    {
        if (next < lastVisibleEntities.GetCount() && lastVisibleEntities[next] == entity)
            ++next;
        else
            visible.Insert(entity);
        visibleEntities.PushBack(entity);
    }
    lastVisibleEntities.Clear();
    if (visible.GetCount() == visibleEntities.GetCount())
        return;
    ForgetAllVisibleEntities();
    for (Entity* entity : galaxy.GetSpatialEntities())
        AppendUnique(*entity);
}

void SensorSystem::BuildVisibleList()
{
    if (IsFullVisibilityActive())
    {
        ListEverySpatialEntity();
        return;
    }
    // From here on the list is made afresh, and without an active player it stays empty.
    ForgetAllVisibleEntities();
    Entity* active = galaxy.GetPlayerSystem().GetActivePlayer();
    if (!active)
        return;
    const IPlayer& player = *active->GetIPlayer();

    // Gathered apart first, because CollectDescendants fills a plain list that knows nothing of
    // the set; AppendUnique then drops whatever is listed already.
    EntityList atDetectedBodies;
    for (Entity* body : player.detectedOrbitBodies)
    {
        if (body->GetIRender())
            atDetectedBodies.PushBack(body);
        if (const IParent* parent = body->GetIParent())
            IParent::CollectDescendants(atDetectedBodies, *parent, false);
    }
    for (Entity* entity : atDetectedBodies)
        AppendUnique(*entity);
    // A detected ship that has an orbit body is skipped here; it is seen only if that body's
    // detection brings it in.
    for (Entity* ship : player.detectedShips)
        if (!GetEntityOrbitBody(ship))
            AppendUnique(*ship);
    // Shells are listed whoever detects them, with no test against the active player.
    for (Entity* shell : galaxy.GetEntities(EntityType::CannonShell))
        AppendUnique(*shell);
    for (EntityType type : {EntityType::Star, EntityType::Planet})
        for (Entity* body : galaxy.GetEntities(type))
        {
            const IOrbitBody* orbitBody = body->GetIOrbitBody();
            const PlayerOrbitBodyInfo* info = orbitBody ? orbitBody->GetPlayerInfo(player.GetIndex()) : nullptr;
            // A body the player knows stays in the list even when no sensor reaches it now, though
            // what is around it does not.
            if (info && info->IsKnown())
                AppendUnique(*body);
        }
}

bool SensorSystem::IsActivePlayerLostWithFullVisibility() const
{
    const Entity* active = galaxy.GetPlayerSystem().GetActivePlayer();
    return active && const_cast<Entity*>(active)->GetIPlayer()->HasLost() &&
           galaxy.GetSetup().isFullVisibilityEnabledWhenLost;
}

bool SensorSystem::IsFullVisibilityActive() const
{
    const GameModeSystem& mode = GameModeSystem::Get();
    // An active player index of -1 means that nobody is being played. The playback setting counts
    // only while a playback runs.
    return DebugSwitches::Get().allEntitiesVisible || galaxy.GetSetup().isPreview ||
           galaxy.GetPlayerSystem().GetActivePlayerIndex() == -1 || IsActivePlayerLostWithFullVisibility() ||
           (mode.IsPlayback() && mode.playbackShowsAll);
}

bool SensorSystem::IsVisibleToActivePlayer(Entity& entity) const
{
    // Asks the player's detection rather than the visible list, so a body listed only because it
    // is known is not thereby visible here.
    if (IsFullVisibilityActive())
        return true;
    Entity* active = galaxy.GetPlayerSystem().GetActivePlayer();
    return active && active->GetIPlayer()->IsEntityDetected(entity);
}

void SensorSystem::AddFighterIfSquadVisible(Entity& fighter, Entity& squad)
{
    // Adds to the current list between passes; the next pass builds the list again and does not
    // remember this.
    if (visible.Contains(&squad))
        AppendUnique(fighter);
}

std::uint32_t SensorSystem::GetCheckSum() const
{
    // Each part is made unsigned before the sum, so an overflow wraps in a defined way. The
    // visible list is left out, as it depends on which player is active locally.
    return std::uint32_t(lastUpdateFrame) + std::uint32_t(knowledgeUpdater.GetSlowIndex()) +
           std::uint32_t(knowledgeUpdater.GetFastIndex()) + CalculateCheckSumOfFloat(knowledgeUpdater.GetFastCarry());
}

void SensorSystem::Describe(Fields& fields)
{
    fields("lastUpdateFrame", lastUpdateFrame);
    fields.Nested("playerOrbitBodyInfoUpdater", [&] { knowledgeUpdater.DescribeState(fields); });
}

void SensorSystem::KnowledgeCallback::Update(Entity& body)
{
    IOrbitBody* orbitBody = body.GetIOrbitBody();
    for (Entity* player : galaxy.GetEntities(EntityType::Player))
    {
        IPlayer* part = player->GetIPlayer();
        // Only players whose last pass detected the body refresh it; for the others the knowledge
        // stays as it was.
        if (!part->IsEntityDetected(body))
            continue;
        if (PlayerOrbitBodyInfo* info = orbitBody->GetPlayerInfo(part->GetIndex()))
            info->Refresh();
    }
}

} // namespace Velk
