/*
 * Holds a player's game and its presentation as plain members, so that the lifetime of one object
 * starts and ends them all. C++ constructs members in the order they are declared and destroys
 * them in reverse, which makes the declaration order here the start-up order.
 */
#pragma once

#include "game/hud/icons/HUDIconDef.h"
#include "game/hud/input/UserInputSystem.h"
#include "game/hud/interface/Cursor.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/root/HUD.h"
#include "game/hud/selection/Selection.h"
#include "game/infocards/DetailedInfoCardWindow.h"
#include "game/session/GameSystems.h"
#include "game/view/colors/HUDColor.h"
#include "game/view/meshes/PlanetElevators.h"
#include "game/view/scene/CameraSystem.h"
#include "game/view/space/CoronaSystem.h"
#include "game/view/space/FarStarSystem.h"
#include "game/view/space/LensFlare.h"
#include "game/view/space/PostProcess.h"
#include "game/view/space/SkyboxRenderer.h"
#include "game/view/space/Starscape.h"

namespace Velk
{

/// The start-up object of a game that has a player: the game's systems, then those of its presentation.
class PresentationSystems
{
public:
    explicit PresentationSystems(const EngineOptions& options = {}) : game(options) {}

private:
    // Declared first, so that the game's systems exist before a presentation member is constructed
    // and are destroyed after the last of them.
    GameSystems game;
    UserInputSystem userInput;
    Cursor cursor;
    Selection selection;
    UserInterface userInterface;
    HUDColor hudColor;
    HUDIconDef hudIconDef;
    CameraSystem cameraSystem;
    HUD hud;
    DetailedInfoCardWindow detailedInfoCard;
    CoronaSystem coronas;
    FarStarSystem farStars;
    Starscape starscape;
    LensFlare lensFlare;
    PostProcess postProcess;
    SkyboxRenderer skybox;
    PlanetElevators planetElevators;
};

} // namespace Velk
