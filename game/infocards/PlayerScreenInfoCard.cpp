/*
 * Builds the info cards for the controls of the player screen. Each public Show method clears the
 * object, stores what its card needs and ends in the private Show, which records the kind and
 * hands the object to the detailed info card window as a callback. BuildInfoCard then looks up the
 * local player and passes control to the builder of that kind. The fields are shared by all kinds,
 * so a builder may rely only on those that its own Show method has filled.
 */
#include "game/infocards/PlayerScreenInfoCard.h"

#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/NumberFormat.h"
#include "game/ai/diplomacy/PlayerDiplomacyAI.h"
#include "game/ai/diplomacy/QuestManager.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/brushes/HUDBrushes.h"
#include "game/infocards/CountdownText.h"
#include "game/infocards/DetailedInfoCardWindow.h"
#include "game/infocards/EntityInfoCard.h"
#include "game/infocards/InfoCardEnvironment.h"
#include "game/infocards/InfoCardLayout.h"
#include "game/player/IPlayer.h"
#include "game/player/alliance/PlayerAlliance.h"
#include "game/player/quests/IQuest.h"
#include "game/player/quests/IQuestDefinition.h"
#include "game/player/records/AllianceType.h"
#include "game/player/records/ResourceType.h"
#include "game/rules/GameClock.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/view/colors/HUDColor.h"

#include <array>
#include <cstddef>

