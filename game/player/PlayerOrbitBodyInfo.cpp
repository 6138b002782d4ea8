/*
 * Keeps, for an orbit body and each player, which entities there are the player's own, friendly or
 * enemy, and what the player last saw of the body. AddChild and RemoveChild keep the lists up to
 * date, while the last detected values change only when a refresh copies the present state, so
 * they may be stale in between. A refresh takes the owner first, then the population, the fleet
 * strengths summed from the lists, and the local user's entity group. AllPlayerOrbitBodyInfo holds
 * the records by player index and passes each change on to all of them; Init must run first.
 */
#include "game/player/PlayerOrbitBodyInfo.h"

#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringUtilities.h"
#include "engine/services/StringSystem.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entitytypes/ships/FrigateDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlanetSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/IPlanetDefinition.h"
#include "game/planets/PlanetNotices.h"
#include "game/planets/connections/IPlanetConnection.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/planets/upgrades/PlanetUpgrade.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerSensorInfo.h"
#include "game/rules/LocalStateSwitch.h"
#include "game/units/combat/IDamage.h"
#include "game/units/ships/IFrigate.h"

#include <utility>

namespace Velk
{
namespace
{

/// A game event's title and details hold at most this many characters.
constexpr int gameEventTextLength = 256;

/// Seconds of game time per tick.
constexpr double secondsPerTick = 0.01;

// The frigate test comes first because the cast to FrigateDef is unchecked and holds only for a
// frigate's definition.
bool IsBombingFrigate(Entity& entity)
{
    return entity.GetIFrigate() && static_cast<const FrigateDef&>(entity.GetDefinition()).bombPlanet.canBomb;
}

/// Hits leave it untouched while both hold: it is taken, not fought.
bool IsShieldedFromAttack(Entity& entity)
{
    const IBuffContainer* buffs = entity.GetIBuffContainer();
    return buffs && buffs->GetBoolModifier(BuffEntityBoolModifierType::CanBeCaptured) &&
           buffs->GetBoolModifier(BuffEntityBoolModifierType::CannotBeDamaged);
}

// A target either takes damage itself or is a squad. A squad may have no damage part, so the test
// for being dead applies only where there is one.
bool IsAttackable(Entity& entity)
{
    IDamage* damage = entity.GetIDamage();
    if (!damage && !entity.GetISquad())
        return false;
    if (IsShieldedFromAttack(entity))
        return false;
    return !(damage && damage->IsDead());
}

int GetCurrentSensorFrame(const Entity& body)
{
    const Galaxy* galaxy = body.GetGalaxy();
    return galaxy ? galaxy->GetSensorSystem().GetLastUpdateFrame() : 0;
}

} // namespace

void PlayerOrbitBodyInfo::Describe(Fields& fields)
{
    fields("orbitBody", ArchivableEntityPtr(orbitBody, EntityKinds::orbitBody));
    fields("player", ArchivableEntityPtr(player, EntityKinds::player));
    // Lists that take only capital ships name that kind; the others, those of frigates included,
    // use the spatial kind.
    fields("ownedChildren", ArchivableEntityPtrList(ownedChildren, EntityKinds::spatial));
    fields("ownedCapitalShips", ArchivableEntityPtrList(ownedCapitalShips, EntityKinds::capitalShip));
    fields("ownedCapitalShipsAndFrigates", ArchivableEntityPtrList(ownedCapitalShipsAndFrigates, EntityKinds::spatial));
    fields("enemyCapitalShips", ArchivableEntityPtrList(enemyCapitalShips, EntityKinds::capitalShip));
    fields("attackableFriendlyChildren", ArchivableEntityPtrList(attackableFriendlyChildren, EntityKinds::spatial));
    fields("attackableEnemyChildren", ArchivableEntityPtrList(attackableEnemyChildren, EntityKinds::spatial));
    fields("attackableEnemyColonyShips", ArchivableEntityPtrList(attackableEnemyColonyShips, EntityKinds::spatial));
    fields("attackableEnemySiegeShips", ArchivableEntityPtrList(attackableEnemySiegeShips, EntityKinds::spatial));
    fields("isExplored", isExplored);
    fields("sensorSystemLastDetectedFrame", sensorSystemLastDetectedFrame);
    fields("lastDetectedPlayerOwnerIndex", lastDetectedPlayerOwnerIndex);
    fields("lastDetectedMaxPopulation", lastDetectedMaxPopulation, amount);
    fields("lastDetectedFleetInfoOfOwnedEntities", lastDetectedFleetInfoOfOwnedEntities);
    fields("lastDetectedFleetInfoOfAlliedEntities", lastDetectedFleetInfoOfAlliedEntities);
    fields("lastDetectedFleetInfoOfEnemyEntities", lastDetectedFleetInfoOfEnemyEntities);
    // The group is filled only for the local user's player, so it differs between peers and is
    // left out of the sum.
    if (LocalStateSwitch::Describes(fields))
        fields.Unsummed("lastDetectedEntityGroup", lastDetectedEntityGroup);
    else
    {
        // The label is described in both cases, so the record has the same fields either way. Here
        // an empty group is written, and one that is read is dropped with the local variable.
        EntityGroup leftOut;
        fields.Unsummed("lastDetectedEntityGroup", leftOut);
    }
    fields("starShipCount", starShipCount, notNegative);
}

std::uint32_t PlayerOrbitBodyInfo::GetCheckSum()
{
    return CalculateCheckSumOfRecord(*this);
}

int PlayerOrbitBodyInfo::GetPlayerIndex() const
{
    // Gives noIndex without a player, the same value that an unowned entity has as its owner; code
    // that compares the two must test `player` as well.
    const IPlayer* part = player ? player->GetIPlayer() : nullptr;
    return part ? part->GetIndex() : IPlayer::noIndex;
}

void PlayerOrbitBodyInfo::AddChild(Entity& entity)
{
    // Without the test of `player`, a record with no player would claim every unowned entity, as
    // both indexes would be -1.
    if (player && GetOwnerPlayerIndex(&entity) == GetPlayerIndex())
    {
        ownedChildren.PushBack(&entity);
        if (entity.GetICapitalShip())
        {
            ownedCapitalShips.PushBack(&entity);
            ownedCapitalShipsAndFrigates.PushBack(&entity);
        }
        else if (entity.GetIFrigate())
            ownedCapitalShipsAndFrigates.PushBack(&entity);
    }
    // The player's own entities are classified too, so the friendly list may hold them;
    // RefreshFleetInfos leaves them out by owner.
    ClassifyChild(&entity);
}

// Files the entity by the player's alliance. One at peace goes to the friendly list alone; an
// enemy goes to the general enemy list and to each narrower one that fits, so an enemy bombing
// frigate stands in both attackableEnemyChildren and attackableEnemySiegeShips. One that is
// neither is filed nowhere. The lists are only appended to, so a second call without a clear in
// between would enter the entity twice.
void PlayerOrbitBodyInfo::ClassifyChild(Entity* entity)
{
    if (!entity || !player || !IsAttackable(*entity))
        return;
    const PlayerAlliance& alliance = player->GetIPlayer()->GetAlliance();
    if (alliance.IsAtPeaceWithEntity(entity))
    {
        attackableFriendlyChildren.PushBack(entity);
        return;
    }
    if (!alliance.IsEnemyEntity(*entity))
        return;

    // A module that is only a placeholder is not listed as a target.
    const IPlanetModule* module = entity->GetIPlanetModule();
    if (!module || !module->IsPlaceHolder())
        attackableEnemyChildren.PushBack(entity);
    if (entity->GetICapitalShip())
        enemyCapitalShips.PushBack(entity);
    if (IsEntityFrigateOfRole(entity, FrigateRoleType::Colony))
        attackableEnemyColonyShips.PushBack(entity);
    if (IsBombingFrigate(*entity))
        attackableEnemySiegeShips.PushBack(entity);
}

void PlayerOrbitBodyInfo::RemoveChild(Entity& entity)
{
    // Being in the list decides, not the present owner, so an entity that has changed hands since
    // it was added still leaves the lists it was put on.
    if (ownedChildren.Remove(&entity))
    {
        if (entity.GetICapitalShip())
        {
            ownedCapitalShips.Remove(&entity);
            ownedCapitalShipsAndFrigates.Remove(&entity);
        }
        else if (entity.GetIFrigate())
            ownedCapitalShipsAndFrigates.Remove(&entity);
    }

    attackableFriendlyChildren.Remove(&entity);
    // The narrower enemy lists are filled along with this one, so an entity that is not found here
    // is not looked for in them.
    if (!attackableEnemyChildren.Remove(&entity))
        return;
    if (entity.GetICapitalShip())
        enemyCapitalShips.Remove(&entity);
    if (IsEntityFrigateOfRole(&entity, FrigateRoleType::Colony))
        attackableEnemyColonyShips.Remove(&entity);
    if (IsBombingFrigate(entity))
        attackableEnemySiegeShips.Remove(&entity);
}

// Leaves the owned lists alone: they do not depend on alliances, and RefreshRelations fills the
// relation lists again from them.
void PlayerOrbitBodyInfo::ClearRelationLists()
{
    for (EntityList* list : {&enemyCapitalShips, &attackableFriendlyChildren, &attackableEnemyChildren,
                             &attackableEnemyColonyShips, &attackableEnemySiegeShips})
        list->Clear();
}

void PlayerOrbitBodyInfo::ClearChildLists()
{
    for (EntityList* list : {&ownedChildren, &ownedCapitalShips, &ownedCapitalShipsAndFrigates})
        list->Clear();
    ClearRelationLists();
}

void PlayerOrbitBodyInfo::Refresh()
{
    RefreshOwner();
    const IPlanet* planet = orbitBody ? orbitBody->GetIPlanet() : nullptr;
    // A body that is no planet counts as having no population.
    lastDetectedMaxPopulation = planet ? planet->GetUpgrade().GetPopulationValues().scaledMaxPopulation : 0.0f;
    RefreshFleetInfos();
    RefreshEntityGroup();
}

// The owner is looked at on every call, the rest once per frame. Of two calls for frame 120, the
// second checks only the owner and returns before the lists are walked again.
void PlayerOrbitBodyInfo::RefreshAsDetectedIn(int frame)
{
    RefreshOwner();
    if (sensorSystemLastDetectedFrame == frame)
        return;
    sensorSystemLastDetectedFrame = frame;
    Refresh();
}

void PlayerOrbitBodyInfo::RefreshFleetInfos()
{
    lastDetectedFleetInfoOfOwnedEntities.Clear();
    lastDetectedFleetInfoOfOwnedEntities.AddEntitiesOfList(ownedChildren);

    const int playerIndex = GetPlayerIndex();
    lastDetectedFleetInfoOfAlliedEntities.Clear();
    // The player's own entities are skipped, since their strength belongs to the owned sum above.
    for (Entity* friendly : attackableFriendlyChildren)
        if (GetOwnerPlayerIndex(friendly) != playerIndex)
            lastDetectedFleetInfoOfAlliedEntities.AddEntity(*friendly, true);

    // Read before Clear() wipes the old strength. Only a step between no damage and some matters
    // to the safe areas: enemy damage going from 50 to 80 keeps them, from 0 to 50 or back drops
    // them.
    const bool wasThreatened = lastDetectedFleetInfoOfEnemyEntities.HasAnyDps();
    lastDetectedFleetInfoOfEnemyEntities.Clear();
    lastDetectedFleetInfoOfEnemyEntities.AddEntitiesOfList(attackableEnemyChildren);
    if (lastDetectedFleetInfoOfEnemyEntities.HasAnyDps() != wasThreatened)
        ForgetKeptSafeAreas();
}

void PlayerOrbitBodyInfo::ForgetKeptSafeAreas() const
{
    // The call names no player, so it reaches the player system as a whole rather than this
    // record's player. A body outside a galaxy has nothing to forget.
    if (Galaxy* galaxy = orbitBody ? orbitBody->GetGalaxy() : nullptr)
        galaxy->GetPlayerSystem().ForgetKeptSafeAreas();
}

void PlayerOrbitBodyInfo::RefreshEntityGroup()
{
    const Galaxy* galaxy = orbitBody ? orbitBody->GetGalaxy() : nullptr;
    // Records of players other than the local user's leave their group untouched.
    if (!galaxy || GetPlayerIndex() != galaxy->GetPlayerSystem().GetActivePlayerIndex())
        return;
    lastDetectedEntityGroup.Clear();
    if (const IParent* parent = orbitBody->GetIParent())
        lastDetectedEntityGroup.AddEntities(parent->GetCapitalShipsAndFrigates(), true);
    if (const IPlanet* planet = orbitBody->GetIPlanet())
        lastDetectedEntityGroup.AddEntities(planet->GetModules().GetAllModules(), true);
}

void PlayerOrbitBodyInfo::RefreshOwner()
{
    // The flag is saved with the record, so a planet explored before a save is not announced again
    // after loading.
    if (!isExplored)
    {
        OnFirstDetected();
        isExplored = true;
    }
    const int seenOwnerIndex = orbitBody ? GetOwnerPlayerIndex(orbitBody) : -1;
    // std::exchange stores the owner seen now and returns the one remembered. Going from 2 to 5
    // drops the safe areas; seeing 5 again does not.
    if (seenOwnerIndex != std::exchange(lastDetectedPlayerOwnerIndex, seenOwnerIndex))
        ForgetKeptSafeAreas();
    if (lastDetectedPlayerOwnerIndex == -1 || !player)
        return;
    if (AllPlayerSensorInfo* sensors = FindPlayerSensorInfo(*player))
        sensors->MarkDiscovered(lastDetectedPlayerOwnerIndex);
}

// Counts the discovery of a planet and, for a player whose events the viewer hears, raises a
// notice. Bodies that are no planets do neither.
void PlayerOrbitBodyInfo::OnFirstDetected()
{
    IPlanet* planet = orbitBody ? orbitBody->GetIPlanet() : nullptr;
    IPlayer* part = player ? player->GetIPlayer() : nullptr;
    // A player's first sight of a planet that it owns already is no discovery: at the start of a game a home planet
    // is colonised before it is made the home.
    if (!planet || !part || part->GetHomePlanet() == orbitBody || GetOwnerPlayerIndex(orbitBody) == part->GetIndex())
        return;
    // The statistic is counted before the tests below, which hold back only the notice; players
    // whose events the viewer does not hear have their discoveries counted too.
    PlayerStats::AddMiscStatForPlayer(player, PlayerMiscStat::PlanetsExplored, 1.0f);

    Galaxy* galaxy = orbitBody->GetGalaxy();
    // The player must also have an entity of its own at the body, so the owned lists have to be
    // filled before the first refresh for a notice to appear.
    if (!galaxy || !galaxy->GetViewer().HearsEventsOf(part->GetIndex()) || ownedChildren.IsEmpty() ||
        !planet->GetDefinition().isColonizable)
        return;

    StringSystem& strings = StringSystem::Get();
    // The player's own planets have returned above, so an owner found here is some other player.
    const bool isOwned = GetOwnerPlayerIndex(orbitBody) != -1;
    FixedString<gameEventTextLength> title;
    title.Format(strings.GetString(isOwned ? u"IDS_GAMEMESSAGE_NEWPLANETDISCOVERED_ENEMY"
                                           : u"IDS_GAMEMESSAGE_NEWPLANETDISCOVERED"),
                 GetEntityName(*orbitBody));

    // A local copy, because the next line changes the text in place.
    FixedString<gameEventTextLength> typeName = strings.GetString(planet->GetTypeNameStringID());
    StringToLower(typeName);
    const IChild* child = orbitBody->GetIChild();
    Entity* star = child ? child->GetStar() : nullptr;
    FixedString<gameEventTextLength> details;
    // A body without a star puts an empty name into the text.
    details.Format(strings.GetString(u"IDS_GAMEMESSAGE_NEWPLANETDISCOVEREDDETAILS"), typeName.View(),
                   star ? GetEntityName(*star) : StringView());
    galaxy->GetPlanetSystem().GetNotices().RaiseDetailedGameEvent(part->GetIndex(), GameEventType::NewPlanetDiscovered,
                                                                  title.View(), details.View(), orbitBody);
}

// Returns 0 for a body detected in the sensor system's latest frame and the largest float for one
// not yet explored. Otherwise the stored frame is taken from the galaxy's tick: tick 1500 and
// frame 1200 leave 300 ticks, which is 3 seconds.
float PlayerOrbitBodyInfo::GetTimeSinceDetected() const
{
    const int frame = orbitBody ? GetCurrentSensorFrame(*orbitBody) : 0;
    if (sensorSystemLastDetectedFrame == frame)
        return 0.0f;
    if (!isExplored)
        return maxFloat;
    const Galaxy* galaxy = orbitBody ? orbitBody->GetGalaxy() : nullptr;
    const int tick = galaxy ? galaxy->GetTick() : 0;
    return float(double(tick - sensorSystemLastDetectedFrame) * secondsPerTick);
}

// The owner as the player last saw it, which may differ from the present one. Null when the body
// was unowned at that time.
Entity* PlayerOrbitBodyInfo::GetLastDetectedOwner() const
{
    const Galaxy* galaxy = orbitBody ? orbitBody->GetGalaxy() : nullptr;
    if (!galaxy || lastDetectedPlayerOwnerIndex == -1)
        return nullptr;
    return galaxy->GetPlayerSystem().FindPlayer(lastDetectedPlayerOwnerIndex);
}

// A body is known once explored, and before that when a phase lane joins it to a neighbour that
// the player has explored. A star is known from the start.
bool PlayerOrbitBodyInfo::IsKnown() const
{
    if (!orbitBody || orbitBody->GetEntityType() == EntityType::Star || isExplored)
        return true;
    const IOrbitBody* body = orbitBody->GetIOrbitBody();
    if (!body)
        return false;
    const int playerIndex = GetPlayerIndex();
    for (Entity* connection : body->GetAllConnections())
    {
        const IPlanetConnection* lane = connection->GetIPlanetConnection();
        // Connections of other types do not make the body at their far end known.
        if (lane->GetType() != PlanetConnectionType::PhaseLane)
            continue;
        Entity* other = lane->GetOtherEndPoint(*orbitBody);
        const IOrbitBody* neighbour = other ? other->GetIOrbitBody() : nullptr;
        if (neighbour && neighbour->IsExploredBy(playerIndex))
            return true;
    }
    return false;
}

// Find reads a record by player index, so `players` must stand in index order, with player 0
// first. Records from an earlier call are dropped along with all that they remembered.
void AllPlayerOrbitBodyInfo::Init(std::span<Entity* const> players)
{
    infos.Clear();
    infos.Reserve(int(players.size()));
    for (Entity* player : players)
    {
        PlayerOrbitBodyInfo& info = infos.EmplaceBack();
        info.orbitBody = &orbitBody;
        info.player = player;
    }
}

PlayerOrbitBodyInfo* AllPlayerOrbitBodyInfo::Find(int playerIndex)
{
    // Gives null for noIndex and for an index past the last record, so callers must test the
    // result.
    return playerIndex >= 0 && playerIndex < infos.GetCount() ? &infos[playerIndex] : nullptr;
}

const PlayerOrbitBodyInfo* AllPlayerOrbitBodyInfo::Find(int playerIndex) const
{
    // The cast only shares the range check with the other overload, which changes nothing; the
    // result is const again.
    return const_cast<AllPlayerOrbitBodyInfo&>(*this).Find(playerIndex);
}

void AllPlayerOrbitBodyInfo::AddChild(Entity& entity)
{
    for (PlayerOrbitBodyInfo& info : infos)
        info.AddChild(entity);
}

void AllPlayerOrbitBodyInfo::RemoveChild(Entity& entity)
{
    for (PlayerOrbitBodyInfo& info : infos)
        info.RemoveChild(entity);
}

// Only the child lists are emptied; the explored flag and the last detected values stay.
void AllPlayerOrbitBodyInfo::LetGoOfAllEntities()
{
    for (PlayerOrbitBodyInfo& info : infos)
        info.ClearChildLists();
}

void AllPlayerOrbitBodyInfo::RefreshRelations()
{
    // Every record is cleared before the first entity is classified, since ClassifyChild only
    // appends.
    for (PlayerOrbitBodyInfo& info : infos)
        info.ClearRelationLists();
    // Each owned entity is offered to every record, its owner's included: 3 players with 2
    // entities each make 18 calls. ClassifyChild does not touch the owned lists, so walking them
    // meanwhile is sound.
    for (const PlayerOrbitBodyInfo& owner : infos)
        for (Entity* entity : owner.ownedChildren)
            for (PlayerOrbitBodyInfo& info : infos)
                info.ClassifyChild(entity);
}

void AllPlayerOrbitBodyInfo::Describe(Fields& fields)
{
    fields.List("orbitBodyInfoCount", "orbitBodyInfo", infos);
}

std::uint32_t AllPlayerOrbitBodyInfo::GetCheckSum()
{
    return CalculateCheckSumOfRecord(*this);
}

} // namespace Velk
