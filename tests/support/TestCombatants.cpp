/*
 * Supplies a ship whose combat figures are plain fields, and players who answer the combat code
 * from sets and maps that the test fills. The ship counts its own dying updates and leaves the
 * galaxy at a chosen one.
 */
#include "tests/support/TestCombatants.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/EntityPool.h"
#include "game/galaxy/Galaxy.h"

namespace Velk
{

// The weapons and the primary attack type both come from entry 0 of the definition's weapon
// owners.
TestCombatant::TestCombatant(const FrigateDef& definition)
    : Entity(definition), IChild(AsEntity()), IPlayerOwned(AsEntity()), IDamage(AsEntity(), definition.damage),
      IAttacker(AsEntity(), definition.attacker, true), IBuffContainer(AsEntity()),
      IWeaponOwner(AsEntity(), definition.GetWeaponOwner(0)),
      primaryAttackType(definition.GetWeaponOwner(0).mainAttackType)
{}

void TestCombatant::DescribeState(Fields& fields)
{
    fields("Basis", basis);
    fields("experience", experience);
    fields("dyingUpdates", dyingUpdates);
    fields.Unsummed("dyingUpdatesToRemoval", dyingUpdatesToRemoval);
    IChild::DescribeState(fields);
    IPlayerOwned::DescribeState(fields);
    IDamage::DescribeState(fields);
    IAttacker::DescribeState(fields);
    IStats::DescribeState(fields);
    IWeaponOwner::DescribeState(fields);
}

void TestCombatant::UpdateDying(float)
{
    // Testing for equality asks for the removal once: with 3, updates one and two only count, the
    // third removes, and later ones count on.
    if (++dyingUpdates == dyingUpdatesToRemoval)
        GetGalaxy()->RemoveEntity(*this);
}

void TestCombatant::PlaceAt(float x, float z)
{
    basis.position = GalaxyPosition().Add(Vector3{x, 0.0f, z});
}

bool TestPlayers::IsEnemyEntity(int playerIndex, Entity& entity) const
{
    // An entity without an owner part is treated like an unowned one, as -1, and -1 on either side
    // is never an enemy.
    const IPlayerOwned* owned = entity.GetIPlayerOwned();
    const int other = owned ? owned->GetPlayerIndex() : -1;
    return playerIndex != -1 && other != -1 && !IsAtPeaceWith(playerIndex, other);
}

bool TestPlayers::IsAtPeaceWith(int playerIndex, int otherPlayerIndex) const
{
    return playerIndex == otherPlayerIndex || friends.contains({playerIndex, otherPlayerIndex});
}

bool TestPlayers::IsEntityDetected(int playerIndex, Entity& entity) const
{
    // Detection is the default for a real player; tests list the exceptions. Player -1 detects
    // nothing.
    return playerIndex != -1 && !undetected.contains({playerIndex, &entity});
}

const EntityList* TestPlayers::GetEnemyTargetsAt(int, Entity&) const
{
    return &enemyTargets;
}

float TestPlayers::GetResearchFloatModifier(int playerIndex, ResearchFloatModifierType type) const
{
    const auto found = research.find({playerIndex, type});
    // A modifier that the test has not set reads as 0.
    return found == research.end() ? 0.0f : found->second;
}

void TestPlayers::MakeFriends(int a, int b)
{
    // IsAtPeaceWith looks up the pair only in the order given, so friends 2 and 5 need both {2, 5}
    // and {5, 2}.
    friends.insert({a, b});
    friends.insert({b, a});
}

void AddTestCombatantClass()
{
    EntityPool::Get().Register(EntityType::Frigate, EntityClass::Of<TestCombatant>(EntityPoolGroup::Frigate));
}

} // namespace Velk
