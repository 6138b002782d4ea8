#pragma once

#include "game/entity/EntityList.h"

namespace Velk
{

class Entity;
struct PlayerOrbitBodyInfo;

/// The small AI that every planet runs on its slow step. The non-player factions' ships there attack the colony
/// frigates that come to settle an unowned planet, and their siege frigates bomb a planet that another player holds;
/// the owner's armed modules, hangar squads and, up to the share that the planet's damage calls for, its ships turn on
/// the bombing frigates at the planet. It works through the units' order queues from what each player knows of the
/// planet, draws no random numbers and keeps no state: the planet saves it as an empty record.
class PlanetAI
{
public:
    explicit PlanetAI(Entity& planet) : planet(planet) {}

    PlanetAI(const PlanetAI&) = delete;
    PlanetAI& operator=(const PlanetAI&) = delete;

    void UpdateSlow();

private:
    PlayerOrbitBodyInfo* FindKnowledge(int playerIndex) const;

    void UpdateFactionAtPlanet(Entity& faction);
    void FactionAttackColonizers(int factionIndex);
    void FactionBombPlanet(int factionIndex);

    void DefendWithModules(const EntityList& bombers);
    void DefendWithShips(const PlayerOrbitBodyInfo& ownerKnowledge);

    /// The defender's squads each try in turn, when it carries any.
    static void EngageWithSquads(Entity& defender, const EntityList& bombers);

    /// Whether the defender ends up aiming at a bombing frigate, having been sent at the best of the bombers in range.
    static bool TryEngageBomber(Entity& defender, const EntityList& bombers);

    Entity& planet;
};

} // namespace Velk
