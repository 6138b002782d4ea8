#include "game/entity/Entity.h"
#include "game/entitytypes/bodies/PlanetConnectionDef.h"
#include "game/hud/interface/InterfaceOrders.h"
#include "game/hud/interface/PendingAction.h"
#include "tests/support/EngineTest.h"

#include <vector>

namespace Velk
{
namespace
{

/// An entity of no feature: the mode only keeps it and hands it to the orders.
class BareEntity final : public Entity
{
public:
    explicit BareEntity(const EntityDef& definition) : Entity(definition) {}
    void* FindInterface(EntityInterface /*feature*/) override { return nullptr; }
};

class PendingActionTest : public EngineTest
{
protected:
    /// An aim at the body's plane, away from its centre, as a drag leaves it.
    ModeTarget AimAt(Entity& actor, Entity& body) const
    {
        ModeTarget aim;
        aim.actingEntity = &actor;
        // The offset lies 50 from the centre (30 and 40 along the axes), and none of its tested
        // parts is zero, so a kept offset can be told from a cleared one.
        aim.target = {.entity = &body, .useOffset = true, .offset = {30.0f, 0.0f, -40.0f}, .height = 5.0f};
        return aim;
    }

    // Declared before the entities because they are constructed from it, and members are built in
    // order of declaration.
    PlanetConnectionDef definition;
    BareEntity caster{definition};
    BareEntity planet{definition};
    BareEntity body{definition};
    BareEntity bystander{definition};
    PendingAction pending;
};

TEST_F(PendingActionTest, ACasterThatLeavesEndsTheModeButTheAimStaysUntilWhatItNamesLeaves)
{
    pending.EnterAbilityTargetMode(&caster, 2);
    pending.SetModeTarget(AimAt(planet, body));

    // Neither the mode nor the aim names the bystander, so forgetting it changes nothing.
    pending.ForgetEntity(bystander);
    EXPECT_EQ(pending.GetMode(), TargetingMode::UseAbility);
    EXPECT_EQ(pending.GetAbilityCaster(), &caster);

    pending.ForgetEntity(caster);
    EXPECT_EQ(pending.GetMode(), TargetingMode::NoTargeting);
    EXPECT_EQ(pending.GetAbilityCaster(), nullptr);
    EXPECT_EQ(pending.GetModeTarget().target.entity, &body);

    // The aim goes as a whole: its acting entity, the planet, is cleared too, although only the
    // body was forgotten.
    pending.ForgetEntity(body);
    EXPECT_EQ(pending.GetModeTarget().target.entity, nullptr);
    EXPECT_EQ(pending.GetModeTarget().actingEntity, nullptr);
}

TEST_F(PendingActionTest, AnotherModeDropsTheModulesArgumentsAndKeepsTheOffsetWhereTheNextAimStarts)
{
    pending.EnterModulePlacementMode(&planet, EntityDefName(u"PlanetModuleTechOrbitalDefense"));
    pending.SetModeTarget(AimAt(planet, body));
    // Makes sure that both arguments were set, so that finding them empty later proves that the
    // change of mode dropped them.
    ASSERT_EQ(pending.GetModulePlanet(), &planet);
    ASSERT_TRUE(pending.GetModuleDefName().IsSet());

    pending.SetMode(TargetingMode::Move);
    EXPECT_EQ(pending.GetMode(), TargetingMode::Move);
    EXPECT_EQ(pending.GetModulePlanet(), nullptr);
    EXPECT_FALSE(pending.GetModuleDefName().IsSet());
    EXPECT_EQ(pending.GetModeTarget().target.offset.x, 30.0f);
    EXPECT_EQ(pending.GetModeTarget().target.offset.z, -40.0f);
}

/// Records the orders given, and resolves a target to the entity it stands for.
class RecordingOrders final : public InterfaceOrders
{
public:
    // While standIn is unset, every target resolves to itself; a null target yields represented,
    // which is null as well.
    Entity* ResolveOrderTarget(Entity* target) const override { return target == standIn ? represented : target; }
    void OrderUseAbilityOnTarget(Entity* caster, int abilityIndex, Entity& target, bool* outValid) override
    {
        // With outValid the call only asks whether the order would be valid, so it answers and
        // records nothing.
        if (outValid)
            *outValid = true;
        else
            given.push_back({caster, abilityIndex, &target});
    }
    // Has no form that only asks, so any call is recorded. A null caster and index -1 mark the
    // entry as a rally point.
    void SetRallyPointToEntity(Entity* target) override { given.push_back({nullptr, -1, target}); }

    struct Order
    {
        Entity* caster = nullptr;
        int abilityIndex = -1;
        Entity* target = nullptr;
        bool operator==(const Order&) const = default;
    };
    Entity* standIn = nullptr;
    Entity* represented = nullptr;
    std::vector<Order> given;
};

TEST_F(PendingActionTest, TheModesOrderGoesToWhatTheTargetStandsForAndItsTestFormGivesNone)
{
    RecordingOrders orders;
    orders.standIn = &bystander;
    orders.represented = &body;
    pending.EnterAbilityTargetMode(&caster, 1);

    bool isValid = false;
    pending.PerformModeActionOnEntity(orders, bystander, TargetingMode::UseAbility, &isValid);
    EXPECT_TRUE(isValid);
    bool isRallyValid = false;
    // The mode passed in decides the action, not the one entered above, which is still UseAbility.
    pending.PerformModeActionOnEntity(orders, planet, TargetingMode::SetRallyPoint, &isRallyValid);
    EXPECT_TRUE(isRallyValid);
    EXPECT_TRUE(orders.given.empty());

    pending.PerformModeActionOnEntity(orders, bystander, TargetingMode::UseAbility, nullptr);
    EntityList rallied;
    rallied.PushBack(&planet);
    rallied.PushBack(&body);
    pending.PerformModeActionOnEntities(orders, rallied, TargetingMode::SetRallyPoint);
    // The ability, aimed at the bystander, reaches the body with the index 1 given on entering the
    // mode. Of the two rallied entities only the first, the planet, gets an order.
    EXPECT_EQ(orders.given, (std::vector<RecordingOrders::Order>{{&caster, 1, &body}, {nullptr, -1, &planet}}));
}

} // namespace
} // namespace Velk
