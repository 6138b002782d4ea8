#pragma once

namespace Velk
{

class Entity;

/// Whether a capital ship or frigate can fight in an attack fleet: it moves to attack, is no colony frigate,
/// constructor or cargo ship (nor a siege frigate or scout unless allowed), and is a carrier or can attack.
bool IsAttackCapableShip(Entity& ship, bool allowSiege, bool allowScout);

} // namespace Velk
