#pragma once

#include "tests/support/ScriptedGame.h"

namespace Velk
{

class Entity;

/// A seeded game on "Crossing" played through the game's interface with its HUD, the camera over the local home.
class HudGame : public ScriptedGame
{
protected:
    /// The game's window has the size of the client area.
    explicit HudGame(Size screenSize = ScriptedWindow::initialClientSize);
    ~HudGame() override;

    /// The local player's home planet.
    Entity* GetHome();
};

} // namespace Velk
