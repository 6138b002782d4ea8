#pragma once

#include "engine/foundation/records/Enum.h"
#include "game/ai/missions/MissionDef.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/EntityList.h"
#include "game/entity/IArchive.h"
#include "game/entity/ICheckSum.h"
#include "game/units/missions/IMission.h"
#include "game/units/missions/IMissionAttackPlanet.h"

#include <cstdint>

namespace Velk
{

class DebugTextRender;
class IPlayer;
enum class TauntKind;
struct FleetInfo;
struct PlayerOrbitBodyInfo;

/// A computer player's mission against one planet: to attack or defend it, to clear its orbit, or to answer an ally.
/// It gathers a roster of its player's warships, stages them on safe bodies along the way, launches when they are
/// strong enough, bombs an enemy planet, and retreats, ending itself, once the enemy there outclasses it. It orders
/// the ships directly and draws no random numbers.
class Mission_AttackPlanet final : public Entity,
                                   public IArchive,
                                   public ICheckSum,
                                   public IMission,
                                   public IMissionAttackPlanet
{
public:
    using Definition = Mission_AttackPlanetDef;
    using Answers = EntityAnswers<IArchive, ICheckSum, IMission, IMissionAttackPlanet>;

    enum class AttackPlanetState
    {
        Invalid = -1, ///< Before the mission is begun and after it has ended.
        AssembleForLaunch,
        Launching,
        Attack,
        Retreat,
        Count
    };

    friend constexpr EnumNames<AttackPlanetState> NamesOf(AttackPlanetState)
    {
        return {"AssembleForLaunch", "Launching", "Attack", "Retreat"};
    }

    /// Why the last launch decision let the roster go.
    enum class DoneAssemblyReason
    {
        Invalid = -1,
        HomePlanetBomb,
        LastPlanetBomb,
        RosterReady,
        WillDefeat,
        WaitForShipTooLong,
        SiegeCanTakeOutPlanet, ///< Named, never given.
        Count
    };

    friend constexpr EnumNames<DoneAssemblyReason> NamesOf(DoneAssemblyReason)
    {
        return {"HomePlanetBomb", "LastPlanetBomb",     "RosterReady",
                "WillDefeat",     "WaitForShipTooLong", "SiegeCanTakeOutPlanet"};
    }

    /// How far one body is from safety, for a mission.
    enum class Danger
    {
        None = -1, ///< The target, or a star: never a staging point.
        Safe,
        Contested,
        Dangerous
    };

    /// Game seconds between two reassessments of the roster.
    static constexpr float reassignInterval = 10.0f;

    explicit Mission_AttackPlanet(const Mission_AttackPlanetDef& definition);

    AttackPlanetState GetState() const { return state; }
    DoneAssemblyReason GetLaunchReason() const { return launchReason; }
    float GetAttackStartTime() const { return attackStartTime; }
    float GetNextTimeToAssignAttackFleet() const { return nextTimeToAssignAttackFleet; }

    bool IsRosterComplete() const override { return IsRosterCompleteFlagSet(); }
    std::string_view GetStateName() const override;
    std::string_view GetLaunchReasonName() const override;
    bool NeedsScouting() const override;

    /// The target is an enemy of the mission's player.
    bool IsTargetEnemy() const override;

    /// The first scout of the roster; null for none.
    Entity* FindScoutInRoster() const override;
    bool IsLaunched() const override
    {
        return state == AttackPlanetState::Launching || state == AttackPlanetState::Attack;
    }

    /// The developer's lines comparing the roster with the enemy at the target, armour class by armour class.
    void GetStrengthDebugText(DebugTextRender& text) const;
    void DrawFleetComparison(const DebugFigureView& view) const override;

    // Assembly and staging.

    /// Reassesses which ships the mission needs, and with `recruit` takes more from the player's bodies nearest the
    /// target until the roster is strong enough.
    void AssignAttackFleet(bool recruit);

    /// One staging point for each orbit body that roster ships are at, without repeats, into `stagingPoints`; the
    /// strength of the ships that are at their staging point, or bound for the target itself, is added to `strength`.
    /// With `sendShips` the ships are sent to their staging points. Returns how many roster ships are at their
    /// staging point.
    int PlanStagingPoints(EntityList& stagingPoints, FleetInfo* strength, bool sendShips);
    bool CanLaunchFromStagingPoints(const EntityList& stagingPoints) const;
    void GatherAtStagingPoints(const EntityList& stagingPoints);
    Danger GetDangerLevel(Entity& body) const;

    /// The last body of the path before the first that is no staging point; null when the first already is none.
    Entity* ChooseStagingPoint(const EntityList& path) const;

    // The decisions.

    /// Whether the roster may leave its staging points, with `factor` the margin by which it must outclass the
    /// enemy. Without `keepReason` it sets the launch reason.
    bool ShouldLaunch(int stagedCount, const FleetInfo& strength, float factor, bool keepReason);
    /// Whether the armed ships of the roster at the target attack it: once launched, as soon as they are there;
    /// before, when they are winning, can bomb the planet down, or defend the player's home or last planet.
    bool IsAttackUnderWay();
    bool ShouldRetreat();

    /// Whether the bombers of the roster at the target bring the planet down before its defences destroy the armed
    /// ships of `besiegers`. The bombers found are appended to `bombers` when it is given.
    bool SiegeCanTakeOutPlanet(const FleetInfo& besiegers, EntityList* bombers) const;

    /// "isDone", "playerOwnerIndex", "sourcePlayerIndex", "priority", "target", "roster", "State", "m_attackType",
    /// "isRosterComplete", "colonizeTarget", "attackStartTime" and "nextTimeToAssignAttackFleet", all summed. The
    /// launch reason is not saved.
    void DescribeState(Fields& fields) override;
    std::uint32_t GetCheckSum() override { return SumState(); }
    void WriteSyncDump(File& file) override;

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }

