/*
 * Binds the treaty thresholds, keyed by alliance type, and the two waiting times to named fields;
 * thresholds must be finite, and times must not be negative.
 */
#include "game/ai/diplomacy/PlayerDiplomacyAIDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void PlayerDiplomacyAIDef::Describe(Fields& fields)
{
    fields.Keyed("offerOrAcceptTreatyHappinessThreshold:%s", offerOrAcceptTreatyHappinessThreshold, finite);
    fields.Keyed("breakTreatyHappinessThreshold:%s", breakTreatyHappinessThreshold, finite);
    fields("timeBetweenTreatyOffers", timeBetweenTreatyOffers, notNegative);
    fields("timeBetweenQuests", timeBetweenQuests, notNegative);
}

} // namespace Velk
