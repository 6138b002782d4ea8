#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/StringView.h"
#include "game/ai/diplomacy/AllyRequestManager.h"
#include "game/ai/diplomacy/QuestManager.h"
#include "game/ai/diplomacy/records/HostileActKind.h"
#include "game/player/race/records/TauntKind.h"
#include "game/player/records/AllianceType.h"

#include <cstdint>
#include <span>

namespace Velk
{

class DebugTextRender;
class Entity;
class Galaxy;
class IPlayer;
struct Color;
struct PlayerDiplomacyAIDef;
struct PlayerSetupSlot;

/// The diplomatic judgement of one computer player: how happy it is with every player of the galaxy, and when it last
/// offered each a treaty. On its timers it answers, makes and breaks the five kinds of alliance with every other
/// player and decides whether its player resigns; it keeps the player's ally requests and speaks its taunts. Every
/// player carries one, and it acts only while a computer plays. Alliances change directly, never through commands,
/// and every chance is drawn from the simulation stream.
class PlayerDiplomacyAI final : public Record
{
public:
    /// What the computer feels about one player.
    struct PlayerInfo : Record
    {
        void Describe(Fields& fields) override;

        float happiness = 0.0f;     ///< 0 to 1.
        float lastOfferTime = 0.0f; ///< Game seconds.
    };

    /// `player` is the computer's own player entity.
    explicit PlayerDiplomacyAI(Entity& player);

    /// The alliance pass and the quest pass, each on its timer; from the computer player's update.
    void Update();

    /// Offers of every kind of alliance to the players that this one has discovered; from the galaxy's AI schedule.
    void UpdateAllianceOffers();

    /// One zeroed entry per player; the old entries are dropped.
    void ResizePlayerInfos(int count);
    int GetPlayerInfoCount() const { return playerInfos.GetCount(); }

    /// Null for an index that names no entry.
    const PlayerInfo* FindPlayerInfo(int playerIndex) const;

    /// 0 toward a player that has no entry.
    float GetHappiness(int playerIndex) const;

    /// Stored within 0 to 1; an index that names no entry is ignored.
    void SetHappiness(int playerIndex, float happiness);

    /// By a delta, as when a quest ends; never toward this player itself.
    void AddHappiness(int playerIndex, float delta);

    /// The actor has harmed this player's property; never toward this player itself.
    void ApplyHappinessPenalty(int actingPlayerIndex, HostileActKind kind);

    /// For a computer taking over a human's seat: happiness toward the other player rises to the threshold of each
    /// alliance that the two hold.
    void RaiseHappinessToAllianceThresholds(int playerIndex);

    /// The other lobby players still in the game with whom this player is at peace.
    int CountPlayersAtPeace() const;

    /// The at-peace count while this player's seat is a human's; 0 for a computer's seat.
    int CountPlayersAtPeaceFromHumanSlot() const;

    /// Whether the computer gives up: late in the game, alone, outearned, outnumbered and unable to buy what it wants.
    bool ShouldResign() const;

    // Taunts.

    /// A line of this computer player's race to the local player, its "%s" replaced by the argument. Whether it was
    /// shown: it is dropped unless a computer speaks to a human whom it has discovered, both in the game, and unless
    /// the spacing of taunts allows it.
    bool SendTaunt(TauntKind kind, StringView argument = {});

    float GetTauntTime(TauntKind kind) const { return IsValid(kind) ? tauntTimes[kind] : 0.0f; }
    float GetLastTauntTime() const { return lastTauntTime; }

    QuestManager& GetQuests() { return quests; }
    const QuestManager& GetQuests() const { return quests; }
    AllyRequestManager& GetAllyRequests() { return allyRequests; }
    const AllyRequestManager& GetAllyRequests() const { return allyRequests; }

    /// "playerInfoCount" with each "playerInfo"; "tauntTimeCount" with the 46 "tauntTime" and "lastTauntTime", which
    /// only a saved game holds, for they depend on who the local player is; "nextTimeToUpdateAlliances",
    /// "nextTimeToUpdateQuestsAndTaunts", and the quests' and the ally request's labels. Among the player's own.
    void Describe(Fields& fields) override;

    /// Happiness and offer times, the two pass times, the quests and the ally request's mission; no taunt time.
    std::uint32_t GetCheckSum() const;

    /// A line per other player of an occupied seat with its happiness, in its colour (by player index; white for one
    /// beyond the span), then the quests' lines.
    void DrawDebugText(DebugTextRender& text, std::span<const Color> playerColors) const;

private:
    /// In the order of the rows of the alliance taunts.
    enum class AllianceAnswer
    {
        Accept,
        Offer,
        Reject,
        Break
    };

    Galaxy* GetGalaxy() const;
    IPlayer& GetPlayer() const;
    int GetIndex() const;
    static const PlayerDiplomacyAIDef& GetDef();
    IPlayer* FindOtherPlayer(int playerIndex) const;
    const PlayerSetupSlot* FindOwnSlot() const;
    bool IsComputer(int playerIndex) const;
    int CountPlayersStillPlaying() const;
    float GetDifficultyFactor() const;
    bool IsOutearned() const;
    float GetBlocFleetSupply(int playerIndex) const;
    float GetStrongestBlocFleetSupply() const;

    void UpdateAlliances();
    bool CanChangeAlliance(int playerIndex, AllianceType type) const;
    bool HasOffered(int playerIndex, AllianceType type) const;
    bool IsMutual(int playerIndex, AllianceType type) const;
    void AnswerAllianceOffer(int playerIndex, AllianceType type);
    void MakeAllianceOffer(int playerIndex, AllianceType type);
    void ConsiderBreakingAlliance(int playerIndex, AllianceType type);
    bool ShouldAcceptAlliance(int playerIndex, AllianceType type) const;
    bool ShouldOfferAlliance(int playerIndex, AllianceType type);
    bool EvaluateAllianceOffer(int playerIndex, AllianceType type) const;
    bool ShouldBreakAlliance(int playerIndex, AllianceType type);
    bool IsHappyEnoughFor(int playerIndex, AllianceType type) const;
    void SendAllianceTaunt(int playerIndex, AllianceAnswer answer, AllianceType type);

    bool CanSendTaunt(TauntKind kind, PlayerDiplomacyAI& receiver);
    bool ShowTaunt(TauntKind kind, StringView argument) const;

    Entity& player;
    DynamicVector<PlayerInfo> playerInfos; ///< By player index.
    EnumArray<TauntKind, float> tauntTimes = {};
    float lastTauntTime = 0.0f;
    float nextTimeToUpdateAlliances = 0.0f;
    float nextTimeToUpdateQuestsAndTaunts = 0.0f;
    QuestManager quests;
    AllyRequestManager allyRequests;
};

/// Seconds that must pass between two taunts of the kind to the same receiver; -1 for a value of no kind.
float GetTauntMinInterval(TauntKind kind);

/// The taunt of the player of that index; false for -1 and for an index that names no player.
bool SendTauntFromPlayer(Galaxy& galaxy, int playerIndex, TauntKind kind, StringView argument = {});

} // namespace Velk
