#pragma once

#include "game/player/appearance/PlayerBrushRef.h"
#include "game/player/appearance/records/PlayerPictureType.h"

namespace Velk
{

class Brush;

/// The portrait that a player has chosen.
class PlayerPictureRef : public PlayerBrushRef
{
public:
    void Describe(Fields& fields) override { DescribeAs("pictureIndex", fields); }

    /// Null while none is chosen, and when the group is missing or empty.
    const Brush* GetPicture(PlayerPictureType kind) const;
};

} // namespace Velk
