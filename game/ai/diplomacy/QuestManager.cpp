/*
 * Gives quests from one player to human players and follows them until they finish. UpdateQuests
 * checks giver and receiver, draws a definition by weight, picks a target, creates the quest
 * entity and passes it to SendQuest, which lists and announces it. Game events are forwarded to
 * the listed quests, and Update ends those out of time, then unlists finished ones and removes
 * their entities. The list of open quests and the time kept per receiver together decide when a
 * player may get another.
 */
#include "game/ai/diplomacy/QuestManager.h"

#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "engine/services/StringSystem.h"
#include "game/ai/diplomacy/PlayerDiplomacyAIDef.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/EntitySystemHelpers.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/quests/IQuest.h"
#include "game/player/quests/IQuestDefinition.h"
#include "game/player/quests/TargetValidationForPlayer.h"
#include "game/rules/GameClock.h"
#include "game/rules/constants/GameplayConstantsSystem.h"

namespace Velk
{
namespace
{

/// With this many players still in the game or fewer, no quests are given.
constexpr int fewestPlayersForQuests = 2;

float GetNow()
{
    return float(GameClock::Get().GetGameTime());
}

/// Null for what is no quest, as an identifier of a damaged saved game may name.
IQuest* QuestOf(Entity* entity)
{
    return entity ? entity->GetIQuest() : nullptr;
}

// Entries that are no quest are skipped. The loop runs over the live list, so visit must not add
// entries or erase them; Update erases in a loop of its own for that reason.
template<class Visit>
void ForEachQuest(const EntityList& quests, Visit visit)
{
    for (Entity* entity : quests)
        if (IQuest* quest = QuestOf(entity))
            visit(*quest);
}

const IPlayer* FindPlayerPart(const Galaxy& galaxy, int index)
{
    Entity* player = galaxy.GetPlayerSystem().FindPlayer(index);
    return player ? player->GetIPlayer() : nullptr;
}

} // namespace

QuestManager::QuestManager(Entity& player) : player(player)
{
    // A negative time means that no wait applies yet, so the first quest to a receiver can come at
    // once.
    sentQuestTimes.fill(-1.0f);
}

int QuestManager::GetIndex() const
{
    return player.GetIPlayer()->GetIndex();
}

// Giving quests.

void QuestManager::UpdateQuests()
{
    if (!CanSendQuests())
        return;
    // A receiver for whom no quest can be made yields null, which SendQuest ignores, and the loop
    // goes on to the next.
    for (int receiver = 0; receiver < normalPlayerCount; ++receiver)
        if (CanSendQuestTo(receiver))
            SendQuest(CreateQuestFor(receiver, false));
}

void QuestManager::SendQuest(Entity* quest)
{
    if (!quest)
        return;
    sentQuests.PushBack(quest);
    AnnounceQuest(*quest->GetIQuest());
}

// The conditions that hold for whichever receiver is considered. With three players still in the
// game quests are given; with two they stop.
bool QuestManager::CanSendQuests() const
{
    const Galaxy* galaxy = player.GetGalaxy();
    if (!galaxy)
        return false;
    const PlayerSystem& players = galaxy->GetPlayerSystem();
    const int index = GetIndex();
    return !players.GetGameOptions().areTeamsLocked && !player.GetIPlayer()->HasLost() && index <= 9 &&
           players.CountPlayersStillPlaying() > fewestPlayersForQuests;
}

// The receiver must be a human still in the game, discovered by the giver and without an open
// quest from it. The giver's own index is treated as no player, so it never sends a quest to
// itself.
bool QuestManager::CanSendQuestTo(int receiverIndex) const
{
    const IPlayer* receiver =
        receiverIndex == GetIndex() ? nullptr : FindPlayerPart(*player.GetGalaxy(), receiverIndex);
    if (!receiver || !receiver->IsPlaying() || receiver->HasLost() || receiver->GetAI().IsPlayerAIControlActive())
        return false;
    const PlayerSensorInfo* sensed = player.GetIPlayer()->GetAI().GetSensorInfo().Find(receiverIndex);
    if (!sensed || !sensed->isDiscovered || FindQuestForReceiver(receiverIndex))
        return false;
    // Despite its name, the array holds when the last quest was collected, not when it was sent.
    // With timeBetweenQuests at 300 and a quest collected at 1000, the next is refused at 1300 and
    // allowed just after.
    const float last = sentQuestTimes[receiverIndex];
    return last < 0.0f ||
           double(GetNow()) - last > GameplayConstantsSystem::Get().playerDiplomacyAIDef.timeBetweenQuests;
}

// Tests the receiver against the constraints of the quest definitions, read from their prototypes,
// so no quest entity has to be created for it. Candidates point at names and definitions instead
// of copying them, so they are meant for use within the same call.
void QuestManager::CollectCandidateQuests(int receiverIndex, Candidates& out) const
{
    const Galaxy& galaxy = *player.GetGalaxy();
    const EntitySystem& entities = EntitySystem::Get();
    const TargetValidationForPlayer receiver(galaxy, GetIndex(), GetIndex(), receiverIndex);
    for (const EntityDefName& name : entities.GetAllDefNames().quests)
    {
        Entity* prototype = entities.ResolveDefName(name);
        const IQuest* quest = prototype ? prototype->GetIQuest() : nullptr;
        if (quest && quest->GetDefinition().AreConstraintsMet(receiver, true))
            out.PushBack({&name, &quest->GetDefinition()});
    }
}

// Chance is proportional to weight. With weights 1 and 3 the total is 4; a draw of 0.5 gives x =
// 2, the running sum passes 1 and reaches 4, and the second is picked. An empty list or a total of
// 0 gives null without drawing from the simulation stream. The result points into the caller's
// list.
const QuestManager::Candidate* QuestManager::PickWeightedQuest(const Candidates& candidates)
{
    double total = 0.0;
    for (const Candidate& candidate : candidates)
        total += candidate.definition->weight;
    if (!(total > 0.0))
        return nullptr;
    const double x = total * RandomStreams::Get().simulation.GetFloat();
    double runningSum = 0.0;
    for (const Candidate& candidate : candidates)
    {
        runningSum += candidate.definition->weight;
        if (runningSum >= x)
            return &candidate;
    }
    return nullptr;
}

int QuestManager::PickTargetPlayer(int receiverIndex, const IQuestDefinition& definition, bool forced) const
{
    const Galaxy& galaxy = *player.GetGalaxy();
    const PlayerSystem& players = galaxy.GetPlayerSystem();
    const AllPlayerSensorInfo& sensors = player.GetIPlayer()->GetAI().GetSensorInfo();
    FixedVector<int, normalPlayerCount> candidates;
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        if (!players.IsSlotOccupied(index))
            continue;
        if (forced)
        {
            // A forced quest ignores discovery and constraints, so giver and receiver have to be
            // excluded by hand here; otherwise that is left to the definition's constraints.
            if (index != receiverIndex && index != GetIndex())
                candidates.PushBack(index);
            continue;
        }
        const PlayerSensorInfo* sensed = sensors.Find(index);
        if (sensed && sensed->isDiscovered &&
            definition.AreConstraintsMet(TargetValidationForPlayer(galaxy, GetIndex(), receiverIndex, index), false))
            candidates.PushBack(index);
    }
    const int pick = GetRandomIndex(candidates.GetCount(), RandomStreams::Get().simulation);
    return pick == -1 ? -1 : candidates[pick];
}

