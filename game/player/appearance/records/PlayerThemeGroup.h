#pragma once

#include "engine/foundation/text/StringView.h"
#include "game/player/appearance/records/PlayerBrushGroup.h"
#include "game/player/appearance/records/PlayerThemeType.h"

namespace Velk
{

/// The emblems among which the players of a race choose.
class PlayerThemeGroup : public PlayerBrushGroup
{
public:
    static constexpr StringView fileExtension = u".playerThemes";

    using PlayerBrushGroup::PlayerBrushGroup;

    void Read() { ReadFile("themeCount", nameTable<PlayerThemeType>); }

    const Brush* GetTheme(PlayerThemeType kind, int index) const { return GetBrush(int(kind), index); }
};

} // namespace Velk
