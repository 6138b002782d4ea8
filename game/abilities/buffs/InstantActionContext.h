#pragma once

#include "game/units/combat/records/DamageInfo.h"

namespace Velk
{

class Entity;
class IAntiMatterPool;

/// What one performance of an instant action is given: who performs it, on whom, and the data of the firing.
struct InstantActionContext
{
    Entity* buffEntity = nullptr; ///< Null when an ability performs the action.
    Entity* owner = nullptr;      ///< The carrier of the buff, or the owner of the ability.
    Entity* firstSpawner = nullptr;
    Entity* firstSpawnerPlayerOwner = nullptr;
    Entity* lastSpawner = nullptr;
    Entity* target = nullptr;
    int level = -1;
    float value = -1.0f; ///< For a weapon firing, the time until its first shot strikes.
    Entity* damageSource = nullptr;
    float hullDamage = -1.0f;
    float shieldDamage = -1.0f;
    float incomingDamage = -1.0f; ///< As it arrived, before shields and armor.
    bool damageFlag = false;
    DamageInfo damageInfo;
};

/// A damage record that carries nothing: every enumeration Invalid and the amount -1.
DamageInfo MakeEmptyDamageInfo();

/// The antimatter pool of an entity that has one worth the name (`HasAntiMatterPool`), else null.
IAntiMatterPool* GetAntiMatterPoolOf(Entity* entity);

/// The damage that a buff or an ability deals of itself: a capital ability's, dealt whole when it lands.
DamageInfo MakeAbilityDamageInfo(DamageAffectType affect, DamageType type, float amount);

} // namespace Velk
