#pragma once

#include "game/player/appearance/PlayerBrushRef.h"
#include "game/player/appearance/records/PlayerThemeType.h"

namespace Velk
{

class Brush;

/// The emblem that a player has chosen.
class PlayerThemeRef : public PlayerBrushRef
{
public:
    void Describe(Fields& fields) override { DescribeAs("themeIndex", fields); }

    /// Null while none is chosen, and when the group is missing or empty.
    const Brush* GetTheme(PlayerThemeType kind) const;
};

} // namespace Velk
