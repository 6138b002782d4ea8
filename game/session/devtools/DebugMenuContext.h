#pragma once

#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"

#include <functional>
#include <span>

namespace Velk
{

class Entity;
class Galaxy;
class Game;
struct Vector3;

/// The in-game selection, as the developer menu reads it.
class DebugMenuSelection
{
public:
    virtual ~DebugMenuSelection() = default;

    /// In list order.
    virtual std::span<Entity* const> GetEntities() const { return {}; }

    /// Null for none.
    virtual Entity* GetPrimaryEntity() const { return nullptr; }
};

/// The camera controller of the galaxy view, as the developer menu moves it.
class DebugMenuCamera
{
public:
    virtual ~DebugMenuCamera() = default;

    /// The camera's current position becomes the controller's stored one.
    virtual void StorePosition() {}

    /// Both view angles become 0.
    virtual void ResetAngles() {}

    /// A shake from the source, which weakens with the source's distance to the camera and is gone beyond the range.
    virtual void AddShake(Entity& /*source*/, const Vector3& /*offset*/, float /*range*/, float /*strength*/,
                          float /*delay*/)
    {}
};

/// The user interface's list of entities on screen, as the developer menu's texture dump reads it.
class DebugMenuScreen
{
public:
    virtual ~DebugMenuScreen() = default;

    /// Those whose mesh was drawn in the last frame, in the list's order.
    virtual std::span<Entity* const> GetEntitiesDrawnLastFrame() const { return {}; }
};

/// What the developer menu's items act on: the game, its selection, its camera and its screen.
class DebugMenuContext
{
public:
    /// Each borrowed; all but the game may be null for none.
    DebugMenuContext(Game& game, const DebugMenuSelection* selection, DebugMenuCamera* camera,
                     const DebugMenuScreen* screen);

    Game& GetGame() const { return game; }
    Galaxy& GetGalaxy() const;
    const DebugMenuSelection& GetSelection() const { return *selection; }
    DebugMenuCamera& GetCamera() const { return *camera; }
    const DebugMenuScreen& GetScreen() const { return *screen; }

    /// A game-system line of the chat window.
    void Post(StringView text) const;

    template<class... Arguments>
    void Post(FormatText format, const Arguments&... arguments) const
    {
        Post(FormatTempString(format, arguments...));
    }

    /// The player of the galaxy's active index; null while that index is no lobby player.
    Entity* GetActivePlayer() const;

    /// A change of the simulation, which runs inside the next tick as every change of it must. A connected game
    /// refuses it, for it would change this peer's copy alone: that is posted instead.
    void ChangeSimulation(std::function<void(Galaxy&)> change) const;

private:
    Game& game;
    DebugMenuSelection inertSelection;
    const DebugMenuSelection* selection = &inertSelection;
    DebugMenuCamera inertCamera;
    DebugMenuCamera* camera = &inertCamera;
    DebugMenuScreen inertScreen;
    const DebugMenuScreen* screen = &inertScreen;
};

} // namespace Velk
