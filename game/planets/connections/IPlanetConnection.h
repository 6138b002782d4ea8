#pragma once

#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/records/Record.h"
#include "game/entity/EntityInterface.h"
#include "game/planets/records/PlanetConnectionType.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/rules/records/GameSpeed.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace Velk
{

class DebugFigureView;
class DebugTextRender;
class Entity;
class PlayerRelations;

/// A phase lane or a wormhole between two orbit bodies. Culture that the players' planets push into a lane collects at
/// each of its two ends as culture points, 0 to 100, which one leading player per end holds.
class IPlanetConnection
{
public:
    /// One player's culture at one end of the lane.
    struct PlayerCultureInfo : Record
    {
        void Describe(Fields& fields) override;

        /// The culture points as a share of 100 for the galaxy view, moving from the previous pass's value to the
        /// current one over the ticks between two culture passes.
        float GetDisplayedCulturePerc() const;

        int playerIndex = -1;
        float cultureRate = 0.0f; ///< Pushed into the lane in the current pass; rebuilt every pass.
        float culturePoints = 0.0f;
        float prevCulturePoints = 0.0f; ///< Before the latest pass.
    };

    /// The culture of one end: an entry per player, and the one that holds the end.
    class PlayerCultureInfoWithLeader : public Record
    {
    public:
        PlayerCultureInfoWithLeader();

        void Describe(Fields& fields) override;

        /// Advances the leader's points by the rates of this pass, over the lane's length.
        void Update(const IPlanetConnection& lane, float dt, CultureSpeed cultureSpeed);

        /// The leader's points as a share of 100, positive for a player at peace with the leader; 0 without one.
        float GetCulturePercFor(int playerIndex, const PlayerRelations& relations) const;

        std::uint32_t GetCheckSum();

        /// A copy of the leader's entry, or an empty one.
        PlayerCultureInfo GetLeaderCultureInfo() const;

        PlayerCultureInfo* GetLeader() { return leaderIndex >= 0 ? &entries[leaderIndex] : nullptr; }
        int GetLeaderIndex() const { return leaderIndex; }
        PlayerCultureInfo& operator[](int playerIndex) { return entries[playerIndex]; }
        const PlayerCultureInfo& operator[](int playerIndex) const { return entries[playerIndex]; }

        void ResetCultureRates();
        void KeepPreviousCulturePoints();

    private:
        FixedArray<PlayerCultureInfo, normalPlayerCount> entries;
        int leaderIndex = -1;
    };

    explicit IPlanetConnection(Entity& owner) : owner(owner) {}
    virtual ~IPlanetConnection() = default;

    /// The galaxy joins the two bodies once, when it is built.
    void Setup(Entity& endA, Entity& endB, float laneLength, PlanetConnectionType connectionType);

    Entity& GetEntity() const { return owner; }
    Entity* GetEndPointA() const { return endPointA; }
    Entity* GetEndPointB() const { return endPointB; }

    /// The end that is not `body`; null when `body` is neither end.
    Entity* GetOtherEndPoint(const Entity& body) const;

    float GetLength() const { return length; }
    PlanetConnectionType GetType() const { return type; }
    bool IsWormhole() const { return type == PlanetConnectionType::Wormhole; }

    /// The culture entering the lane at that end.
    PlayerCultureInfoWithLeader& GetCultureInfoFromA() { return playerCultureInfoFromA; }
    PlayerCultureInfoWithLeader& GetCultureInfoFromB() { return playerCultureInfoFromB; }
    const PlayerCultureInfoWithLeader& GetCultureInfoFromA() const { return playerCultureInfoFromA; }
    const PlayerCultureInfoWithLeader& GetCultureInfoFromB() const { return playerCultureInfoFromB; }

    /// The culture entering the lane at the body's end; null when the body is neither end.
    PlayerCultureInfoWithLeader* GetCultureInfoFrom(const Entity& body);
    const PlayerCultureInfoWithLeader* GetCultureInfoFrom(const Entity& body) const;

    PlayerCultureInfo GetLeaderCultureInfoFromA() const { return playerCultureInfoFromA.GetLeaderCultureInfo(); }
    PlayerCultureInfo GetLeaderCultureInfoFromB() const { return playerCultureInfoFromB.GetLeaderCultureInfo(); }

    /// The player whose culture holds the lane, or -1: one player on both ends with 0.99 points together, or 100 points
    /// on one end.
    int GetDominantCulturePlayer() const;

    /// The lane's culture value for the player, -2 to 2: the sum of both ends' shares.
    float GetCulturePercFor(int playerIndex, const PlayerRelations& relations) const;

    /// Every rate of both ends to 0.
    void ResetCultureRates();

    /// One pass of culture: the points before it are kept, end A and then end B advance, and the two are balanced.
    void UpdateCulture(float dt, CultureSpeed cultureSpeed);

    /// Keeps the two ends' leaders within 100 points together, taking the excess in proportion to the other's rate.
    void BalanceCulturePoints();

    /// "endPointA", "endPointB", "length", the two ends, and "type" last; the length and the type are not summed.
    void DescribeState(Fields& fields);

    /// The developer overlay's lines for the lane: its type and each end's leader.
    void GetDebugText(DebugTextRender& text) const;

    /// The lines at the middle of the lane on the screen, while both of its ends are selected and the view drew the
    /// first end and the lane in this frame.
    void DrawDebugText(const DebugFigureView& view, std::span<Entity* const> selection) const;

private:
    Entity& owner;
    Entity* endPointA = nullptr;
    Entity* endPointB = nullptr;
    float length = 0.0f;
    PlayerCultureInfoWithLeader playerCultureInfoFromA;
    PlayerCultureInfoWithLeader playerCultureInfoFromB;
    PlanetConnectionType type = PlanetConnectionType::Invalid;
};

/// "PhaseLane", "Wormhole", and "Invalid" for -1; empty for a value that has no name.
std::string_view GetPlanetConnectionTypeName(PlanetConnectionType type);

} // namespace Velk
