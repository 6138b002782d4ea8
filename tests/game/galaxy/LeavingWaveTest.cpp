#include "game/abilities/buffs/IBuff.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/BuffContainers.h"
#include "game/galaxy/systems/DamageSystem.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/planets/IPlanet.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IDamage.h"
#include "game/units/movement/IMove.h"
#include "game/units/orders/IOrder.h"
#include "game/units/weapons/records/WeaponBank.h"
#include "tests/support/ShipsTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace Velk
{
namespace
{

constexpr int galaxyEntities = 12000;
constexpr int leavingEntities = 10000;
/// Long after the test ends, so that every hit is still on its way; seconds.
constexpr float hitDelay = 3600.0f;

class LeavingWaveTest : public ShipsTest
{
protected:
    LeavingWaveTest() { AddPlayers(); }

    int CountEntities()
    {
        int count = 0;
        for (EntityType type : EnumValues<EntityType>())
            count += GetGalaxy().GetEntities(type).GetCount();
        return count;
    }

    /// Frigates of two players in rows, as many of each, with their weapons, until the galaxy holds `count` entities.
    std::vector<Entity*> DeployFrigates(int count)
    {
        std::vector<Entity*> ships;
        while (CountEntities() < count || ships.size() % 2 != 0)
        {
            const int index = int(ships.size());
            const Vector3 place = {float(index % 100) * 400.0f, 0.0f, float(index / 100) * 400.0f};
            ships.push_back(&CreateShip(frigateName, index % 2, place));
        }
        return ships;
    }

    /// Each ship is ordered to attack, aims at, flies toward and has a hit on its way from enemies further on in the
    /// rows, so that every list that refers to an entity refers to many. The order comes first, as it replaces the
    /// targets and the legs; they are named just before the flush, as a tick would drop those out of reach.
    static void NameEnemies(const std::vector<Entity*>& ships)
    {
        const int shipCount = int(ships.size());
        for (int index = 0; index < shipCount; ++index)
        {
            Entity& ship = *ships[index];
            const auto other = [&](int step) { return ships[(index + step) % shipCount]; };
            ship.GetIOrder()->PushAttackOrder(other(7), IOrder::replace);
            ship.GetIAttacker()->SetUserTarget(other(1));
            ship.GetIAttacker()->SetAITarget(other(3));
            ship.GetIMove()->AddGoToTargetSegment(other(5), {.tolerance = 10.0f, .follow = true});
            DamageHit hit{.dealer = other(9), .timeToDamage = hitDelay, .skipChanceToHit = true};
            hit.info.amount = 1.0f;
            hit.info.enums.applyType = DamageApplyType::BackLoaded;
            ship.GetIDamage()->ApplyDamage(hit);
        }
    }

    /// Whether any list of the galaxy, or anything that its remaining entities hold, names one of the entities.
    void ExpectNothingRefersTo(const std::set<const Entity*>& gone)
    {
        Galaxy& galaxy = GetGalaxy();
        const auto isGone = [&](const Entity* entity) { return entity && gone.contains(entity); };
        for (EntityType type : EnumValues<EntityType>())
            for (const Entity* entity : galaxy.GetEntities(type))
                EXPECT_FALSE(isGone(entity)) << EnumName(type);
        for (const EntityList* list :
             {&galaxy.GetAttackers(), &galaxy.GetMovers(), &galaxy.GetOrderHolders(), &galaxy.GetSpatialEntities(),
              &galaxy.GetDamageSystem().GetUpdater().GetEntities(),
              &galaxy.GetBuffContainerSystem().GetBuffContainers()})
            for (const Entity* entity : *list)
                EXPECT_FALSE(isGone(entity));
        for (const Entity* entity : galaxy.GetSensorSystem().GetVisibleEntities())
            EXPECT_FALSE(isGone(entity));

        for (Entity* attacker : galaxy.GetAttackers())
        {
            const IAttacker& part = *attacker->GetIAttacker();
            EXPECT_FALSE(isGone(part.GetUserTarget()) || isGone(part.GetAITarget()) || isGone(part.GetTauntTarget()));
            for (int bank = 0; bank < weaponBankCount; ++bank)
                EXPECT_FALSE(isGone(part.GetBankTarget(bank)));
        }
        for (Entity* mover : galaxy.GetMovers())
            for (const auto& segment : mover->GetIMove()->GetSegments())
                EXPECT_FALSE(isGone(segment.target) || isGone(segment.collisionTarget));
        for (Entity* holder : galaxy.GetOrderHolders())
        {
            for (const auto& segment : holder->GetIOrder()->GetOrderSegments())
                EXPECT_FALSE(isGone(segment.target));
            EXPECT_FALSE(isGone(holder->GetIOrder()->GetPreAutoActionTarget()));
        }
        for (Entity* damageable : galaxy.GetDamageSystem().GetUpdater().GetEntities())
            for (const IDamage::DamageApplier& applier : damageable->GetIDamage()->GetDamageAppliers())
                EXPECT_FALSE(isGone(applier.damageDealer));
        for (Entity* carrier : galaxy.GetBuffContainerSystem().GetBuffContainers())
            for (Entity* buff : carrier->GetIBuffContainer()->GetBuffs())
            {
                const IBuff& state = *buff->GetIBuff();
                EXPECT_FALSE(isGone(state.firstSpawner) || isGone(state.lastSpawner) || isGone(state.target));
            }
    }
};

TEST_F(LeavingWaveTest, TenThousandOfTwelveThousandEntitiesLeaveInOneFlushAndNothingRefersToThem)
{
    Galaxy& galaxy = GetGalaxy();
    const int playerEntities = CountEntities();
    const std::vector<Entity*> ships = DeployFrigates(galaxyEntities);
    RunTicks(1);
    ASSERT_GE(galaxy.GetAttackers().GetCount(), int(ships.size()));

    // The ships leave with their weapons, which their leaving queues in the same flush.
    std::set<const Entity*> before;
    for (EntityType type : EnumValues<EntityType>())
        before.insert(galaxy.GetEntities(type).begin(), galaxy.GetEntities(type).end());
    const int shipCount = int(ships.size());
    const int entitiesPerShip = (CountEntities() - playerEntities) / shipCount;
    const int leavingShips = std::min(shipCount, (leavingEntities + entitiesPerShip - 1) / entitiesPerShip);
    // A planet rallies at one that leaves, and awaits one that leaves and one that stays.
    IPlanet& planet = *Create("PlanetTerran").GetIPlanet();
    galaxy.FlushAddedEntities();
    planet.SetRallyTarget(ships[0]);
    planet.AddIncomingEntryVehicle(*ships[1]);
    planet.AddIncomingEntryVehicle(*ships.back());
    NameEnemies(ships);
    // The last ship, which stays, names the first ones, which leave, through its target, leg, order and hit.
    Entity& last = *ships.back();
    ASSERT_LT(leavingShips, shipCount - 9);
    ASSERT_EQ(last.GetIAttacker()->GetAITarget(), ships[2]);
    ASSERT_EQ(last.GetIMove()->GetSegments().GetCount(), 1);
    ASSERT_EQ(last.GetIMove()->GetSegments().Front().target, ships[4]);
    ASSERT_EQ(last.GetIOrder()->GetOrderSegments().GetCount(), 1);
    ASSERT_EQ(last.GetIOrder()->GetOrderSegments().Front().target, ships[6]);
    ASSERT_EQ(last.GetIDamage()->GetDamageApplierCount(), 1);
    ASSERT_EQ(last.GetIDamage()->GetDamageAppliers().front().damageDealer, ships[8]);
    for (int index = 0; index < leavingShips; ++index)
        galaxy.RemoveEntity(*ships[index]);
    galaxy.FlushRemovedEntities();
    EXPECT_EQ(planet.GetRallyTarget(), nullptr);
    EXPECT_EQ(planet.GetIncomingEntryVehicles().GetCount(), 1);
    EXPECT_EQ(planet.GetIncomingEntryVehicles().Front(), ships.back());

    std::set<const Entity*> gone = before;
    for (EntityType type : EnumValues<EntityType>())
        for (const Entity* entity : galaxy.GetEntities(type))
            gone.erase(entity);
    EXPECT_GE(int(gone.size()), leavingEntities);
    ExpectNothingRefersTo(gone);
    RunTicks(10);

    galaxy.Clear();
    EXPECT_EQ(CountEntities(), 0);
    EXPECT_TRUE(galaxy.GetAttackers().IsEmpty() && galaxy.GetMovers().IsEmpty() && galaxy.GetOrderHolders().IsEmpty());
}

} // namespace
} // namespace Velk
