#pragma once

#include "game/planets/PlayerRelations.h"

namespace Velk
{

class Entity;

/// A test that the computer players, abilities and buffs pick planets with, for one player. "Explored" is what that
/// player knows of the candidate's orbit body; every kind but the first two fails an unexplored candidate. The kinds
/// that weigh owners ask the players through `relations`.
class IsPlanetValid
{
public:
    explicit IsPlanetValid(int playerIndex, const PlayerRelations& relations = inertRelations)
        : playerIndex(playerIndex), relations(relations)
    {}
    virtual ~IsPlanetValid() = default;

    int GetPlayerIndex() const { return playerIndex; }

    virtual bool Test(Entity& candidate) const = 0;

protected:
    bool IsExplored(Entity& candidate) const;
    bool IsAttackable(Entity& candidate) const;
    bool IsNeutral(Entity& candidate) const;
    bool IsFriendly(Entity& candidate) const;

    int playerIndex;
    const PlayerRelations& relations;

private:
    static const PlayerRelations inertRelations;
};

/// Every candidate.
class IsPlanetAny final : public IsPlanetValid
{
public:
    using IsPlanetValid::IsPlanetValid;
    bool Test(Entity& candidate) const override;
};

/// A candidate that the player does not know.
class IsPlanetUnexplored final : public IsPlanetValid
{
public:
    using IsPlanetValid::IsPlanetValid;
    bool Test(Entity& candidate) const override;
};

/// Explored, a planet, and one that the player may colonise as far as it knows.
class IsPlanetColonizeable final : public IsPlanetValid
{
public:
    using IsPlanetValid::IsPlanetValid;
    bool Test(Entity& candidate) const override;
};

/// A planet that the player's alliance counts as an enemy's.
class IsPlanetAttackable final : public IsPlanetValid
{
public:
    using IsPlanetValid::IsPlanetValid;
    bool Test(Entity& candidate) const override;
};

/// An attackable planet that no pirate raider owns.
class IsPlanetAttackableExcludePirates final : public IsPlanetValid
{
public:
    using IsPlanetValid::IsPlanetValid;
    bool Test(Entity& candidate) const override;
};

/// An attackable planet that a pirate raider owns.
class IsPlanetAttackableOnlyPirates final : public IsPlanetValid
{
public:
    using IsPlanetValid::IsPlanetValid;
    bool Test(Entity& candidate) const override;
};

/// No star, and the player's attackable enemies are at it.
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

/// Attackable or neutral.
class IsPlanetAttackableOrNeutral final : public IsPlanetValid
{
public:
    using IsPlanetValid::IsPlanetValid;
    bool Test(Entity& candidate) const override;
};

/// It can have an owner, and the player is at peace with the owner it last saw.
class IsPlanetFriendly final : public IsPlanetValid
{
public:
    using IsPlanetValid::IsPlanetValid;
    bool Test(Entity& candidate) const override;
};

/// A star, an attackable planet, or one that is not friendly.
class IsPlanetAThreat final : public IsPlanetValid
{
public:
    using IsPlanetValid::IsPlanetValid;
    bool Test(Entity& candidate) const override;
};

} // namespace Velk
