#include "game/ai/diplomacy/PlayerDiplomacyAIDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void PlayerDiplomacyAIDef::Describe(Fields& fields)
{
    fields.Keyed("offerOrAcceptTreatyHappinessThreshold:%s", offerOrAcceptTreatyHappinessThreshold);
    fields.Keyed("breakTreatyHappinessThreshold:%s", breakTreatyHappinessThreshold);
    fields("timeBetweenTreatyOffers", timeBetweenTreatyOffers);
    fields("timeBetweenQuests", timeBetweenQuests);
}

} // namespace Velk
