#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"
#include "game/player/appearance/records/PlayerBrushGroups.h"
#include "game/player/appearance/records/PlayerThemeGroup.h"

namespace Velk
{

/// Every group of player themes, and the themes that stand for no player.
class PlayerThemesDef : public GlobalSystem<PlayerThemesDef>, public Record
{
public:
    void Describe(Fields& fields) override;

    /// Reads "PlayerThemesDef.playerThemesDef" and, even without that file, every group.
    void Load();
    /// Releases every brush, and forgets the groups and which of them are the default and the special one.
    void Clear();

    /// -1 when no group has the name.
    int FindThemeGroupIndex(StringView name) const { return groups.FindIndex(name); }

    /// The group for where no race is known yet, such as a lobby slot whose race is random; null when it is missing.
    const PlayerThemeGroup* GetDefaultGroup() const { return groups.TryGet(defaultGroupIndex); }

    // Null when the special group is missing or empty.
    const Brush* GetUnownedTheme(PlayerThemeType kind) const { return GetSpecialTheme(kind, unownedThemeIndex); }
    const Brush* GetUnknownTheme(PlayerThemeType kind) const { return GetSpecialTheme(kind, unknownThemeIndex); }

    PlayerBrushGroups<PlayerThemeGroup> groups;

private:
    const Brush* GetSpecialTheme(PlayerThemeType kind, int index) const;

    FixedString<256> defaultPlayerThemeGroupName;
    FixedString<256> specialPlayerThemeGroupName;
    int unownedThemeIndex = 0;
    int unknownThemeIndex = 0;
    int defaultGroupIndex = -1;
    int specialGroupIndex = -1;
};

} // namespace Velk
