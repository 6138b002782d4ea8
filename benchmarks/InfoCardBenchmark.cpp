// The detailed card of the busiest capital ship, the one with the most buffs on it, and of the planet with the most
// modules, as the first player sees them in a game of ten computer players far into the game: one build of the card as
// a frame's measuring run makes it, noted entry by entry, and the card window alone in a frame, measured, drawn and
// flushed to the headless device. "cached" builds with the marked-up texts of earlier builds; "after a change" with the
// texts parsed anew, as after the string tables were loaded again. It reports the microseconds of each and the buffs on
// the ship and modules at the planet.

#include "benchmarks/LateGame.h"
#include "engine/ui/painter/WindowPainter.h"
#include "engine/ui/windows/MainWindow.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/root/HUD.h"
#include "game/infocards/DetailedInfoCardWindow.h"
#include "game/infocards/InfoCardTranscript.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/rules/LocalPlayer.h"
#include "game/units/ships/ICapitalShip.h"

#include <benchmark/benchmark.h>

namespace Velk
{
namespace
{

/// Far into the game, when capital ships carry many buffs and planets many modules.
constexpr int cardsLateTick = 150000;

class LateGameWithCards
{
public:
    LateGameWithCards()
    {
        Game& game = late.GetGame();
        LocalPlayer::Get().SetIndex(0);
        game.GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(0);
        HUD& hud = HUD::Get();
        hud.CreateChildWindows(game.GetGalaxy(), game.GetCommands(), game.GetGameEvents(), &game.GetStats());
        MainWindow::Get().AddChild(hud);
        late.AimCamera(LateGame::Aim::Home);
    }

    ~LateGameWithCards()
    {
        MainWindow::Get().RemoveChild(HUD::Get());
        HUD::Get().DestroyChildWindows();
    }

    /// Of any player, as the first player sees it.
    Entity* FindBusiestCapitalShip()
    {
        Entity* busiest = nullptr;
        int most = -1;
        for (Entity* entity : late.GetGame().GetGalaxy().GetSpatialEntities())
            if (const int buffs = entity->GetICapitalShip() ? entity->GetIBuffContainer()->GetBuffs().GetCount() : -1;
                buffs > most)
            {
                busiest = entity;
                most = buffs;
            }
        return busiest;
    }

    Entity* FindPlanetWithMostModules()
    {
        Entity* fullest = nullptr;
        int most = -1;
        for (Entity* entity : late.GetGame().GetGalaxy().GetSpatialEntities())
            if (const IPlanet* planet = entity->GetIPlanet();
                planet && planet->GetModules().GetAllModules().GetCount() > most)
            {
                fullest = entity;
                most = planet->GetModules().GetAllModules().GetCount();
            }
        return fullest;
    }

    /// The card window alone, measured, laid out and painted.
    void DrawCard()
    {
        late.GetGraphics().BeginFrame();
        DetailedInfoCardWindow::Get().RenderTree({});
        WindowPainter::Get().Flush();
    }

private:
    LateGame late{cardsLateTick};
};

LateGameWithCards& GetGame()
{
    static LateGameWithCards game;
    return game;
}

enum class Subject
{
    CapitalShip,
    HomePlanet
};

Entity* FindSubject(Subject subject)
{
    return subject == Subject::CapitalShip ? GetGame().FindBusiestCapitalShip() : GetGame().FindPlanetWithMostModules();
}

void CountSubject(benchmark::State& state, Entity& entity, bool isParsedAnew)
{
    if (const IBuffContainer* buffs = entity.GetIBuffContainer())
        state.counters["buffs"] = double(buffs->GetBuffs().GetCount());
    if (const IPlanet* planet = entity.GetIPlanet())
        state.counters["modules"] = double(planet->GetModules().GetAllModules().GetCount());
    state.SetLabel(isParsedAnew ? "after a change" : "cached");
}

/// Shows the subject of the benchmark's first argument and runs the card's work once an iteration, its texts parsed
/// anew each time when the second argument asks for it.
void MeasureCard(benchmark::State& state, void (*work)())
{
    Entity* entity = FindSubject(Subject(state.range(0)));
    const bool isParsedAnew = state.range(1) != 0;
    if (!entity)
    {
        state.SkipWithError("The galaxy has no such entity.");
        return;
    }
    DetailedInfoCardWindow& window = DetailedInfoCardWindow::Get();
    window.Show(InitEntityInfoCardSubject(entity));
    work();
    for ([[maybe_unused]] const auto iteration : state)
    {
        if (isParsedAnew)
            window.ClearMarkupCache();
        work();
    }
    state.counters["entries"] = double(window.Transcribe().entries.size());
    CountSubject(state, *entity, isParsedAnew);
}

void BuildCard(benchmark::State& state)
{
    MeasureCard(state, [] { DetailedInfoCardWindow::Get().Transcribe(); });
}

void DrawCardFrame(benchmark::State& state)
{
    MeasureCard(state, [] { GetGame().DrawCard(); });
}

BENCHMARK(BuildCard)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawCardFrame)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Velk
