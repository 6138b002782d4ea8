#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// The images of a theme, which are drawn in the player's colour.
enum class PlayerThemeType
{
    Invalid = -1,
    Icon,
    IconOverlay,
    Picture,
    PlanetIcon,
    Count
};

constexpr EnumNames<PlayerThemeType> NamesOf(PlayerThemeType)
{
    return {"Icon", "IconOverlay", "Picture", "PlanetIcon"};
}

} // namespace Velk
