// The detailed card of a capital ship carrying ten buffs and of the planet with the most module slots, filled with
// modules, both the first player's, as it sees them in a game of ten computer players far into the game: one build of
// the card as a frame's measuring run makes it, noted entry by entry, and the card window alone in a frame, measured,
// drawn and flushed to the headless device. The buffs are applied and the modules built through the game's own ways,
// and the game plays one tick so that the new buffs take effect. "cached" builds with the marked-up texts of earlier
// builds; "after a change" with the texts parsed anew, as after the string tables were loaded again. It reports the
// microseconds of each and the buffs on the ship, the modules at the planet and the planet's module slots.

#include "benchmarks/LateGame.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/ui/painter/WindowPainter.h"
#include "engine/ui/windows/MainWindow.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/entity/Entity.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/root/HUD.h"
#include "game/infocards/DetailedInfoCardWindow.h"
#include "game/infocards/InfoCardTranscript.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/planets/records/PlanetUpgradeSlotType.h"
#include "game/planets/upgrades/PlanetUpgrade.h"
#include "game/player/IPlayer.h"
#include "game/player/race/IPlayerDef.h"
#include "game/rules/GameClock.h"
#include "game/rules/LocalPlayer.h"
#include "game/units/ships/ICapitalShip.h"

#include <benchmark/benchmark.h>

#include <array>

namespace Velk
{
namespace
{

/// Far into the game, when capital ships carry many buffs and planets many modules.
constexpr int cardsLateTick = 150000;

/// Buffs that last for seconds on any ship and take nothing from it when applied, one of each definition so that no
/// reapply rule merges two of them.
constexpr std::array<const char16_t*, 10> capitalShipBuffs = {u"BuffTechShieldBoost",
                                                              u"BuffPsiShieldBoost",
                                                              u"BuffPhaseShieldBoost",
                                                              u"BuffTechRepair",
                                                              u"BuffPsiRepair",
                                                              u"BuffPhaseRepair",
                                                              u"BuffTechAntiMatterRecharge",
                                                              u"BuffPsiAntiMatterRecharge",
                                                              u"BuffPhaseAntiMatterRecharge",
                                                              u"BuffTechJammed"};

/// The modules that the planet's card shows at most.
constexpr int plannedModuleCount = 40;

float GetMaxModuleSlots(const IPlanet& planet)
{
    const PlanetUpgrade& upgrade = planet.GetUpgrade();
    return upgrade.GetMaxModuleSlotCount(PlanetUpgradeSlotType::Civilian, false) +
           upgrade.GetMaxModuleSlotCount(PlanetUpgradeSlotType::Tactical, false);
}

class LateGameWithCards
{
public:
    LateGameWithCards()
    {
        Game& game = late.GetGame();
        capitalShip = FindBusiestCapitalShip();
        planet = FindPlanetWithMostSlots();
        if (capitalShip)
            ApplyBuffs(*capitalShip);
        if (planet)
            FillWithModules(*planet);
        PlayOneTick();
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

    Entity* GetCapitalShip() const { return capitalShip; }
    Entity* GetPlanet() const { return planet; }

    /// The card window alone, measured, laid out and painted.
    void DrawCard()
    {
        late.GetGraphics().BeginFrame();
        DetailedInfoCardWindow::Get().RenderTree({});
        WindowPainter::Get().Flush();
    }

private:
    /// The first player's own, whose cards show every section: a stranger's unexplored planet or unseen ship shows
    /// little more than its title.
    static bool IsFirstPlayers(Entity& entity)
    {
        const IPlayerOwned* owned = entity.GetIPlayerOwned();
        return owned && owned->GetPlayerIndex() == 0;
    }

    Entity* FindBusiestCapitalShip()
    {
        Entity* busiest = nullptr;
        int most = -1;
        for (Entity* entity : late.GetGame().GetGalaxy().GetSpatialEntities())
            if (const int buffs = entity->GetICapitalShip() && IsFirstPlayers(*entity)
                                      ? entity->GetIBuffContainer()->GetBuffs().GetCount()
                                      : -1;
                buffs > most)
            {
                busiest = entity;
                most = buffs;
            }
        return busiest;
    }

    /// Of the first player's planets, the one with the most module slots; of those, the one with the most modules.
    Entity* FindPlanetWithMostSlots()
    {
        Entity* roomiest = nullptr;
        float mostSlots = -1.0f;
        int mostModules = -1;
        for (Entity* entity : late.GetGame().GetGalaxy().GetSpatialEntities())
        {
            const IPlanet* part = entity->GetIPlanet();
            if (!part || !IsFirstPlayers(*entity))
                continue;
            const float slots = GetMaxModuleSlots(*part);
            const int modules = part->GetModules().GetAllModules().GetCount();
            if (slots > mostSlots || (slots == mostSlots && modules > mostModules))
            {
                roomiest = entity;
                mostSlots = slots;
                mostModules = modules;
            }
        }
        return roomiest;
    }

    static void ApplyBuffs(Entity& ship)
    {
        Entity* owner = GetOwnerPlayer(&ship);
        for (const char16_t* name : capitalShipBuffs)
            ship.GetIBuffContainer()->ApplyBuff(EntityDefName(name), &ship, owner, &ship, nullptr, 0, 0.0f, 0.0f);
    }

    /// Builds the owner race's orbital modules in turn, as the galaxy places a map's own modules: finished at once and
    /// past the slots, which hold a dozen modules at most, while the ring has room, up to the count the card is
    /// measured with.
    void FillWithModules(Entity& fullest)
    {
        PlanetModules& modules = fullest.GetIPlanet()->GetModules();
        const auto& names = GetOwnerPlayer(&fullest)->GetIPlayer()->GetRace().entities.planetModuleInfo.allModules;
        Galaxy& galaxy = late.GetGame().GetGalaxy();
        bool built = true;
        while (built && modules.GetAllModules().GetCount() < plannedModuleCount)
        {
            built = false;
            for (const EntityDefName& name : names)
            {
                GalaxyPosition position;
                if (modules.GetAllModules().GetCount() >= plannedModuleCount || !modules.NeedsPlacementPosition(name) ||
                    !modules.FindModulePosition(position, RandomStreams::Get().simulation, name))
                    continue;
                built = modules.BuildModule(position, nullptr, name, true, false) != nullptr || built;
                galaxy.FlushAddedEntities();
            }
        }
    }

    /// The buffs applied between ticks join the carried ones at the end of the next.
    void PlayOneTick()
    {
        const int tick = GameClock::Get().GetTick();
        while (GameClock::Get().GetTick() == tick)
            late.GetGame().Update();
    }

    LateGame late{cardsLateTick};
    Entity* capitalShip = nullptr;
    Entity* planet = nullptr;
};

LateGameWithCards& GetGame()
{
    static LateGameWithCards game;
    return game;
}

enum class Subject
{
    CapitalShip,
    RoomiestPlanet
};

Entity* FindSubject(Subject subject)
{
    return subject == Subject::CapitalShip ? GetGame().GetCapitalShip() : GetGame().GetPlanet();
}

void CountSubject(benchmark::State& state, Entity& entity, bool isParsedAnew)
{
    if (const IBuffContainer* buffs = entity.GetIBuffContainer())
        state.counters["buffs"] = double(buffs->GetBuffs().GetCount());
    if (const IPlanet* planet = entity.GetIPlanet())
    {
        state.counters["modules"] = double(planet->GetModules().GetAllModules().GetCount());
        state.counters["slots"] = double(GetMaxModuleSlots(*planet));
    }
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
