#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "game/entity/EntityInterface.h"
#include "game/entity/EntityList.h"
#include "game/rules/GameTimer.h"
#include "game/rules/PendingSetting.h"
#include "game/units/combat/CanAttackTargetStatus.h"
#include "game/units/combat/records/ArmorType.h"
#include "game/units/combat/records/AttackType.h"
#include "game/units/combat/records/AutoAttackRange.h"
#include "game/units/weapons/records/WeaponBank.h"

#include <cstdint>
#include <optional>

namespace Velk
{

class DebugFigureView;
class Entity;
class Fields;
struct IAttackerDefinition;

/// The targets of an entity that fights: the one that orders set, the one it chooses itself and the one that a taunt
/// forces on it, of which the taunt counts first and the choice last; one target per weapon bank; and how far it goes
/// of its own accord to attack.
class IAttacker
{
public:
    /// Candidates of one distance band, by armor type; a list is made for the first candidate of its armor.
    using TargetsByArmorType = EnumArray<ArmorType, std::optional<EntityList>>;

    /// A target that cannot move to attack starts with no automatic attack range.
    IAttacker(Entity& owner, const IAttackerDefinition& definition, bool canMoveToAttack);
    virtual ~IAttacker() = default;

    // What each entity kind answers.

    /// Chooses the target of its own: the general choice among the candidates, or what a kind does instead.
    virtual void UpdateAITarget(EntityList* candidates) = 0;

    /// The attack type of the greatest damage per second; Invalid when the weapons deal none.
    virtual AttackType GetPrimaryAttackType() const = 0;

    /// Banks that cannot reach the current target take others.
    virtual bool CanUseSecondaryTargets() const = 0;

    // Queries.

    /// The taunt target, else the user target, else the chosen one; null for none.
    Entity* GetCurrentTarget() const;
    Entity* GetUserTarget() const { return userTarget; }
    Entity* GetAITarget() const { return aiTarget; }
    Entity* GetTauntTarget() const { return tauntTarget; }
    Entity* GetBankTarget(int bank) const { return bankTargets[bank]; }

    bool IsAutoAttackEnabled() const { return autoAttackEnabled; }
    AutoAttackRange GetAutoAttackRange() const { return autoAttackRange; }
    bool CanMoveToAttack() const { return canMoveToAttack; }
    /// One that cannot move to attack keeps to what comes in range: its automatic range becomes None.
    void SetCanMoveToAttack(bool canMove);

    /// Something that can be hit, while the owner lives.
    bool IsTargetValid(Entity* target) const;

    CanAttackTargetStatus CanAttackTarget(Entity* target) const;

    float GetWeaponRange() const;

    /// How far beyond its range the owner goes of its own accord; -1 for a range that names none.
    float GetAutoAttackDistance() const;

    /// The target's near side lies within the range and the automatic attack distance.
    bool IsTargetWithinRange(float range, Entity& target) const;
    bool IsTargetInWeaponRange(Entity& target) const { return IsTargetWithinRange(GetWeaponRange(), target); }

    /// Recently hit, or recently fired.
    bool IsInCombat() const;

    /// Some weapon can hit the current target now.
    bool CanHitCurrentTarget() const;

    // Commands: the only writers of the targets.

    /// Null clears the target; a target that is not valid leaves it as it was.
    void SetUserTarget(Entity* target);

    /// Buffs that taunt set it; a target that is not valid leaves it as it was.
    void SetTauntTarget(Entity* target);

    /// The automatic choice starts again on its next update; a squad's fighters drop theirs too.
    void ClearAITarget();

    /// An automatic attack order's target; one that is not valid leaves it as it was.
    void SetAITarget(Entity* target)
    {
        if (IsTargetValid(target))
            aiTarget = target;
    }

    /// The range counts from where the owner stands now.
    void SetAutoAttackRange(AutoAttackRange range);
    void SetAutoAttackEnabled(bool enabled) { autoAttackEnabled = enabled; }

    /// The ranges and switches that the local player's commands have asked for.
    PendingSetting<AutoAttackRange>& GetPendingAutoAttackRanges() { return pendingAutoAttackRanges; }
    PendingSetting<bool>& GetPendingAutoAttackSwitches() { return pendingAutoAttackSwitches; }

    /// Drops a taunt that no longer holds, chooses anew and hands the banks their targets, at which the weapons fire.
    void UpdateTargets();

    /// Each bank that can aim at the current target takes it; with secondary targets, the others take the first of
    /// the candidates that they can aim at. Then the weapons fire. Nothing while no bank can take the current target.
    void AssignBankTargets(const EntityList& candidates);

