#pragma once

namespace Velk
{

class Entity;

// What the target filters and auto-cast ask of a candidate's state.

/// It has weapons, and one of them fires phase missiles.
bool HasPhaseMissiles(Entity& entity);

/// It has weapons, and one of them deals energy damage.
bool HasEnergyWeapons(Entity& entity);

/// It misses more than one hull point.
bool HasHullDamage(Entity& entity);

/// It has shields, and they are not full.
bool HasShieldDamage(Entity& entity);

/// It has a pool of antimatter, and the pool is not full.
bool HasAntiMatterShortage(Entity& entity);

/// The hull and shield points that it misses; 0 without a damage state.
float GetHullDamage(Entity& entity);
float GetShieldDamage(Entity& entity);

} // namespace Velk
