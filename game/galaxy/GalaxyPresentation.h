#pragma once

namespace Velk
{

class BuffEffectPlayer;
class EntityEffects;
class EntitySoundPlayer;
class GalaxyListener;
class GalaxyViewer;
class GameEventLog;
class ShipNotices;
class SkyboxCatalog;
class SkyboxOverride;
class WeaponEffectPlayer;

/// Those who show and tell what happens in the galaxy: the galaxy and its entities call them, and nothing behind them
/// may change the simulation. Each is borrowed, and a null one is inert; the default is inert throughout.
struct GalaxyPresentation
{
    GalaxyListener* listener = nullptr;
    const GalaxyViewer* viewer = nullptr; ///< To whom the galaxy's notices go, and whose knowledge the view shows.
    ShipNotices* shipNotices = nullptr;   ///< Ships tell the local player through it.
    GameEventLog* gameEventLog = nullptr;
    EntitySoundPlayer* soundPlayer = nullptr; ///< It plays the entities' moving sounds.

    /// The galaxy view's sky renderer, which a saved galaxy tells its override sky; null for the galaxy's own record.
    SkyboxOverride* skyboxOverride = nullptr;
    /// The sky renderer's table, in which the stars look up their skies.
    const SkyboxCatalog* skyboxCatalog = nullptr;

    WeaponEffectPlayer* weaponEffects = nullptr; ///< It shows the shots that weapons fire.
    BuffEffectPlayer* buffEffects = nullptr;
    EntityEffects* entityEffects = nullptr;
};

} // namespace Velk
