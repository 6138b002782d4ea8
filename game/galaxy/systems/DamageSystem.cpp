/*
 * Drives everything with hit points through two staggered passes, then advances the death
 * sequences of the dead. An entity that dies goes through two stages: it is detached once at the
 * `RemoveDead` step, but stays in both lists here until a full removal. Damage on its way
 * remembers its dealer, so a dealer that leaves is cleared from it, singly or by a sweep of the
 * wave. The dead, the time of the last update and the cursors are saved.
 */
#include "game/galaxy/systems/DamageSystem.h"

#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/records/Fields.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/LeavingEntities.h"
#include "game/galaxy/Galaxy.h"
#include "game/rules/GameClock.h"
#include "game/units/combat/IDamage.h"

namespace Velk
{
namespace
{

constexpr int slowInterval = 1; ///< Ticks.
constexpr int slowCount = 1;    ///< Entities.

/// What the list of the dead may hold: each is updated through its damage as it dies, and leaves the list as it goes.
const EntityKind dyingEntity{"dying entity", EntityInterface::IDamage,
                             [](Entity& entity) { return entity.GetIDamage()->IsDead(); }};

} // namespace

void DamageSystem::FastDamageUpdateCallback::Update(Entity& entity)
{
    entity.GetIDamage()->FastUpdate();
}

void DamageSystem::SlowDamageUpdateCallback::Update(Entity& entity)
{
    entity.GetIDamage()->SlowUpdate();
}

DamageSystem::DamageSystem(Galaxy& galaxy) : galaxy(galaxy), damageUpdater(fastCallback, slowCallback)
{
    // With 500 damageable entities the fast pass has to cover two a tick on average to finish in
    // 250 ticks, while a slow round, at one a tick, takes 500.
    damageUpdater.SetUp(fastPeriod, slowInterval, slowCount);
}

void DamageSystem::AddEntity(Entity& entity)
{
    if (entity.GetIDamage())
        damageUpdater.AddEntity(entity);
}

namespace
{

/// Only what carries buffs deals damage that is still on its way when it has gone.
bool CanDealDamageOnItsWay(Entity& entity)
{
    return entity.GetIBuffContainer() != nullptr;
}

} // namespace

void DamageSystem::RemoveEntity(Entity& entity, bool full, bool isSwept)
{
    // An entity that is merely detached as it dies stays listed, since its death sequence still
    // needs updates.
    if (!full)
        return;
    // This runs before the entity itself is taken out, so damage that it dealt to itself forgets
    // it too.
    if (!isSwept && CanDealDamageOnItsWay(entity))
        for (Entity* damageable : damageUpdater.GetEntities())
            damageable->GetIDamage()->ForgetDealer(entity);
    if (const IDamage* damage = entity.GetIDamage())
    {
        damageUpdater.RemoveEntity(entity);
        if (damage->IsDead())
            deadEntities.Remove(&entity);
    }
}

void DamageSystem::ForgetLeavingEntities(const LeavingEntities& leaving)
{
    // One that leaves is still listed when it forgets itself.
    const auto references = [](Entity& damageable, auto reference) {
        // Each dealer is reported here so that the sweep can find those that belong to the wave.
        for (const IDamage::DamageApplier& applier : damageable.GetIDamage()->GetDamageAppliers())
            reference(applier.damageDealer);
    };
    leaving.SweepHolders(damageUpdater.GetEntities(), true, references, CanDealDamageOnItsWay,
                         [](Entity& damageable, Entity& entity) { damageable.GetIDamage()->ForgetDealer(entity); });
}

void DamageSystem::LetGoOfAllEntities()
{
    for (Entity* damageable : damageUpdater.GetEntities())
        damageable->GetIDamage()->ForgetDealers();
    damageUpdater.Clear();
}

void DamageSystem::RunPass(GalaxyTickStep step, int newTick, float)
{
    // Stored first because `Update` takes no tick and reads this member for the slow pass.
    tick = newTick;
    if (step == GalaxyTickStep::Damage)
        Update();
    else if (step == GalaxyTickStep::RemoveDead)
        RemoveDeadEntities();
}

void DamageSystem::Update()
{
    damageUpdater.UpdateFast();
    damageUpdater.UpdateSlow(tick);

    const float now = float(GameClock::Get().GetGameTime());
    // The time step is the game time since the last call, not the `dt` of the pass: from 12.5 to
    // 12.75 it is 0.25. As `lastUpdateTime` is saved, the first step after a load continues from
    // there.
    const float dt = float(double(now) - lastUpdateTime);
    lastUpdateTime = now;
    for (Entity* entity : deadEntities)
        entity->GetIDamage()->UpdateDying(dt);
}

void DamageSystem::RemoveDeadEntities()
{
    for (Entity* entity : deadEntities)
    {
        IDamage& damage = *entity->GetIDamage();
        // The flag is cleared after detaching, so an entity whose death sequence lasts many ticks
        // is detached only once, although each call walks the whole list.
        if (!damage.IsDetachPending())
            continue;
        galaxy.DetachDeadEntity(*entity);
        damage.ClearDetachPending();
    }
}

std::uint32_t DamageSystem::GetCheckSum() const
{
    return CalculateCheckSumOfEntityList(deadEntities) + CalculateCheckSumOfFloat(lastUpdateTime) +
           std::uint32_t(damageUpdater.GetFastIndex()) + std::uint32_t(damageUpdater.GetSlowIndex()) +
           CalculateCheckSumOfFloat(damageUpdater.GetFastCarry());
}

void DamageSystem::Describe(Fields& fields)
{
    // The dead are saved as references to entities, and `dyingEntity` describes what may be
    // listed: an entity with damage that is dead.
    fields("deadEntities", ArchivableEntityPtrList(deadEntities, dyingEntity));
    fields("lastUpdateTime", lastUpdateTime, GameClock::timeBounds);
    fields.Nested("damageUpdater", [&] { damageUpdater.DescribeState(fields); });
}

} // namespace Velk