// Null when nothing suits. `forced` loosens only the choice of target; the definition must still
// accept the receiver.
Entity* QuestManager::CreateQuestFor(int receiverIndex, bool forced)
{
    Candidates candidates;
    CollectCandidateQuests(receiverIndex, candidates);
    const Candidate* chosen = PickWeightedQuest(candidates);
    if (!chosen)
        return nullptr;

    int target = -1;
    switch (chosen->definition->questType)
    {
    case QuestType::BombAnyPlanet:
    case QuestType::KillShips:
    case QuestType::KillCivilianStructures:
    case QuestType::KillTacticalStructures:
        // The target is settled before the entity is created, so a failed search leaves nothing
        // behind in the galaxy.
        target = PickTargetPlayer(receiverIndex, *chosen->definition, forced);
        if (target == -1)
            return nullptr;
        break;
    case QuestType::GiveResources:
        target = GetIndex(); // The resources go to the giver.
        break;
    default:
        return nullptr;
    }

    Entity* entity = player.GetGalaxy()->CreateEntity(*chosen->name);
    IQuest* quest = entity ? entity->GetIQuest() : nullptr;
    if (!quest)
        return nullptr;
    // Must precede SendQuest, whose announcement reads the receiver from the quest.
    quest->Offer(GetIndex(), receiverIndex, target);
    return entity;
}

