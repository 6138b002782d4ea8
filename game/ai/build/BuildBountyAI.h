#pragma once

#include "game/ai/build/BuildAIUpdater.h"

#include <cstdint>

namespace Velk
{

/// The planner that answers pirate raids: when a raid has been announced against its player, it takes the turn and
/// raises the bounty on another player, in whole steps of the bounty controls, so that later raids go elsewhere. A
/// few bids per turn at most, as many as a draw allows.
class BuildBountyAI final : public BuildAIUpdater
{
public:
    /// A player to bid on, and the bounty on it now.
    struct Target
    {
        int playerIndex = -1;
        float bounty = 0.0f;
    };

    explicit BuildBountyAI(Entity& player) : BuildAIUpdater(player) {}

    void Refresh() override {}

    /// While bids are left and a raid against the player is announced.
    bool WantsTurn() const override;

    /// One bid; false keeps the turn while the credits fall short.
    bool Update() override;
    void Begin() override { ResetBidCount(); }
    void DrawDebugText(DebugTextRender& text, const Color& color) const override;

    /// A draw from 1 to the most bids that the player's style allows, at least 1.
    void ResetBidCount();
    int GetBidCount() const { return bidCount; }

    /// Of the players met, one drawn at random among those whose bounty comes near the highest; none without any.
    Target ChooseBountyTarget() const;

    /// What brings the bounty on the target up to that on the player, in whole steps; 0 when it is already there.
    float GetBidAmount(float bountyOnTarget) const;

    /// "stateSkipped", "bidCount".
    void Describe(Fields& fields) override;
    std::uint32_t GetCheckSum() const { return std::uint32_t(stateSkipped) + std::uint32_t(bidCount); }

private:
    bool IsRaidAnnouncedAgainstPlayer() const;
    bool IsCandidate(int playerIndex) const;

    int bidCount = 0;
};

} // namespace Velk