    void UpdateMission(float dt) override;
    void OnMissionBegin() override;
    void OnMissionEnd() override;

private:
    IPlayer* FindPlayer() const;
    const PlayerOrbitBodyInfo* FindKnowledge(const Entity* body) const;
    const FleetInfo& GetEnemyStrengthAt(const Entity* body) const;
    const FleetInfo& GetAlliedStrengthAt(const Entity* body) const;
    Entity* GetTargetOrbitBody() const;
    float GetGameTime() const;

    void EndWithAllyRequest();
    void EnterAttackState();
    void UpdateAssembly(int stagedCount, const FleetInfo& strength, const EntityList& stagingPoints);
    void UpdateLaunch(const EntityList& stagingPoints);
    void UpdateAttack();
    void EndAllyRequestWhenQuiet();
    void OrderFrigateBombing();
    void OrderCapitalShipBombing();
    void OrderRetreat();
    void EndAllyRequest();
    void AskAllyForHelp(TauntKind tauntKind);

    bool ArePiratesHoldingOwnPlanet() const;
    bool IsHomePlanetUnderSiege(const Entity& planet) const;
    bool IsLastPlanetUnderSiege() const;
    bool IsTargetHomePlanetUnderSiege() const;
    bool IsWaitingForShipsWorthwhile() const;
    bool IsSupplyExhausted() const;
    bool IsTargetUndefended() const;

    void UpdateMemberNeed(Entity& ship, bool targetIsEnemy, bool wantScout);
    void AddToStrength(Entity& ship, FleetInfo& strength, const FleetInfo& enemy);
    void RecruitAtBody(Entity& body, bool recruit, bool targetIsEnemy, bool wantScout, FleetInfo& strength,
                       const FleetInfo& enemy);
    void AskForHelpIfOutmatched(const FleetInfo& enemy);
    Entity* FindStagingPointFrom(Entity& body) const;
    bool AreStagingPointsSafe(const EntityList& stagingPoints) const;
    Entity* SendScout(const EntityList& group) const;
    void UpdateStagingPoint(Entity& point, const EntityList& group);
    void HoldMovingShipsAt(Entity& point, const EntityList& group, bool skipBombers);
    void OrderGathering(Entity& point, const EntityList& group);

    AttackPlanetState state = AttackPlanetState::Invalid;
    float attackStartTime = 0.0f;             ///< Game seconds.
    float nextTimeToAssignAttackFleet = 0.0f; ///< Game seconds.
    DoneAssemblyReason launchReason = DoneAssemblyReason::Invalid;
};

} // namespace Velk
