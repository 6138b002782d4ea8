/*
 * Draws one tab of game statistics and answers what lies under the cursor. The constructor fills
 * the list with one group's statistics, and its selected row decides what the graph and the info
 * card show. Each frame, while a game runs, Render first lays out the player buttons and then
 * draws the graph, because a line is drawn only for a button that this layout left visible. Lines
 * go through StatsLineCoordGenerator, and the cursor query maps a pixel back to a sample with the
 * same start fraction and rounding, so both have to change together.
 */
#include "game/screens/stats/StatsContentWindow.h"

#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/text/Format.h"
#include "engine/media/fonts/Font.h"
#include "engine/media/primitives/Prim2D.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/infocards/DetailedInfoCardWindow.h"
#include "game/infocards/InfoCardSubject.h"
#include "game/player/IPlayer.h"
#include "game/player/appearance/PlayerThemeRef.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/rules/GameClock.h"
#include "game/screens/stats/StatsContentWindowSharedDef.h"
#include "game/screens/stats/StatsLineCoordGenerator.h"
#include "game/session/Game.h"
#include "game/view/colors/HUDColor.h"

#include <cmath>
#include <utility>

namespace Velk
{
namespace
{

// Goes by the slot's status in the current setup, and any status but Human or AI counts as not
// playing. Buttons and line places both use this test, which keeps them in step.
bool IsPlaying(Game& game, int playerIndex)
{
    const PlayerSetupSlotStatus status = game.GetGalaxy().GetPlayerSystem().GetCurrentSetup().slots[playerIndex].status;
    return status == PlayerSetupSlotStatus::Human || status == PlayerSetupSlotStatus::AI;
}

} // namespace

// The button is its own callback. The callback part is constructed after the PlayerThemeButton
// base, so that base's constructor may keep the reference but must not call through it.
StatsContentWindow::ShowPlayerButton::ShowPlayerButton(const PlayerThemeButtonDef& def, Game& game, int playerIndex)
    : PlayerThemeButton(u"PlayerThemeButton", def, *this), playerIndex(playerIndex), game(game)
{}

const Brush* StatsContentWindow::ShowPlayerButton::GetTheme() const
{
    if (!game.IsGameRunning())
        return nullptr;
    // A slot may have no player entity, and an entity may have no IPlayer; either way the button
    // gets no theme.
    Entity* player = game.GetGalaxy().GetPlayerSystem().GetNormalPlayer(playerIndex);
    const IPlayer* owner = player ? player->GetIPlayer() : nullptr;
    return owner ? owner->GetThemeRef().GetTheme(PlayerThemeType::PlanetIcon) : nullptr;
}

Color StatsContentWindow::ShowPlayerButton::GetColor() const
{
    return HUDColor::Get().GetPlayerColor(game.GetGalaxy().GetPlayerSystem(), playerIndex, GetAlpha());
}

// The buttons hold references to themselves, so they must not be moved after construction. The
// array is built in place from the returned temporaries, which keeps those references valid.
StatsContentWindow::StatsContentWindow(StringView name, const StatsContentWindowSharedDef& sharedDef,
                                       const PlayerThemeButtonDef& showPlayerButtonDef, Game& game, int statGroup)
    : FixedIconAndTextTabContentWindow(name), sharedDef(sharedDef), game(game), statGroup(statGroup),
      showPlayerButtons(MakeShowPlayerButtons(showPlayerButtonDef, game, std::make_index_sequence<normalPlayerCount>()))
{
    AddChild(gameStatTypeList);
    for (ShowPlayerButton& button : showPlayerButtons)
        AddChild(button);
    for (const GameStat stat : GameStats::GetGroupStats(statGroup))
    {
        // The row carries the statistic's number in its first value, and GetSelectedStat casts it
        // back. The text is for display alone, so rows may be reworded or reordered freely.
        gameStatTypeList.AddItem(
            {.text = DynamicString(StringSystem::Get().GetString(GameStats::GetStatStringId(stat))),
             .first = int(stat)});
    }
    // Selecting the first row gives the graph something to draw at once. An empty group leaves the
    // selection empty, GetSelectedStat returns Invalid, and RenderGraph then draws no lines or
    // labels.
    if (gameStatTypeList.GetItemCount() > 0)
        gameStatTypeList.SetItemSelected(0, true);
}

StatsContentWindow::~StatsContentWindow()
{
    // The list and the buttons are members, so they are destroyed before the base class that has
    // them as children. Detaching them first keeps the base from reaching destroyed windows.
    RemoveAllChildren();
}

GameStat StatsContentWindow::GetSelectedStat() const
{
    const TextListItem* selected = gameStatTypeList.GetFirstSelectedItem();
    return selected ? GameStat(selected->first) : GameStat::Invalid;
}

bool StatsContentWindow::IsGameShown() const
{
    return game.IsGameRunning();
}

void StatsContentWindow::OnAreaChanged()
{
    gameStatTypeList.SetItemSpacing(sharedDef.gameStatTypeListItemGap);
    gameStatTypeList.SetArea(sharedDef.gameStatTypeListArea.Offset(GetArea().GetTopLeft()));
}

void StatsContentWindow::Render(Point /*cursor*/)
{
    if (!IsGameShown())
        return;
    LayOutShowPlayerButtons();
    RenderGraph();
}

void StatsContentWindow::LayOutShowPlayerButtons()
{
    // The buttons of the players who play are packed in slot order, without gaps.
    Point position = sharedDef.showPlayerButtonTopLeft + GetArea().GetTopLeft();
    const Size size = {sharedDef.showPlayerButtonSize.x, sharedDef.showPlayerButtonSize.y};
    for (ShowPlayerButton& button : showPlayerButtons)
    {
        // Checked again each frame, so a change of a slot's status shows at once. Only a playing
        // slot advances the position: with a stride of 40 pixels across, slots 0 and 3 alone lie
        // at 0 and 40 from the top-left point.
        const bool isPlaying = IsPlaying(game, button.playerIndex);
        button.SetVisible(isPlaying);
        if (!isPlaying)
            continue;
        button.SetArea(Rectangle::FromPositionAndSize(position, size));
        button.UpdateLayout();
        position = position + sharedDef.showPlayerButtonStride;
    }
}

StatsContentWindow::GraphLabels StatsContentWindow::MakeGraphLabels(GameStat stat) const
{
    const GameStats& stats = game.GetStats();
    GraphLabels labels;
    labels.minValue.Format("%d", FloorToInt(StatsLineCoordGenerator::GetScaleBottom(stats, stat)));
    // The label shows the scale's top, not the highest value itself: a maximum of 130 is labelled
    // 200.
    labels.maxValue.Format("%d", CeilToInt(StatsLineCoordGenerator::GetScaleTop(stats, stat)));
    labels.maxTime = StatsLineCoordGenerator::FormatCoveredTime(stats.GetSampleCount(), stats.GetFirstSampleTime());
    return labels;
}

void StatsContentWindow::RenderGraph() const
{
    const Point topLeft = GetArea().GetTopLeft();
    const Rectangle backdropArea = sharedDef.graphBackdropArea.Offset(topLeft);
    RenderBrushInArea(sharedDef.graphUnderlay, backdropArea);

    const GameStat stat = GetSelectedStat();
    // Without a valid statistic or a first sample, only the underlay, overlay and outline are
    // drawn.
    if (IsValid(stat) && game.GetStats().GetSampleCount() > 0)
    {
        for (int playerIndex = 0; playerIndex < normalPlayerCount; ++playerIndex)
        {
            if (const std::optional<Rectangle> area = FindLineArea(playerIndex))
                RenderLine(stat, playerIndex, *area);
        }
        const GraphLabels labels = MakeGraphLabels(stat);
        RenderLabel(labels.minValue, sharedDef.minValueArea, sharedDef.minValueUnderlay, sharedDef.minValueOverlay);
        RenderLabel(labels.maxValue, sharedDef.maxValueArea, sharedDef.maxValueUnderlay, sharedDef.maxValueOverlay);
        RenderLabel(labels.maxTime, sharedDef.maxTimeArea, sharedDef.maxTimeUnderlay, sharedDef.maxTimeOverlay);
    }

    RenderBrushInArea(sharedDef.graphOverlay, backdropArea);
    WindowPainter::Get().OutlineArea(backdropArea, NamedColor::White);
}

std::optional<Rectangle> StatsContentWindow::FindLineArea(int playerIndex) const
{
    const ShowPlayerButton& button = showPlayerButtons[playerIndex];
    if (!IsPlaying(game, playerIndex) || !button.IsVisible() || !button.isLineShown)
        return std::nullopt;
    // The player's own slot is counted too, so the first playing player is already raised by one
    // spacing. With slots 0, 2 and 3 playing and a spacing of 2, slot 3 has place 3 and its line
    // is raised by 6 pixels.
    int place = 0;
    for (int index = 0; index <= playerIndex; ++index)
        place += IsPlaying(game, index) ? 1 : 0;
    const int offset = sharedDef.spacingBetweenGraphLines * place;
    return sharedDef.graphArea.Offset(GetArea().GetTopLeft() - Point{0, offset});
}

void StatsContentWindow::RenderLine(GameStat stat, int playerIndex, const Rectangle& area) const
{
    const StatsLineCoordGenerator generator(game.GetStats(), GameClock::Get().GetGameTime(), stat, playerIndex);
    const Prim2D::LineCoords points = Prim2D::BuildLineCoords(generator, area);

    Color color = HUDColor::Get().GetPlayerColor(game.GetGalaxy().GetPlayerSystem(), playerIndex, GetAlpha());
    // The colour's alpha enters squared, on top of the window's alpha, so a line fades faster than
    // the window: 0.5 for both gives 0.125.
    color.alpha = float(double(GetAlpha()) * color.alpha * color.alpha);
    WindowPainter::Get().AddLineItem(points, color);
}

void StatsContentWindow::RenderLabel(const WindowText& text, const Rectangle& area, const BrushRef& underlay,
                                     const BrushRef& overlay) const
{
    const Rectangle moved = area.Offset(GetArea().GetTopLeft());
    RenderBrushInArea(underlay, moved);
    AddTextPaintItem(text, moved, HUDColor::Get().GetNormalColor(GetAlpha()), FontId::StatisticsNumber,
                     Font::GetCenteredTextFormat());
    RenderBrushInArea(overlay, moved);
}

std::optional<int> StatsContentWindow::FindSampleAt(Point point) const
{
    const Rectangle graph = sharedDef.graphArea.Offset(GetArea().GetTopLeft());
    if (!graph.ContainsStrictly(point))
        return std::nullopt;
    const GameStats& stats = game.GetStats();
    const float startFraction =
        StatsLineCoordGenerator::GetStartFraction(stats.GetFirstSampleTime(), GameClock::Get().GetGameTime());
    // The pixels before the oldest kept sample stay empty.
    const int width = graph.GetWidth();
    const int empty = FloorToInt(float(double(startFraction) * width));
    const int drawn = width - empty;
    // Nothing is drawn when the empty part fills the whole width, and the check avoids a division
    // by zero.
    const double position = drawn > 0 ? double(point.x - (graph.left + empty)) / drawn : 0.0;
    const int sample = ToInt(std::round(double(stats.GetSampleCount() - 1) * position));
    // Points in the empty part have a negative position. Those within half a sample of the start
    // still round to sample 0, the others give none.
    if (sample < 0)
        return std::nullopt;
    return sample;
}

bool StatsContentWindow::OnCursorQuery(Point point)
{
    if (!IsGameShown())
        return false;
    const std::optional<int> sample = FindSampleAt(point);
    if (!sample)
        return false;
    // The query counts as answered even when there is no card to fill.
    if (DetailedInfoCardWindow* card = DetailedInfoCardWindow::Find())
        card->Show(InitStatisticInfoCardSubject(*sample, GetSelectedStat()));
    return true;
}

} // namespace Velk
