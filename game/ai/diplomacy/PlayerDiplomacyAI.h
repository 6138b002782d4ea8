#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/records/Record.h"
#include "game/ai/diplomacy/AllyRequestManager.h"
#include "game/player/race/records/TauntKind.h"

#include <cstdint>

namespace Velk
{

/// The diplomatic judgement of one computer player: how happy it is with every player of the galaxy, when it last
/// offered each a treaty, when it last heard and sent taunts, and when its next passes are due. It makes no offers
/// yet.
class PlayerDiplomacyAI final : public Record
{
public:
    /// What the computer feels about one player.
    struct PlayerInfo : Record
    {
        void Describe(Fields& fields) override;

        float happiness = 0.0f; ///< 0 to 1.
        float lastOfferTime = 0.0f;
    };

    /// The alliance pass of one normal player, from the galaxy's AI schedule.
    void UpdateAllianceOffers() {}

    /// The diplomacy, quest and taunt pass, from the computer player's update.
    void Update() {}

    /// For a player taking over a human's seat: happiness toward the other player rises to the thresholds of the
    /// alliances that the two share.
    void RaiseHappinessToAllianceThresholds(int /*otherIndex*/) {}

    /// One zeroed entry per player; the old entries are dropped.
    void ResizePlayerInfos(int count);
    int GetPlayerInfoCount() const { return playerInfos.GetCount(); }

    /// Null for an index that names no entry.
    const PlayerInfo* FindPlayerInfo(int playerIndex) const;

    /// An index that names no entry is ignored.
    void SetHappiness(int playerIndex, float happiness);

    float GetTauntTime(TauntKind kind) const { return tauntTimes[kind]; }
    AllyRequestManager& GetAllyRequests() { return allyRequests; }
    const AllyRequestManager& GetAllyRequests() const { return allyRequests; }

    /// "playerInfoCount" with each "playerInfo"; "tauntTimeCount" with the 46 "tauntTime" and "lastTauntTime", which
    /// only a saved game holds, for they depend on who the local player is; "nextTimeToUpdateAlliances" and
    /// "nextTimeToUpdateQuestsAndTaunts". Among the player's own labels.
    void Describe(Fields& fields) override;

    /// Happiness and offer times, the two pass times and the ally request's mission; no taunt time.
    std::uint32_t GetCheckSum() const;

private:
    DynamicVector<PlayerInfo> playerInfos;
    EnumArray<TauntKind, float> tauntTimes = {};
    float lastTauntTime = 0.0f;
    float nextTimeToUpdateAlliances = 0.0f;
    float nextTimeToUpdateQuestsAndTaunts = 0.0f;
    AllyRequestManager allyRequests;
};

} // namespace Velk
