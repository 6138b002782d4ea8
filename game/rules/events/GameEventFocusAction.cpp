/*
 * Reads an action and its arguments; OpenPirateWindow and OpenMarketWindow use neither of the two.
 */
#include "game/rules/events/GameEventFocusAction.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void GameEventFocusAction::Describe(Fields& fields)
{
    fields("type", type);
    fields("playerIndex", playerIndex);
    fields("researchField", researchField);
}

} // namespace Velk
