#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// What a human asks of an allied computer player about a planet.
enum class AllyRequestType
{
    Invalid = -1,
    AttackPlanet,
    DefendPlanet,
    Cancel, ///< Of the request in hand.
    Count
};

constexpr EnumNames<AllyRequestType> NamesOf(AllyRequestType)
{
    return {"AttackPlanet", "DefendPlanet", "Cancel"};
}

/// The least happiness toward the requester at which a computer agrees to the request; -1 for a value of no request.
constexpr float GetAllyRequestHappinessThreshold(AllyRequestType type)
{
    switch (type)
    {
    case AllyRequestType::AttackPlanet:
        return 0.75f;
    case AllyRequestType::DefendPlanet:
        return 0.6f;
    case AllyRequestType::Cancel:
        return 0.0f;
    default:
        return -1.0f;
    }
}

} // namespace Velk
