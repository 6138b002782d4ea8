/*
 * Runs one quest from a sending player to a receiving one, from the offer to its reward or
 * penalty. Offer stamps the start time and copies the goal from the definition into a counter that
 * runs down. Resources given and entities destroyed lower that counter, and the call that brings
 * it to zero ends the quest as a success through End. A failure comes from a caller that passes
 * false to End, since running out of time ends nothing by itself here. The remaining methods work
 * out the text, icon and time left for display, and DescribeState lists the state that changes
 * during play.
 */
#include "game/player/quests/IQuest.h"

#include "engine/foundation/records/Fields.h"
#include "engine/services/StringSystem.h"
#include "game/entity/Entity.h"
#include "game/entitytypes/modules/PlanetModuleOrbitDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/quests/IQuestDefinition.h"
#include "game/player/race/IPlayerDef.h"
#include "game/rules/GameClock.h"

#include <algorithm>
#include <cmath>

namespace Velk
{
namespace
{

float GetNow()
{
    return float(GameClock::Get().GetGameTime());
}

/// Whether the kill quest's type counts the entity.
bool Counts(QuestType type, const Entity& entity)
{
    // Each matching entity counts as one, whatever its size or cost.
    switch (type)
    {
    case QuestType::KillShips:
        return entity.GetEntityType() == EntityType::CapitalShip || entity.GetEntityType() == EntityType::Frigate;
    case QuestType::KillCivilianStructures:
    case QuestType::KillTacticalStructures:
    {
        // The type must be checked before the cast below, which is unchecked and valid only for a
        // planet module's definition.
        if (!IsPlanetModuleType(entity.GetEntityType()))
            return false;
        const PlanetUpgradeSlotType slot =
            static_cast<const PlanetModuleOrbitDef&>(entity.GetDefinition()).planetModule.slotType;
        return slot == (type == QuestType::KillCivilianStructures ? PlanetUpgradeSlotType::Civilian
                                                                  : PlanetUpgradeSlotType::Tactical);
    }
    default:
        return false;
    }
}

bool IsKillQuest(QuestType type)
{
    return type == QuestType::KillShips || type == QuestType::KillCivilianStructures ||
           type == QuestType::KillTacticalStructures;
}

} // namespace

void IQuest::Offer(int sender, int receiver, int target)
{
    // The remaining amounts are copies, so progress never alters the definition. Types that are
    // neither a gift nor a kill quest start no counter.
    senderPlayerIndex = sender;
    receiverPlayerIndex = receiver;
    startTime = GetNow();
    targetPlayerIndex = target;
    if (definition.questType == QuestType::GiveResources)
        priceRemaining = definition.priceDemanded;
    else if (IsKillQuest(definition.questType))
        valueToKillRemaining = definition.valueToKill;
}

float IQuest::GetTimeRemaining() const
{
    // With a duration of 600, a start at 100 and the clock at 250, 450 remain. The result goes
    // negative once the time has run out.
    return float(double(definition.duration) + startTime - GetNow());
}

float IQuest::GetRewardHappiness() const
{
    const Galaxy* galaxy = owner.GetGalaxy();
    const float m = galaxy ? galaxy->GetPlayerSystem().GetResearchFloatModifier(
                                 receiverPlayerIndex, ResearchFloatModifierType::QuestRewardHappinessAdjustment)
                           : 0.0f;
    // The receiver's research scales the change: a base of 10 with a modifier of 0.25 gives 12.5.
    // The factor stops at zero, so a modifier below -1 cancels the reward but cannot turn it into
    // a loss.
    return float(double(definition.happinessChangeForSuccess) * std::max(0.0, 1.0 + m));
}

float IQuest::GetFailureHappiness() const
{
    const Galaxy* galaxy = owner.GetGalaxy();
    const float m = galaxy ? galaxy->GetPlayerSystem().GetResearchFloatModifier(
                                 receiverPlayerIndex, ResearchFloatModifierType::QuestFailureHappinessAdjustment)
                           : 0.0f;
    // Here a negative modifier softens the change: a base of -10 with -0.4 gives -6. Without a
    // galaxy the modifier is 0 and the base applies unchanged.
    return float(double(definition.happinessChangeForFailure) * std::max(0.0, 1.0 + m));
}

void IQuest::End(bool success)
{
    if (isDone)
        return;
    // Set before the checks below, so the quest counts as ended even when they return early and
    // nobody is rewarded. It also makes a second call do nothing, so a reward is paid at most
    // once.
    isDone = true;

    Galaxy* galaxy = owner.GetGalaxy();
    if (!galaxy)
        return;
    PlayerSystem& players = galaxy->GetPlayerSystem();
    Entity* sender = players.FindPlayer(senderPlayerIndex);
    Entity* receiver = players.FindPlayer(receiverPlayerIndex);
    // A sender that is gone or has lost settles nothing: no happiness, resources, notice or
    // statistic.
    if (!sender || sender->GetIPlayer()->HasLost() || !receiver)
        return;

    // It is the sender's opinion of the receiver that changes, on success and on failure alike.
    sender->GetIPlayer()->GetAI().GetDiplomacy().AddHappiness(receiverPlayerIndex,
                                                              success ? GetRewardHappiness() : GetFailureHappiness());
    IPlayer& receiverPart = *receiver->GetIPlayer();
    if (success)
        for (ResourceType resource : EnumValues<ResourceType>())
            receiverPart.GetEconomy().AddResource(resource, definition.reward.GetAmount(resource),
                                                  ResourceChangeContext::GainedFromQuest);

    // Only the notice depends on the viewer; the statistic below is counted for each receiver.
    if (galaxy->GetViewer().HearsEventsOf(receiverPlayerIndex))
    {
        StringSystem& strings = StringSystem::Get();
        FixedString<512> text;
        text.Format(strings.GetString(success ? u"IDS_GAMEMESSAGE_QUESTCOMPLETED" : u"IDS_GAMEMESSAGE_QUESTFAILED"),
                    strings.GetString(definition.titleStringId), sender->GetIPlayer()->GetName());
        players.GetNotices().RaisePlayerGameEvent(receiverPlayerIndex,
                                                  success ? GameEventType::QuestCompleted : GameEventType::QuestFailed,
                                                  text.View(), senderPlayerIndex);
    }
    receiverPart.GetStats().GetMiscStats().Add(success ? PlayerMiscStat::QuestsCompleted : PlayerMiscStat::QuestsFailed,
                                               1.0f);
}

void IQuest::OnResourcesGiven(const Price& price, int giverPlayerIndex)
{
    if (isDone || definition.questType != QuestType::GiveResources || giverPlayerIndex != receiverPlayerIndex)
        return;
    // Each resource is paid off separately, and a surplus of one does not cover another. If 500
    // credits and 100 metal are due, giving 600 credits leaves -100 and 100, so the quest stays
    // open until the metal arrives.
    priceRemaining =
        Price(float(double(priceRemaining.credits) - price.credits), float(double(priceRemaining.metal) - price.metal),
              float(double(priceRemaining.crystal) - price.crystal));
    if (priceRemaining.credits <= 0.0f && priceRemaining.metal <= 0.0f && priceRemaining.crystal <= 0.0f)
    {
        priceRemaining = Price();
        End(true);
    }
}

void IQuest::OnEntityDestroyed(Entity& entity, int killerPlayerIndex)
{
    // The entity's owner is read here, so it must still name the target player when this is
    // called.
    if (GetOwnerPlayerIndex(&entity) != targetPlayerIndex || killerPlayerIndex != receiverPlayerIndex ||
        !IsKillQuest(definition.questType))
        return;
    if (Counts(definition.questType, entity))
        valueToKillRemaining = float(double(valueToKillRemaining) - 1.0);
    // With 3 to kill, the third counted kill brings the value to 0 and ends the quest. Kills
    // reported after that end up here again, but End then returns at once.
    if (valueToKillRemaining <= 0.0f)
    {
        valueToKillRemaining = 0.0f;
        End(true);
    }
}

FixedString<32> IQuest::GetProgressText() const
{
    FixedString<32> text;
    if (definition.questType == QuestType::BombAnyPlanet || IsKillQuest(definition.questType))
        text.Format("%d", int(std::nearbyint(valueToKillRemaining)));
    else if (definition.questType == QuestType::GiveResources)
        for (ResourceType resource : EnumValues<ResourceType>())
            if (definition.priceDemanded.GetAmount(resource) > 0.0f)
            {
                // Rounded to the nearest whole number, so a remainder of 0.4 shows as 0 while the
                // quest is still open.
                text.Format("%d", int(std::nearbyint(priceRemaining.GetAmount(resource))));
                break;
            }
    return text;
}

HUDBrushId IQuest::GetStatusIconId() const
{
    switch (definition.questType)
    {
    case QuestType::BombAnyPlanet:
        return HUDBrushId::QuestStatusIconBombAnyPlanet;
    case QuestType::KillShips:
        return HUDBrushId::QuestStatusIconKillShips;
    case QuestType::KillCivilianStructures:
        return HUDBrushId::QuestStatusIconKillCivilianStructures;
    case QuestType::KillTacticalStructures:
        return HUDBrushId::QuestStatusIconKillTacticalStructures;
    case QuestType::GiveResources:
    {
        static constexpr EnumArray<ResourceType, HUDBrushId> resourceIcons = {
            {HUDBrushId::ResourceHUDIconCredits, HUDBrushId::ResourceHUDIconMetal, HUDBrushId::ResourceHUDIconCrystal}};
        HUDBrushId icon = HUDBrushId::Invalid;
        for (ResourceType resource : EnumValues<ResourceType>())
            if (definition.priceDemanded.GetAmount(resource) > 0.0f)
                icon = resourceIcons[resource];
        return icon;
    }
    default:
        return HUDBrushId::Invalid;
    }
}

const Brush* IQuest::GetStatusIcon() const
{
    const HUDBrushId icon = GetStatusIconId();
    const Galaxy* galaxy = owner.GetGalaxy();
    Entity* local = galaxy ? galaxy->GetPlayerSystem().GetActivePlayer() : nullptr;
    if (!IsValid(icon) || !local)
        return nullptr;
    // The brush comes from the race skin of the player at this machine, not from that of the
    // sender or receiver.
    return local->GetIPlayer()->GetRace().data.hudSkinData.brushes[icon].GetBrush();
}

StringView IQuest::GetDescription() const
{
    return StringSystem::Get().GetString(definition.infoCardDescStringId);
}

void IQuest::DescribeState(Fields& fields)
{
    // The definition is not among the fields, while the counters are, so a half-finished quest
    // keeps its progress.
    fields("isDone", isDone);
    fields("senderPlayerIndex", senderPlayerIndex);
    fields("receiverPlayerIndex", receiverPlayerIndex);
    fields("startTime", startTime, GameClock::timeBounds);
    fields("targetPlayerIndex", targetPlayerIndex);
    fields("priceRemaining", priceRemaining);
    fields("valueToKillRemaining", valueToKillRemaining);
}

} // namespace Velk
