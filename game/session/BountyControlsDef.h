#pragma once

#include "engine/foundation/text/StringView.h"
#include "engine/ui/buttons/ButtonPressAmount.h"
#include "engine/ui/definitions/WindowDef.h"

namespace Velk
{

/// The steps of the bounty controls on the pirate tab, from the window definition "NPCScreen". The small step is
/// also the one in whole numbers of which computer players bid, so the game hands it to the simulation as each game
/// starts, the same on every peer that shares the data.
struct BountyControlsDef final : WindowDef
{
    static constexpr StringView defName = u"NPCScreen";

    void Describe(Fields& fields) override;

    /// Reads the file, now and whenever it changes.
    void Register() { RegisterDef(defName); }

    ButtonPressAmount changeBountyButtonPressAmount;
};

} // namespace Velk
