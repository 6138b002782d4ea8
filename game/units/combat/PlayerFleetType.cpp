/*
 * Sorts the ships that a player has at an orbit body into a class of fleet and gives the text id
 * for that class. One pass counts capital ships and frigates, sums their supply and notes whether
 * they are all scouts; other entities there are passed over. The tests that follow are ordered,
 * and the first that fits decides.
 */
#include "game/units/combat/PlayerFleetType.h"

#include "game/entity/Entity.h"
#include "game/entitytypes/ships/CapitalShipDef.h"
#include "game/entitytypes/ships/FrigateDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/IOrbitBody.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/rules/GalaxyViewer.h"
#include "game/units/combat/CombatPlayers.h"

namespace Velk
{
namespace
{

/// The fleet supply from which a force counts as a large one.
constexpr double largeForceSupply = 21.0;

// Measured between the body's owner and the player who is told, not the player whose fleet it is.
// Without an owner, a galaxy or a told player the body counts as not friendly.
bool IsFriendlyTo(Entity& orbitBody, int toldPlayerIndex)
{
    const int owner = GetOwnerPlayerIndex(&orbitBody);
    const Galaxy* galaxy = orbitBody.GetGalaxy();
    if (owner == -1 || !galaxy || toldPlayerIndex == GalaxyViewer::none)
        return false;
    return galaxy->GetCombatPlayers().IsAtPeaceWith(owner, toldPlayerIndex);
}

} // namespace

PlayerFleetType GetPlayerFleetTypeAtOrbitBody(Entity& orbitBody, int playerIndex)
{
    // The viewer is the one told, so the answer can differ from one viewer to another.
    return GetPlayerFleetTypeAtOrbitBody(orbitBody, playerIndex, GetViewerOf(orbitBody).GetPlayerIndex());
}

PlayerFleetType GetPlayerFleetTypeAtOrbitBody(Entity& orbitBody, int playerIndex, int toldPlayerIndex)
{
    const IOrbitBody* body = orbitBody.GetIOrbitBody();
    if (!body)
        return PlayerFleetType::Fleet;

    int capitalShips = 0;
    int frigates = 0;
    double supply = 0.0;
    // Stays true when no ship is counted, so an empty force ends as ScoutingParty, or as Defense
    // at a friendly body.
    bool scoutsOnly = true;
    if (const PlayerOrbitBodyInfo* info = body->GetPlayerInfo(playerIndex))
        for (Entity* entity : info->ownedChildren)
        {
            if (entity->GetEntityType() == EntityType::CapitalShip)
            {
                ++capitalShips;
                scoutsOnly = false;
                supply += static_cast<const CapitalShipDef&>(entity->GetDefinition()).capitalShip.slotCount;
            }
            else if (entity->GetEntityType() == EntityType::Frigate)
            {
                const IFrigateDefinition& frigate = static_cast<const FrigateDef&>(entity->GetDefinition()).frigate;
                ++frigates;
                scoutsOnly = scoutsOnly && frigate.roleType == FrigateRoleType::Scout;
                supply += frigate.slotCount;
            }
        }

    const bool friendly = IsFriendlyTo(orbitBody, toldPlayerIndex);
    // Tested before friendliness, so a lone frigate is never called a defense.
    if (frigates == 1 && capitalShips == 0)
        return scoutsOnly ? PlayerFleetType::Scout : PlayerFleetType::Ship;
    // Seven frigates of 3 supply reach 21 and count as large, while six reach 18 and do not. A
    // capital ship qualifies whatever the supply, and one without frigates has a class of its own,
    // even at a friendly body.
    if (supply >= largeForceSupply || capitalShips > 0)
    {
        if (capitalShips == 1 && frigates == 0)
            return PlayerFleetType::CapitalShip;
        return friendly ? PlayerFleetType::Defense : PlayerFleetType::Large;
    }
    if (friendly)
        return PlayerFleetType::Defense;
    // Left for frigates below the large supply at a body that is not friendly; a single warship
    // among scouts makes the group Small.
    return scoutsOnly ? PlayerFleetType::ScoutingParty : PlayerFleetType::Small;
}

StringView GetPlayerFleetTypeTextId(PlayerFleetType type)
{
    switch (type)
    {
    case PlayerFleetType::Scout:
        return u"IDS_GAMEMESSAGE_PLAYERFLEETTYPE_SCOUT";
    case PlayerFleetType::Ship:
        return u"IDS_GAMEMESSAGE_PLAYERFLEETTYPE_SHIP";
    case PlayerFleetType::ScoutingParty:
        return u"IDS_GAMEMESSAGE_PLAYERFLEETTYPE_SCOUTINGPARTY";
    case PlayerFleetType::CapitalShip:
        return u"IDS_GAMEMESSAGE_PLAYERFLEETTYPE_CAPITALSHIP";
    case PlayerFleetType::Defense:
        return u"IDS_GAMEMESSAGE_PLAYERFLEETTYPE_DEFENSE";
    case PlayerFleetType::Small:
        return u"IDS_GAMEMESSAGE_PLAYERFLEETTYPE_SMALL";
    case PlayerFleetType::Large:
        return u"IDS_GAMEMESSAGE_PLAYERFLEETTYPE_LARGE";
    case PlayerFleetType::Huge:
        return u"IDS_GAMEMESSAGE_PLAYERFLEETTYPE_HUGE";
    case PlayerFleetType::Fleet:
    // A value outside the enum gets the general fleet text, so the result is never empty.
    default:
        return u"IDS_GAMEMESSAGE_PLAYERFLEETTYPE_FLEET";
    }
}

} // namespace Velk
