#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/records/Enum.h"
#include "engine/foundation/records/Record.h"
#include "game/ai/build/BuildAI.h"
#include "game/ai/diplomacy/PlayerDiplomacyAI.h"
#include "game/ai/player/MissionManagement.h"
#include "game/entity/EntityList.h"
#include "game/player/PlayerSensorInfo.h"
#include "game/units/missions/records/MissionAttackType.h"

#include <cstdint>

namespace Velk
{

class DebugTextRender;
class Entity;
class File;
class Galaxy;
class IPlayer;
class IsPlanetValid;
enum class PlayerAIStyle;

/// The computer opponent of one player, which every player carries and which acts only while its control flags say
/// so. It owns the player's missions, its diplomacy and its spending, acts on the player's entities directly and
/// never issues commands: every decision is part of the simulation, and every chance is drawn from the galaxy's
/// simulation stream.
class PlayerAI final : public Record
{
public:
    /// The player's situation at the planet where the most fighting strength is.
    enum class CombatState
    {
        Invalid = -1,
        None,
        EnemiesNearby,
        Even,
        Losing,
        Winning,
        Count
    };

    friend constexpr EnumNames<CombatState> NamesOf(CombatState)
    {
        return {"NONE", "ENEMIESNEARBY", "EVEN", "LOSING", "WINNING"};
    }

    using MissionKind = MissionAttackType;

    /// The jumps to what cannot be reached.
    static constexpr int unreachable = 2147483647;

    explicit PlayerAI(Entity& player);

    Entity& GetPlayerEntity() const { return player; }

    bool IsPlayerAIControlActive() const { return isPlayerAIControlActive; }
    void SetPlayerAIControlActive(bool active) { isPlayerAIControlActive = active; }
    bool IsUnitAIControlActive() const { return isUnitAIControlActive; }
    void SetUnitAIControlActive(bool active) { isUnitAIControlActive = active; }
    bool IsPirateRaider() const { return isPirateRaider; }
    void SetPirateRaider(bool raider) { isPirateRaider = raider; }
    bool IsRebel() const { return isRebel; }
    void SetRebel(bool rebel) { isRebel = rebel; }
    CombatState GetCombatState() const { return combatState; }
    float GetAverageShipSpeed() const { return averageShipSpeed; }
    int GetAIStyleRandomOffset() const { return aiStyleRandomOffset; }

    /// The star where the player's own ships are most numerous, from its sensor table; null for none.
    Entity* GetFocusStar() const { return allPlayerSensorInfo.GetStarWithMostShips(); }

    /// What the player's sensors have shown it of every player.
    AllPlayerSensorInfo& GetSensorInfo() { return allPlayerSensorInfo; }
    const AllPlayerSensorInfo& GetSensorInfo() const { return allPlayerSensorInfo; }

    /// In index order, the other lobby players still in the game whom this player has met.
    void GetSensedPlayerIndices(AllPlayerSensorInfo::PlayerIndexList& out) const
    {
        allPlayerSensorInfo.GetDiscoveredOpponents(out);
    }

    MissionManagement& GetMissionManagement() { return missionManagement; }
    const MissionManagement& GetMissionManagement() const { return missionManagement; }
    PlayerDiplomacyAI& GetDiplomacy() { return diplomacy; }
    const PlayerDiplomacyAI& GetDiplomacy() const { return diplomacy; }
    BuildAI& GetBuildAI() { return buildAI; }

    /// Once, when the galaxy has been generated: the tables are sized for its players, the research subjects are
    /// filed, the bounty bids and then the random style are drawn, and the mean ship speed is taken.
    void InitializeForNewGame();

    /// After a load, once every reference is fixed up: what the planners keep of the player's research and did not
    /// save is made anew, and the missions' targets are gathered again when next asked.
    void RestoreAfterLoad();

    /// The step of the galaxy's AI schedule, once every 1000 ticks.
    void Update();

    /// The style that the planners follow: the lobby's, Random resolved by the drawn offset, Aggressive for what is no
    /// lobby player.
    PlayerAIStyle GetAIStyle() const;

    /// A human's seat passes to the computer, for good.
    void TakeOverPlayer();

    void UpdateCombatState();

    /// Frigates without a mission keep out of harm's way.
    void ManageIdleFrigates();

    /// When the computer stops acting: the player's ships that were kept from attacking on their own may again.
    void RestoreAutoAttack();

    /// Whether the player has grown past its first few planets, or the game past its first quarter hour.
    bool IsPastOpening() const;

