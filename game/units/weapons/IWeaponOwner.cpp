/*
 * Makes the weapons of one owner, files the guns of its mesh into their banks, fires them and
 * answers questions about range, damage and recent shots. Setting up or a load fills the weapon
 * list, and the loops over it do nothing before that. Weapons, their definitions and the numbers
 * in mesh point names are matched by index. The guns are kept in the definition, shared by its
 * owners, so they are filed once. Loaded weapons come without a definition, which is why firing
 * and queries reach them through FindWeapon, where they are bound on first use.
 */
#include "game/units/weapons/IWeaponOwner.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/Utf.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "engine/media/meshes/Mesh.h"
#include "engine/media/meshes/MeshSystem.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IMesh.h"
#include "game/galaxy/Galaxy.h"
#include "game/rules/GameClock.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/weapons/IWeaponOwnerDefinition.h"

#include <cwctype>

namespace Velk
{
namespace
{

// One entity definition, found by a constant name, serves for the weapon entities of this owner;
// the IWeaponDefinition bound later tells them apart.
const EntityDef* FindWeaponDefinition()
{
    const EntitySystem& system = EntitySystem::Get();
    return system.FindDefinition(system.GetConstDefNames().Get(ConstDefName::Weapon));
}

/// As the C library reads a decimal number: white space, a sign, then digits up to the first other character.
int ParseLeadingInt(StringView text)
{
    std::size_t at = 0;
    while (at < text.size() && std::iswspace(wint_t(text[at])))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
        negative = text[at++] == u'-';
    long long value = 0;
    // The cap of 2^32 on each digit keeps the product from overflowing however long the number is.
    // "12abc" gives 12, "-3" gives -3, and text without leading digits gives 0.
    for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at)
        value = Min(value * 10 + (text[at] - u'0'), 1LL << 32);
    return ToInt(double(negative ? -value : value));
}

} // namespace

// Only the address of the definition is kept, so it must stay alive until RelinkWeaponDefinitions
// replaces it.
IWeaponOwner::IWeaponOwner(Entity& owner, const IWeaponOwnerDefinition& definition)
    : owner(owner), definition(&definition)
{}

IWeaponOwner::~IWeaponOwner() = default;

// The index must be valid in the weapon list. Callers must expect null, even for a weapon that is
// in the list.
IWeapon* IWeaponOwner::FindWeapon(int index) const
{
    IWeapon& weapon = *weapons[index]->GetIWeapon();
    // One unbound weapon means the list came from a load, so all are bound in one pass. With three
    // saved weapons and two definitions, weapons 0 and 1 are bound and weapon 2 yields null.
    if (!weapon.GetDefinition())
    {
        for (int other = 0; other < weapons.GetCount(); ++other)
            if (definition->weapons.IsValidIndex(other))
                weapons[other]->GetIWeapon()->SetDefinition(definition->weapons[other]);
        // A loaded owner is already marked as set up, so SetupWeapons returns early and would not
        // file the guns.
        FileMeshPoints();
    }
    // A saved weapon beyond those of the definition has nothing to fire.
    return weapon.GetDefinition() ? &weapon : nullptr;
}

// Setting up.

void IWeaponOwner::SetupWeapons(bool inGalaxy)
{
    if (isSetup)
        return;
    // Set before the checks below, so an attempt that stops at a missing definition or galaxy is
    // not repeated.
    isSetup = true;

    const EntityDef* weaponDefinition = FindWeaponDefinition();
    Galaxy* galaxy = owner.GetGalaxy();
    if (!weaponDefinition || (inGalaxy && !galaxy))
        return;
    for (const IWeaponDefinition& weaponType : definition->weapons)
    {
        Entity* weapon = nullptr;
        // The galaxy keeps the entities it creates, while prototypes belong to no galaxy and are
        // owned by prototypeWeapons. The weapon list holds plain pointers to either.
        if (inGalaxy)
            weapon = galaxy->CreateEntity(*weaponDefinition);
        else if (std::unique_ptr<Entity> prototype = EntitySystem::CreatePrototypeEntity(weaponDefinition))
        {
            // Taken before the move, which leaves the unique pointer empty.
            weapon = prototype.get();
            prototypeWeapons.PushBack(std::move(prototype));
        }
        if (!weapon || !weapon->GetIWeapon())
            continue;
        weapon->GetIWeapon()->Init(weaponType, owner);
        weapons.PushBack(weapon);
    }
    SetupWeaponMeshPoints();
}

// May be called again once the mesh has loaded: an earlier call returns without marking the guns
// as filed.
void IWeaponOwner::SetupWeaponMeshPoints()
{
    FileMeshPoints();
}

