#pragma once

#include "game/entity/EntityInterface.h"

#include <cstdint>

namespace Velk
{

class Entity;
class Fields;
struct IPlanetModuleDefinition;

/// What makes an entity a planet module at run time: the planet and asteroid it belongs to and how far its
/// construction has come.
class IPlanetModule
{
public:
    static constexpr EntityInterface entityInterface = EntityInterface::IPlanetModule;

    /// Why a module does not work, if it does not.
    enum class FunctionalState
    {
        Working,
        Dead,
        UnderConstruction,
        Disabled ///< By its buffs.
    };

    IPlanetModule(Entity& owner, const IPlanetModuleDefinition& definition) : owner(owner), definition(definition) {}
    virtual ~IPlanetModule() = default;

    Entity& GetEntity() const { return owner; }
    const IPlanetModuleDefinition& GetDefinition() const { return definition; }
    Entity* GetPlanet() const { return planet; }
    Entity* GetResourceAsteroid() const { return resourceAsteroid; }

    FunctionalState GetFunctionalState() const;
    bool IsConstructionFinished() const { return isConstructionFinished; }

    /// Placed, but not yet reached by any construction step.
    bool IsPlaceHolder() const { return !(prevConstructionPerc > 0.0f); }

    /// Both steps at full construction; the owner's research counts its labs again.
    void CompleteConstruction(Entity* player);

    /// "Planet", "resourceAsteroid", "IsConstructionFinished" and the two construction steps, all summed.
    void DescribeState(Fields& fields);

private:
    Entity& owner;
    const IPlanetModuleDefinition& definition;
    Entity* planet = nullptr;
    Entity* resourceAsteroid = nullptr; ///< For a module that stands on one.
    bool isConstructionFinished = false;
    float prevConstructionPerc = 0.0f;     ///< Before the latest construction step, 0 to 1.
    float nextConstructionPerc = 0.0f;     ///< After it.
    float prevConstructionPercTime = 0.0f; ///< Game seconds.
    float nextConstructionPercTime = 0.0f;
};

} // namespace Velk
