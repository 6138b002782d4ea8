#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"
#include "game/player/appearance/records/PlayerBrushGroups.h"
#include "game/player/appearance/records/PlayerPictureGroup.h"

namespace Velk
{

/// Every group of player portraits.
class PlayerPicturesDef : public GlobalSystem<PlayerPicturesDef>, public Record
{
public:
    void Describe(Fields& fields) override;

    /// Reads "PlayerPicturesDef.playerPicturesDef" and, even without that file, every group.
    void Load();
    /// Releases every brush, and forgets the groups and which of them is the default.
    void Clear();

    /// -1 when no group has the name.
    int FindPictureGroupIndex(StringView name) const { return groups.FindIndex(name); }

    /// The group for where no race is known yet; null when it is missing.
    const PlayerPictureGroup* GetDefaultGroup() const { return groups.TryGet(defaultGroupIndex); }

    PlayerBrushGroups<PlayerPictureGroup> groups;

private:
    FixedString<256> defaultPlayerPictureGroupName;
    int defaultGroupIndex = -1;
};

} // namespace Velk