// Const, because it changes only what the shared definition lets its owners fill in, so that
// FindWeapon can call it too.
void IWeaponOwner::FileMeshPoints() const
{
    const IMesh* meshPart = owner.GetIMesh();
    const Mesh* mesh = meshPart ? meshPart->GetMesh() : nullptr;
    if (!mesh || !mesh->IsLoaded() || definition->weaponPointsAssigned)
        return;
    // The flag lives in the definition, so a second owner of it stops above instead of filing the
    // same guns again.
    definition->weaponPointsAssigned = true;

    for (const MeshPoint& point : mesh->GetPoints())
    {
        int index = 0;
        if (ParseWeaponMeshPointName(index, point.dataString.View()))
            AddWeaponMeshPoint(index, point, *mesh);
    }
    // Has to wait for the whole loop above: ordering a bank's guns, or giving an empty one a gun
    // at the centre, needs all of them filed.
    for (int index = 0; index < definition->weapons.GetCount(); ++index)
        IWeapon::CheckBankPoints(definition->weapons[index], owner, index);
}

// The index counts only when the result is true. A name without the prefix is passed over
// silently, as a mesh has other points too; a prefix with no number or a negative one is reported.
bool IWeaponOwner::ParseWeaponMeshPointName(int& index, StringView name)
{
    FixedString<256> prefix;
    prefix.GetBuffer().AssignUtf8(weaponPointPrefix);
    if (!name.starts_with(prefix.View()))
        return false;
    if (name.size() == prefix.View().size())
    {
        ReportError("Invalid Mesh Point Data String Found by IWeapon (No Weapon Index?):  '%s'\n", name);
        return false;
    }
    FixedString<256> rest;
    rest = name.substr(prefix.View().size());
    index = ParseLeadingInt(rest.View());
    if (index < 0)
    {
        ReportError("Invalid Mesh Point Data String Found by IWeapon (Weapon Index < 0?):  '%s'\n", name);
        return false;
    }
    return true;
}

void IWeaponOwner::AddWeaponMeshPoint(int index, const MeshPoint& point, const Mesh& mesh) const
{
    // Indices start at 0, so with three weapons the last valid one is 2. The point is dropped
    // either way, but in mock mode without a report.
    if (index >= definition->weapons.GetCount())
    {
        if (!MeshSystem::Get().IsMockMode())
            ReportError("Invalid Mesh Point Data String Found by IWeapon (Weapon Index Out of Bounds)\n\nMesh = "
                        "%s\nMeshPointString = '%s'\nParsed Weapon Index = %d\nMax Weapon Index = %d\n",
                        mesh.GetPath(), point.dataString.View(), index, definition->weapons.GetCount() - 1);
        return;
    }
    const PointInfo info = PointInfo::FromMeshPoint(point);
    IWeapon::AssignMeshPointsToBanks(info.rotation, info.position, definition->weapons[index]);
}

void IWeaponOwner::DestroyWeapons()
{
    // Prototypes fail the galaxy test and are freed by clearing prototypeWeapons, after the list
    // that points to them is emptied. The owner stays marked as set up, so SetupWeapons will not
    // make new weapons.
    if (Galaxy* galaxy = owner.GetGalaxy())
        for (Entity* weapon : weapons)
            if (weapon->GetGalaxy() == galaxy)
                galaxy->RemoveEntity(*weapon);
    weapons.Clear();
    prototypeWeapons.Clear();
}

// The weapons point into the definition's own list, so they have to move along with the owner.
// When their banks last fired is kept.
void IWeaponOwner::RelinkWeaponDefinitions(const IWeaponOwnerDefinition& newDefinition)
{
    definition = &newDefinition;
    for (int index = 0; index < weapons.GetCount(); ++index)
        if (definition->weapons.IsValidIndex(index))
            weapons[index]->GetIWeapon()->SetDefinition(definition->weapons[index]);
}

// Firing.

void IWeaponOwner::Update(const IWeapon::BankTargets& targets)
{
    if (IBuffContainer* buffs = owner.GetIBuffContainer())
        if (buffs->AreWeaponsDisabled() || buffs->HasChannellingBuff())
            return;

    bool firedAtOrderedTarget = false;
    // Ends at the first weapon that fired at the ordered target. One whose banks are all on
    // cooldown reports false, so the loop goes on to the next.
    for (int index = 0; index < weapons.GetCount() && !firedAtOrderedTarget; ++index)
        if (IWeapon* weapon = FindWeapon(index))
            firedAtOrderedTarget = weapon->Update(targets, damageDealt, firstHitTime);

    IAttacker* attacker = owner.GetIAttacker();
    if (!firedAtOrderedTarget || !attacker || !attacker->GetUserTarget())
        return;
    Entity* target = attacker->GetCurrentTarget();
    const IBuffContainer* targetBuffs = target ? target->GetIBuffContainer() : nullptr;
    if (!targetBuffs)
        return;
    const auto& modifier =
        targetBuffs->GetFloatModifier(BuffEntityModifierType::ChanceToChangeAttackerTargetAsDamageTarget);
    // The two parts of the modifier add up: 0.2 and 0.05 make the attacker drop its user target on
    // a roll below 0.25.
    const float chance = float(double(modifier[0]) + modifier[1]);
    // Each draw advances the simulation stream, so an added or skipped one changes the rolls that
    // come after.
    if (RandomStreams::Get().simulation.GetFloat() < chance)
        attacker->SetUserTarget(nullptr);
}

// Queries.

