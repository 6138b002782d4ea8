#pragma once

namespace Velk
{

struct InfoCardLayout;

/// What a bounty card is built from: the subject that a change-bounty button hands the detailed card.
struct BountyInfoCardContext
{
    InfoCardLayout* layout = nullptr;
    float alpha = 0.0f;
    int cardType = 0; ///< The detailed card builds only type 0.
    int targetPlayerIndex = -1;
    int extraValue = -1; ///< Not read.
};

/// The card of a bounty on a player: who it is against, what a bounty does, how much the local player has placed on
/// that player, with the orders not yet carried out, and how much one press of the button adds. On the local player
/// itself, only what the others' bounties on it mean.
void BuildBountyInfoCard(const BountyInfoCardContext& context);

/// The card's first section: the target's name between two pairs of gaps.
void AddBountyTargetNameRow(const BountyInfoCardContext& context);

} // namespace Velk
