#pragma once

#include "engine/foundation/text/StringView.h"
#include "engine/ui/buttons/ButtonPressAmount.h"
#include "engine/ui/definitions/WindowDef.h"

namespace Velk
{

/// The steps of the NPC screen's buttons, from its window definition "NPCScreen": the market page's buttons that
/// change the player's own offer and those that buy and sell, and the pirate page's bounty controls. The small bounty
/// step is also the one in whole numbers of which computer players bid, so the game hands it to the simulation as each
/// game starts, the same on every peer that shares the data.
struct NPCScreenStepsDef final : WindowDef
{
    static constexpr StringView defName = u"NPCScreen";

    void Describe(Fields& fields) override;

    /// Reads the file, now and whenever it changes.
    void Register() { RegisterDef(defName); }

    ButtonPressAmount bucketQuantityButtonPressAmount; ///< The units that the player's offer holds.
    ButtonPressAmount bucketPriceButtonPressAmount;    ///< The share between the sell and buy prices that it asks.
    ButtonPressAmount buyButtonPressAmount;
    ButtonPressAmount sellButtonPressAmount;
    ButtonPressAmount changeBountyButtonPressAmount;
};

} // namespace Velk