    /// The owner itself forgets all its targets; any other entity, the targets that are it.
    void RemoveTargetReferences(Entity& entity);

    // The developer overlay's figures. They only draw: the colours come from the presentation's random stream.

    /// While the view drew the owner in this frame: a faint white line to each bank target that it drew too and that
    /// is not the computer's target, and a line in a named colour picked at random to the current target.
    void DrawTargetLines(const DebugFigureView& view) const;

    /// For an owner with orders: a yellow mark at the place where its automatic action began, with a circle of the
    /// automatic attack distance around it when that is a finite distance.
    void DrawAutoAttackArea(const DebugFigureView& view) const;

    /// Forgets the targets that its player no longer counts as enemies.
    void DropNonEnemyTargets();

    /// The weapons fire at the banks' targets, while there is a current target.
    void UpdateWeapons() { ApplyBankTargetsToWeapons(); }

    /// A squad's fighters take up its target again; nothing for anything else.
    void PropagateAITargetToFighters();

    /// A fighter's choice: its squad's target, or against a squad one of its fighters, kept while it belongs to
    /// that squad.
    void AdoptSquadTarget();

    // The automatic choice.

    /// The choice of capital ships, frigates and defences: keeps or replaces the chosen target, and fills `candidates`
    /// when given with what the spare banks could take.
    void ChooseAITarget(EntityList* candidates);

    /// The best of the candidates: the nearest band first, then the armor that the primary attack type does most
    /// damage to. `inRangeOut`, when given, receives every candidate within weapon range.
    Entity* ChooseBestTarget(const EntityList& candidates, EntityList* inRangeOut, bool ignoreRange);

    Entity* FindBestTargetAtOrbitBody(EntityList* inRangeOut);

    /// Saved in this order; the bank targets are not summed, and the timer is summed as the time since it started.
    void DescribeState(Fields& fields);
    std::uint32_t GetCheckSum();

private:
    using CandidateGroup = FixedArray<TargetsByArmorType, 5>;

    int GetOwnerPlayerIndex() const;
    std::optional<GalaxyPosition> GetRangeOrigin() const;
    bool IsTargetWithinRangeFrom(const std::optional<GalaxyPosition>& origin, float range, Entity& target) const;
    bool IsAutomaticModeOn() const;
    float GetReevaluationInterval() const;
    void ClearUserTarget();
    bool AssignCurrentTargetToBanks(Entity& target);
    void FillEmptyBanks(const EntityList& candidates);
    bool CanBankAim(int bank, Entity& target) const;
    bool RefersTo(const Entity& entity) const;
    void ApplyBankTargetsToWeapons();
    void DropInvalidTauntTarget();
    Entity* PickFromGroup(CandidateGroup& group, AttackType attack, bool focusFire);
    Entity* ChooseFromBand(TargetsByArmorType& band, AttackType attack, bool focusFire);
    Entity* PickTargetFromList(const EntityList& list, bool focusFire);

    Entity& owner;
    const IAttackerDefinition& definition;
    Entity* userTarget = nullptr;
    GameTimer evalTargetsTimer;
    Entity* aiTarget = nullptr;
    FixedArray<Entity*, weaponBankCount> bankTargets = {};
    Entity* tauntTarget = nullptr;
    bool canMoveToAttack = true;
    AutoAttackRange autoAttackRange = AutoAttackRange::GravityWell;
    bool autoAttackEnabled = true;
    PendingSetting<AutoAttackRange> pendingAutoAttackRanges;
    PendingSetting<bool> pendingAutoAttackSwitches;
};

/// The craft prototype of a squad, as the squad's player has it; null for anything else.
Entity* GetSquadFighterPrototype(Entity& entity);

/// It has an attacker whose weapons deal damage.
bool CanEntityAttack(Entity& entity);

/// Some of its weapons can fire at strike craft.
bool CanEntityAttackFighters(Entity& entity);

/// It fights, or makes or mends what fights.
bool IsEntityCombatRelevant(Entity& entity);

/// The gap between the two entities' spheres.
float GetDistanceBetweenEntities(Entity& a, Entity& b);

/// The target is hit hardest by the attacker's primary attack type and fights.
bool IsOptimalTarget(Entity* target, Entity* attacker);

/// An attacker made for strike craft.
bool IsAntiFighterAttacker(Entity& entity);

/// It stands at a planet of its own player or of one at peace with it, and is not made for strike craft.
bool IsGuardingFriendlyPlanet(Entity& entity);

} // namespace Velk
