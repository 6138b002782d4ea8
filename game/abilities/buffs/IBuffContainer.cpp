/*
 * Keeps the buffs that one entity carries, from application to end, and turns their definitions
 * into summed modifiers that other code queries. ApplyBuff puts a new buff in `newBuffs`,
 * ActivateNewBuffs moves it to `buffs`, and UpdateBuffs runs it there, reports its start and ends
 * it once finished. Ending and leaving are separate steps: EndBuff fires the finish actions and
 * queues the entity's removal, while RemoveBuff takes it off its list and clears its owner.
 * SumModifiers rebuilds the derived state from the started buffs in `buffs`. Buff actions may
 * change the lists, so walks that fire them use a snapshot and check IsStillCarried.
 */
#include "game/abilities/buffs/IBuffContainer.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/records/CheckSumArchive.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "engine/media/meshes/Mesh.h"
#include "game/abilities/buffs/IBuff.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IChild.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/BuffContainers.h"
#include "game/galaxy/systems/Movers.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/units/combat/IBombPlanet.h"
#include "game/units/combat/IBombPlanetDefinition.h"
#include "game/units/combat/IDamage.h"
#include "game/units/fleets/IFormation.h"
#include "game/units/squads/ISquadOwner.h"
#include "game/units/weapons/IWeaponOwner.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace Velk
{
namespace
{

// The entity must have an IBuff part, since the pointer is dereferenced unchecked. The lists here
// hold buff entities, which is what makes the calls below valid.
IBuff& BuffOf(Entity& buffEntity)
{
    return *buffEntity.GetIBuff();
}

/// The first spawner's player of a buff that makes its carrier a phase gate's end.
IPlayer* GetPhaseGatePlayer(const IBuff& buff)
{
    Entity* player = buff.firstSpawnerPlayerOwner;
    return player && buff.HasBoolModifier(BuffEntityBoolModifierType::IsPhaseGateEndPoint) ? player->GetIPlayer()
                                                                                           : nullptr;
}

FixedString<32> GetAttachGroupName(int group)
{
    // The order is part of the group numbering: groups 0 to 2 take these names, and group 5
    // becomes "Ability-2" (5 - 3). GetAttachGroupIndex counts the same way, so both must change
    // together.
    static constexpr const char16_t* fixedNames[] = {u"Above", u"Aura", u"Center"};
    FixedString<32> name;
    if (group < 3)
        name = StringView(fixedNames[group]);
    else
        name.Format("Ability-%d", group - 3);
    return name;
}

int GetAttachGroupIndex(const BuffEffectAttachInfo& attachInfo)
{
    // Ability 2 selects group 5. The other attach types are used directly as the group number, so
    // their values have to follow the order of the fixed names.
    return attachInfo.attachType == BuffEffectAttachType::Ability ? 3 + attachInfo.abilityIndex
                                                                  : int(attachInfo.attachType);
}

Entity* CarrierOf(Entity& buff)
{
    return BuffOf(buff).owner;
}

/// A carrier's buffs are its own alone, each once, and every buff that names a carrier is among them: a buff leaves the
/// lists of the carrier that it names, and a carrier that leaves lets go of the buffs that it lists, so a list that
/// held another's buff, or a buff that no list held, would keep an entity once it is gone.
constexpr EntityKind carriedBuff{
    .name = "buff", .feature = EntityInterface::IBuff, .listerOf = &CarrierOf, .isListingRequired = true};

} // namespace

float GetBuffModifierSum(Entity* entity, BuffEntityModifierType modifierType)
{
    const IBuffContainer* buffs = entity ? entity->GetIBuffContainer() : nullptr;
    if (!buffs)
        return 0.0f;
    // GetFloatModifier indexes its array without a validity check, unlike GetModifierScalar, so
    // the caller must pass a valid modifier type.
    const IBuffContainer::BuffFloatPerConstraint& sums = buffs->GetFloatModifier(modifierType);
    return float(double(sums[0]) + sums[1]);
}

float GetBuffModifierScalar(Entity* entity, BuffEntityModifierType modifierType)
{
    const IBuffContainer* buffs = entity ? entity->GetIBuffContainer() : nullptr;
    return buffs ? buffs->GetModifierScalar(modifierType) : 1.0f;
}

bool HasBuffBoolModifier(Entity* entity, BuffEntityBoolModifierType modifierType)
{
    const IBuffContainer* buffs = entity ? entity->GetIBuffContainer() : nullptr;
    return buffs && buffs->GetBoolModifier(modifierType);
}

bool DoesBuffMatch(const IBuff& buff, const EntityDefName& buffDefName)
{
    return buff.GetBuffEntity().GetDefinition().GetName() == buffDefName;
}

IBuffContainer::IBuffContainer(Entity& owner) : owner(owner)
{
    // Sums directly rather than through RecalcModifiers, so no formation is touched during
    // construction. With no buffs the cached state stays false and the owner itself is not called
    // either.
    SumModifiers();
}

IBuffContainer::~IBuffContainer()
{
    // Detaching clears each carried buff's owner without firing its finish actions, so no action
    // runs on behalf of an entity that is being destroyed.
    RemoveAllBuffs(true);
    buffs.Clear();
    newBuffs.Clear();
    weaponPassiveBuffs.Clear();
    proxySensorPlayers.Clear();
    proxyHyperspaceDetectorPlayers.Clear();
}

void IBuffContainer::SetupAttachPoints(const Mesh& mesh)
{
    ClearAttachPoints();
    const auto points = mesh.GetPoints();
    // Walks the mesh once for each group rather than once in all, so that the points of a group
    // lie next to each other in `attachPoints` and keep the mesh's order.
    for (int group = 0; group < attachGroupCount; ++group)
    {
        const FixedString<32> name = GetAttachGroupName(group);
        int groupCount = 0;
        for (int index = 0; index < int(points.size()); ++index)
        {
            if (points[index].dataString != name)
                continue;
            // The 26th matching point and those after it are each reported and left out; the first
            // 25 stay usable.
            if (groupCount == maxAttachPointsPerGroup)
                ReportError("Too many buff attach points (%s) found on Mesh (%s).\n", name, mesh.GetPath());
            else
            {
                attachPoints.PushBack(index);
                ++groupCount;
            }
        }
        // Records where the group ends, as a running total. Two "Above" points, no "Aura" and one
        // "Center" give the ends 2, 2, 3, and the ability groups stay at 3 if they are empty. The
        // total is at most 13 * 25 = 325, which fits 16 bits.
        attachGroupEnds[group] = std::uint16_t(attachPoints.GetCount());
    }
    // Nothing is added until the next setup, which starts from an empty list, so the capacity is
    // brought to the exact count.
    attachPoints.SetCapacity(attachPoints.GetCount());
}

void IBuffContainer::ClearAttachPoints()
{
    attachPoints = {};
    attachGroupEnds = {};
}

std::span<const int> IBuffContainer::GetAttachGroup(int group) const
{
    if (group < 0 || group >= attachGroupCount)
        return {};
    // With the ends 2, 2, 3, group 1 spans 2 to 2 and is empty, and group 2 spans 2 to 3. Before
    // any setup all ends are 0, so each group is empty. The span points into `attachPoints` and
    // must not be kept across SetupAttachPoints or ClearAttachPoints.
    const int begin = group == 0 ? 0 : attachGroupEnds[group - 1];
    return {attachPoints.begin() + begin, attachPoints.begin() + attachGroupEnds[group]};
}

int IBuffContainer::GetAttachPoint(const BuffEffectAttachInfo& attachInfo) const
{
    return GetAttachPointAt(attachInfo, 0);
}

int IBuffContainer::GetAttachPointAt(const BuffEffectAttachInfo& attachInfo, int n) const
{
    const std::span<const int> points = GetAttachGroup(GetAttachGroupIndex(attachInfo));
    return n >= 0 && n < int(points.size()) ? points[std::size_t(n)] : -1;
}

int IBuffContainer::GetAttachPointCount(const BuffEffectAttachInfo& attachInfo) const
{
    return int(GetAttachGroup(GetAttachGroupIndex(attachInfo)).size());
}

void IBuffContainer::QueueRemoval(Entity& buff)
{
    // A buff that is in no galaxy is not queued. The call leaves this container's lists alone;
    // RemoveBuff is what takes the buff off them.
    if (Galaxy* galaxy = buff.GetGalaxy())
        galaxy->RemoveEntity(buff);
}

void IBuffContainer::EndBuff(Entity& buff)
{
    IBuff& state = BuffOf(buff);
    // Fires while the buff still has its owner and its place in the list, so the finish actions
    // can reach the carrier. Callers that also take the buff off its list must do so after this
    // method.
    state.FireTrigger(InstantActionTriggerType::OnBuffFinish);
    state.GetEffectReference().StopEffects();
    QueueRemoval(buff);
}

void IBuffContainer::ApplyBuff(const EntityDefName& buffDefName, Entity* firstSpawner, Entity* firstSpawnerPlayerOwner,
                               Entity* lastSpawner, Entity* target, int level, float range, float startDelay)
{
    Galaxy* galaxy = owner.GetGalaxy();
    if (!galaxy || IsEntityDead(owner))
        return;

    // The definition is resolved for the owner's player, and the resulting prototype supplies the
    // reapply rule and the definition to create from. Nothing has changed yet if it turns out not
    // to be a buff.
    Entity* prototype = EntitySystem::Get().ResolveDefName(buffDefName, GetOwnerPlayerIndex(&owner));
    IBuff* prototypeBuff = prototype ? prototype->GetIBuff() : nullptr;
    if (!prototypeBuff)
        return;

    const OnReapplyDuplicateType rule = prototypeBuff->GetDefinition().onReapplyDuplicateType;
    // Stays null for StackNewBuff, so that rule adds a buff beside those already there.
    // ReplaceWithNewBuffIfSamePlayer looks for one from the same player, and the remaining rules
    // accept a match from anyone.
    Entity* existing = nullptr;
    if (rule == OnReapplyDuplicateType::ReplaceWithNewBuffIfSamePlayer)
        existing = FindBuffOfTypeFromPlayer(buffDefName, firstSpawnerPlayerOwner);
    else if (rule != OnReapplyDuplicateType::StackNewBuff)
        existing = FindBuffOfType(buffDefName);

    if (existing)
    {
        // KeepOldBuff still yields to a higher level: against an existing level 2, a new level 1
        // or 2 is dropped, while level 3 replaces it. Under the other rules that find a buff, the
        // new one replaces it at any level.
        if (level <= BuffOf(*existing).level && rule == OnReapplyDuplicateType::KeepOldBuff)
            return;
        EndBuff(*existing);
        // Takes the old buff off its list at once instead of waiting for the queued removal, so it
        // no longer counts in the sums. It comes after EndBuff because it clears the owner.
        RemoveBuffFromLists(*existing);
    }

    Entity* buffEntity = galaxy->CreateEntity(prototype->GetDefinition());
    IBuff* buff = buffEntity ? buffEntity->GetIBuff() : nullptr;
    if (!buff)
        return;
    buff->Init(&owner, firstSpawner, firstSpawnerPlayerOwner, lastSpawner, target, level, range, startDelay);

    // The buff waits outside `buffs`, so a walk or update in progress does not meet it.
    // Registering the container with the galaxy's system marks it as one that has buffs to
    // activate.
    newBuffs.PushBack(buffEntity);
    galaxy->GetBuffContainerSystem().AddContainerWithNewBuffs(owner);

    // A buff that puts its carrier out of phase at once makes it no one's target, and nowhere that anyone moves.
    if (buff->HasBoolModifier(BuffEntityBoolModifierType::PhaseOut))
    {
        galaxy->GetPlayerSystem().DropMissionTarget(owner);
        Galaxy::ForgetEntityInAttackers(galaxy->GetAttackers(), owner);
        PhaseOutMover(galaxy->GetMovers(), owner);
    }
    // The new buff adds nothing here, because the sums walk `buffs` and it is still in `newBuffs`.
    RecalcModifiers();
}

void IBuffContainer::ActivateNewBuffs()
{
    // Appends the new buffs behind the older ones, which sets their place in the event order. The
    // sums need no rebuild: a buff counts there once its `startedThisFrame` is set, and
    // UpdateBuffs recalculates after a start.
    buffs.Splice(buffs.end(), newBuffs);
}

void IBuffContainer::RemoveBuff(Entity& buff, EntityList& list)
{
    const auto position = list.Find(&buff);
    // A buff that is not in this list is left untouched, which lets RemoveBuffFromLists try both
    // lists and makes a repeated removal harmless to the sums.
    if (position == list.end())
        return;
    list.Erase(position);
    IBuff& state = BuffOf(buff);
    // The owner goes before the recalculation and the end notice. A walk that still holds the buff
    // in its snapshot then sees IsStillCarried fail and passes over it, and OnBuffEnded runs when
    // the sums no longer include it.
    state.owner = nullptr;
    RecalcModifiers();
    OnBuffEnded(state);
}

void IBuffContainer::RemoveBuffFromLists(Entity& buff)
{
    RemoveBuff(buff, buffs);
    RemoveBuff(buff, newBuffs);
}

bool IBuffContainer::IsStillCarried(Entity& buff) const
{
    // Both tests matter to a walk over a snapshot: an earlier buff's action may have detached this
    // one or taken it off the list. A buff still in `newBuffs` does not count as carried.
    return BuffOf(buff).owner == &owner && buffs.Contains(&buff);
}

void IBuffContainer::RemoveBuffOfType(const EntityDefName& buffDefName)
{
    // Ends the first match alone, so further stacked copies remain. The ended buff stays listed
    // until RemoveBuff takes it out.
    if (Entity* buff = FindBuffOfType(buffDefName))
        EndBuff(*buff);
}

void IBuffContainer::RemoveAllBuffs(bool detach)
{
    // With `detach` the buffs lose their owner and go without finish actions; without it those
    // actions fire, and a buff that an earlier one has taken away is skipped. The list itself is
    // not emptied in either mode, so a caller that needs it empty clears it afterwards.
    for (Entity* buff : SnapshotBuffs(buffs))
    {
        if (!detach && !IsStillCarried(*buff))
            continue;
        IBuff& state = BuffOf(*buff);
        if (detach)
            state.owner = nullptr;
        else
            state.FireTrigger(InstantActionTriggerType::OnBuffFinish);
        state.GetEffectReference().StopEffects();
        OnBuffEnded(state);
        QueueRemoval(*buff);
    }
}

void IBuffContainer::DetachAllBuffs()
{
    RemoveAllBuffs(true);
    // The new buffs need no OnBuffEnded: UpdateBuffs walks `buffs` alone, so their start was never
    // announced and there is nothing to take back.
    for (Entity* buff : newBuffs)
    {
        IBuff& state = BuffOf(*buff);
        state.owner = nullptr;
        state.GetEffectReference().StopEffects();
        QueueRemoval(*buff);
    }
    buffs.Clear();
    newBuffs.Clear();
    weaponPassiveBuffs.Clear();
    proxySensorPlayers.Clear();
}

bool IBuffContainer::IsImmune() const
{
    return GetBoolModifier(BuffEntityBoolModifierType::ImmuneToNonUltimateDisable);
}

void IBuffContainer::InterruptBuffs(bool isUltimate)
{
    // Immunity stops an ordinary interrupt altogether, but an ultimate one goes through.
    if (!isUltimate && IsImmune())
        return;
    for (Entity* buff : SnapshotBuffs(buffs))
    {
        const IBuff& state = BuffOf(*buff);
        if (IsStillCarried(*buff) && state.HasStarted() && state.GetDefinition().isInterruptable)
            EndBuff(*buff);
    }
}

void IBuffContainer::EndChannellingBuffs()
{
    // Immunity plays no part here, unlike in InterruptBuffs. A channelling buff that has not
    // started yet is left to run.
    for (Entity* buff : SnapshotBuffs(buffs))
    {
        const IBuff& state = BuffOf(*buff);
        if (IsStillCarried(*buff) && state.HasStarted() && state.GetDefinition().isChannelling)
            EndBuff(*buff);
    }
}

void IBuffContainer::UpdateBuffs(float elapsedSeconds)
{
    // Most carriers hold no buff, and the snapshot of an empty list would still take a node from the pool.
    if (buffs.IsEmpty() || IsEntityDead(owner))
        return;

    bool changed = false;
    for (Entity* buff : SnapshotBuffs(buffs))
    {
        if (!IsStillCarried(*buff))
            continue;
        IBuff& state = BuffOf(*buff);
        bool started = false;
        state.Update(started, elapsedSeconds);
        if (started)
        {
            OnBuffStarted(state);
            changed = true;
        }
        // Asked again because the update may have run actions that took the buff away.
        if (IsStillCarried(*buff) && state.IsFinished())
        {
            Galaxy* galaxy = buff->GetGalaxy();
            // A buff that its own update has already ended is pending removal; ending it again
            // would fire its finish actions a second time.
            if (!galaxy || !galaxy->IsEntityPendingRemoval(*buff))
                EndBuff(*buff);
        }
    }
    // One recalculation serves all the buffs started in this pass. Buffs that merely ended do not
    // ask for one here: they stay listed, and RemoveBuff recalculates when it takes them out.
    if (changed)
        RecalcModifiers();
}

void IBuffContainer::RecalcModifiers()
{
    SumModifiers();
    // A formation's slowest speed reads the speed that its members' modifiers give.
    ForgetFormationSpeedOf(owner);
}

void IBuffContainer::SumModifiers()
{
    floatModifiers = {};
    boolModifiers = {};
    weaponPassiveBuffs.Clear();
    proxySensorPlayers.Clear();

    for (Entity* buff : buffs)
    {
        // From the pass that starts it, which its saved state records, rather than from its start time: a buff that
        // has joined after its start time counts no sooner than that pass, in a loaded game as in the unbroken run.
        const IBuff& state = BuffOf(*buff);
        if (!state.startedThisFrame)
            continue;
        const IBuffDef& definition = state.GetDefinition();
        for (const BuffEntityModifier& modifier : definition.entityModifiers)
        {
            // The types index the arrays below, so an invalid one is skipped rather than written
            // out of range.
            if (!IsValid(modifier.buffEntityModifierType))
                continue;
            const float value = modifier.value.GetValue(state.level);
            // The sign chooses the entry. Values of 0.5, -0.2 and -0.1 for one modifier leave 0.5
            // in entry 0 and about -0.3 in entry 1.
            floatModifiers[modifier.buffEntityModifierType][value >= 0.0f ? 0 : 1] += value;
        }
        for (BuffEntityBoolModifierType type : definition.entityBoolModifiers)
            if (IsValid(type))
                boolModifiers[type] = true;
        for (const BuffInstantAction& action : definition.instantActions)
            if (action.triggerType == InstantActionTriggerType::OnWeaponFired)
            {
                weaponPassiveBuffs.PushBack(buff);
                // One matching action is enough. Going on would list the buff twice, and
                // OnWeaponFired would then fire it twice for a single shot.
                break;
            }
        if (definition.entityBoolModifiers.Contains(BuffEntityBoolModifierType::ProxySensor) &&
            state.firstSpawnerPlayerOwner)
        {
            // Two sensor buffs from one player give a single entry, though the view is refreshed
            // for both.
            proxySensorPlayers.PushBackUnique(state.firstSpawnerPlayerOwner);
            RefreshProxySensorView(*state.firstSpawnerPlayerOwner);
        }
    }
    // Has to come last, since it reads the flags that the loop above has just rebuilt.
    UpdateCachedPlayerOrbitBodyInfoState();
}

void IBuffContainer::RefreshProxySensorView(Entity& player)
{
    IOrbitBody* body = owner.GetIOrbitBody();
    IPlayer* part = player.GetIPlayer();
    const Galaxy* galaxy = owner.GetGalaxy();
    // An owner that is no orbit body, or an entity without a player part, leaves this null, and
    // nothing is refreshed.
    PlayerOrbitBodyInfo* info = body && part ? body->GetPlayerInfo(part->GetIndex()) : nullptr;
    if (info && galaxy)
        info->RefreshAsDetectedIn(galaxy->GetSensorSystem().GetLastUpdateFrame());
}

void IBuffContainer::OnBuffStarted(IBuff& buff)
{
    if (IPlayer* player = GetPhaseGatePlayer(buff))
        player->phaseGateEndPoints.PushBack(&owner);
    RefreshDisablerResearch(buff);
}

void IBuffContainer::OnBuffEnded(IBuff& buff)
{
    // A buff that ended before its start never registered a gate or affected research, so there is
    // nothing to undo.
    if (!buff.HasStarted())
        return;
    if (IPlayer* player = GetPhaseGatePlayer(buff))
        player->phaseGateEndPoints.Remove(&owner);
    RefreshDisablerResearch(buff);
}

void IBuffContainer::RefreshDisablerResearch(const IBuff& buff)
{
    Entity* player = buff.firstSpawnerPlayerOwner;
    if (player && player->GetIPlayer() && owner.Answers(EntityInterface::IPlanetModule) &&
        buff.HasBoolModifier(BuffEntityBoolModifierType::DisableModuleFunctionality))
        player->GetIPlayer()->GetResearch().RefreshFieldInfos();
}

void IBuffContainer::UpdateCachedPlayerOrbitBodyInfoState()
{
    // The players' views classify the entity by the sums, which are new only now; so the state follows them and the
    // buffs that remain, rather than the one buff that started or ended.
    const bool state = GetBoolModifier(BuffEntityBoolModifierType::CanBeCaptured) &&
                       GetBoolModifier(BuffEntityBoolModifierType::CannotBeDamaged);
    // The sums are rebuilt often, so the entity is filed anew only when the combined state flips.
    // Gaining CanBeCaptured alone changes nothing; gaining CannotBeDamaged as well does.
    if (state == cachedPlayerOrbitBodyInfoState)
        return;
    cachedPlayerOrbitBodyInfoState = state;
    const IChild* child = owner.GetIChild();
    Entity* body = child ? child->FindAncestorOfKind(AncestorKind::OrbitBody, false) : nullptr;
    if (IOrbitBody* orbitBody = body ? body->GetIOrbitBody() : nullptr)
    {
        // Taking the entity out and adding it back makes the views classify it from its present
        // sums, so the removal must come first.
        orbitBody->GetAllPlayerInfo().RemoveChild(owner);
        orbitBody->GetAllPlayerInfo().AddChild(owner);
    }
}

void IBuffContainer::ClearEntityReferences(Entity& entity)
{
    for (Entity* buff : buffs)
    {
        IBuff& state = BuffOf(*buff);
        // Holds the addresses of the buff's own pointers, so the assignment clears the buff and
        // not a copy. Each is tested separately, because one entity can be spawner and target at
        // once. The first spawner's player is not among them.
        for (Entity** reference : {&state.firstSpawner, &state.lastSpawner, &state.target})
            if (*reference == &entity)
                *reference = nullptr;
    }
}

void IBuffContainer::ClearAllEntityReferences()
{
    for (Entity* buff : buffs)
    {
        IBuff& state = BuffOf(*buff);
        state.firstSpawner = nullptr;
        state.lastSpawner = nullptr;
        state.target = nullptr;
    }
}

Entity* IBuffContainer::FindBuffOfType(const EntityDefName& buffDefName) const
{
    // Looks at the carried buffs in list order and returns the first match; a buff waiting in
    // `newBuffs` is not found.
    for (Entity* buff : buffs)
        if (DoesBuffMatch(BuffOf(*buff), buffDefName))
            return buff;
    return nullptr;
}

Entity* IBuffContainer::FindBuffOfTypeFromPlayer(const EntityDefName& buffDefName, Entity* player) const
{
    for (Entity* buff : buffs)
        if (BuffOf(*buff).firstSpawnerPlayerOwner == player && DoesBuffMatch(BuffOf(*buff), buffDefName))
            return buff;
    return nullptr;
}

Entity* IBuffContainer::FindBuffWithEntityModifier(BuffEntityModifierType modifierType) const
{
    for (Entity* buff : buffs)
        for (const BuffEntityModifier& modifier : BuffOf(*buff).GetDefinition().entityModifiers)
            if (modifier.buffEntityModifierType == modifierType)
                return buff;
    return nullptr;
}

Entity* IBuffContainer::FindModuleConstructionBuff() const
{
    for (Entity* buff : buffs)
        for (const BuffOverTimeAction& action : BuffOf(*buff).GetDefinition().overTimeActions)
            if (action.type == BuffOverTimeActionType::DoModuleConstruction)
                return buff;
    return nullptr;
}

bool IBuffContainer::HasChannellingBuff() const
{
    for (Entity* buff : buffs)
        if (BuffOf(*buff).HasStarted() && BuffOf(*buff).GetDefinition().isChannelling)
            return true;
    return false;
}

bool IBuffContainer::HasInterruptableBuff() const
{
    for (Entity* buff : buffs)
        if (BuffOf(*buff).HasStarted() && BuffOf(*buff).GetDefinition().isInterruptable)
            return true;
    return false;
}

bool IBuffContainer::IsPhaseGateEndPointForPlayer(Entity* player) const
{
    for (Entity* buff : buffs)
        if (BuffOf(*buff).firstSpawnerPlayerOwner == player &&
            BuffOf(*buff).HasBoolModifier(BuffEntityBoolModifierType::IsPhaseGateEndPoint))
            return true;
    return false;
}

float IBuffContainer::GetEntityModifierSumFromPlayer(BuffEntityModifierType modifierType, Entity* player,
                                                     bool capAtOne) const
{
    float sum = 0.0f;
    for (Entity* buff : buffs)
        if (BuffOf(*buff).firstSpawnerPlayerOwner == player)
            sum += BuffOf(*buff).GetEntityModifierValue(modifierType);
    // The cap works from above alone: 0.6 and 0.7 add up to 1.3 and are returned as 1, while a
    // negative sum passes unchanged.
    return capAtOne && sum > 1.0f ? 1.0f : sum;
}

float IBuffContainer::GetOverTimeValueOfKind(BuffOverTimeAction::ValueKind kind) const
{
    float sum = 0.0f;
    for (Entity* buff : buffs)
        sum += BuffOf(*buff).GetOverTimeValueOfKind(kind);
    return sum;
}

const IBuffContainer::BuffFloatPerConstraint&
IBuffContainer::GetFloatModifier(BuffEntityModifierType modifierType) const
{
    return floatModifiers[modifierType];
}

float IBuffContainer::GetModifierScalar(BuffEntityModifierType modifierType) const
{
    if (!IsValid(modifierType))
        return 1.0f;
    const BuffFloatPerConstraint& sums = floatModifiers[modifierType];
    // Both entries are added first and the factor is taken from the total, so bonuses and
    // penalties offset each other. Entries of 0.5 and -0.75 give s = -0.25 and a factor of 1 /
    // 1.25 = 0.8.
    return GetModifierFactor(sums[0] + sums[1]);
}

bool IBuffContainer::GetBoolModifier(BuffEntityBoolModifierType boolModifierType) const
{
    // An invalid type reads as a flag that is not set, and the check keeps it from indexing the
    // array.
    return IsValid(boolModifierType) && boolModifiers[boolModifierType];
}

bool IBuffContainer::AreAbilitiesDisabled()
{
    using enum BuffEntityBoolModifierType;
    // An entity without abilities answers false whatever its buffs say. Immunity cancels the
    // ordinary flag but not the ultimate one; the queries below follow the same pattern.
    return owner.Answers(EntityInterface::IAbilityContainer) &&
           (GetBoolModifier(DisableAbilitiesUltimate) || (GetBoolModifier(DisableAbilities) && !IsImmune()));
}

bool IBuffContainer::AreWeaponsDisabled()
{
    using enum BuffEntityBoolModifierType;
    const IWeaponOwner* weapons = owner.GetIWeaponOwner();
    const IBombPlanet* bombing = owner.GetIBombPlanet();
    // The ability to bomb planets counts as a weapon, so an entity with an empty weapon list can
    // still be reported as disabled.
    const bool hasWeapons =
        (weapons && !weapons->GetWeapons().IsEmpty()) || (bombing && bombing->GetBombPlanetDefinition().canBomb);
    // The ultimate flag and PhaseOut act in spite of immunity; the plain flag yields to it.
    return hasWeapons && (GetBoolModifier(DisableWeaponsUltimate) || GetBoolModifier(PhaseOut) ||
                          (GetBoolModifier(DisableWeapons) && !IsImmune()));
}

bool IBuffContainer::IsConstructionDisabled()
{
    using enum BuffEntityBoolModifierType;
    const bool canConstruct = owner.Answers(EntityInterface::IPlanetModule) || CanEntityHaveSquads(owner);
    return canConstruct && (GetBoolModifier(PhaseOut) || (GetBoolModifier(DisableConstruction) && !IsImmune()));
}

bool IBuffContainer::IsModuleFunctionalityDisabled()
{
    using enum BuffEntityBoolModifierType;
    return owner.Answers(EntityInterface::IPlanetModule) &&
           (GetBoolModifier(PhaseOut) || (GetBoolModifier(DisableModuleFunctionality) && !IsImmune()));
}

bool IBuffContainer::IsPhaseJumpDisabled()
{
    using enum BuffEntityBoolModifierType;
    // Either JumpBlockerImmune or general immunity cancels DisablePhaseJump, but neither helps
    // against PhaseOut.
    return owner.Answers(EntityInterface::IHyperspace) &&
           (GetBoolModifier(PhaseOut) ||
            (GetBoolModifier(DisablePhaseJump) && !GetBoolModifier(JumpBlockerImmune) && !IsImmune()));
}

bool IBuffContainer::AreLinearEnginesDisabled()
{
    using enum BuffEntityBoolModifierType;
    return owner.Answers(EntityInterface::IShipPhysics) &&
           (GetBoolModifier(PhaseOut) || (GetBoolModifier(DisableLinearEngines) && !IsImmune()));
}

bool IBuffContainer::AreAngularEnginesDisabled()
{
    using enum BuffEntityBoolModifierType;
    return owner.Answers(EntityInterface::IShipPhysics) &&
           (GetBoolModifier(PhaseOut) || (GetBoolModifier(DisableAngularEngines) && !IsImmune()));
}

bool IBuffContainer::IsRegenerationDisabled()
{
    using enum BuffEntityBoolModifierType;
    // Having hull and shield damage or an antimatter pool is enough, so an entity with just one of
    // the two can have its regeneration disabled.
    const bool regenerates = owner.Answers(EntityInterface::IDamage) || owner.Answers(EntityInterface::IAntiMatterPool);
    return regenerates && (GetBoolModifier(PhaseOut) || (GetBoolModifier(DisableRegeneration) && !IsImmune()));
}

void IBuffContainer::OnAbilityUsed()
{
    for (Entity* buff : SnapshotBuffs(buffs))
        if (IsStillCarried(*buff))
        {
            BuffOf(*buff).FireTrigger(InstantActionTriggerType::OnAbilityUsed);
            // Set after the trigger, so the actions that it fires still find the earlier value.
            BuffOf(*buff).hasUsedAbility = true;
        }
}

void IBuffContainer::OnDamageTaken(Entity* damageSource, float hullDamage, float shieldDamage, float incomingDamage,
                                   bool flag, const DamageInfo& damageInfo)
{
    for (Entity* buff : SnapshotBuffs(buffs))
        if (IsStillCarried(*buff))
        {
            IBuff& state = BuffOf(*buff);
            // The totals are raised before the trigger fires, so its actions see them with this
            // hit included.
            state.hullDamageTaken += hullDamage;
            state.shieldDamageTaken += shieldDamage;
            state.FireTriggerWithDamage(InstantActionTriggerType::OnDamageTaken, {.target = state.target,
                                                                                  .damageSource = damageSource,
                                                                                  .hullDamage = hullDamage,
                                                                                  .shieldDamage = shieldDamage,
                                                                                  .incomingDamage = incomingDamage,
                                                                                  .damageFlag = flag,
                                                                                  .damageInfo = damageInfo});
        }
}

void IBuffContainer::OnWeaponFired(WeaponClassType weaponClass, float timeToImpact, Entity* target)
{
    // The list was filtered by SumModifiers, so buffs without a weapon action cost nothing per
    // shot. The copy is needed because an action that leads to RecalcModifiers clears and refills
    // the original in the middle of the walk.
    for (Entity* buff : SnapshotBuffs(weaponPassiveBuffs))
        if (IsStillCarried(*buff))
            BuffOf(*buff).FireTriggerWithTarget(InstantActionTriggerType::OnWeaponFired, target, weaponClass,
                                                timeToImpact);
}

void IBuffContainer::OnOwnerDeath(Entity* killer)
{
    // The death actions of the carried buffs all run before the first buff is ended, with the
    // killer passed as their target. RemoveAllBuffs then fires the finish actions of those that
    // remain.
    for (Entity* buff : SnapshotBuffs(buffs))
        if (IsStillCarried(*buff))
            BuffOf(*buff).FireTriggerWithTarget(InstantActionTriggerType::OnOwnerDeath, killer,
                                                WeaponClassType::Invalid, 0.0f);
    RemoveAllBuffs(false);
}

void IBuffContainer::OnEnteredHyperspace()
{
    // Sets a flag and fires nothing, so the list cannot change here and needs no snapshot. The
    // same holds for the exit below.
    for (Entity* buff : buffs)
        BuffOf(*buff).hasEnteredHyperspace = true;
}

void IBuffContainer::OnExitedHyperspace()
{
    for (Entity* buff : buffs)
        BuffOf(*buff).hasExitedHyperspace = true;
}

void IBuffContainer::UpdateBuffEffects()
{
    for (Entity* buff : buffs)
    {
        if (PersistentEffect* effect = BuffOf(*buff).GetEffectReference().attachedEffect)
            effect->KeepRunning();
    }
}

void IBuffContainer::StopBuffEffects()
{
    for (Entity* buff : buffs)
        BuffOf(*buff).GetEffectReference().StopEffects();
}

void IBuffContainer::GetDebugText(DebugTextRender& debugText) const
{
    constexpr int buffsPerLine = 3;
    constexpr const char* indent = "    ";
    debugText.Print("numBuffs:%d", buffs.GetCount());
    FixedString<256> line;
    int onLine = 0;
    for (Entity* buff : buffs)
    {
        line.AppendFormat("%s(%d), ", buff->GetDefinition().GetName().GetName(), buff->GetIBuff()->level);
        // Collects names until the line holds three, then prints it. Seven buffs give lines of
        // three, three and one, the last printed after the loop.
        if (++onLine < buffsPerLine)
            continue;
        debugText.Print("%s%s", indent, line);
        line.Clear();
        onLine = 0;
    }
    if (!line.IsEmpty())
        debugText.Print("%s%s", indent, line);
}

void IBuffContainer::DescribeState(Fields& fields)
{
    fields("buffs", ArchivableEntityPtrList(buffs, carriedBuff));
    fields("proxySensorPlayers", ArchivableEntityPtrList(proxySensorPlayers, EntityKinds::player));
    fields("proxyHyperspaceDetectorPlayers",
           ArchivableEntityPtrList(proxyHyperspaceDetectorPlayers, EntityKinds::player));
    fields("weaponPassiveBuffs", ArchivableEntityPtrList(weaponPassiveBuffs, EntityKinds::buff));
    fields("cachedPlayerOrbitBodyInfoState", cachedPlayerOrbitBodyInfoState);
    // The sums follow from the buffs, so they are not saved, but they still enter the checksum,
    // where a difference in the derived values shows up. The array order fixes the order in which
    // they are summed.
    for (const BuffFloatPerConstraint& sums : floatModifiers)
        fields.SumOnly(sums[0], sums[1]);
    for (bool flag : boolModifiers)
        fields.SumOnly(flag);
}

std::uint32_t IBuffContainer::GetCheckSum()
{
    CheckSumArchive sums;
    Fields fields = Fields::Summing(sums);
    // Uses the same description as saving does, so a field added to DescribeState enters the
    // checksum without a change here.
    DescribeState(fields);
    return sums.GetSum();
}

} // namespace Velk
