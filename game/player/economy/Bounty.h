#pragma once

#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/time/Timer.h"
#include "game/player/economy/UISimulationValue.h"
#include "game/player/records/PerNormalPlayerArray.h"

namespace Velk
{

/// The bounty that a player has placed on each normal player: a reward that the others collect for destroying that
/// player's units. Beside it, the notes from which the local user is told that the bounty on this player has grown:
/// they only decide what is announced, on real time, and are not saved.
struct Bounty : Record
{
    /// Below this many seconds since the last change, an increase waits: more may follow at once.
    static constexpr float settleSeconds = 1.0f;

    void Describe(Fields& fields) override;

    float GetAmountOnPlayer(int playerIndex, bool includePending) const;

    /// The bounty on this player has changed by `amount`.
    void NoteChange(float amount);

    /// Whether the increase noted since the last announcement is to be announced now: it must exceed what the local
    /// user has placed on this player itself (`mine`), and be large, or old and fair, or come with a raid. When it is,
    /// `amount` is that increase, which is then forgotten.
    bool ShouldReportIncrease(float& amount, bool raidImminent, float mine);

    float GetUnreportedIncrease() const { return unreportedIncrease; }

    /// A raid announced just now has told the user enough: what grew before it is not announced.
    void ClearUnreportedIncrease() { unreportedIncrease = 0.0f; }

    FloatPerNormalPlayerArray amountOnPlayers;
    FixedArray<UISimulationValue<float>, normalPlayerCount> pendingAmountOnPlayers; ///< Only the pending lists.

private:
    Timer lastChangeTimer;
    Timer lastChangeTimer2; ///< Restarted with the other.
    float unreportedIncrease = 0.0f;
    bool hasUnreportedIncrease = false;
};

} // namespace Velk
