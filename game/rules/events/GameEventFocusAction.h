#pragma once

#include "engine/foundation/records/Record.h"
#include "game/player/research/records/ResearchField.h"
#include "game/rules/records/GameEventFocusActionType.h"

namespace Velk
{

/// What a click on a game event opens, besides selecting its entity.
struct GameEventFocusAction : Record
{
    void Describe(Fields& fields) override;

    GameEventFocusActionType type = GameEventFocusActionType::Invalid;
    int playerIndex = -1;                                 ///< For OpenPlayerWindow.
    ResearchField researchField = ResearchField::Invalid; ///< For OpenResearchWindow.
};

} // namespace Velk
