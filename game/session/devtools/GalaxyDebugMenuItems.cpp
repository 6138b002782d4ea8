/*
 * The menu's cheats on the galaxy as a whole hand a lambda to ChangeSimulation rather than touch
 * the galaxy from the menu press. Two act directly, on the NPC players' planets and on the raid
 * countdown; the template steps one enum option and posts the result.
 */
#include "game/session/devtools/GalaxyDebugMenuItems.h"

#include "engine/foundation/containers/EnumArray.h"
#include "game/entity/Entity.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/pirates/PirateRaidSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "game/session/devtools/DebugMenuContext.h"

namespace Velk
{

void KillAllPirates(DebugMenuContext& context, bool /*isForward*/)
{
    context.ChangeSimulation([](Galaxy& galaxy) {
        for (Entity* player : galaxy.GetPlayerSystem().GetNpcPlayers())
        {
            // Each planet leaves the list as it loses its owner.
            const EntityList planets = player->GetIPlayer()->GetOwnedPlanets();
            // The index -1 leaves the planet without an owner.
            for (Entity* planet : planets)
                planet->GetIPlayerOwned()->SetPlayerIndex(-1);
        }
    });
}

void SpawnPirateRaid(DebugMenuContext& context, bool /*isForward*/)
{
    context.ChangeSimulation([](Galaxy& galaxy) { galaxy.GetPirateRaidSystem().EndCountdownNow(); });
}

template<class Value>
void GameOptionDebugMenuItem<Value>::Activate(bool isForward)
{
    // The lambda keeps a pointer to this item, so the item must outlive the queued change; the
    // menu's destructor drops what is still queued.
    context.ChangeSimulation([this, isForward](Galaxy& galaxy) {
        PlayerSystem& players = galaxy.GetPlayerSystem();
        // The option is changed in a copy that goes back whole, so the other options keep their
        // values.
        GameOptions options = players.GetGameOptions();
        Value& value = options.*option;
        const int count = int(Value::Count);
        // Adding count - 1 steps back without a negative remainder: of three values, 0 goes back
        // to (0 + 2) % 3 = 2, and 2 goes forward to 3 % 3 = 0.
        value = Value((int(value) + (isForward ? 1 : count - 1)) % count);
        players.SetGameOptions(options);
        if (onChanged)
            onChanged(galaxy, value);
        context.Post(FormatText(message), EnumName(value));
    });
}

// The template's body is visible in this file alone, so an option of another type needs its
// instantiation here and its extern line in the header.
template class GameOptionDebugMenuItem<GameSpeed>;
template class GameOptionDebugMenuItem<FleetSupply>;

void SetGalaxyShipPhysicsSpeed(Galaxy& galaxy, GameSpeed value)
{
    galaxy.SetShipPhysicsSpeed(value);
}

} // namespace Velk
