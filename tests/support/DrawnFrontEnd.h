#pragma once

#include "engine/foundation/math/Size.h"
#include "game/hud/PresentationSaves.h"
#include "game/screens/frontend/FrontEnd.h"
#include "game/session/Game.h"
#include "game/session/NetworkSystem.h"
#include "game/view/GalaxyView.h"
#include "platform/devices/headless/graphics/HeadlessGraphicsDevice.h"
#include "platform/devices/headless/input/ScriptedInput.h"
#include "platform/devices/headless/window/ScriptedWindow.h"

namespace Velk
{

/// The game program's start on the front end over the headless devices, as far as its screens being made: the
/// settings without intro movies, the string tables, fonts and brushes, the game's data, the view, the network session
/// with the player's profile, and the front end in the main window. It undoes all of it in reverse when it goes. The
/// data must lie in the working folder.
class DrawnFrontEnd
{
public:
    explicit DrawnFrontEnd(Size screenSize);
    ~DrawnFrontEnd();
    DrawnFrontEnd(const DrawnFrontEnd&) = delete;
    DrawnFrontEnd& operator=(const DrawnFrontEnd&) = delete;

    /// A game update, which ticks the galaxy behind the menus, and a drawn frame.
    void RunFrame();
    /// A drawn frame alone.
    void DrawFrame();

    bool HasInitialized() const { return hasInitialized; }

    HeadlessGraphicsDevice graphics;
    ScriptedWindow window;
    ScriptedKeyboard keyboard;
    ScriptedMouse mouse;
    PresentationSaves presentationSaves;
    FrontEnd frontEnd;
    Game game{&frontEnd.GetGameFrontEnd(), nullptr, &presentationSaves};
    GalaxyView view{game};
    NetworkSystem network{game, game.GetNotices(), &frontEnd.GetSessionScreens()};

private:
    bool hasInitialized = false;
};

} // namespace Velk
