#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/records/Record.h"
#include "game/entity/EntityList.h"
#include "game/galaxy/GalaxyTick.h"
#include "game/galaxy/systems/PlayerSystemListener.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/player/records/AllianceType.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/rules/records/GameOptions.h"
#include "game/units/combat/CombatPlayers.h"

#include <cstdint>
#include <optional>
#include <span>

namespace Velk
{

class Entity;
class File;
class Galaxy;

/// The register of a galaxy's players by index, the lobby setup and options the game runs with and the local user's
/// player. It hands the galaxy's entity events to every player's components and runs the players' research and
/// economy passes. It points to the players and owns none: they are entities of the galaxy's Player list, which holds
/// the lobby's ten players in slot order and then the non-player factions, so that entry i of every list is player i.
class PlayerSystem final : public Record, public CombatPlayers, public GalaxyPass
{
public:
    explicit PlayerSystem(Galaxy& galaxy) : galaxy(galaxy) {}

    /// Borrowed; null for none.
    void SetListener(PlayerSystemListener* newListener) { listener = newListener ? newListener : &inertListener; }
    PlayerSystemListener& GetListener() const { return *listener; }

    /// Borrowed; null for none. The game events of the players' components reach the local user through it.
    void SetNotices(EconomyNotices* newNotices) { notices = newNotices ? newNotices : &inertNotices; }
    EconomyNotices& GetNotices() const { return *notices; }

    /// The options of the game, which every peer shares: the paces of research and income, the fleet supply. They
    /// are the galaxy setup's.
    void SetGameOptions(const GameOptions& options);
    const GameOptions& GetGameOptions() const;

    /// Takes over the lobby setup when a game starts and makes the local user's slot the active player: the slot with
    /// this machine's network player id while connected to a game (`connectedNetworkPlayerID`), otherwise a Human
    /// slot; the last that matches. With none the active player stays as it was.
    void SetActivePlayerFromSetup(const PlayerSetup& setup,
                                  std::optional<std::uint32_t> connectedNetworkPlayerID = std::nullopt);

    /// For the galaxy's generator, which creates the players: the lobby's player of slot `index` (0 to 9), and the
    /// non-player factions in the order of their indexes from 10.
    void SetNormalPlayer(int index, Entity* player);
    void AddNpcPlayer(Entity& player);

    /// The galaxy's queued entities join it, and the list of all players is then made afresh from its Player list.
    void BuildAllPlayersList();

    /// After a load: each entry of the table of all players, each normal player and each NPC player is the player at
    /// its place in the galaxy's Player list, the NPC players following the normal ones. Otherwise false, after a
    /// report of the first that is not.
    bool AgreesWithTheGalaxysPlayers() const;

    /// At the end of a game: there is no active player, and every player leaves the galaxy. The setups stay. With
    /// `writeEconomySummary`, the players' economy summary is written first.
    void Reset(bool writeEconomySummary);

    /// When the setting asks for it, a text file in the statistics folder of what the seated players gained and lost
    /// of each resource and why: all of them together, then each in slot order.
    void WriteEconomySummary() const;

    /// Null while the active index is no lobby player.
    Entity* GetActivePlayer() const;
    int GetActivePlayerIndex() const { return activePlayerIndex; }

    /// The local user takes over another seat; the listener hears of it.
    void SetActivePlayerIndex(int index);

    /// Player `index` of the list of all players; null for an index that it does not hold.
    Entity* FindPlayer(int index) const;

    /// A player's agreements, or the player that an index names, have changed: what the players keep of their
    /// relations with each other is found again when next asked.
    void ForgetKeptRelations() { ++relationsVersion; }
    /// Changes with every change of the players' agreements and of the players that the indexes name.
    std::uint32_t GetRelationsVersion() const { return relationsVersion; }

    /// What makes an orbit body a safe area for a player, other than their relations, has changed: an entity's owner,
    /// or the owner or enemy strength that a player last saw there.
    void ForgetKeptSafeAreas() { ++safeAreasVersion; }
    /// Changes with every such change; what is kept of the safe areas holds while it stays, and the relations version
    /// with it.
    std::uint32_t GetSafeAreasVersion() const { return safeAreasVersion; }
    bool HasPlayer(int index) const override { return FindPlayer(index) != nullptr; }

    /// Null for an index that is no lobby slot, and before the generator has made the player.
    Entity* GetNormalPlayer(int index) const;

    const EntityList& GetNpcPlayers() const { return npcPlayers; }

    /// The factions whose computer player raids, and rebels; null for none.
    Entity* FindRaidingPlayer() const;
    Entity* FindInsurgentPlayer() const;
    /// Whether the player is the one that FindRaidingPlayer finds.
    bool IsRaidingPlayer(Entity* player) const;
    bool IsPirateRaider(int playerIndex) const override;
    bool IsUnitAIControlActive(int playerIndex) const override;

    /// What the player's sensors found in their last pass; false for an index that names no player.
    bool IsEntityDetected(int playerIndex, Entity& entity) const override;

    /// What the player last saw at the orbit body that it may attack; null for an index that names no player.
    const EntityList* GetEnemyTargetsAt(int playerIndex, Entity& orbitBody) const override;
    std::span<Entity* const> GetAllPlayers() const { return {allPlayers.begin(), allPlayers.end()}; }

    // What the players' alliances answer; a player index that names no player is at peace with itself alone.

    bool IsAtPeaceWith(int playerIndex, int otherPlayerIndex) const override;
    bool IsEnemyEntity(int playerIndex, Entity& entity) const override;
    bool HasMutualTradeAlliance(int playerIndex, int otherPlayerIndex) const override;