void QuestManager::AnnounceQuest(IQuest& quest)
{
    Galaxy& galaxy = *player.GetGalaxy();
    PlayerSystem& players = galaxy.GetPlayerSystem();
    Entity* receiver = players.FindPlayer(quest.GetReceiverPlayerIndex());
    if (!receiver)
        return;
    const int receiverIndex = quest.GetReceiverPlayerIndex();
    // The message depends on whether the viewer hears the receiver's events, the listener on the
    // receiver being the active player; the statistic below is counted in either case.
    if (galaxy.GetViewer().HearsEventsOf(receiverIndex))
    {
        FixedString<512> text;
        text.Format(StringSystem::Get().GetString(u"IDS_GAMEMESSAGE_QUESTADDED"), player.GetIPlayer()->GetName());
        players.GetNotices().RaisePlayerGameEvent(receiverIndex, GameEventType::QuestAdded, text.View(), GetIndex());
    }
    if (receiverIndex == players.GetActivePlayerIndex())
        players.GetListener().OnQuestAdded(GetIndex());
    receiver->GetIPlayer()->GetStats().GetMiscStats().Add(PlayerMiscStat::QuestsReceived, 1.0f);
}

void QuestManager::ForceQuest(int receiverIndex)
{
    // The old quest is unlisted and removed without End and without a new time for the receiver,
    // so it counts as neither won nor failed. The checks of CanSendQuestTo are bypassed.
    if (IQuest* old = FindQuestForReceiver(receiverIndex))
    {
        sentQuests.Remove(&old->GetEntity());
        TakeQuest(old->GetEntity());
    }
    SendQuest(CreateQuestFor(receiverIndex, true));
}

// Following them.

void QuestManager::Update()
{
    const float now = GetNow();
    // Runs before the collecting loop, so that a quest whose time has just run out can be ended
    // and collected in the same call. Exactly 0 seconds left counts as run out.
    ForEachQuest(sentQuests, [](IQuest& quest) {
        if (!(quest.GetTimeRemaining() > 0.0f))
            quest.End(false);
    });

    for (auto position = sentQuests.begin(); position != sentQuests.end();)
    {
        IQuest* quest = QuestOf(*position);
        if (quest && !quest->IsDone())
        {
            ++position;
            continue;
        }
        // Erase returns the following position, so the loop advances by itself only when it keeps
        // an entry. An entry that is no quest is dropped without touching its entity.
        position = sentQuests.Erase(position);
        if (!quest)
            continue;
        const int receiver = quest->GetReceiverPlayerIndex();
        // Starts the wait before this receiver's next quest; the range check protects the array
        // index.
        if (receiver >= 0 && receiver < normalPlayerCount)
            sentQuestTimes[receiver] = now;
        TakeQuest(quest->GetEntity());
    }
}

