/*
 * Checks the weapons of ships that are created by name from the game's data, both as live ships in
 * a galaxy and as prototypes. A live ship goes through CreateShip and then FlushAddedEntities,
 * after which its weapons must be set up and belong to the same galaxy. A prototype is resolved by
 * its definition name, and its weapons must deal the same damage while belonging to no galaxy.
 */
#include "engine/foundation/records/Enum.h"
#include "engine/foundation/text/Utf.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/EntitySystem.h"
#include "game/player/FleetInfo.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/weapons/IWeaponOwner.h"
#include "game/units/weapons/IWeaponOwnerDefinition.h"
#include "tests/support/ShipsTest.h"

#include <gtest/gtest.h>

#include <string_view>

namespace Velk
{
namespace
{

class LiveWeaponsTest : public ShipsTest
{
};

TEST_F(LiveWeaponsTest, AShipMadeInAGalaxyIsArmedWhenItJoinsWithAGunInEveryBankThatDealsDamage)
{
    AddPlayers();
    for (std::string_view name : {"CapitalShipTechBattleship", "CapitalShipPhaseBattleship", "CapitalShipPsiBattleship",
                                  "FrigateTechAntiFighter", "FrigatePhaseAntiFighter", "FrigatePsiAntiFighter"})
    {
        Entity& ship = CreateShip(name, 0, {});
        // The ship joins here; its weapons are inspected only after this step.
        GetGalaxy().FlushAddedEntities();
        const IWeaponOwner& weapons = *ship.GetIWeaponOwner();
        ASSERT_TRUE(weapons.IsSetup()) << name;
        EXPECT_EQ(weapons.GetWeapons().GetCount(), weapons.GetWeaponOwnerDefinition().weapons.GetCount()) << name;
        for (Entity* weapon : weapons.GetWeapons())
            EXPECT_EQ(weapon->GetGalaxy(), &GetGalaxy()) << name;
        // The rule runs one way: a bank that is in use must have points, while an unused bank may
        // have them or not.
        for (WeaponBank bank : EnumValues<WeaponBank>())
            EXPECT_TRUE(weapons.HasPointsInBank(bank) || !weapons.IsBankUsed(bank)) << name << " " << int(bank);
    }
    // The galaxy holds the six ships of the loop by now, so the save covers their weapons too.
    ExpectSaveRuleHolds(ArchiveType::Binary, 5);
}

TEST_F(LiveWeaponsTest, APrototypeHasWeaponPrototypesOutsideTheGalaxyThatDealTheDamageOfItsShips)
{
    AddPlayers();
    for (std::string_view name : {"CapitalShipTechBattleship", "FrigatePhaseAntiFighter", "FrigatePsiLight"})
    {
        Entity& ship = CreateShip(name, 0, {});
        GetGalaxy().FlushAddedEntities();
        // The joined ship's figure is the yardstick for the prototype and for the fleet below.
        const float built = ship.GetIWeaponOwner()->GetTotalDamagePerSecond();
        Entity& prototype = *EntitySystem::Get().ResolveDefName(EntityDefName(ToUtf16(name)), 0);
        const IWeaponOwner& weapons = *prototype.GetIWeaponOwner();
        EXPECT_TRUE(weapons.IsSetup()) << name;
        EXPECT_EQ(weapons.GetWeapons().GetCount(), weapons.GetWeaponOwnerDefinition().weapons.GetCount()) << name;
        for (Entity* weapon : weapons.GetWeapons())
            EXPECT_EQ(weapon->GetGalaxy(), nullptr) << name;
        EXPECT_GT(built, 0.0f) << name;
        EXPECT_EQ(prototype.GetIWeaponOwner()->GetTotalDamagePerSecond(), built) << name;
        // A carrier's craft add their damage under their own attack types.
        FleetInfo fleet;
        fleet.AddEntity(prototype, false);
        EXPECT_EQ(fleet.dps[prototype.GetIAttacker()->GetPrimaryAttackType()], built) << name;
    }
}

} // namespace
} // namespace Velk
