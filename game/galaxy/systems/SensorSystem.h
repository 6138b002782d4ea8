#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/containers/PointerSet.h"
#include "engine/foundation/records/Record.h"
#include "game/entity/EntityList.h"
#include "game/entity/EntityStaggerUpdater.h"
#include "game/galaxy/GalaxyTick.h"
#include "game/player/records/PerNormalPlayerArray.h"

#include <cstdint>

namespace Velk
{

class Entity;
class Galaxy;
class IPlayer;
class LeavingEntities;
class PlayerEntities;

/// What every player detects and what the active player sees. Every 50 ticks a pass finds, for each player, the orbit
/// bodies and the ships in hyperspace that it detects, stamps those bodies in the player's knowledge and lists what
/// the active player sees; one orbit body every 10 ticks has each player's knowledge of it refreshed. Detection comes
/// from ownership, the sensors that buffs lend, research, culture and the vision that allies share.
class SensorSystem final : public Record, public GalaxyPass
{
public:
    static constexpr int updatePeriod = 50;      ///< Ticks between passes.
    static constexpr int knowledgeInterval = 10; ///< Ticks between two orbit bodies' refreshes.

    explicit SensorSystem(Galaxy& galaxy);

    /// The pass. The galaxy runs it every 50 ticks, and the front end once when its background game starts.
    void Update();

    /// Between ticks, when the playback viewer changes whom it watches or whether it sees all: the visible list and
    /// the pip clouds are made again from what the last pass detected, and nothing that peers compare changes.
    void RefreshVisibleEntities();

    /// Every orbit body joins the staggered refresh in the order of its arrival, and leaves it only with the galaxy,
    /// as a load adds the dead ones again.
    void AddEntity(Entity& entity);
    /// Unless a sweep of its wave sees to that (`isSwept`), the entity is no longer seen.
    void RemoveEntity(Entity& entity, bool full, bool isSwept = false);

    /// No entity of the wave is seen any more.
    void ForgetLeavingEntities(const LeavingEntities& leaving);

    /// When the galaxy ends, before every entity leaves: nothing is seen, and the staggered refresh is empty.
    void LetGoOfAllEntities()
    {
        ForgetAllVisibleEntities();
        knowledgeUpdater.Clear();
    }

    void RunPass(GalaxyTickStep step, int tick, float dt) override;

    /// The tick of the last pass: the frame that marks an orbit body as detected now.
    int GetLastUpdateFrame() const { return lastUpdateFrame; }

    /// Everything counts as visible: by the developer's switch, in a preview, without an active player, for an
    /// active player who has lost when the setup lets it see all, or in a playback whose viewer sees all.
    bool IsFullVisibilityActive() const;
    bool IsActivePlayerLostWithFullVisibility() const;

    bool IsVisibleToActivePlayer(Entity& entity) const;

    /// In the list that the last pass made.
    bool IsEntityVisible(Entity& entity) const { return visible.Contains(&entity); }
    const DynamicVector<Entity*>& GetVisibleEntities() const { return visibleEntities; }

    /// A fighter that launches from or docks with its squad is seen when the squad is.
    void AddFighterIfSquadVisible(Entity& fighter, Entity& squad);

    /// Until the next pass or its squad's word, the entity is not seen.
    void ForgetVisibleEntity(Entity& entity);

    /// The frame, the updater's cursors and its carry.
    std::uint32_t GetCheckSum() const;

    /// "lastUpdateFrame", then "playerOrbitBodyInfoUpdater". The visible list is made again by the next pass.
    void Describe(Fields& fields) override;

    /// After a load, once the orbit bodies have joined.
    void RestoreCursors() { knowledgeUpdater.RestoreCursors(); }

    /// When a game ends.
    void Clear() { lastUpdateFrame = 0; }

private:
    /// Each player that detects the body refreshes its knowledge of it.
    class KnowledgeCallback final : public EntityStaggerUpdateCallback
    {
    public:
        explicit KnowledgeCallback(Galaxy& galaxy) : galaxy(galaxy) {}
        void Update(Entity& body) override;

    private:
        Galaxy& galaxy;
    };

    /// The updater has no fast pass; this one is never called.
    class NoUpdateCallback final : public EntityStaggerUpdateCallback
    {
    public:
        void Update(Entity&) override {}
    };

    /// A player as the pass reads it, found once for the pass: where its flag is, and the partners whose vision it
    /// shares, as a range of `partnerIndexes`: those of internal vision, then those of external vision.
    struct Viewer
    {
        IPlayer* player = nullptr;
        int index = 0;
        int internalBegin = 0;
        int externalBegin = 0;
        int partnersEnd = 0;
    };

    /// What no detection of the pass changes: the players, their partners and their research.
    void GatherViewers(bool detectAll);
    void DetectAll();
    void DetectOrbitBody(Entity& body, bool detectAll);
    void DetectShipInHyperspace(Entity& ship);
    void SetOwnerFlag(Entity& entity);
    void SetFlagsOf(const EntityList& players);
    /// Each player whose flag is set, or who shares a flagged partner's vision of the entity, lists it.
    void ListDetectors(Entity& entity, EntityList PlayerEntities::*detected);
    bool SharesVision(const Viewer& viewer, int bodyOwner) const;
    void StampDetectedBodies();
    void BuildVisibleList();
    /// The spatial system's list, in its order.
    void ListEverySpatialEntity();
    /// Each entity is listed once.
    void AppendUnique(Entity& entity);
    void ForgetAllVisibleEntities();

    Galaxy& galaxy;
    int lastUpdateFrame = 0; ///< A tick.
    /// In the order of the pass that found them, each once; while everything is visible it holds the whole galaxy.
    DynamicVector<Entity*> visibleEntities;
    /// The same entities, found by address: most that leave or dock were never seen, and are not looked for in the
    /// list.
    PointerSet visible;
    DynamicVector<std::uint8_t> detectionFlags; ///< By player index; scratch for the entity being detected.
    /// The flags that every ship in hyperspace starts from, by player index: detecting all, or any jump's research.
    DynamicVector<std::uint8_t> hyperspaceFlags;
    /// By normal player slot: a player is there, and its research detects the planets that its culture reaches.
    FixedArray<bool, normalPlayerCount> isSlotTaken{};
    FixedArray<bool, normalPlayerCount> detectsByCulture{};
    DynamicVector<Viewer> viewers; ///< In the order of the galaxy's players.
    DynamicVector<int> partnerIndexes;
    /// The last visible list, while the next one is made from it.
    DynamicVector<Entity*> lastVisibleEntities;
    KnowledgeCallback knowledgeCallback;
    NoUpdateCallback noCallback;
    EntityStaggerUpdater knowledgeUpdater;
};

} // namespace Velk
