#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// The sizes of a player's portrait.
enum class PlayerPictureType
{
    Invalid = -1,
    LargeScreenPicture,
    SmallScreenPicture,
    BottomBarPicture,
    ButtonIcon,
    Count
};

constexpr EnumNames<PlayerPictureType> NamesOf(PlayerPictureType)
{
    return {"LargeScreenPicture", "SmallScreenPicture", "BottomBarPicture", "ButtonIcon"};
}

} // namespace Velk
