/*
 * Steps the planet modules at a fixed interval: living, finished modules turn and run their cargo
 * ship spawning, while scuttling advances for the rest as well. The look-ups at the top reduce
 * each thing to be faced to a position or null, and TurnToward moves the module's basis a bounded
 * step toward it. The order within UpdateModule matters, because all turns and the constant spin
 * change the same rotation one after another.
 */
#include "game/galaxy/systems/PlanetModuleSystem.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/Matrix33.h"
#include "game/abilities/IAbility.h"
#include "game/abilities/IAbilityContainer.h"
#include "game/abilities/IAbilityDefinition.h"
#include "game/entity/Entity.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/IPlanetModuleDefinition.h"
#include "game/planets/modules/IRefinery.h"
#include "game/units/cargo/ITradePort.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IDamage.h"
#include "game/units/combat/IScuttle.h"
#include "game/units/orders/IOrder.h"

namespace Velk
{
namespace
{

// Points into the entity's own basis, so it is good only while the entity lives. A null entity
// gives null, which lets the results of the two finders below be passed on unchecked.
const GalaxyPosition* FindPosition(Entity* entity)
{
    const ISpatial* spatial = entity ? entity->GetISpatial() : nullptr;
    return spatial ? &spatial->GetBasis().position : nullptr;
}

// A taunt overrides the target chosen by the user, which overrides the AI's. CanEntityAttack comes
// first because the attacker part is dereferenced without a test of its own.
Entity* FindAttackFacing(Entity& module)
{
    if (!CanEntityAttack(module))
        return nullptr;
    const IAttacker& attacker = *module.GetIAttacker();
    if (Entity* taunt = attacker.GetTauntTarget())
        return taunt;
    if (Entity* user = attacker.GetUserTarget())
        return user;
    return attacker.GetAITarget();
}

Entity* FindAbilityFacing(Entity& module)
{
    const IOrder* order = module.GetIOrder();
    const IAbilityContainer* container = module.GetIAbilityContainer();
    if (!order || !container)
        return nullptr;
    const EntityDefName abilityName = order->GetCurrentAbilityDefName();
    if (!abilityName.IsSet())
        return nullptr;
    // A negative slot means that the container lacks the ordered ability, and then there is
    // nothing to face.
    const int slot = container->FindAbilityIndex(abilityName);
    Entity* abilityEntity = slot >= 0 ? container->GetAbility(slot) : nullptr;
    const IAbility* ability = abilityEntity ? abilityEntity->GetIAbility() : nullptr;
    return ability && ability->GetDefinition().needsToFaceTarget ? ability->GetTarget() : nullptr;
}

} // namespace

void PlanetModuleSystem::AddEntity(Entity& entity)
{
    if (entity.GetIPlanetModule())
        modules.PushBack(&entity);
}

void PlanetModuleSystem::RemoveEntity(Entity& entity, bool full)
{
    // Without `full` the module stays listed, which is why Update tests for death itself.
    if (full && entity.GetIPlanetModule())
        modules.Remove(&entity);
}

void PlanetModuleSystem::Update(int tick)
{
    // Runs at ticks 0, 50, 100 and so on, with the constant timeStep and not a measured time. The
    // two constants belong together: 0.5 seconds per 50 ticks is 0.01 a tick, so a change to the
    // period alone would change how fast modules turn.
    if (tick % period != 0)
        return;
    for (Entity* module : modules)
    {
        if (!IsEntityDead(*module) && module->GetIPlanetModule()->IsConstructionFinished())
            UpdateModule(*module, timeStep);
        // Outside the condition above, so that a dead or unfinished module still gets its scuttle
        // advanced.
        if (IScuttle* scuttle = module->GetIScuttle())
            scuttle->Update();
    }
}

void PlanetModuleSystem::UpdateModule(Entity& module, float dt)
{
    const IPlanetModule& part = *module.GetIPlanetModule();
    if (!part.IsWorking())
        return;
    const IPlanetModuleDefinition& definition = part.GetDefinition();
    // Each facing turns from where the one before left the module.
    if (const GalaxyPosition* target = FindPosition(FindAttackFacing(module)))
        TurnToward(module, *target, dt);
    if (const GalaxyPosition* target = FindPosition(FindAbilityFacing(module)))
        TurnToward(module, *target, dt);
    if (definition.rotateToFacePlanet)
        if (const GalaxyPosition* planet = FindPosition(part.GetPlanet()))
            TurnToward(module, *planet, dt);
    if (ISpatialModification* spatial = module.GetISpatialModification(); spatial && definition.rotateConstantly)
    {
        Matrix33& rotation = spatial->GetModifiableBasis().rotation;
        // The result is the input of the next pass, so without the orthonormalisation rounding
        // errors would add up until the matrix skewed or scaled the module.
        rotation = rotation * Matrix33::FromAxisAngle(rotation[2], float(double(definition.angularSpeed) * dt));
        rotation.Orthonormalize();
    }
    if (ITradePort* port = module.GetITradePort())
        port->GetCargoShipController().UpdateSpawn();
    if (IRefinery* refinery = module.GetIRefinery())
        refinery->GetCargoShipController().UpdateSpawn();
}

void PlanetModuleSystem::TurnToward(Entity& module, const GalaxyPosition& target, float dt)
{
    ISpatialModification* spatial = module.GetISpatialModification();
    if (!spatial)
        return;
    GalaxyBasis& basis = spatial->GetModifiableBasis();
    IPlanetModule& part = *module.GetIPlanetModule();
    const IPlanetModuleDefinition& definition = part.GetDefinition();
    Vector3 toTarget = GalaxyPosition::GetVectorToAbsolute(basis.position, target);
    if (definition.roleType == PlanetModuleRoleType::ShieldGenerator)
        toTarget = -toTarget;
    // The step is measured between unit quaternions, which meet at half the angle between the orientations: half
    // the angle turns the module by its angular speed.
    const float step = float(double(definition.angularSpeed) * dt * 0.5);
    // With an angular speed of 0.4 and a dt of 0.5, the step is 0.4 * 0.5 * 0.5 = 0.1, which turns
    // the module by 0.2. For() reports through `faces` whether the target is faced, and that
    // decides the sound; after several turns in one pass, the last one has the final say.
    bool faces = false;
    basis.rotation = part.GetKeptTurn().For(basis.rotation, toTarget, step, faces);
    if (faces)
        part.StopRotateSound();
    else if (const Galaxy* galaxy = module.GetGalaxy())
        part.PlayRotateSound(galaxy->GetSoundPlayer());
}

} // namespace Velk
