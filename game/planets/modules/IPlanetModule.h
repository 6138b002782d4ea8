#pragma once

#include "engine/foundation/math/KeptTurnToward.h"
#include "engine/media/sound/Sound3D.h"
#include "engine/media/sound/SoundID.h"
#include "game/entity/EntityInterface.h"
#include "game/player/records/Price.h"

#include <cstdint>

namespace Velk
{

class Entity;
class EntitySoundPlayer;
class Fields;
struct IPlanetModuleDefinition;

/// What makes an entity a planet module at run time: the planet and asteroid it belongs to and how far its
/// construction has come.
class IPlanetModule
{
public:
    /// Why a module does not work, if it does not.
    enum class FunctionalState
    {
        Working,
        Dead,
        UnderConstruction,
        Disabled ///< By its buffs.
    };

    IPlanetModule(Entity& owner, const IPlanetModuleDefinition& definition);
    IPlanetModule(const IPlanetModule&) = delete;
    IPlanetModule& operator=(const IPlanetModule&) = delete;

    /// A turning sound that still plays fades out.
    virtual ~IPlanetModule();

    Entity& GetEntity() const { return owner; }
    const IPlanetModuleDefinition& GetDefinition() const { return definition; }
    Entity* GetPlanet() const { return planet; }
    Entity* GetResourceAsteroid() const { return resourceAsteroid; }

    /// The planet's module set places the module: its planet, and the asteroid of a module that stands on one.
    void SetPlanet(Entity* newPlanet, Entity* newResourceAsteroid);

    FunctionalState GetFunctionalState() const;
    bool IsWorking() const { return GetFunctionalState() == FunctionalState::Working; }
    bool IsConstructionFinished() const { return isConstructionFinished; }

    /// 0 to 1 for display: it trails the real progress by one step and moves smoothly between steps.
    float GetConstructionPerc() const;

    /// Seconds: the definition's build time, shortened by the owner's research into module build rates.
    float GetBuildTime() const { return GetBuildTime(definition, GetOwnerPlayer()); }

    /// The definition's price, lowered by the owner's research into similar modules where the definition says so.
    Price GetPrice() const { return GetPrice(definition, GetOwnerPlayer()); }

    /// The same for a module of the definition that the player (null for none) would own.
    static float GetBuildTime(const IPlanetModuleDefinition& definition, Entity* player);
    static Price GetPrice(const IPlanetModuleDefinition& definition, Entity* player);

    /// What an extractor that works earns a second for its owner from its asteroid; 0 for every other module.
    float GetExtractionRate() const;

    /// The culture that the module spreads, after its planet's bonus and its owner's research.
    float GetCultureSpreadRate() const;

    /// The module's spatial radius plus the gameplay margin of placement.
    float GetPlacementRadius() const;

    /// Not finished, not being scuttled, not held up by buffs, the owner's research still meets the prerequisites,
    /// and the planet's slots of its kind still hold it.
    bool CanConstructionProgress() const;

    /// Advances construction by that many seconds of building; at full progress the module is complete.
    void AddConstructionProgress(float seconds);

    /// Full hull and shields, then complete at once.
    void FinishConstructionInstantly(Entity* player);

    /// Placed, but not yet reached by any construction step.
    bool IsPlaceHolder() const { return !(prevConstructionPerc > 0.0f); }

    /// A placeholder that the local player is shown: its own, or one of a player whose cease-fire toward it is set.
    bool IsFriendlyPlaceHolder() const;

    /// A placeholder of any other player, which the local player is not shown.
    bool IsHiddenPlaceHolder() const;

    /// Both steps at full construction; the commands offered for the module are refreshed, the tutorial hears of it and
    /// the given player's research counts its labs again.
    void CompleteConstruction(Entity* player);

    /// While the module turns, its definition's turning sound plays at it, fading in; once it faces its way the sound
    /// fades out. Only heard.
    void PlayRotateSound(EntitySoundPlayer& player);
    void StopRotateSound();

    /// The module's last turn toward what it faces; neither saved nor summed, as it is made again to the same bits.
    KeptTurnToward& GetKeptTurn() { return keptTurn; }

    /// "Planet", "resourceAsteroid", "IsConstructionFinished" and the two construction steps, all summed.
    void DescribeState(Fields& fields);

protected:
    /// The module entity's own response to its completion; nothing by default.
    virtual void OnConstructionFinished() {}

private:
    Entity* GetOwnerPlayer() const;

    /// Owned by the local player, or by one whose own cease-fire toward the local player is set.
    bool IsOwnerFriendOfLocalPlayer() const;

    /// As the planet's module set times it, with the game's build speed, the planet's buffs and bonuses and enemy
    /// culture; the module's own build time without a planet.
    float GetModuleSetBuildTime() const;

    /// The local player hears that its module is complete.
    void AnnounceCompletion() const;

    Entity& owner;
    const IPlanetModuleDefinition& definition;
    Entity* planet = nullptr;
    Entity* resourceAsteroid = nullptr; ///< For a module that stands on one.
    bool isConstructionFinished = false;
    float prevConstructionPerc = 0.0f;     ///< Before the latest construction step, 0 to 1.
    float nextConstructionPerc = 0.0f;     ///< After it.
    float prevConstructionPercTime = 0.0f; ///< Game seconds.
    float nextConstructionPercTime = 0.0f;
    SoundID rotateSoundID; ///< None when the definition names no sound.
    Sound3D rotateSound;
    KeptTurnToward keptTurn;
};

} // namespace Velk
