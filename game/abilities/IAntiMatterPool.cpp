/*
 * Keeps one stored amount and works out its maximum and restore rate afresh from the entity kind's
 * base values and the player's research at each call. Update restores the pool through
 * AddAntiMatter, which holds the upper bound, while SpendAntiMatter holds the lower one. Each
 * checks only its own bound, so both expect amounts that are not negative.
 */
#include "game/abilities/IAntiMatterPool.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/entity/IPlayerOwned.h"
#include "game/planets/IOrbitBody.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/records/PercentModifier.h"
#include "game/units/combat/CombatPlayers.h"

#include <algorithm>

namespace Velk
{
namespace
{

int GetPlayerIndexOf(Entity& entity)
{
    // An entity that cannot belong to a player gives -1, the same index that the callers test for
    // as having no player.
    const IPlayerOwned* owned = entity.GetIPlayerOwned();
    return owned ? owned->GetPlayerIndex() : -1;
}

} // namespace

float IAntiMatterPool::GetResearchValue(ResearchFloatModifierType type) const
{
    const int player = GetPlayerIndexOf(owner);
    const CombatPlayers* players = FindCombatPlayers(owner);
    return player != -1 && players ? players->GetResearchFloatModifier(player, type) : 0.0f;
}

float IAntiMatterPool::GetResearchFactor(ResearchFloatModifierType type) const
{
    // The neutral results differ: a missing value is 0, as it is an amount, but a missing factor
    // is 1, as the base is multiplied by it.
    return GetPlayerIndexOf(owner) == -1 ? 1.0f : PercentModifierFactor(GetResearchValue(type));
}

float IAntiMatterPool::GetMaxAntiMatter() const
{
    return float(double(GetBaseMaxAntiMatter()) *
                 GetResearchFactor(ResearchFloatModifierType::AntimatterCapacityAdjustment));
}

float IAntiMatterPool::GetAntiMatterRestoreRate() const
{
    return float(double(GetBaseAntiMatterRestoreRate()) *
                 GetResearchFactor(ResearchFloatModifierType::AntimatterRegenAdjustment));
}

float IAntiMatterPool::GetAntiMatterPerc() const
{
    const float maximum = GetMaxAntiMatter();
    // The test keeps an empty kind of pool from dividing by zero.
    return maximum > 0.0f ? antiMatter / maximum : 0.0f;
}

void IAntiMatterPool::AddAntiMatter(float amount)
{
    // An amount already above the maximum, as when the maximum has since shrunk, is cut down to it
    // here.
    antiMatter = std::min(antiMatter + amount, GetMaxAntiMatter());
}

void IAntiMatterPool::SpendAntiMatter(float amount)
{
    antiMatter = std::max(antiMatter - amount, 0.0f);
}

void IAntiMatterPool::Update(float dt)
{
    const float maximum = GetMaxAntiMatter();
    // A full pool stops here, before the culture lookup. The test also precedes the debug switch,
    // which therefore cannot fill a pool that may not restore.
    if (!CanRestoreAntiMatter() || antiMatter >= maximum)
        return;
    if (DebugSwitches::Get().infiniteAntiMatter)
    {
        AddAntiMatter(maximum);
        return;
    }

    // A rate of 2 over a `dt` of 0.5 adds 1.
    AddAntiMatter(float(double(GetAntiMatterRestoreRate()) * dt));

    // Once per pass, whatever its length.
    if (const float culture = GetCultureRestoreAmount(); culture > 0.0f)
        AddAntiMatter(culture);
}

float IAntiMatterPool::GetCultureRestoreAmount() const
{
    const int player = GetPlayerIndexOf(owner);
    const CombatPlayers* players = FindCombatPlayers(owner);
    if (player == -1 || !players)
        return 0.0f;
    const float amountPerCulture = GetResearchValue(ResearchFloatModifierType::CultureAntimatterRegenAmount);
    if (amountPerCulture <= 0.0f)
        return 0.0f;

    // The culture is that of the body the owner orbits; a missing link anywhere in this chain
    // grants nothing.
    const IChild* child = owner.GetIChild();
    Entity* orbitBody = child ? child->GetOrbitBody() : nullptr;
    const IOrbitBody* body = orbitBody ? orbitBody->GetIOrbitBody() : nullptr;
    if (!body)
        return 0.0f;
    const float culture = body->GetAverageCulturePerc(player, *players);
    // An average culture of 0.5 with a researched amount of 0.4 restores 0.2.
    return culture > 0.0f ? float(double(culture) * amountPerCulture) : 0.0f;
}

void IAntiMatterPool::DescribeState(Fields& fields)
{
    // The maximum is not described, since it is derived again from base and research.
    fields("CurrentAntiMatter", antiMatter, amount);
}

bool HasAntiMatterPool(Entity& entity)
{
    const IAntiMatterPool* pool = entity.GetIAntiMatterPool();
    // Tests the base and not the researched maximum, so research cannot make a pool count as
    // present or absent.
    return pool && pool->GetBaseMaxAntiMatter() > 0.0f;
}

} // namespace Velk
