/*
 * Creates, advances and removes the quests that one player gives. The quests live as entities in
 * the galaxy, and ForEachQuest picks out this giver's by their sender index each time. Gifts and
 * kills are passed on to all of them, and each quest decides whether it is concerned.
 */
#include "game/player/quests/QuestManager.h"

#include "game/entity/Entity.h"
#include "game/entity/EntityDefName.h"
#include "game/galaxy/Galaxy.h"
#include "game/player/IPlayer.h"
#include "game/player/quests/IQuest.h"

namespace Velk
{

// Without a galaxy nothing is visited, which is why the callers' visitors use their galaxy pointer
// unchecked.
template<class Visit>
void QuestManager::ForEachQuest(Visit visit) const
{
    const Galaxy* galaxy = owner.GetGalaxy();
    if (!galaxy)
        return;
    const int giver = owner.GetIPlayer()->GetIndex();
    for (Entity* entity : galaxy->GetEntities(EntityType::Quest))
        if (IQuest* quest = entity->GetIQuest(); quest && quest->GetSenderPlayerIndex() == giver)
            visit(*quest);
}

IQuest* QuestManager::OfferQuest(const EntityDefName& definition, int receiverIndex, int targetIndex)
{
    Galaxy* galaxy = owner.GetGalaxy();
    Entity* entity = galaxy ? galaxy->CreateEntity(definition) : nullptr;
    IQuest* quest = entity ? entity->GetIQuest() : nullptr;
    if (!quest)
        return nullptr;
    // The sender index is -1 until this call, so ForEachQuest passes over the new quest before it.
    quest->Offer(owner.GetIPlayer()->GetIndex(), receiverIndex, targetIndex);
    if (Entity* receiver = galaxy->GetPlayerSystem().FindPlayer(receiverIndex))
        receiver->GetIPlayer()->GetStats().GetMiscStats().Add(PlayerMiscStat::QuestsReceived, 1.0f);
    return quest;
}

void QuestManager::Update()
{
    Galaxy* galaxy = owner.GetGalaxy();
    ForEachQuest([&](IQuest& quest) {
        // Exactly 0 seconds left already counts as failed. IsDone is asked again below, so that a
        // quest ended here need not wait for the next update.
        if (!quest.IsDone() && quest.GetTimeRemaining() <= 0.0f)
            quest.End(false);
        if (quest.IsDone())
            galaxy->RemoveEntity(quest.GetEntity());
    });
}

void QuestManager::Reset()
{
    Galaxy* galaxy = owner.GetGalaxy();
    ForEachQuest([&](IQuest& quest) { galaxy->RemoveEntity(quest.GetEntity()); });
}

// Here the giver is whoever handed over the resources, not the giver of the quest.
void QuestManager::OnResourcesGiven(const Price& price, int giverIndex)
{
    ForEachQuest([&](IQuest& quest) { quest.OnResourcesGiven(price, giverIndex); });
}

void QuestManager::OnEntityDestroyed(Entity& entity, int killerIndex)
{
    ForEachQuest([&](IQuest& quest) { quest.OnEntityDestroyed(entity, killerIndex); });
}

IQuest* QuestManager::FindQuestForReceiver(int receiverIndex) const
{
    IQuest* found = nullptr;
    ForEachQuest([&](IQuest& quest) {
        // The visit cannot stop early, so the null check keeps the first match. An ended quest
        // that has not yet been removed still matches.
        if (!found && quest.GetReceiverPlayerIndex() == receiverIndex)
            found = &quest;
    });
    return found;
}

} // namespace Velk
