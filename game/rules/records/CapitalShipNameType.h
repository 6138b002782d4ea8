#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// The pools of display names. A race chooses the one from which its capital ships are named.
enum class CapitalShipNameType
{
    Invalid = -1,
    Star,
    Planet,
    CapitalShipTech,
    CapitalShipPsi,
    CapitalShipPhase,
    Count
};

constexpr EnumNames<CapitalShipNameType> NamesOf(CapitalShipNameType)
{
    return {"Star", "Planet", "CapitalShipTech", "CapitalShipPsi", "CapitalShipPhase"};
}

} // namespace Velk
