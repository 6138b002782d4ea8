#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/containers/FixedArray.h"
#include "game/entity/EntityList.h"
#include "game/player/records/AllianceChangeResult.h"
#include "game/player/records/AllianceType.h"
#include "game/player/records/PerNormalPlayerArray.h"

#include <cstdint>

namespace Velk
{

class Entity;
class Fields;
class IPlayerOwned;

/// A player's agreement to each kind of alliance with every other player. An alliance holds between two players only
/// while both agree. A mutual cease fire or peace treaty keeps them at peace, and a peace treaty that one of them
/// withdraws keeps them at peace for a grace period; trade and vision alliances share the partners' trade and sensors.
/// Only the lobby's players (0 to 9) ally: toward no player, a non-player faction or itself every query answers that
/// there is no alliance, and a change with an index or type out of range changes nothing.
class PlayerAlliance
{
public:
    /// A change of the agreement that a command of the local player has asked for.
    struct PendingChange
    {
        bool isAllied = false;
    };

    /// This player's side of one kind of alliance toward one player.
    struct AllianceStatus
    {
        /// The committed agreement or, with `includePending`, the last one that the local player's commands have asked
        /// for and the simulation has not carried out.
        bool GetIsAllied(bool includePending) const;

        void Describe(Fields& fields);

        bool isAllied = false;
        DynamicVector<PendingChange> pending; ///< Oldest first; not saved.
        /// Set when the agreement is withdrawn; cleared once the grace period of the break has ended and its effects
        /// have been applied.
        bool forceHandleAllianceChangedWhenTimeExpired = false;
        float lastBrokenAllianceTime = -1.0f; ///< Game seconds; negative while never withdrawn.
    };

    /// This player's records toward one player.
    struct PerPlayerInfo
    {
        void Describe(Fields& fields);

        EnumArray<AllianceType, AllianceStatus> statuses;
    };

    /// `owner` is the player entity, which holds its alliances.
    explicit PlayerAlliance(Entity& owner) : owner(owner) {}

    /// Fresh records toward each of the galaxy's `playerCount` players, when the galaxy creates its players.
    void CreateRecords(int playerCount);
    int GetRecordCount() const { return perPlayer.GetCount(); }

    /// This player's status toward the player; null for an index or type out of range, its own index included.
    AllianceStatus* FindStatus(int playerIndex, AllianceType type);
    const AllianceStatus* FindStatus(int playerIndex, AllianceType type) const;

    // Queries.

    bool HasAllianceToward(int playerIndex, AllianceType type) const;
    bool GetIsAlliedToward(int playerIndex, AllianceType type, bool includePending) const;

    /// Both agree, each side read the same way.
    bool HasMutualAlliance(int playerIndex, AllianceType type, bool includePending) const;

    /// A committed mutual cease fire or peace treaty; never while the teams are locked.
    bool HasCeaseFireOrPeaceTreaty(int playerIndex) const;

    /// Whether a peace treaty with the player would first need a mutual cease fire.
    bool NeedsCeaseFireFirst(int playerIndex, bool includePending) const;

    AllianceChangeResult GetCanChangeAllianceResult(int playerIndex, AllianceType type, bool includePending) const;

    /// A peace treaty with the player was withdrawn less than the cooldown ago, and no cease fire or treaty holds now.
    bool IsInAllianceBreakGracePeriod(int playerIndex) const;

    /// Itself, a committed mutual cease fire or peace treaty, or the grace period of a broken treaty.
    bool IsAtPeaceWith(int playerIndex) const;
    bool IsEnemyPlayer(int playerIndex) const;

    /// A player by its index, an owned entity by its owner as this player sees it; a trade partner's cargo ship is
    /// never an enemy's. Entities that no player owns are at peace with none and enemies of none.
    bool IsAtPeaceWithEntity(Entity* entity) const;
    bool IsEnemyEntity(Entity& entity) const;

    bool IsSelfOrTradePartner(int playerIndex) const;

    // Changes.

    /// This player's agreement: the partner lists of both players follow, attackers drop the targets that are no
    /// longer enemies, and the local player hears of it when the other player is the local one.
    void SetAllianceStatus(int playerIndex, AllianceType type, bool value);

    /// Both players withdraw every kind of alliance with each other.
    void BreakAllAlliancesWith(int playerIndex);

    /// Every second of game time: a broken peace treaty whose grace period has ended turns the players hostile.
    void Update();

    const EntityList& GetTradePartnerPlayers() const { return tradePartnerPlayers; }
    const EntityList& GetShareExternalVisionPlayers() const { return shareExternalVisionPlayers; }
    const EntityList& GetShareInternalVisionPlayers() const { return shareInternalVisionPlayers; }

    /// The saved state, whose every field is summed; pending changes are neither.
    void DescribeState(Fields& fields);
    std::uint32_t GetCheckSum();

private:
    int GetOwnIndex() const;
    bool IsAtPeaceWith(int playerIndex, int ownIndex) const;
    /// Step 3 of the entity's peace: its owner as this player sees it, or a trade partner's cargo ship.
    bool IsAtPeaceWithOwned(Entity& entity, const IPlayerOwned& owned, int ownIndex) const;
    /// This player's records toward the player; null for an index out of range, its own included.
    PerPlayerInfo* FindRecords(int playerIndex);
    const PerPlayerInfo* FindRecords(int playerIndex) const;
    const PlayerAlliance* FindAllianceOf(int playerIndex) const;
    PlayerAlliance* FindAllianceOf(int playerIndex);
    /// A committed mutual cease fire or peace treaty, as this player keeps it.
    bool HasCommittedPeace(int playerIndex) const;
    /// The same, found from both players' records.
    bool FindCommittedPeace(int playerIndex) const;
    /// What this player keeps of its peace with each normal player, found at the relations version.
    void KeepPeace(std::uint32_t version) const;
    /// A peace treaty with the player was withdrawn less than the cooldown ago, whatever holds now.
    bool IsTreatyBreakRecent(int playerIndex) const;
    void RefreshPartnerList(AllianceType type);
    /// This player's records have changed: what every player keeps of its relations is found again.
    void ForgetKeptRelations();
    void ApplyHostility();
    void PostAllianceChangeMessage(AllianceType type, int playerIndex);

    Entity& owner;
    DynamicVector<PerPlayerInfo> perPlayer; ///< By player index.
    EntityList tradePartnerPlayers;
    EntityList shareExternalVisionPlayers;
    EntityList shareInternalVisionPlayers;
    /// Whether each normal player and this one hold a committed peace, found again when the player system's
    /// relations version is no longer the one that they were found at: every peace query of every pass asks it.
    mutable FixedArray<bool, normalPlayerCount> keptPeace{};
    mutable std::uint32_t keptPeaceVersion = 0;
    mutable bool isPeaceKept = false;
};

} // namespace Velk
