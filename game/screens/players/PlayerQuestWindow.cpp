/*
 * Draws the quest that a page's computer player has sent the local player, read afresh from the
 * model in each render. Render finds the quest through GetQuest and passes it by reference to the
 * helpers for target, rewards and time, so nothing of it is kept between frames. The helpers take
 * places, fonts and brushes from the borrowed definition and turn window-relative areas into
 * screen areas as they paint. A cursor query makes the same lookup to fill the page's info card.
 */
#include "game/screens/players/PlayerQuestWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/ai/diplomacy/PlayerDiplomacyAI.h"
#include "game/ai/diplomacy/QuestManager.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/infocards/CountdownText.h"
#include "game/player/IPlayer.h"
#include "game/player/quests/IQuest.h"
#include "game/player/quests/IQuestDefinition.h"
#include "game/screens/players/PlayerTabContentWindow.h"
#include "game/view/colors/HUDColor.h"

#include <cmath>

namespace Velk
{
namespace
{

// Shared by the labels and the values, so that both line up in their areas; the time has a centred
// format of its own.
constexpr TextFormat lineFormat = {
    .horizontal = HorizontalAlignment::Left, .vertical = VerticalAlignment::Center, .noShadow = true};

// Shows a fraction as a whole percentage, so 0.256 gives "26%". The sign is kept: -0.1 gives
// "-10%", which is why the penalty is made positive before it comes here.
FixedString<32> FormatPercent(float fraction)
{
    FixedString<32> text;
    text.Format("%.0f%%", double(fraction) * 100.0);
    return text;
}

// Rounds for display only: 149.6 gives "150" and 0.4 gives "0". The colour of a reward is chosen
// from the unrounded amount, so it can differ from that of a true zero.
FixedString<32> FormatWhole(float value)
{
    FixedString<32> text;
    text.Format("%.0f", value);
    return text;
}

} // namespace

void PlayerQuestWindow::LabelDef::Describe(Fields& fields)
{
    fields("area", area);
    fields("text", text);
    fields("font", font);
}

void PlayerQuestWindow::TextValueDef::Describe(Fields& fields)
{
    fields("area", area);
    fields("font", font);
}

void PlayerQuestWindow::TextAndIconValueDef::Describe(Fields& fields)
{
    // The areas of the base go into the same record as the font. Without this call only the font
    // would be described.
    IconAndTextAreas::Describe(fields);
    fields("font", font);
}

void PlayerQuestWindow::TimeDef::Describe(Fields& fields)
{
    fields("area", area);
    fields("backdrop", backdrop);
    fields("overlay", overlay);
    fields("font", font);
}

// The strings are the names used in the definition files, so a member can be renamed freely, but a
// string only together with the files.
void PlayerQuestWindow::Def::Describe(Fields& fields)
{
    fields("area", area);
    fields("backdrop", backdrop);
    fields("titleLabelDef", titleLabelDef);
    fields("statusLabelDef", statusLabelDef);
    fields("targetLabelDef", targetLabelDef);
    fields("rewardLabelDef", rewardLabelDef);
    fields("penaltyLabelDef", penaltyLabelDef);
    fields("targetDef", targetDef);
    fields("happinessRewardDef", happinessRewardDef);
    fields("happinessPenaltyDef", happinessPenaltyDef);
    fields("creditRewardDef", creditRewardDef);
    fields("metalRewardDef", metalRewardDef);
    fields("crystalRewardDef", crystalRewardDef);
    fields("statusDef", statusDef);
    fields("happinessRewardIcon", happinessRewardIcon);
    fields("happinessPenaltyIcon", happinessPenaltyIcon);
    fields("creditRewardIcon", creditRewardIcon);
    fields("metalRewardIcon", metalRewardIcon);
    fields("crystalRewardIcon", crystalRewardIcon);
    fields("titleDef", titleDef);
    fields("timeDef", timeDef);
}

// The window keeps a reference to the definition, and its base one to the area inside it, so the
// definition must outlive the window.
PlayerQuestWindow::PlayerQuestWindow(PlayerTabContentWindow& page, const Def& def)
    : PlayerPageWindow(u"PlayerQuestWindow", page, def.area), def(def)
{}

const IQuest* PlayerQuestWindow::GetQuest() const
{
    const IPlayer* player = page.GetPlayer();
    const IPlayer* local = page.GetLocalPlayer();
    // Null therefore has three causes: the page's player is gone, there is no local player, or no
    // quest was sent.
    if (!player || !local)
        return nullptr;
    // The giver's AI holds the quests and the receiver's index selects one. With the two players
    // swapped, this would look for a quest in the other direction.
    return player->GetAI().GetDiplomacy().GetQuests().FindQuestForReceiver(local->GetIndex());
}

bool PlayerQuestWindow::OnCursorQuery(Point /*point*/)
{
    // The card is asked for even without a quest, and then gets a null one. The entity can be
    // dereferenced because IsComputerPlayer is true only if the page's player was found.
    if (page.IsComputerPlayer())
        page.GetInfoCard().ShowQuestCard(*page.GetPlayerEntity(), GetQuest());
    return true;
}

void PlayerQuestWindow::Render(Point /*cursor*/)
{
    if (!page.IsComputerPlayer())
        return;
    // Comes before the quest check, so that the backdrop stays when there is no quest.
    RenderBrush(def.backdrop);
    const IQuest* quest = GetQuest();
    if (!quest)
        return;

    const HUDColor& colors = HUDColor::Get();
    // Taken once, so that the labels, the title and the status fade together with the window.
    const float alpha = GetAlpha();
    RenderLabel(def.titleLabelDef, HUDColor::Scaled(colors.normalInverted, alpha));
    RenderLabel(def.statusLabelDef, colors.GetNormalColor(alpha));
    RenderLabel(def.rewardLabelDef, colors.GetNormalColor(alpha));
    RenderLabel(def.penaltyLabelDef, colors.GetNormalColor(alpha));
    // The target's label is not drawn with the labels above: RenderTarget draws it only once it
    // has a target to name.
    RenderTarget(*quest);

    const TextValueDef& title = def.titleDef;
    AddTextPaintItem(StringId(quest->GetDefinition().titleStringId).GetText(), ToScreen(title.area),
                     HUDColor::Scaled(colors.normalInverted, alpha), title.font, lineFormat);
    RenderTextAndIconValue(def.statusDef, quest->GetProgressText(), colors.GetHighlightColor(alpha),
                           quest->GetStatusIcon(), colors.GetNormalColor(alpha));
    RenderRewards(*quest);
    RenderTime(*quest);
}

void PlayerQuestWindow::RenderLabel(const LabelDef& label, const Color& colour) const
{
    const Rectangle area = ToScreen(label.area);
    AddTextPaintItem(label.text.GetText(), area, colour, label.font, lineFormat);
    WindowPainter::Get().OutlineArea(area, NamedColor::Yellow);
}

void PlayerQuestWindow::RenderTextAndIconValue(const TextAndIconValueDef& value, StringView text,
                                               const Color& textColour, const Brush* icon,
                                               const Color& iconColour) const
{
    // Unlike the plain areas, which go through ToScreen, these two are worked out by the value's
    // own definition from the window's top left corner.
    const Rectangle iconArea = value.GetIconArea(GetArea().GetTopLeft());
    const Rectangle textArea = value.GetTextArea(GetArea().GetTopLeft());
    WindowPainter& painter = WindowPainter::Get();
    painter.PaintBrush(icon, iconColour, iconArea);
    AddTextPaintItem(text, textArea, textColour, value.font, lineFormat);
    painter.OutlineArea(iconArea, NamedColor::Green);
    painter.OutlineArea(textArea, NamedColor::Red);
}

/// A quest against a third player names it; a quest on the giver itself, such as a gift, does not.
void PlayerQuestWindow::RenderTarget(const IQuest& quest) const
{
    const int target = quest.GetTargetPlayerIndex();
    // On the page of player 2, a target of 2 or noIndex draws nothing, while a target of 4 goes on
    // to be named.
    if (target == IPlayer::noIndex || target == page.GetPlayerIndex())
        return;
    const PlayerSystem& players = page.GetGalaxy().GetPlayerSystem();
    Entity* targetEntity = players.FindPlayer(target);
    // Leaves before the label is drawn, so that no label stands without a name beside it.
    if (!targetEntity)
        return;
    const IPlayer& targetPlayer = *targetEntity->GetIPlayer();
    // One colour serves both the name and the planet icon, so that they read as the same player.
    const Color colour = HUDColor::Get().GetPlayerDisplayColor(players, target, GetAlpha());
    RenderLabel(def.targetLabelDef, HUDColor::Get().GetNormalColor(GetAlpha()));
    RenderTextAndIconValue(def.targetDef, targetPlayer.GetName(), colour,
                           targetPlayer.GetThemeRef().GetTheme(PlayerThemeType::PlanetIcon), colour);
}

void PlayerQuestWindow::RenderRewards(const IQuest& quest) const
{
    const HUDColor& colors = HUDColor::Get();
    const float alpha = GetAlpha();
    const Color iconColour = colors.GetNormalColor(alpha);
    // The happiness figures come from the quest itself, the credits, metal and crystal from its
    // definition.
    const IQuestDefinition& definition = quest.GetDefinition();
    // The colour follows the definition's change, before the receiver's research scales it.
    RenderTextAndIconValue(def.happinessRewardDef, FormatPercent(quest.GetRewardHappiness()),
                           colors.GetSignColor(definition.happinessChangeForSuccess, alpha),
                           def.happinessRewardIcon.GetBrush(), iconColour);
    // No resource is skipped when its amount is zero: a quest that gives no metal still shows "0"
    // beside the metal icon.
    const Price& reward = definition.reward;
    RenderTextAndIconValue(def.creditRewardDef, FormatWhole(reward.credits), colors.GetSignColor(reward.credits, alpha),
                           def.creditRewardIcon.GetBrush(), iconColour);
    RenderTextAndIconValue(def.metalRewardDef, FormatWhole(reward.metal), colors.GetSignColor(reward.metal, alpha),
                           def.metalRewardIcon.GetBrush(), iconColour);
    RenderTextAndIconValue(def.crystalRewardDef, FormatWhole(reward.crystal),
                           colors.GetSignColor(reward.crystal, alpha), def.crystalRewardIcon.GetBrush(), iconColour);
    // The sign is dropped because the negative colour already marks the loss: a failure happiness
    // of -0.15 shows as "15%".
    RenderTextAndIconValue(def.happinessPenaltyDef, FormatPercent(std::fabs(quest.GetFailureHappiness())),
                           colors.GetNegativeColor(alpha), def.happinessPenaltyIcon.GetBrush(), iconColour);
}

void PlayerQuestWindow::RenderTime(const IQuest& quest) const
{
    const TimeDef& time = def.timeDef;
    const Rectangle area = ToScreen(time.area);
    RenderBrushInArea(time.backdrop, area);
    AddTextPaintItem(FormatMinutesAndSeconds(quest.GetTimeRemaining()), area,
                     Color(NamedColor::Black).WithAlpha(GetAlpha()), time.font,
                     {.horizontal = HorizontalAlignment::Center, .vertical = VerticalAlignment::Center});
    // Comes last, over the same area as the backdrop and the text, so the order of these three
    // calls matters.
    RenderBrushInArea(time.overlay, area);
}

} // namespace Velk