namespace Velk
{
namespace
{

// Indexed by the numeric value of AllianceType, so the order must follow that enum, and a new
// alliance type needs a text here.
constexpr std::array<StringView, 5> allianceDescriptionIds = {
    u"IDSAllianceTypeDescTrade", u"IDSAllianceTypeDescExternalVision", u"IDSAllianceTypeDescInternalVision",
    u"IDSAllianceTypeDescCeaseFire", u"IDSAllianceTypeDescPeaceTreaty"};

/// By the offer states 0 to 3 of `PlayerSystem::GetAllianceOfferState`.
constexpr std::array<StringView, 4> allianceStatusIds = {
    u"IDSPlayerScreenInfoCardAllianceStatusMutualAlliance",
    u"IDSPlayerScreenInfoCardAllianceStatusAllianceOfferedByActiveOnly",
    u"IDSPlayerScreenInfoCardAllianceStatusAllianceOfferedToActiveOnly",
    u"IDSPlayerScreenInfoCardAllianceStatusNoAlliance"};

// The result is null while there is no local player, and the builders that receive it test for
// that.
const IPlayer* GetLocalPlayer(const InfoCardLayout& layout)
{
    Entity* local = layout.environment.GetLocalPlayer();
    return local ? local->GetIPlayer() : nullptr;
}

// Without a player the answer is noIndex, which the callers pass on as it is. An entity given here
// must be a player, since its interface is used unchecked.
int GetPlayerIndex(Entity* player)
{
    return player ? player->GetIPlayer()->GetIndex() : IPlayer::noIndex;
}

void AddStatusRow(InfoCardLayout& layout, StringView stringId, StringView value, const Color& colour)
{
    AddInfoCardStringRow(stringId, MakeInfoCardTextItem(value, colour), layout);
}

void AddWrappedText(InfoCardLayout& layout, StringView stringId)
{
    AddInfoCardWrappedText(GetInfoCardHighlightColor(layout), layout, GetInfoCardText(stringId));
}

/// A race's icon of the local player's skin; none without a local player.
const Brush* GetLocalHUDBrush(const InfoCardLayout& layout, HUDBrushId id)
{
    return layout.environment.GetLocalPlayer() ? HUDBrushes(layout.environment.players).GetHUDBrush(id) : nullptr;
}

} // namespace

float GetPeaceTreatyCooldownLeft(const IPlayer& local, int playerIndex)
{
    // The grace period test comes first because the treaty status is dereferenced below without a
    // null check: being in the period is taken to mean that a status for the peace treaty exists.
    const PlayerAlliance& alliance = local.GetAlliance();
    if (!alliance.IsInAllianceBreakGracePeriod(playerIndex))
        return 0.0f;
    const PlayerAlliance::AllianceStatus* treaty = alliance.FindStatus(playerIndex, AllianceType::PeaceTreaty);
    const double cooldown = GameplayConstantsSystem::Get().timeForPeaceTreatyCooldown;
    // The end of the cooldown minus the present time. A treaty broken at second 600 with a
    // cooldown of 120 has 600 + 120 - 690 = 30 seconds left at second 690. The sum is done in
    // double and narrowed last, so that large game times lose no precision before the subtraction.
    return float(double(treaty->lastBrokenAllianceTime) + cooldown - GameClock::Get().GetGameTime());
}

// Has to come last in each Show method, after the reset and the fields: the reset would put the
// kind back to Happiness, and the window should receive a completely filled card. Without a window
// the state is stored but nothing is shown.
void PlayerScreenInfoCard::Show(PlayerScreenInfoCardKind newKind)
{
    kind = newKind;
    if (DetailedInfoCardWindow* window = DetailedInfoCardWindow::Find())
        window->Show(InitContextCallbackInfoCardSubject(*this));
}

void PlayerScreenInfoCard::ShowHappinessCard(Entity& shownPlayer)
{
    *this = {};
    // Set after the reset, which would otherwise clear it again. The entity is borrowed, so it
    // must still exist when the card is built.
    player = &shownPlayer;
    Show(PlayerScreenInfoCardKind::Happiness);
}

void PlayerScreenInfoCard::ShowQuestCard(Entity& giver, const IQuest* shownQuest)
{
    *this = {};
    // Keeping the giver is what lets BuildQuestCard look the quest up again at each build.
    player = &giver;
    quest = shownQuest;
    Show(PlayerScreenInfoCardKind::Quest);
}

void PlayerScreenInfoCard::ShowChangeAllianceCard(AllianceType type, Entity& shownPlayer)
{
    *this = {};
    // Held as an int so that -1 can stand for no type after a reset; BuildChangeAllianceCard
    // converts it back and checks it.
    allianceType = int(type);
    player = &shownPlayer;
    Show(PlayerScreenInfoCardKind::ChangeAlliance);
}

void PlayerScreenInfoCard::ShowGoToWarCard(const Brush* buttonIcon, StringView buttonText, Entity& shownPlayer)
{
    *this = {};
    // This is the one card whose title and icon come from the caller instead of being looked up
    // during the build.
    icon = buttonIcon;
    text = buttonText;
    player = &shownPlayer;
    Show(PlayerScreenInfoCardKind::GoToWar);
}

void PlayerScreenInfoCard::ShowTradeResourceCard(ResourceType resource)
{
    *this = {};
    // No player is stored, as the card describes only the resource and not who receives it.
    resourceType = int(resource);
    Show(PlayerScreenInfoCardKind::TradeResource);
}

void PlayerScreenInfoCard::BuildInfoCard(InfoCardLayout& layout)
{
    // Looked up anew for each build and possibly null, in which case the cards leave out the parts
    // that depend on the local player. The trade card needs none.
    const IPlayer* local = GetLocalPlayer(layout);
    switch (kind)
    {
    case PlayerScreenInfoCardKind::Happiness:
        return BuildHappinessCard(layout, local);
    case PlayerScreenInfoCardKind::Quest:
        return BuildQuestCard(layout, local);
    case PlayerScreenInfoCardKind::ChangeAlliance:
        return BuildChangeAllianceCard(layout, local);
    case PlayerScreenInfoCardKind::GoToWar:
        return BuildGoToWarCard(layout, local);
    case PlayerScreenInfoCardKind::TradeResource:
        return BuildTradeResourceCard(layout);
    }
}

void PlayerScreenInfoCard::BuildHappinessCard(InfoCardLayout& layout, const IPlayer* local) const
{
    AddInfoCardTitle(GetInfoCardText(u"IDSPlayerScreenInfoCardHappinessWindowName"), layout,
                     GetLocalHUDBrush(layout, HUDBrushId::HUDIconHappiness));
    // The figure is the shown player's happiness with the local player, not the reverse, so both
    // are needed. If either is missing, the title and the description still appear.
    if (player && local)
    {
        const float happiness = player->GetIPlayer()->GetAI().GetDiplomacy().GetHappiness(local->GetIndex());
        AddStatusRow(layout, u"IDSPlayerScreenInfoCardHappinessWindowHappinessStatus",
                     FormatNumber(NumberStyle::Percent, happiness), GetInfoCardHighlightColor(layout));
    }
    layout.AddCategoryGap();
    AddWrappedText(layout, u"IDSPlayerScreenInfoCardHappinessWindowDesc");
}

// Not const, because it replaces the stored quest with the one that the giver now has for the
// local player. If there is no local player or the quest has gone, the pointer becomes null and
// the card falls back to the text for no quest.
void PlayerScreenInfoCard::BuildQuestCard(InfoCardLayout& layout, const IPlayer* local)
{
    if (player)
        quest = local ? player->GetIPlayer()->GetAI().GetDiplomacy().GetQuests().FindQuestForReceiver(local->GetIndex())
                      : nullptr;
    AddInfoCardTitle(GetInfoCardText(u"IDSPlayerScreenInfoCardQuestWindowName"), layout,
                     GetLocalHUDBrush(layout, HUDBrushId::HUDIconQuest));
    AddWrappedText(layout, quest ? StringView(quest->GetDefinition().infoCardDescStringId)
                                 : StringView(u"IDSPlayerScreenInfoCardQuestWindowNoQuestDesc"));
}

void PlayerScreenInfoCard::BuildChangeAllianceCard(InfoCardLayout& layout, const IPlayer* local) const
{
    const AllianceType type = AllianceType(allianceType);
    // Covers the -1 of a reset card, and makes the type fit to index the description table at the
    // end. The card stays empty in that case.
    if (!IsValid(type))
        return;
    AddInfoCardTitle(GetInfoCardText(GetAllianceTypeNameStringId(type)), layout,
                     HUDBrushes(layout.environment.players).GetAllianceHUDIconBrush(type));
    const int playerIndex = GetPlayerIndex(player);
    if (local)
    {
        const AllianceChangeResult result = local->GetAlliance().GetCanChangeAllianceResult(playerIndex, type, true);
        // Only real refusals get a line. MustGoToWar is left out along with Allowed, so for that
        // result the card shows just the status and the description.
        if (result != AllianceChangeResult::Allowed && result != AllianceChangeResult::MustGoToWar)
        {
            AddInfoCardTextLine(GetInfoCardNegativeColor(layout), layout,
                                GetInfoCardText(AllianceChangeResultToStringId(result)));
            layout.AddCategoryGap();
        }
    }

    const HUDColor& colors = HUDColor::Get();
    // The state indexes both the colours and allianceStatusIds, neither with a bounds check, so
    // the two tables must keep the same order. State 0, a mutual alliance, is positive; 1 and 2,
    // an offer from one side only, are highlighted; 3, no alliance, is negative.
    const int state = layout.environment.players.GetAllianceOfferState(playerIndex, type);
    const Color stateColours[] = {colors.GetPositiveColor(layout.alpha), colors.GetHighlightColor(layout.alpha),
                                  colors.GetHighlightColor(layout.alpha), colors.GetNegativeColor(layout.alpha)};
    AddInfoCardStringRow(u"IDSPlayerScreenInfoCardAllianceStatusString",
                         MakeInfoCardStringIdItem(allianceStatusIds[std::size_t(state)], stateColours[state]), layout);
    layout.AddCategoryGap();
    AddWrappedText(layout, allianceDescriptionIds[std::size_t(type)]);
}

void PlayerScreenInfoCard::BuildGoToWarCard(InfoCardLayout& layout, const IPlayer* local) const
{
    AddInfoCardTitle(text, layout, icon);
    const int playerIndex = GetPlayerIndex(player);
    // GetPeaceTreatyCooldownLeft makes the same test, so its early 0 for a pair outside the grace
    // period is never printed here. Outside it, the row is simply missing.
    if (local && local->GetAlliance().IsInAllianceBreakGracePeriod(playerIndex))
        AddStatusRow(layout, u"IDSPlayerScreenInfoCardPeaceTreatyCooldownStatusString",
                     FormatMinutesAndSeconds(GetPeaceTreatyCooldownLeft(*local, playerIndex)),
                     GetInfoCardNegativeColor(layout));
    layout.AddCategoryGap();
    AddWrappedText(layout, u"IDSPlayerScreenInfoCardGoToWarButtonDesc");
}

void PlayerScreenInfoCard::BuildTradeResourceCard(InfoCardLayout& layout) const
{
    const ResourceType resource = ResourceType(resourceType);
    // As with the alliance type, -1 means that no resource was set, and the card then stays empty.
    if (!IsValid(resource))
        return;
    // The resource's name is inserted into a localised format, so one string serves the title for
    // every resource.
    const auto title = FormatTempString(GetInfoCardText(u"IDSPlayerScreenInfoCardGiveResourcesButtonNameFormat"),
                                        GetInfoCardText(ResourceTypeToStringId(resource)));
    AddInfoCardTitle(title, layout, HUDBrushes(layout.environment.players).GetResourceHUDIconBrush(resource));
    AddWrappedText(layout, u"IDSPlayerScreenInfoCardGiveResourcesButtonNameDesc");
}

} // namespace Velk
