/*
 * Holds the engine and the game's global systems as plain members, so that making one object
 * brings them all up and destroying it takes them all down. The order of the members is the order
 * of construction: the engine comes first, so it is there while each later member is built and
 * still there while each is torn down. The constructor body runs once all of them exist.
 */
#pragma once

#include "engine/core/Engine.h"
#include "game/effects/ExhaustTrailDef.h"
#include "game/effects/ExplosionEffectDefs.h"
#include "game/entity/EntityPool.h"
#include "game/entity/EntitySystem.h"
#include "game/entitytypes/EntityClasses.h"
#include "game/galaxy/scenarios/GalaxyScenarioDef.h"
#include "game/net/commands/CommandPool.h"
#include "game/net/transport/lobby/UPnP.h"
#include "game/net/transport/lobby/chat/IgnoreList.h"
#include "game/net/transport/sockets/SocketSystem.h"
#include "game/particles/ParticleSystem.h"
#include "game/planets/asteroids/AsteroidBelt.h"
#include "game/planets/asteroids/AsteroidDefs.h"
#include "game/planets/dust/DustCloudDefs.h"
#include "game/planets/dust/DustClouds.h"
#include "game/planets/pipclouds/PipCloudBrushes.h"
#include "game/player/appearance/PlayerPicturesDef.h"
#include "game/player/appearance/PlayerThemesDef.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/GameClock.h"
#include "game/rules/GameMode.h"
#include "game/rules/LocalPlayer.h"
#include "game/rules/LocalStateSwitch.h"
#include "game/rules/NameSystem.h"
#include "game/rules/SyncLog.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/rules/events/GameEventData.h"

namespace Velk
{

/// The game's start-up object: the engine, then the game's own global systems, destroyed in reverse.
class GameSystems
{
public:
    // The entity classes are registered in the body, not in an initializer, because entityPool is
    // itself a member and must be built before anything can be registered in it.
    explicit GameSystems(const EngineOptions& options = {}) : engine(options) { RegisterEntityClasses(entityPool); }

private:
    Engine engine;
    CommandPool commandPool;
    SocketSystem sockets;
    UPnP upnp;
    IgnoreList ignoreList;
    PlayerThemesDef playerThemes;
    PlayerPicturesDef playerPictures;
    PipCloudBrushes pipCloudBrushes;
    NameSystem names;
    EntitySystem entitySystem;
    EntityPool entityPool;
    GameClock gameClock;
    GameModeSystem gameMode;
    LocalPlayer localPlayer;
    LocalStateSwitch localStateSwitch;
    DebugSwitches debugSwitches;
    SyncLog syncLog;
    GameEventData gameEventData;
    // Built with a reference to entitySystem, so it must stay declared below it: moved above, its
    // constructor would be handed a system whose lifetime has not begun. Destruction in reverse
    // likewise ends this one first.
    GalaxyScenarioDef galaxyScenarioDef{entitySystem};
    GameplayConstantsSystem gameplayConstants;
    ParticleSystem particleSystem;
    ExplosionEffectDefs explosionEffectDefs;
    ExhaustTrailDef exhaustTrailDef;
    AsteroidPool asteroidPool;
    AsteroidDefs asteroidDefs;
    DustParticlePool dustParticlePool;
    DustCloudDefs dustCloudDefs;
};

} // namespace Velk
