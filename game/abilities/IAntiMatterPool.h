#pragma once

#include "game/entity/EntityInterface.h"
#include "game/player/research/records/ResearchFloatModifierType.h"

namespace Velk
{

class Entity;
class Fields;

/// The antimatter of a ship or an orbital module: the fuel that its abilities spend, which restores over time. The
/// entity kind gives the base size and rate and says when it may restore; the owner's research scales both.
class IAntiMatterPool
{
public:
    explicit IAntiMatterPool(Entity& owner) : owner(owner) {}
    IAntiMatterPool(const IAntiMatterPool&) = delete;
    IAntiMatterPool& operator=(const IAntiMatterPool&) = delete;
    virtual ~IAntiMatterPool() = default;

    // What each entity kind answers.

    /// A pool whose base maximum is not above 0 counts as absent.
    virtual float GetBaseMaxAntiMatter() const = 0;
    virtual float GetBaseAntiMatterRestoreRate() const = 0; ///< Per second.
    virtual bool CanRestoreAntiMatter() = 0;

    // Derived values.

    float GetAntiMatter() const { return antiMatter; }

    /// The base values scaled by the owner player's research; an owner without a player keeps the base.
    float GetMaxAntiMatter() const;
    float GetAntiMatterRestoreRate() const;

    /// In [0, 1]; 0 when the maximum is not positive.
    float GetAntiMatterPerc() const;

    // Changes.

    /// Capped at the maximum.
    void AddAntiMatter(float amount);

    /// Never below 0.
    void SpendAntiMatter(float amount);

    /// Restoration over `dt` seconds: the restore rate, and the owner's culture where research grants it.
    void Update(float dt);

    /// The entity kind saves the current amount among its own fields; it sums as it is saved.
    void DescribeState(Fields& fields);

private:
    float GetResearchValue(ResearchFloatModifierType type) const;
    float GetResearchFactor(ResearchFloatModifierType type) const;
    float GetCultureRestoreAmount() const;

    Entity& owner;
    float antiMatter = 0.0f;
};

/// It has a pool whose base maximum is above 0.
bool HasAntiMatterPool(Entity& entity);

} // namespace Velk