bool IWeaponOwner::HasFiredRecently() const
{
    const double now = GameClock::Get().GetGameTime();
    for (int index = 0; index < weapons.GetCount(); ++index)
    {
        const IWeapon* weapon = FindWeapon(index);
        if (!weapon)
            continue;
        // One cooldown for every bank of the weapon.
        const float cooldown = weapon->GetCooldownTime();
        // With a cooldown of 8 seconds, a bank that fired 5 seconds ago counts as recent, and one
        // that fired exactly 8 seconds ago does not.
        for (WeaponBank bank : EnumValues<WeaponBank>())
            if (now - weapon->GetLastFireTime(bank) < cooldown)
                return true;
    }
    return false;
}

bool IWeaponOwner::CanAnyWeaponHitTarget(Entity* target) const
{
    if (!target)
        return false;
    for (int index = 0; index < weapons.GetCount(); ++index)
        if (const IWeapon* weapon = FindWeapon(index); weapon && weapon->IsTargetInBankArc(*target))
            return true;
    return false;
}

bool IWeaponOwner::IsTargetInRange(Entity* target) const
{
    // Measured between the nearest sides, so large entities are in range sooner. Touching ones
    // have a gap of 0 and pass even when the range is 0.
    return target && GetGapBetweenEntities(owner, *target) <= GetRange();
}

float IWeaponOwner::GetRange() const
{
    // The weapon is measured with this owner's modifiers, whether or not it has been made.
    const int index = definition->weaponIndexForRange;
    // One weapon, chosen by the definition, stands for the range of the whole owner.
    if (!definition->weapons.IsValidIndex(index))
        return 0.0f;
    IWeapon probe;
    probe.Bind(definition->weapons[index], owner);
    return probe.GetRange();
}

// Counts the weapons in the list, so unlike GetRange it gives 0 until they are made.
float IWeaponOwner::GetTotalDamagePerSecond() const
{
    double total = 0.0;
    for (int index = 0; index < weapons.GetCount(); ++index)
        if (const IWeapon* weapon = FindWeapon(index))
            total += weapon->GetDamagePerSecond();
    return float(total);
}

// Reads the guns filed from the mesh, so it is false for every bank until a mesh of this
// definition has loaded.
bool IWeaponOwner::HasPointsInBank(WeaponBank bank) const
{
    for (const IWeaponDefinition& weapon : definition->weapons)
        if (!weapon.weaponPoints[bank].IsEmpty())
            return true;
    return false;
}

// Goes by damage alone, so it can answer before the guns are filed.
bool IWeaponOwner::IsBankUsed(WeaponBank bank) const
{
    for (const IWeaponDefinition& weapon : definition->weapons)
        if (weapon.damagePerBank[bank] > 0.0f)
            return true;
    return false;
}

int IWeaponOwner::GetWeaponCount(Entity& entity)
{
    const IWeaponOwner* weaponOwner = entity.GetIWeaponOwner();
    return weaponOwner ? weaponOwner->weapons.GetCount() : 0;
}

void IWeaponOwner::GetDebugText(DebugTextRender& text) const
{
    // The first hit may still lie ahead while a shot is in flight; the floor of 0.01 keeps the
    // divisor positive. 500 damage over 10 seconds shows as 50.
    const double sinceFirstHit = Max(GameClock::Get().GetGameTime() - firstHitTime, 0.01);
    text.Print("Target DPS: %.2f True DPS: %.3f", double(GetTotalDamagePerSecond()), damageDealt / sinceFirstHit);
    text.Print("");
    text.Print("# Weapons: %d", weapons.GetCount());
    for (int index = 0; index < weapons.GetCount(); ++index)
    {
        const IWeapon* part = FindWeapon(index);
        const IWeaponDefinition* weapon = part ? part->GetDefinition() : nullptr;
        for (WeaponBank bank : EnumValues<WeaponBank>())
            text.Print("Weapon:%d has %d points in Bank:%s", index, weapon ? weapon->weaponPoints[bank].GetCount() : 0,
                       EnumName(bank));
    }

    const IAttacker* attacker = owner.GetIAttacker();
    // Bank targets belong to the attacker part, so without one the table below has nothing to
    // show.
    if (!attacker)
        return;
    text.Print("");
    for (WeaponBank bank : EnumValues<WeaponBank>())
        text.Print("%-10s  HasTarget:%d  DPS:%.1f", EnumName(bank), attacker->GetBankTarget(int(bank)) ? 1 : 0,
                   double(definition->GetBankDamagePerSecond(bank)));
}

// State.

void IWeaponOwner::DescribeState(Fields& fields)
{
    // Peers compare how many weapons the owner has; the weapons sum their own state.
    if (fields.IsSumming())
        return fields.SumOnly(weapons.GetCount());
    fields.Nested("Weapons", [&] {
        // Emptied first, so that the loaded weapons replace the present ones instead of joining
        // them.
        if (fields.IsReading())
            weapons.Clear();
        ArchivableEntityPtrFixedVector(weapons, EntityKinds::weapon).Describe(fields);
    });
    // Stored so that a loaded owner keeps its loaded weapons and SetupWeapons does not add a
    // second set.
    fields("IsSetup", isSetup);
}

} // namespace Velk
