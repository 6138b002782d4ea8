/*
 * Builds the card for a bounty on a player by appending rows, texts and gaps to the context's
 * layout, so the order of the calls is the order on the card. The target's name row comes first;
 * the build then splits on whether the target is the local player, for whom one text ends the
 * card. For another target it goes on with the amount placed, a tip and the step of the button.
 * Players, interface and colours come through the layout's environment.
 */
#include "game/infocards/BountyInfoCard.h"

#include "game/entity/Entity.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/brushes/HUDBrushes.h"
#include "game/infocards/EntityInfoCard.h"
#include "game/infocards/InfoCardEnvironment.h"
#include "game/infocards/InfoCardInterfaceView.h"
#include "game/infocards/InfoCardLayout.h"
#include "game/player/IPlayer.h"
#include "game/player/economy/Bounty.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/view/colors/HUDColor.h"

namespace Velk
{
namespace
{

void AddGaps(InfoCardLayout& layout, int count)
{
    for (int k = 0; k < count; ++k)
        layout.AddCategoryGap();
}

void AddWrappedText(InfoCardLayout& layout, StringView stringId)
{
    AddInfoCardWrappedText(GetInfoCardHighlightColor(layout), layout, GetInfoCardText(stringId));
}

} // namespace

void AddBountyTargetNameRow(const BountyInfoCardContext& context)
{
    InfoCardLayout& layout = *context.layout;
    const PlayerSystem& players = layout.environment.players;
    // A missing player still gives a row, with an empty name; the colour is looked up by index, so
    // it needs no entity.
    Entity* target = players.FindPlayer(context.targetPlayerIndex);
    const StringView name = target ? target->GetIPlayer()->GetName() : StringView();
    AddGaps(layout, 2);
    AddInfoCardStringRowInWhite(u"IDS_INFOCARD_STRINGINFO_BOUNTYAGAINSTPLAYERNAME", layout,
                                {MakeInfoCardTextItem(name, HUDColor::Get().GetPlayerColor(
                                                                players, context.targetPlayerIndex, context.alpha))});
    AddGaps(layout, 2);
}

void BuildBountyInfoCard(const BountyInfoCardContext& context)
{
    InfoCardLayout& layout = *context.layout;
    AddBountyTargetNameRow(context);
    Entity* local = layout.environment.GetLocalPlayer();
    // Compares indices, not entities: local index 2 with target 2 ends the card after this text.
    // Without a local player the longer card follows.
    if (local && local->GetIPlayer()->GetIndex() == context.targetPlayerIndex)
        return AddWrappedText(layout, u"IDS_INFOCARD_STRINGINFO_BOUNTYAGAINSTACTIVEPLAYER_TOTALAMOUNTDESCRIPTION");

    AddWrappedText(layout, u"IDS_INFOCARD_STRINGINFO_BOUNTYAGAINSTPLAYER_TOTALAMOUNTDESCRIPTION");
    layout.AddCategoryGap();
    // Without a local player the row stays and shows 0.
    const float placed = local ? local->GetIPlayer()->GetEconomy().GetBounty().GetAmountOnPlayer(
                                     context.targetPlayerIndex, layout.environment.arePendingValuesShown)
                               : 0.0f;
    AddInfoCardStringRowInWhite(u"IDS_INFOCARD_STRINGINFO_BOUNTYAGAINSTPLAYER_PERSONALAMOUNT", layout,
                                {MakeInfoCardNumberItem("%.0f", placed, GetInfoCardNormalColor(layout))});
    layout.AddCategoryGap();
    AddWrappedText(layout, u"IDS_INFOCARD_STRINGINFO_BOUNTYAGAINSTPLAYER_TOTALAMOUNTTIP1");
    layout.AddCategoryGap();

    InfoCardStringInfo icon;
    // The icon item is passed even with a null brush, so the step remains the row's second value.
    icon.InitIcon(layout.environment,
                  local ? HUDBrushes(layout.environment.players).GetHUDBrush(HUDBrushId::ResourceInfoCardIconCredits)
                        : nullptr);
    AddInfoCardStringRowInWhite(u"IDS_INFOCARD_STRINGINFO_BOUNTYINCAMOUNT", layout,
                                {icon, MakeInfoCardNumberItem("%.0f", layout.environment.GetInterface().GetBountyStep(),
                                                              GetInfoCardPositiveColor(layout))});
}

} // namespace Velk
