#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/records/Record.h"
#include "game/entity/EntityList.h"
#include "game/player/records/PerNormalPlayerArray.h"

#include <cstdint>
#include <span>

namespace Velk
{

class DebugTextRender;
class Entity;
class EntityDefName;
class IQuest;
struct Color;
struct IQuestDefinition;
struct Price;

/// The quests that a computer player gives the humans it knows: which quest goes to whom and against whom, the
/// quests in hand until they end, and when the last one to each receiver was dropped. The quest entities themselves
/// count progress, pay and change the giver's happiness.
class QuestManager final : public Record
{
public:
    /// `player` is the giver's player entity.
    explicit QuestManager(Entity& player);

    /// Gives a quest to each receiver that may have one; on the diplomacy's quest timer.
    void UpdateQuests();

    /// On every update of the computer player: a quest whose time is up fails, and the quests that have ended leave.
    void Update();

    /// A new quest for the receiver, in place of the one it has, which ends neither way; no check of whether this
    /// giver may give one.
    void ForceQuest(int receiverIndex);

    /// The first quest in hand for the receiver; null for none.
    IQuest* FindQuestForReceiver(int receiverIndex) const;

    const EntityList& GetSentQuests() const { return sentQuests; }

    /// When the last quest to the receiver was dropped; -1 for none yet.
    float GetSentQuestTime(int receiverIndex) const { return sentQuestTimes[receiverIndex]; }

    // What the player system tells every giver.

    /// The planet was bombed down to 0 health: a bombing quest against its owner ends, met only by its receiver.
    void OnPlanetBombedOut(int bomberIndex, Entity& planet);
    void OnResourcesGiven(const Price& price, int giverIndex);
    void OnEntityDestroyed(Entity& entity, int killerIndex);

    /// When the game ends: every quest in hand leaves the galaxy, and the drop times are now.
    void Clear();

    /// "sentQuests" by identifier, then "sentQuestTimes".
    void Describe(Fields& fields) override;
    std::uint32_t GetCheckSum() const;

    /// The count of quests in hand, and a line for each in its receiver's colour (by player index; white for one
    /// beyond the span).
    void DrawDebugText(DebugTextRender& text, std::span<const Color> playerColors) const;

private:
    /// A quest definition that may go to the receiver.
    struct Candidate
    {
        const EntityDefName* name = nullptr;
        const IQuestDefinition* definition = nullptr;
    };
    using Candidates = DynamicVector<Candidate>;

    bool CanSendQuests() const;
    bool CanSendQuestTo(int receiverIndex) const;
    Entity* CreateQuestFor(int receiverIndex, bool forced);
    void CollectCandidateQuests(int receiverIndex, Candidates& out) const;
    static const Candidate* PickWeightedQuest(const Candidates& candidates);
    int PickTargetPlayer(int receiverIndex, const IQuestDefinition& definition, bool forced) const;
    /// Keeps the quest and announces it; nothing for null.
    void SendQuest(Entity* quest);
    void AnnounceQuest(IQuest& quest);

    /// Out of the galaxy at the end of the tick, unless it is already leaving.
    void TakeQuest(Entity& quest);
    int GetIndex() const;

    Entity& player;
    EntityList sentQuests;
    FloatPerNormalPlayerArray sentQuestTimes;
};

} // namespace Velk
