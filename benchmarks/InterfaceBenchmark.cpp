// The user interface over a late game of ten players, watched as slot 0's, with up to 200 ships of every player
// selected (the counter "selected" says how many the game has) and the camera close to the local home: the cursor's
// query with its picking, the interface's update of a frame, and the availability and enablement of every action
// that the bottom bar asks about after a change of the selection. Each reports the heap allocations of its frames.

#include "benchmarks/LateGame.h"
#include "engine/media/input/InputState.h"
#include "game/entity/Entity.h"
#include "game/hud/interface/CommandOrders.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/selection/Selection.h"
#include "game/rules/LocalPlayer.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/units/ships/IFrigate.h"
#include "tests/support/AllocationCounter.h"

#include <benchmark/benchmark.h>

namespace Velk
{
namespace
{

constexpr int selectedShipCount = 200;

/// The late game with the interface started on it and the ships selected.
class InterfaceGame
{
public:
    InterfaceGame()
    {
        // The interface acts for the player of slot 0, whose units the computer commands.
        LocalPlayer::Get().SetIndex(0);
        UserInterface& userInterface = UserInterface::Get();
        userInterface.Start(late.GetGame(), late.GetView());
        userInterface.SetOrders(&orders);
        late.AimCamera(LateGame::Aim::Home);
        Selection& selection = Selection::Get();
        for (Entity* entity : late.GetGame().GetGalaxy().GetSpatialEntities())
        {
            if (selection.GetSelectedEntities().GetCount() >= selectedShipCount)
                break;
            if (entity->GetICapitalShip() || entity->GetIFrigate())
                selection.Add(*entity);
        }
        selectedCount = selection.GetSelectedEntities().GetCount();
    }

    ~InterfaceGame()
    {
        Selection::Get().SelectOnly(nullptr);
        UserInterface::Get().SetOrders(nullptr);
        UserInterface::Get().Stop();
    }

    int GetSelectedCount() const { return selectedCount; }
    GalaxyView& GetView() { return late.GetView(); }
    Galaxy& GetGalaxy() { return late.GetGame().GetGalaxy(); }

private:
    LateGame late;
    CommandOrders orders{late.GetGame(), Selection::Get()};
    int selectedCount = 0;
};

InterfaceGame& GetInterfaceGame()
{
    static InterfaceGame game;
    return game;
}

/// The cursor sweeps the screen in steps, so that picking meets both space and what is drawn.
Point GetSweptCursor(int step)
{
    constexpr int stepPixels = 37;
    const int x = (step * stepPixels) % LateGame::screenSize.width;
    const int y = ((step * stepPixels) / LateGame::screenSize.width * stepPixels) % LateGame::screenSize.height;
    return {x, y};
}

template<class Step>
void Measure(benchmark::State& state, Step step)
{
    InterfaceGame& game = GetInterfaceGame();
    int frame = 0;
    const AllocationCounter allocations;
    for ([[maybe_unused]] const auto iteration : state)
        step(frame++);
    state.counters["allocations"] = double(allocations.GetCount());
    state.counters["selected"] = double(game.GetSelectedCount());
}

void QueryCursor(benchmark::State& state)
{
    // The query picks among what the camera collected for the frame, as it does between the scene and the drawing.
    GalaxyView& view = GetInterfaceGame().GetView();
    view.UpdateScene(GetInterfaceGame().GetGalaxy());
    Measure(state, [](int frame) {
        const Point cursor = GetSweptCursor(frame);
        InputState::Get().SetCursorPosition(cursor);
        UserInterface::Get().OnCursorQuery(cursor);
    });
    view.ClearSceneLists();
}

void UpdateInterface(benchmark::State& state)
{
    Measure(state, [](int /*frame*/) { UserInterface::Get().Update(); });
}

void OfferEveryAction(benchmark::State& state)
{
    Measure(state, [](int /*frame*/) {
        const UserInterface& userInterface = UserInterface::Get();
        int offered = 0;
        for (int id = int(UserInputID::TogglePaused); id < int(UserInputID::Count); ++id)
            if (userInterface.IsUserInputActionAvailable(UserInputID(id), true) &&
                userInterface.IsUserInputActionEnabled(UserInputID(id), false))
                ++offered;
        benchmark::DoNotOptimize(offered);
    });
}

BENCHMARK(QueryCursor)->Unit(benchmark::kMicrosecond);
BENCHMARK(UpdateInterface)->Unit(benchmark::kMicrosecond);
BENCHMARK(OfferEveryAction)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Velk
