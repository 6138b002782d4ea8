#pragma once

#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "game/entity/EntityDefName.h"
#include "game/net/commands/Command.h"
#include "game/net/commands/EntityIdList.h"

namespace Velk
{

/// Builds modules of one kind at a planet of the sender, where it asks or where the planet finds room, and scuttles
/// modules of the sender's that it lists.
class AddRemovePlanetModuleCommand final : public Command
{
public:
    /// The most modules that one command builds: the build keys ask for a handful at once, and a peer that asks for
    /// more is refused whole rather than left to search the ring without end.
    static constexpr int maxCount = 20;

    AddRemovePlanetModuleCommand() : Command(CommandId::AddRemovePlanetModule) {}

    /// "planetID", "pos", "moduleType", "resourceAsteroidID", "count", "assignPositions", then the removals.
    void Describe(Fields& fields) override;
    void Execute(CommandSystem& commands) override;

    /// `count` modules of the kind at the planet, at the position or, with `assignPositions`, where the planet finds
    /// room for each; an extractor on the asteroid (-1 for any free one).
    void SetBuild(int planet, const GalaxyPosition& position, const EntityDefName& module, int asteroid, int modules,
                  bool findPositions)
    {
        planetID = planet;
        pos = position;
        moduleType = module;
        resourceAsteroidID = asteroid;
        count = modules;
        assignPositions = findPositions;
    }

    EntityIdList& GetRemovals() { return removeEntityIds; }

private:
    void BuildModules(const CommandSystem& commands);
    void ScuttleModules(const CommandSystem& commands);

    int planetID = -1;
    GalaxyPosition pos;
    EntityDefName moduleType;
    int resourceAsteroidID = -1;
    int count = -1;
    bool assignPositions = false;
    EntityIdList removeEntityIds;
};

} // namespace Velk