// Removes the entity only; the caller takes it off sentQuests. An entity already waiting for
// removal is left alone, so it is not removed twice.
void QuestManager::TakeQuest(Entity& quest)
{
    Galaxy* galaxy = player.GetGalaxy();
    if (galaxy && !galaxy->IsEntityPendingRemoval(quest))
        galaxy->RemoveEntity(quest);
}

// One match is enough, as both ways of giving a quest keep a receiver to one at a time. A finished
// quest still counts until Update collects it.
IQuest* QuestManager::FindQuestForReceiver(int receiverIndex) const
{
    for (Entity* entity : sentQuests)
        if (IQuest* quest = QuestOf(entity); quest && quest->GetReceiverPlayerIndex() == receiverIndex)
            return quest;
    return nullptr;
}

// The owner is read from the planet, so the call has to come while the bombed player still owns
// it. Whoever does the bombing ends the quest: if player 1 was to bomb player 4 and player 2 does
// it first, player 1 fails.
void QuestManager::OnPlanetBombedOut(int bomberIndex, Entity& planet)
{
    const int owner = GetOwnerPlayerIndex(&planet);
    ForEachQuest(sentQuests, [&](IQuest& quest) {
        if (quest.GetDefinition().questType == QuestType::BombAnyPlanet && quest.GetTargetPlayerIndex() == owner)
            quest.End(bomberIndex == quest.GetReceiverPlayerIndex());
    });
}

// Passed to the open quests whatever their type; each quest judges for itself whether the gift
// matters.
void QuestManager::OnResourcesGiven(const Price& price, int giverIndex)
{
    ForEachQuest(sentQuests, [&](IQuest& quest) { quest.OnResourcesGiven(price, giverIndex); });
}

void QuestManager::OnEntityDestroyed(Entity& entity, int killerIndex)
{
    ForEachQuest(sentQuests, [&](IQuest& quest) { quest.OnEntityDestroyed(entity, killerIndex); });
}

// Open quests go without End. The times are set to now and not to -1, so a full timeBetweenQuests
// must pass before anyone receives a new quest.
void QuestManager::Clear()
{
    ForEachQuest(sentQuests, [&](IQuest& quest) { TakeQuest(quest.GetEntity()); });
    sentQuests.Clear();
    sentQuestTimes.fill(GetNow());
}

// Saved state.

void QuestManager::Describe(Fields& fields)
{
    fields("sentQuests", ArchivableEntityPtrList(sentQuests, EntityKinds::quest));
    fields.Nested("sentQuestTimes", [&] { sentQuestTimes.Describe(fields, GameClock::timeBounds); });
}

std::uint32_t QuestManager::GetCheckSum() const
{
    // Both parts steer which quests are given next, so a difference in either has to show in the
    // sum.
    return CalculateCheckSumOfEntityList(sentQuests) + sentQuestTimes.GetCheckSum();
}

void QuestManager::DrawDebugText(DebugTextRender& text, std::span<const Color> playerColors) const
{
    const Galaxy* galaxy = player.GetGalaxy();
    if (!galaxy)
        return;
    text.Print("%d quests sent...", sentQuests.GetCount());
    const double now = GetNow();
    ForEachQuest(sentQuests, [&](const IQuest& quest) {
        const int receiver = quest.GetReceiverPlayerIndex();
        const Color color =
            receiver >= 0 && receiver < std::ssize(playerColors) ? playerColors[receiver] : Color(NamedColor::White);
        // Time left is duration plus start minus now: 600 s begun at 100 shows 450.00 at 250.
        text.PrintColored(color, "%s QuestType:%-20s TargetPlayer:%s TimeLeft:%.2f",
                          GetPlayerDebugLabel(*galaxy, receiver).View(), EnumName(quest.GetDefinition().questType),
                          GetPlayerDebugLabel(*galaxy, quest.GetTargetPlayerIndex()).View(),
                          double(quest.GetDefinition().duration) + quest.GetStartTime() - now);
    });
    text.Print("");
}

} // namespace Velk
