#pragma once

namespace Velk
{

class Entity;
class EntityDefName;
class IQuest;
struct Price;

/// The quests that a player gives: those of the galaxy's quests whose giver it is, in the order in which they were
/// offered. It keeps no list of its own, so a load leaves nothing to restore.
class QuestManager
{
public:
    /// `owner` is the giver's player entity.
    explicit QuestManager(Entity& owner) : owner(owner) {}

    /// Offers a quest of the definition to the receiver, about the target (-1 for none); the receiver's statistics
    /// count it. Null for a name of no quest.
    IQuest* OfferQuest(const EntityDefName& definition, int receiverIndex, int targetIndex);

    /// What the giver does between its decisions: a quest whose time is up fails, and the ended ones leave.
    void Update();

    /// A receiver gave the giver resources; a unit was destroyed by the killer's units.
    void OnResourcesGiven(const Price& price, int giverIndex);
    void OnEntityDestroyed(Entity& entity, int killerIndex);

    /// When the game ends: every quest of this giver leaves the galaxy.
    void Reset();

    /// The first quest of this giver for the receiver; null for none.
    IQuest* FindQuestForReceiver(int receiverIndex) const;

private:
    template<class Visit>
    void ForEachQuest(Visit visit) const;

    Entity& owner;
};

} // namespace Velk
