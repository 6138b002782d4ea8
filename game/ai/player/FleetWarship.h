#pragma once

namespace Velk
{

class Entity;

/// Whether a capital ship or frigate can fight in an attack fleet: it has an attacker, is no colony ship, constructor
/// or cargo ship (nor a siege frigate or scout unless allowed), and is a carrier or can attack.
bool IsFleetWarship(Entity& ship, bool allowSiege, bool allowScouts);

} // namespace Velk
