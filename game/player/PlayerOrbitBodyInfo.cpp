#include "game/player/PlayerOrbitBodyInfo.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/ArchivableEntityPtr.h"

namespace Velk
{

void PlayerOrbitBodyInfo::Describe(Fields& fields)
{
    fields("orbitBody", ArchivableEntityPtr(orbitBody));
    fields("player", ArchivableEntityPtr(player));
    fields("ownedChildren", ArchivableEntityPtrList(ownedChildren));
    fields("ownedCapitalShips", ArchivableEntityPtrList(ownedCapitalShips));
    fields("ownedCapitalShipsAndFrigates", ArchivableEntityPtrList(ownedCapitalShipsAndFrigates));
    fields("enemyCapitalShips", ArchivableEntityPtrList(enemyCapitalShips));
    fields("attackableFriendlyChildren", ArchivableEntityPtrList(attackableFriendlyChildren));
    fields("attackableEnemyChildren", ArchivableEntityPtrList(attackableEnemyChildren));
    fields("attackableEnemyColonyShips", ArchivableEntityPtrList(attackableEnemyColonyShips));
    fields("attackableEnemySiegeShips", ArchivableEntityPtrList(attackableEnemySiegeShips));
    fields("isExplored", isExplored);
    fields("sensorSystemLastDetectedFrame", sensorSystemLastDetectedFrame);
    fields("lastDetectedPlayerOwnerIndex", lastDetectedPlayerOwnerIndex);
    fields("lastDetectedMaxPopulation", lastDetectedMaxPopulation);
    fields.Unsummed("lastDetectedFleetInfoOfOwnedEntities", lastDetectedFleetInfoOfOwnedEntities);
    fields.Unsummed("lastDetectedFleetInfoOfAlliedEntities", lastDetectedFleetInfoOfAlliedEntities);
    fields.Unsummed("lastDetectedFleetInfoOfEnemyEntities", lastDetectedFleetInfoOfEnemyEntities);
    fields.Unsummed("lastDetectedEntityGroup", lastDetectedEntityGroup);
    fields.Unsummed("starShipCount", starShipCount);
}

void AllPlayerOrbitBodyInfo::SetPlayerCount(int count)
{
    infos.Clear();
    infos.Reserve(count);
    for (int player = 0; player < count; ++player)
        infos.EmplaceBack().orbitBody = &orbitBody;
}

PlayerOrbitBodyInfo* AllPlayerOrbitBodyInfo::Find(int playerIndex)
{
    return playerIndex >= 0 && playerIndex < infos.GetCount() ? &infos[playerIndex] : nullptr;
}

const PlayerOrbitBodyInfo* AllPlayerOrbitBodyInfo::Find(int playerIndex) const
{
    return const_cast<AllPlayerOrbitBodyInfo&>(*this).Find(playerIndex);
}

void AllPlayerOrbitBodyInfo::Describe(Fields& fields)
{
    fields.List("orbitBodyInfoCount", "orbitBodyInfo", infos);
}

} // namespace Velk
