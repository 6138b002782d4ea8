#pragma once

#include "engine/foundation/text/StringView.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/race/IPlayerDef.h"

namespace Velk
{

/// The build pages of the player's race.
inline const PlayerDefEntities& GetRacePages(const Galaxy& galaxy, int playerIndex)
{
    return galaxy.GetPlayerSystem().GetNormalPlayer(playerIndex)->GetIPlayer()->GetRace().entities;
}

/// The slot at which the page lists the definition; -1 for none.
template<class Page>
int FindPageSlot(const Page& page, StringView name)
{
    for (int slot = 0; slot < page.GetCount(); ++slot)
        if (page[slot].GetName() == name)
            return slot;
    return -1;
}

} // namespace Velk
