#pragma once

#include "game/units/combat/records/DamageInfo.h"
#include "game/units/weapons/records/WeaponClassType.h"

namespace Velk
{

class Entity;
class IAntiMatterPool;

/// A damage record that carries nothing: every enumeration Invalid and the amount -1.
DamageInfo MakeEmptyDamageInfo();

/// What fires an instant action: the entity aimed at, and what a weapon firing or a damage event tells. What the
/// firing does not tell keeps its default, which the actions read as none.
struct TriggerEvent
{
    Entity* target = nullptr;
    WeaponClassType weaponClass = WeaponClassType::Invalid;
    float value = -1.0f; ///< For a weapon firing, the time until its first shot strikes.
    Entity* damageSource = nullptr;
    float hullDamage = -1.0f;
    float shieldDamage = -1.0f;
    float incomingDamage = -1.0f; ///< As it arrived, before shields and armor.
    bool damageFlag = false;
    DamageInfo damageInfo = MakeEmptyDamageInfo();
};

/// What one performance of an instant action is given: the firing, and who performs it at which level.
struct InstantActionContext : TriggerEvent
{
    Entity* buffEntity = nullptr; ///< Null when an ability performs the action.
    Entity* owner = nullptr;      ///< The carrier of the buff, or the owner of the ability.
    Entity* firstSpawner = nullptr;
    Entity* firstSpawnerPlayerOwner = nullptr;
    Entity* lastSpawner = nullptr;
    int level = -1;
};

/// The antimatter pool of an entity that has one worth the name (`HasAntiMatterPool`), else null.
IAntiMatterPool* GetAntiMatterPoolOf(Entity* entity);

/// The damage that a buff or an ability deals of itself: a capital ability's, dealt whole when it lands.
DamageInfo MakeAbilityDamageInfo(DamageAffectType affect, DamageType type, float amount);

} // namespace Velk
