#pragma once

namespace Velk
{

/// Whom a player counts as a friend where culture is weighed. The players' alliances answer it; with none, a player
/// is at peace with itself alone.
class PlayerRelations
{
public:
    virtual ~PlayerRelations() = default;

    /// Itself, a mutual cease-fire or peace treaty, or the grace period after one has ended.
    virtual bool IsAtPeaceWith(int playerIndex, int otherPlayerIndex) const { return playerIndex == otherPlayerIndex; }
};

} // namespace Velk
