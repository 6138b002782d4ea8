#pragma once

#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/records/Record.h"
#include "game/player/economy/UISimulationValue.h"
#include "game/player/records/PerNormalPlayerArray.h"

namespace Velk
{

/// The bounty that a player has placed on each normal player: a reward that the others collect for destroying that
/// player's units.
struct Bounty : Record
{
    void Describe(Fields& fields) override;

    float GetAmountOnPlayer(int playerIndex, bool includePending) const;

    FloatPerNormalPlayerArray amountOnPlayers;
    FixedArray<UISimulationValue<float>, normalPlayerCount> pendingAmountOnPlayers; ///< Only the pending lists.
};

} // namespace Velk