    /// Whether the player explores its planets for artifacts: once it is past its opening, when it can spare the money.
    bool WantsArtifactLevelUpgrade() const { return IsPastOpening(); }

    // Mission planning.

    /// Creates the missions of an objective that the candidates call for, replacing those of lower priority.
    void PlanMissions(MissionKind kind);

    /// The candidate targets of an objective; for AttackPlanet and ClearOrbit the missions aimed elsewhere end.
    void CollectMissionTargets(EntityList& out, MissionKind kind);

    // Searches.

    /// The planets passing the filter in the nearest ring of neighbours around the player's planets that holds any;
    /// without `searchOnward` only those next to the player's planets.
    void CollectNearestPlanets(EntityList& out, const IsPlanetValid& filter, bool searchOnward) const;

    /// Whether a path leads to the planet from one of the player's planets.
    bool CanReachPlanet(Entity* planet) const;

    /// The fewest jumps from one of the player's planets, whatever the player may explore; `unreachable` for none.
    int GetJumpsToPlanet(Entity* planet) const;
    int GetJumpsToPlayer(int otherIndex) const;

    /// The player's planet with the shortest path to where the target is, other than that body; null for none. One
    /// where enemy strength was seen counts only with `includeThreatened`; `path` receives the winner's path.
    Entity* FindNearestOwnedPlanet(Entity& target, EntityList* path, bool avoidHostile, bool includeThreatened) const;

    /// Two or three explore missions, one for each planet the player owns.
    void UpdateExploreMissions();

    /// A colonise mission for every new planet that can be colonised and reached.
    void UpdateColonizeMissions();

    /// The nearest planets that can be colonised, reached and are no colonise mission's target yet, shuffled.
    void FindColonizeTargets(EntityList& out);

    // Saved state.

    /// The four flags, "averageShipSpeed", "missionManagement", "allPlayerSensorInfo", the spending planners' and the
    /// diplomacy's labels and "aiStyleRandomOffset". The combat state is not saved.
    void Describe(Fields& fields) override;
    std::uint32_t GetCheckSum() const;
    void WriteSyncLog(File& file) const;
    void DrawCombatStateDebugText(DebugTextRender& text) const;

private:
    Galaxy* GetGalaxy() const;
    /// The fewest jumps from one of the player's planets to one of these, as `GetJumpsToPlanet` counts them.
    int GetJumpsToAny(const EntityList& planets) const;
    IPlayer& GetPlayer() const;
    int GetIndex() const;
    CombatState EvaluateCombatStateAt(Entity& planet, const struct PlayerOrbitBodyInfo& knowledge) const;
    float ComputeAverageShipSpeed() const;
    void ManageIdleFrigate(Entity& frigate);
    bool IsThreatenedAt(Entity& frigate, Entity& orbitBody) const;
    void CollectValidTargets(EntityList& out, const EntityList& candidates, MissionKind kind) const;

    Entity& player;
    bool isPlayerAIControlActive = false;
    bool isUnitAIControlActive = false;
    bool isPirateRaider = false;
    bool isRebel = false;
    CombatState combatState = CombatState::None;
    float averageShipSpeed = 0.0f;
    MissionManagement missionManagement;
    AllPlayerSensorInfo allPlayerSensorInfo;
    PlayerDiplomacyAI diplomacy;
    BuildAI buildAI;
    int aiStyleRandomOffset = 0; ///< 0 to 5.
};

/// The rank of a new attack-type mission of the kind on the target for the player: higher at the player's focus
/// star; -1 for a kind of no rank.
float GetMissionPriority(PlayerAI::MissionKind kind, const PlayerAI& player, Entity* target);

/// Whether x goes before y among the candidate targets of the objective for the player; an attack mission stands for
/// its target. It is no strict order: sort with the stable merge sort.
bool CompareMissionTargets(int ownerIndex, PlayerAI::MissionKind kind, Entity* x, Entity* y);

/// Whether the player sees the planet, or one of its ships other than `ignoredShip` is on its way there.
bool IsPlanetVisitedByPlayerShips(int playerIndex, Entity& planet, Entity* ignoredShip);

/// The orbit bodies that the ship's owner knows, unvisited unless `ignoreVisits`, and that the ship can find a way to
/// with `needPath`, in the galaxy's order.
void CollectExploreTargets(Entity& ship, EntityList& out, bool needPath, bool ignoreVisits);

/// The computer player of the player entity; null for none.
PlayerAI* FindPlayerAI(Entity* player);

/// A mission of the galaxy has a new target: each computer player gathers its missions' targets again.
void ForgetMissionTargets(Galaxy& galaxy);

} // namespace Velk
