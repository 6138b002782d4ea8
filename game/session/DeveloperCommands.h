#pragma once

#include <span>

namespace Velk
{

class DebugMenu;
class Entity;

/// The developer options that act once on the selection: move or turn the selected entities, give them a buff, or
/// switch a planet's rings. Each acts on this peer alone and is not sent to the others.
class DeveloperCommands
{
public:
    /// The factor by which "RotateObjectsAngle" turns from degrees into radians.
    static constexpr float radiansPerDegree = 0.0174533f;

    /// Borrowed.
    explicit DeveloperCommands(DebugMenu& options) : options(options) {}

    /// Once a frame, after the simulation step: carries out each command option that is on, on every selected entity
    /// in selection order, and turns it off again, whether or not any entity was affected. The active player, or
    /// null, is the source of a buff.
    void RunDeveloperCommands(std::span<Entity* const> selection, Entity* activePlayer);

    /// Moves every selected entity by "TranslateDist" along row `axis` of its orientation.
    void TranslateSelection(std::span<Entity* const> selection, int axis) const;

private:
    void ApplyBuff(std::span<Entity* const> selection, Entity* activePlayer) const;
    void RotateSelection(std::span<Entity* const> selection) const;
    static void TogglePlanetRings(std::span<Entity* const> selection);

    DebugMenu& options;
};

} // namespace Velk
