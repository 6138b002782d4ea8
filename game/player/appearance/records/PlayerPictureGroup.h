#pragma once

#include "engine/foundation/text/StringView.h"
#include "game/player/appearance/records/PlayerBrushGroup.h"
#include "game/player/appearance/records/PlayerPictureType.h"

namespace Velk
{

/// The portraits among which the players of a race choose.
class PlayerPictureGroup : public PlayerBrushGroup
{
public:
    static constexpr StringView fileExtension = u".playerPictures";

    using PlayerBrushGroup::PlayerBrushGroup;

    void Read() { ReadFile("pictureCount", nameTable<PlayerPictureType>); }

    const Brush* GetPicture(PlayerPictureType kind, int index) const { return GetBrush(int(kind), index); }
};

} // namespace Velk
