#include "engine/foundation/math/Vector3.h"
#include "game/entity/Entity.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IDamage.h"
#include "tests/support/SquadsTest.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <string>

// A tech combat squad of data/ flies fighters of very light armor whose guns reach 1200. A tech carrier fires the
// ANTIVERYLIGHT attack type, which does most damage to very light armor, and can fire at strike craft.

namespace Velk
{
namespace
{

constexpr std::string_view mixedFrigateName = "FrigateTestMixed";

/// The tech anti-fighter frigate with the ANTIHEAVY attack type in place of its own: it still fires at strike craft,
/// but does least damage to very light armor.
void WriteMixedFrigate()
{
    std::string text = ReadWholeFile("GameInfo/FrigateTechAntiFighter.entity");
    const std::string from = "AttackType \"ANTIVERYLIGHT\"";
    text.replace(text.find(from), from.size(), "AttackType \"ANTIHEAVY\"");
    WriteWholeFile("GameInfo/" + std::string(mixedFrigateName) + ".entity", text);
}

class SquadTargetsTest : public SquadsTest
{
protected:
    SquadTargetsTest() : SquadsTest(WriteMixedFrigate) {}

    static Entity* Choose(Entity& attacker, Entity& candidate)
    {
        EntityList candidates;
        candidates.PushBack(&candidate);
        return attacker.GetIAttacker()->ChooseBestTarget(candidates, nullptr, true);
    }
};

TEST_F(SquadTargetsTest, ASquadIsArmoredAndReachesAsItsCraftDo)
{
    Entity& carrier = CreateCarrier(1);
    Entity& squad = AddSquad(carrier, combatType, 2);
    EXPECT_EQ(GetEntityArmorType(squad), ArmorType::VeryLight);
    EXPECT_FLOAT_EQ(squad.GetIAttacker()->GetWeaponRange(), 1200.0f);

    Entity& enemy = CreateCarrier(0, {500.0f, 0.0f, 0.0f});
    ASSERT_EQ(enemy.GetIAttacker()->CanAttackTarget(&squad), CanAttackTargetStatus::Allowed);
    EXPECT_EQ(Choose(enemy, squad), &squad);
}

TEST_F(SquadTargetsTest, AnAttackThatDoesLittleToASquadTurnsToItsCarrier)
{
    Entity& carrier = CreateCarrier(1);
    Entity& squad = AddSquad(carrier, combatType, 2);
    Entity& mixed = CreateFrigateAt(0, {500.0f, 0.0f, 0.0f}, mixedFrigateName);
    ASSERT_EQ(mixed.GetIAttacker()->GetPrimaryAttackType(), AttackType::AntiHeavy);
    ASSERT_EQ(mixed.GetIAttacker()->CanAttackTarget(&squad), CanAttackTargetStatus::Allowed);
    EXPECT_EQ(Choose(mixed, squad), &carrier) << "very light armor comes last for ANTIHEAVY";

    Entity& antiFighter = CreateCarrier(0, {-500.0f, 0.0f, 0.0f});
    EXPECT_EQ(Choose(antiFighter, squad), &squad) << "very light armor comes first for ANTIVERYLIGHT";
}

} // namespace
} // namespace Velk
