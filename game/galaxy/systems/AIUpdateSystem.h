#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/records/Enum.h"
#include "game/entity/EntityStaggerUpdater.h"
#include "game/galaxy/GalaxyTick.h"

#include <cstdint>
#include <memory>

namespace Velk
{

class Entity;
class Fields;

/// The galaxy's scheduler of everything that thinks for itself: the order AI of ships, squads and modules, the planet
/// AI, the fighters' targeting and the computer players. Each kind of entity has a staggered list of its own, with its
/// own pace, and all run once per tick in a fixed order. The lists are rebuilt as the galaxy loads; only their cursors
/// are saved.
class AIUpdateSystem final : public GalaxyPass
{
public:
    /// The lists, in the order of the saved game.
    enum class Updater
    {
        Invalid = -1,
        Modules,
        CapitalShips,
        Frigates,
        Planets,
        Squads,
        Fighters,
        NormalPlayers,
        AllPlayers,
        Count
    };

    friend constexpr EnumNames<Updater> NamesOf(Updater)
    {
        return {"moduleUpdater", "capitalShipUpdater", "frigateUpdater",      "planetUpdater",
                "squadUpdater",  "fighterUpdater",     "normalPlayerUpdater", "allPlayerUpdater"};
    }

    /// The lists in the order in which they run: the units' order AI, the planets' and then the computer players'.
    static constexpr Updater passOrder[] = {Updater::Modules,       Updater::CapitalShips, Updater::Frigates,
                                            Updater::Squads,        Updater::Fighters,     Updater::Planets,
                                            Updater::NormalPlayers, Updater::AllPlayers};

    /// Ticks in which every entity of a list has its fast update once.
    static constexpr int orderAIFastPeriod = 50;
    static constexpr int playerAIFastPeriod = 1000;

    /// Every so many ticks one entity of a list has its slow update.
    static constexpr int planetAISlowInterval = 5;
    static constexpr int allianceOffersSlowInterval = 5000;

    AIUpdateSystem();

    /// Into the first list whose feature the entity has: module, capital ship, frigate, planet, squad, fighter,
    /// player; a lobby player also into the normal players'.
    void AddEntity(Entity& entity);
    void RemoveEntity(Entity& entity);

    /// When the galaxy ends, before every entity leaves: every updater is empty.
    void LetGoOfAllEntities();

    /// A listed player with a new index is in the normal players' list exactly when it is a lobby player.
    void RefilePlayer(Entity& player);

    /// Each list's fast pass and then its slow pass, list by list: modules, capital ships, frigates, squads,
    /// fighters, planets, normal players, all players.
    void Update(int tick);
    void RunPass(GalaxyTickStep step, int tick, float dt) override;

    /// One list's fast pass and then its slow pass, as `Update` runs them in its turn.
    void UpdateList(Updater updater, int tick);

    const EntityStaggerUpdater& GetUpdater(Updater updater) const { return *updaters[updater]; }

    /// Each list's cursor positions and fast carry.
    std::uint32_t GetCheckSum() const;

    /// Each list's cursors under its name, in the order of the passes.
    void Describe(Fields& fields);

    /// After a load, once the entities have joined.
    void RestoreCursors();

private:
    class FastOrderAIUpdateCallback final : public EntityStaggerUpdateCallback
    {
    public:
        void Update(Entity& entity) override;
    };

    class SlowOrderAIUpdateCallback final : public EntityStaggerUpdateCallback
    {
    public:
        void Update(Entity& entity) override;
    };

    class SlowPlanetAIUpdateCallback final : public EntityStaggerUpdateCallback
    {
    public:
        void Update(Entity& entity) override;
    };

    class FastFighterAIUpdateCallback final : public EntityStaggerUpdateCallback
    {
    public:
        void Update(Entity& entity) override;
    };

    class SlowFighterAIUpdateCallback final : public EntityStaggerUpdateCallback
    {
    public:
        void Update(Entity& entity) override;
    };

    class PlayerAIUpdateCallback final : public EntityStaggerUpdateCallback
    {
    public:
        void Update(Entity& entity) override;
    };

    class PlayerAIUpdateAllianceOffersCallback final : public EntityStaggerUpdateCallback
    {
    public:
        void Update(Entity& entity) override;
    };

    /// Stands for the pass that a list does not have.
    class NoUpdateCallback final : public EntityStaggerUpdateCallback
    {
    public:
        void Update(Entity&) override {}
    };

    void SetUp(Updater updater, EntityStaggerUpdateCallback* fast, int fastPeriod, EntityStaggerUpdateCallback* slow,
               int slowInterval);
    Updater FindUpdater(Entity& entity) const;

    FastOrderAIUpdateCallback fastOrderAI;
    FastFighterAIUpdateCallback fastFighterAI;
    SlowOrderAIUpdateCallback slowOrderAI;
    SlowPlanetAIUpdateCallback slowPlanetAI;
    SlowFighterAIUpdateCallback slowFighterAI;
    PlayerAIUpdateCallback playerAI;
    PlayerAIUpdateAllianceOffersCallback allianceOffers;
    NoUpdateCallback noUpdate;
    EnumArray<Updater, std::unique_ptr<EntityStaggerUpdater>> updaters;
    EnumArray<Updater, bool> hasFast = {};
    EnumArray<Updater, bool> hasSlow = {};
};

} // namespace Velk
