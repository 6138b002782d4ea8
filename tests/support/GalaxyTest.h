#pragma once

#include "engine/archive/FileArchiveSystem.h"
#include "game/galaxy/Galaxy.h"
#include "tests/support/EngineTest.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Velk
{

class Entity;

/// A fresh engine with the game's data loaded and an empty, running galaxy, with the means to fill it, run it, save
/// it and load it. A tick here is the galaxy's update followed by the clock's advance, as in the game. The victory
/// check is suspended until a test turns it on.
class GalaxyTest : public EngineTest
{
protected:
    /// `beforeLoading` runs once the data are in the working folder, before the definitions are loaded.
    explicit GalaxyTest(const std::function<void()>& beforeLoading = {});
    ~GalaxyTest() override;

    Galaxy& GetGalaxy() { return *galaxy; }

    /// The player who watches the galaxy, to whom its notices go and whose knowledge it shows; `GalaxyViewer::none`,
    /// as at first, for nobody.
    void SetViewer(int playerIndex);

    /// As the game's start-up does: what a new game's generator needs beyond the definitions, from meshes and
    /// strings to the scenarios.
    static void LoadNewGameData();

    /// Made and added at once, as if by the previous tick. Fails the test when the definition gives no entity.
    Entity& Create(std::string_view definitionName);

    /// A planet that has no sphere, and so is no obstacle: a parent for ships placed anywhere.
    Entity& CreatePlanetWithoutMesh(std::string_view definitionName);

    void RunTicks(int count);

    /// Runs until the condition holds after a tick, at most `maxTicks`; false when it never held.
    bool RunUntil(const std::function<bool()>& condition, int maxTicks);

    /// The full checksums after each of `count` ticks.
    std::vector<std::uint32_t> RunAndSum(int count);

    /// What a saved game holds of the simulation: the clock, the galaxy and then the simulation's random stream.
    std::string Save(ArchiveType type);

    /// Clears the galaxy and loads the saved file into it, as the game's load does. Fails the test on any failure.
    void Load(const std::string& path);
    ArchiveResult TryLoad(const std::string& path);

    /// The save rule: the galaxy saved now and loaded twice gives two loads whose full checksums equal the saved one
    /// and each other after every one of the next `ticks` ticks. With `unbroken`, they also equal those of the run
    /// that was never saved.
    void ExpectSaveRuleHolds(ArchiveType type, int ticks, bool unbroken = true);

private:
    class FixedViewer final : public GalaxyViewer
    {
    public:
        int GetPlayerIndex() const override { return playerIndex; }

        int playerIndex = none;
    };

    void DescribeSavedGame(Fields& fields);

    FixedViewer viewer;
    std::unique_ptr<Galaxy> galaxy;
    int savedGames = 0;
};

} // namespace Velk
