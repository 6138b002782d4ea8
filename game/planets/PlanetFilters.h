#pragma once

namespace Velk
{

class Entity;
class PlayerRelations;

/// A test that the computer players, abilities and buffs pick planets with, for one player. "Explored" is what that
/// player knows of the candidate's orbit body; every kind but the first two fails an unexplored candidate.
class IsPlanetValid
{
public:
    explicit IsPlanetValid(int playerIndex) : playerIndex(playerIndex) {}
    virtual ~IsPlanetValid() = default;

    int GetPlayerIndex() const { return playerIndex; }

    virtual bool Test(Entity& candidate) const = 0;

protected:
    bool IsExplored(Entity& candidate) const;

    int playerIndex;
};

/// Every candidate.
class IsPlanetAny final : public IsPlanetValid
{
public:
    using IsPlanetValid::IsPlanetValid;
    bool Test(Entity& candidate) const override;
};

class IsPlanetUnexplored final : public IsPlanetValid
{
public:
    using IsPlanetValid::IsPlanetValid;
    bool Test(Entity& candidate) const override;
};

/// No star; the player's attackable enemies are at it.
class IsPlanetClearable final : public IsPlanetValid
{
public:
    using IsPlanetValid::IsPlanetValid;
    bool Test(Entity& candidate) const override;
};

/// It can have an owner, and had none when the player last saw it.
class IsPlanetNeutral final : public IsPlanetValid
{
public:
    using IsPlanetValid::IsPlanetValid;
    bool Test(Entity& candidate) const override;
};

/// It can have an owner, and the player is at peace with the owner it last saw.
class IsPlanetFriendly final : public IsPlanetValid
{
public:
    IsPlanetFriendly(int playerIndex, const PlayerRelations& relations)
        : IsPlanetValid(playerIndex), relations(relations)
    {}
    bool Test(Entity& candidate) const override;

private:
    const PlayerRelations& relations;
};

} // namespace Velk
