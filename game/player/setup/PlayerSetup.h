#pragma once

#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/records/Enum.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "game/ai/records/PlayerAIStyle.h"
#include "game/entity/EntityDefName.h"
#include "game/player/records/PerNormalPlayerArray.h"

#include <cstdint>

namespace Velk
{

/// Who a lobby slot is for. A slot is occupied by a Human or an AI.
enum class PlayerSetupSlotStatus
{
    Invalid = -1,
    Available,
    AvailableForFriend, ///< Open to the host's friends in the online lobby.
    Human,
    AI,
    Closed,
    Count
};

constexpr EnumNames<PlayerSetupSlotStatus> NamesOf(PlayerSetupSlotStatus)
{
    return {"Available", "AvailableForFriend", "Human", "AI", "Closed"};
}

enum class PlayerAIDifficulty
{
    Invalid = -1,
    Easy,
    Medium,
    Hard,
    Unfair,
    Count
};

constexpr EnumNames<PlayerAIDifficulty> NamesOf(PlayerAIDifficulty)
{
    return {"Easy", "Medium", "Hard", "Unfair"};
}

/// One seat of the lobby: slot k becomes normal player k.
struct PlayerSetupSlot final : Record
{
    void Describe(Fields& fields) override;

    bool IsOccupied() const { return status == PlayerSetupSlotStatus::Human || status == PlayerSetupSlotStatus::AI; }

    bool canBeAvailable = true; ///< False hides the slot.
    PlayerSetupSlotStatus status = PlayerSetupSlotStatus::Available;
    PlayerSetupSlotStatus defaultAvailableStatus = PlayerSetupSlotStatus::Available; ///< When its player leaves.
    std::uint32_t networkPlayerID = 0;                                               ///< 0 for none.
    FixedString<50> name;
    EntityDefName actualRace;
    EntityDefName raceIfNotRandom;
    bool isRaceRandom = true;
    bool isReadyToStart = false;
    int colorIndex = 0;
    int themeIndex = 0;
    int pictureIndex = 0;
    int teamIndex = 0;
    PlayerAIDifficulty aiDifficulty = PlayerAIDifficulty::Medium;
    PlayerAIStyle aiStyle = PlayerAIStyle::Random;
};

/// The lobby: the kind of game and its ten slots.
struct PlayerSetup final : Record
{
    void Describe(Fields& fields) override;

    /// Null for an index that is no slot.
    const PlayerSetupSlot* FindSlot(int index) const
    {
        return unsigned(index) < unsigned(normalPlayerCount) ? &slots[index] : nullptr;
    }

    /// Whether slot `index` exists and is held by a Human or an AI.
    bool IsSlotOccupied(int index) const
    {
        const PlayerSetupSlot* slot = FindSlot(index);
        return slot && slot->IsOccupied();
    }

    int type = -1; ///< The kind of game; -1 for none.
    FixedArray<PlayerSetupSlot, normalPlayerCount> slots;
    int gameType = -1;          ///< The online game type's team layout.
    int scenarioFileFormat = 0; ///< Of the scenario the setup was made from. Not saved.
};

} // namespace Velk
