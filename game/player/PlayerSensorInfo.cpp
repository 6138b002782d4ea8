/*
 * Condenses one player's orbit body records into a summary of all players: planets by last seen
 * owner, who has been met, and the star with the most of its own ships around it. Update rebuilds
 * the counts and the star from those records, and on the way writes starShipCount into the owner's
 * records of the stars. Discovery comes in separately through MarkDiscovered and outlasts each
 * Update; GetDiscoveredOpponents joins it with the player system's view of who still plays.
 * Entries sit at their player's index, so SetPlayerCount must come first.
 */
#include "game/player/PlayerSensorInfo.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"

namespace Velk
{
namespace
{

// Null when the entity is no orbit body; the callers pass over bodies without a record.
PlayerOrbitBodyInfo* FindKnowledge(Entity& body, int playerIndex)
{
    IOrbitBody* orbitBody = body.GetIOrbitBody();
    return orbitBody ? orbitBody->GetPlayerInfo(playerIndex) : nullptr;
}

} // namespace

void PlayerSensorInfo::Describe(Fields& fields)
{
    fields("ownedPlanetCount", ownedPlanetCount, notNegative);
    fields("isDiscovered", isDiscovered);
}

void AllPlayerSensorInfo::SetPlayerCount(int count)
{
    // Emptied first, so that Resize makes every entry anew and no count or discovery carries over.
    infos.Clear();
    infos.Resize(count);
}

void AllPlayerSensorInfo::MarkDiscovered(int playerIndex)
{
    if (playerIndex >= 0 && playerIndex < infos.GetCount())
        infos[playerIndex].isDiscovered = true;
}

const PlayerSensorInfo* AllPlayerSensorInfo::Find(int playerIndex) const
{
    return playerIndex >= 0 && playerIndex < infos.GetCount() ? &infos[playerIndex] : nullptr;
}

int AllPlayerSensorInfo::GetOwnerIndex() const
{
    const IPlayer* player = owner.GetIPlayer();
    return player ? player->GetIndex() : IPlayer::noIndex;
}

void AllPlayerSensorInfo::Update()
{
    // The planet loop only adds, so the old counts go first. This stands before the galaxy test:
    // without a galaxy the summary ends with no planets and no star.
    for (PlayerSensorInfo& info : infos)
        info.ownedPlanetCount = 0;
    starWithMostShips = nullptr;
    const Galaxy* galaxy = owner.GetGalaxy();
    if (!galaxy)
        return;

    const int ownerIndex = GetOwnerIndex();
    const EntityList& stars = galaxy->GetEntities(EntityType::Star);
    for (Entity* star : stars)
        if (PlayerOrbitBodyInfo* record = FindKnowledge(*star, ownerIndex))
            record->starShipCount = 0;

    for (Entity* planet : galaxy->GetEntities(EntityType::Planet))
    {
        const PlayerOrbitBodyInfo* record = FindKnowledge(*planet, ownerIndex);
        if (!record)
            continue;
        // A planet never seen with an owner holds -1 and counts for nobody.
        const int seenOwner = record->lastDetectedPlayerOwnerIndex;
        if (seenOwner >= 0 && seenOwner < infos.GetCount())
            ++infos[seenOwner].ownedPlanetCount;
        const IChild* child = planet->GetIChild();
        Entity* star = child ? child->GetStar() : nullptr;
        if (PlayerOrbitBodyInfo* starRecord = star ? FindKnowledge(*star, ownerIndex) : nullptr)
            starRecord->starShipCount += record->ownedCapitalShipsAndFrigates.GetCount();
    }

    // With a start of 0 and a strict comparison, a star without ships is never chosen, and of
    // equal stars the first in the list stays. Planets with 3 and 2 ships give their star 5, which
    // beats a star with 4.
    int best = 0;
    for (Entity* star : stars)
    {
        const PlayerOrbitBodyInfo* record = FindKnowledge(*star, ownerIndex);
        if (record && record->starShipCount > best)
        {
            best = record->starShipCount;
            starWithMostShips = star;
        }
    }
}

void AllPlayerSensorInfo::GetDiscoveredOpponents(PlayerIndexList& out) const
{
    out.Clear();
    const Galaxy* galaxy = owner.GetGalaxy();
    if (!galaxy)
        return;
    const PlayerSystem& players = galaxy->GetPlayerSystem();
    const int ownerIndex = GetOwnerIndex();
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        if (index == ownerIndex || !players.IsSlotOccupied(index))
            continue;
        Entity* player = players.FindPlayer(index);
        const PlayerSensorInfo* info = Find(index);
        if (player && !player->GetIPlayer()->HasLost() && info && info->isDiscovered)
            out.PushBack(index);
    }
}

void AllPlayerSensorInfo::Describe(Fields& fields)
{
    fields.List("playerCount", "playerSensorInfo", infos);
    fields("starWithMostShips", ArchivableEntityPtr(starWithMostShips, EntityKinds::orbitBodyOrNone));
}

std::uint32_t AllPlayerSensorInfo::GetCheckSum() const
{
    return CalculateCheckSumOfRecord(const_cast<AllPlayerSensorInfo&>(*this));
}

AllPlayerSensorInfo* FindPlayerSensorInfo(Entity& player)
{
    IPlayer* part = player.GetIPlayer();
    return part ? &part->GetAI().GetSensorInfo() : nullptr;
}

} // namespace Velk
