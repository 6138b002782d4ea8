#pragma once

#include "engine/foundation/text/DynamicString.h"
#include "engine/media/sound/SoundID.h"

#include <span>

namespace Velk
{

/// What is going on where the user is looking.
struct MusicSituation
{
    static constexpr int openSpace = -1;
    static constexpr int noPlayer = -1;

    int place = openSpace;      ///< The identifier of the entity whose surroundings these are.
    int scarePlayer = noPlayer; ///< The enemy whose race's scare themes may be heard here.
    float weaponFire = 0.0f;    ///< From 0 for none to 1 for a pitched battle.
    float fighterZoom = 0.0f;   ///< From 0 to 1 as the camera closes in on fighters.
    float localFriendlySupply = 0.0f;
    float localEnemySupply = 0.0f;
    float importantSupply = 0.0f; ///< With this much supply in one place, nothing could matter more.
};

/// The tracks of a player's race, borrowed from its definition.
struct RaceMusic
{
    std::span<const SoundID> themes;
    std::span<const SoundID> scareThemes;
    std::span<const SoundID> announcements;
};

/// What the music needs to know of the game. As it stands, it answers for an engine with no game.
class MusicScene
{
public:
    virtual ~MusicScene() = default;

    virtual MusicSituation GetSituation() const { return {}; }
    virtual int GetLocalPlayer() const { return MusicSituation::noPlayer; }

    /// Empty for an index that has no player.
    virtual RaceMusic GetRaceMusic(int /*playerIndex*/) const { return {}; }

    /// From the camera to its focus.
    virtual float GetCameraDistance() const { return 0.0f; }

    /// For the developer page. The entity may be gone.
    virtual DynamicString GetPlaceName(int /*place*/) const { return {}; }
};

} // namespace Velk