    /// How the local user's player and another stand on an alliance, pending changes counted: 0 both agree, 1 only
    /// the local player has offered it, 2 only the other has, 3 neither (also without a local player, and for an
    /// index or type out of range).
    int GetAllianceOfferState(int otherIndex, AllianceType type) const;

    /// Once the pirates' raid warning is out, every player forgets how far the bounty on it has grown unannounced.
    void OnRaidWarning();

    /// The players of occupied slots that have not lost.
    int CountPlayersStillPlaying() const;

    /// Whether the lobby slot of the normal player is held by a human or a computer.
    bool IsSlotOccupied(int index) const { return currentSetup.IsSlotOccupied(index); }

    // What the players' research gives the features of the units that they own.

    /// The current research modifier of the player; 0 for an index that names no player.
    float GetResearchFloatModifier(int playerIndex, ResearchFloatModifierType type) const override;
    bool GetResearchBoolModifier(int playerIndex, ResearchBoolModifierType type) const override;
    float GetWeaponClassResearchModifier(int playerIndex, ResearchFloatModifierType type,
                                         WeaponClassType weaponClass) const override;

    /// The shield absorption of the player's race; none for an index that names no player.
    const PlayerShieldData& GetShieldData(int playerIndex) const override;

    /// Every second of game time: the research of the players of occupied slots that have not lost.
    void UpdateResearch(float seconds);

    /// Every second of game time, for every player in turn: its ship slots, population and income.
    void UpdateEconomies(float seconds);

    // What battles add to the players' statistics.

    /// The damage taken by the victim's player and done by the dealer's.
    void RecordDamage(Entity& victim, Entity* dealer, float shieldDamage, float hullDamage) override;

    /// The victim's player lost it and the killer's player destroyed it.
    void RecordEntityDestroyed(Entity& victim, Entity* killer) override;

    // Bounty and purchases.

    /// What the collector gets for destroying the entity: its worth under the collector's research, at most what the
    /// other normal players have placed on the entity's owner.
    float GetCollectibleBounty(Entity* entity, int collectorIndex) const;

    /// The killer receives the bounty on the victim, which the normal players' bounties on its owner pay in index
    /// order.
    void CollectBounty(int killerIndex, Entity& victim) override;
    void PaySalvage(int playerIndex, const Price& salvage) override;

    /// Every player's quests hear of the kill.
    void NotifyEntityDestroyed(Entity& victim, int killerIndex) override;

    /// Every player's quests hear that the bomber has bombed the planet down to 0 health.
    void OnPlanetBombedOut(int bomberIndex, Entity& planet);

    /// The diplomacy of the player whose property was harmed grows less happy with the actor.
    void ApplyHappinessPenalty(int playerIndex, int towardsPlayerIndex, int angerKind) override;

    /// The other occupied normal players receive what their research gives them of a purchase's credits; the payer
    /// pays nothing more.
    void PayDerivativeCredits(float amount, int payerIndex);

    /// The player's income in credits and that of the normal players at peace with it; the largest of all.
    float GetAlliedIncome(const Entity& player) const;
    float GetHighestAlliedIncome() const;

    void RunPass(GalaxyTickStep step, int tick, float dt) override;

    /// The bounty that the normal players have placed on the player, together; 0 for an index outside 0 to 9.
    float GetTotalBountyOnPlayer(int playerIndex, bool includePending) const;

    const PlayerSetup& GetCurrentSetup() const { return currentSetup; }

    /// The name of slot `index` in both setups, as a computer player is named when a game starts.
    void SetSlotName(int index, StringView name);

    /// The seat's network player id; 0 when its player has left the network game.
    void SetSlotNetworkPlayerId(int index, std::uint32_t networkId);

    /// A computer that takes over a seat plays it at this difficulty.
    void SetSlotAIDifficulty(int index, PlayerAIDifficulty difficulty);
    void SetSlotColor(int index, int colorIndex);
    const PlayerSetup& GetStartingSetup() const { return startingSetup; }

    /// The entity leaves the galaxy (`full`) or, dead, the galaxy's systems: the missions forget it either way, the
    /// players' lists when it leaves for good.
    void RemoveEntity(Entity& entity, bool full);

    /// The whole galaxy ends: the players' missions and lists let go of every entity at once, so that while the galaxy
    /// ends, an entity that leaves is looked for only where it can still be named (research and ally requests).
    void LetGoOfAllEntities();

    /// No computer player's mission keeps the entity as its target.
    void DropMissionTarget(Entity& entity);

    /// The entity's owner has changed from `previousOwnerIndex`: it moves between the players' lists.
    void OnEntityOwnerChanged(Entity& entity, int previousOwnerIndex);

    /// The player system's lines of a synchronisation dump.
    void WriteSyncDump(File& file) const;

    /// The players by reference. The setups and the active player come from the start of the loaded game.
    void Describe(Fields& fields) override;

private:
    void ReadAllPlayers(Fields& fields);
    void WriteAllPlayers(Fields& fields);
    void ForgetPlayer(Entity& player);

    Galaxy& galaxy;
    PlayerSetup currentSetup;  ///< Its slots decide who is playing.
    PlayerSetup startingSetup; ///< As the game started, for the saved game's header and the achievements.
    FixedArray<Entity*, normalPlayerCount> normalPlayers = {};
    EntityList npcPlayers;
    DynamicVector<Entity*> allPlayers;
    int activePlayerIndex = -1;
    std::uint32_t relationsVersion = 0;
    std::uint32_t safeAreasVersion = 0;

    PlayerSystemListener inertListener;
    PlayerSystemListener* listener = &inertListener;
    EconomyNotices inertNotices;
    EconomyNotices* notices = &inertNotices;
};

} // namespace Velk
