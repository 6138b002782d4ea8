#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/records/Record.h"
#include "game/player/records/AllianceType.h"

namespace Velk
{

/// How happy a computer player must be with a human to make and keep each pact, and how often it approaches one.
struct PlayerDiplomacyAIDef : Record
{
    void Describe(Fields& fields) override;

    EnumArray<AllianceType, float> offerOrAcceptTreatyHappinessThreshold; ///< At or above it.
    EnumArray<AllianceType, float> breakTreatyHappinessThreshold;         ///< Below it.
    float timeBetweenTreatyOffers = 0.0f;                                 ///< Seconds, to the same player.
    float timeBetweenQuests = 0.0f;                                       ///< Seconds, to the same player.
};

} // namespace Velk
