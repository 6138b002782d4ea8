/*
 * Carries out one request that can both build modules at a planet and scuttle a list of existing
 * ones. Execute runs the two halves one after the other, building first, and a refused build does
 * not hold back the removals. Both halves look up their entities by the ids that the command
 * carries and test the sender's ownership themselves.
 */
#include "game/net/commands/requests/AddRemovePlanetModuleCommand.h"

#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/net/commands/CommandSystem.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/units/combat/IScuttle.h"

namespace Velk
{

void AddRemovePlanetModuleCommand::Describe(Fields& fields)
{
    fields("planetID", planetID);
    fields("pos", pos);
    fields("moduleType", moduleType);
    fields("resourceAsteroidID", resourceAsteroidID);
    fields("count", count);
    fields("assignPositions", assignPositions);
    DescribeEntityIdList(fields, "removeEntityIdCount", "removeEntityId", removeEntityIds);
}

void AddRemovePlanetModuleCommand::Execute(CommandSystem& commands)
{
    BuildModules(commands);
    // A removal needs no planet: the modules may outlive theirs.
    ScuttleModules(commands);
}

void AddRemovePlanetModuleCommand::BuildModules(const CommandSystem& commands)
{
    Entity* planet = FindCommandEntity(commands.GetGalaxy(), planetID);
    // The build is refused as a whole before anything is placed: with maxCount at 20, a count of
    // 21 builds nothing, not 20. A count of zero or less passes this test, but the loop below then
    // does not run.
    if (!planet || !planet->GetIPlanet() || !IsOwnedBySender(*planet) || count > maxCount ||
        !IsFiniteVector(pos.sectorPosition))
        return;
    Entity* asteroid = FindCommandEntity(commands.GetGalaxy(), resourceAsteroidID);
    PlanetModules& modules = planet->GetIPlanet()->GetModules();
    // Without a search, each module is tried at the same requested position.
    const bool findPositions = assignPositions && modules.NeedsPlacementPosition(moduleType);
    for (int module = 0; module < count; ++module)
    {
        // A fresh copy for each module, so that a place found for one does not become the starting
        // point of the next.
        GalaxyPosition position = pos;
        if (findPositions)
            modules.FindModulePosition(position, RandomStreams::Get().simulation, moduleType);
        // Asked again for each module, after the earlier ones have been built. A refusal skips
        // that module only; the loop goes on to the next.
        if (modules.GetCanPlaceModuleStatus(moduleType, position, asteroid, {}) == CanBuildPlanetModuleStatus::CanBuild)
            modules.BuildModule(position, asteroid, moduleType, false, false);
    }
}

void AddRemovePlanetModuleCommand::ScuttleModules(const CommandSystem& commands)
{
    // An id that names nothing, cannot be scuttled or belongs to another player is skipped, and
    // the rest of the list still runs.
    for (int id : removeEntityIds)
    {
        Entity* module = FindCommandEntity(commands.GetGalaxy(), id);
        IScuttle* scuttle = module ? module->GetIScuttle() : nullptr;
        if (scuttle && IsOwnedBySender(*module))
            scuttle->SetScuttleActive();
    }
}

} // namespace Velk
