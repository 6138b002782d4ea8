/*
 * Decides and draws what each row of the page shows and offers. RefreshPlayerWindows() hands slot
 * indices to a fixed set of rows, and a row keeps nothing but that index: it looks up the game,
 * the setup slot and the player entity through the page's owner whenever it needs them.
 * GetActionKind() is the one decision behind a button's text, icon, visibility and press, so these
 * cannot disagree while the state stands still. Every row and button refers to the page's single
 * playerWindowDef, which Describe() fills after the rows have been made.
 */
#include "game/screens/escape/EscapeMenuNetworkStatusContentWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/net/transport/connection/JoiningPlayer.h"
#include "game/player/IPlayer.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/LocalPlayer.h"
#include "game/screens/escape/EscapeMenuScreen.h"
#include "game/session/Game.h"
#include "game/session/LatencyText.h"
#include "game/view/colors/HUDColor.h"
#include "game/view/colors/HudStandingColors.h"

#include <algorithm>

namespace Velk
{
namespace
{

using ActionKind = EscapeMenuNetworkStatusContentWindow::ActionKind;

// Has to match the number of ActionKind values, None included. GetActionKind() casts a remainder
// by this count to the enumeration, so the highest result is 3, CancelMigration.
constexpr int actionKindCount = 4;

/// Seconds of a tick.
constexpr double tickSeconds = 0.01;
/// Ticks of work per tick at which the computer counts as slowest, and how far below that it counts as fastest.
constexpr double slowestTickLoad = 2.0;
// The width of the range, not a load of its own: 2.0 - 1.9 = 0.1 is the load at which the standing
// reaches 1.
constexpr double fastRangeTickLoad = 1.9;

constexpr TextFormat centredFigure = {.horizontal = HorizontalAlignment::Center, .vertical = VerticalAlignment::Center};
// Gives no horizontal alignment, so names take the default of TextFormat while the figures are
// centred.
constexpr TextFormat nameFormat = {.vertical = VerticalAlignment::Center, .noShadow = true};

// Scales the colour's own alpha instead of replacing it, so a colour that is already translucent
// stays so in proportion as the window fades.
Color MultiplyAlpha(const Color& color, float alpha)
{
    return color.WithAlpha(float(double(color.alpha) * alpha));
}

} // namespace

// The standing runs from 0 for the slowest computer to 1 for the fastest, and the text shows its
// complement as a percentage. An average of 0.01 s is a load of 1, a standing of (2 - 1) / 1.9 =
// 0.526 and the text "47"; 0.005 s gives 0.789 and "21". The clamp keeps the text within 0 to 100
// and the blend within its three colours, however long a tick takes.
LatencyText FormatComputerLoad(float averageTickUpdateTime, float alpha, const StandingColors& colors)
{
    const double load = double(averageTickUpdateTime) / tickSeconds;
    const float standing = std::clamp(float((slowestTickLoad - load) / fastRangeTickLoad), 0.0f, 1.0f);
    LatencyText shown;
    shown.text.Format("%.0f", double(1.0f - standing) * 100.0);
    // The colours go from negative to positive because the standing, not the printed figure,
    // drives the blend; the two run in opposite directions.
    shown.color =
        Color::Lerp3(MultiplyAlpha(colors.GetNegativeColor(), alpha), MultiplyAlpha(colors.GetWarningColor(), alpha),
                     MultiplyAlpha(colors.GetPositiveColor(), alpha), standing);
    return shown;
}

// Filled in place as part of the page's own Describe(). Rows hold a reference to this object and
// not a copy, so they see newly read values without being rebuilt.
void EscapeMenuNetworkStatusContentWindow::PlayerWindowDef::Describe(Fields& fields)
{
    fields("statusOkTextId", statusOkTextId);
    fields("statusLaggingTextId", statusLaggingTextId);
    fields("statusMigratingTextId", statusMigratingTextId);
    fields("statusLoadingTextId", statusLoadingTextId);
    fields("statusDisconnectedTextId", statusDisconnectedTextId);
    fields("dropLaggingPlayerTextId", dropLaggingPlayerTextId);
    fields("dropMigratingPlayerTextId", dropMigratingPlayerTextId);
    fields("cancelMigrationTextId", cancelMigrationTextId);
    fields("dropLaggingPlayerIcon", dropLaggingPlayerIcon);
    fields("dropMigratingPlayerIcon", dropMigratingPlayerIcon);
    fields("cancelMigrationIcon", cancelMigrationIcon);
    fields("themeArea", themeArea);
    fields("nameArea", nameArea);
    fields("computerSpeedArea", computerSpeedArea);
    fields("networkSpeedArea", networkSpeedArea);
    fields("statusArea", statusArea);
    fields("actionButtonInternals", actionButtonInternals);
}

EscapeMenuNetworkStatusContentWindow::PlayerActionButton::PlayerActionButton(PlayerWindow& playerWindow)
    : ScreenButton(u"PlayerActionButton", [&playerWindow] { playerWindow.PerformAction(); }), playerWindow(playerWindow)
{
    // Runs while the row is still under construction. It works because PlayerWindow declares def
    // ahead of actionButton, so the reference that GetDef() returns is already bound; declaring
    // the button first would break this.
    SetInternalsOverride(&playerWindow.GetDef().actionButtonInternals);
}

WindowText EscapeMenuNetworkStatusContentWindow::PlayerActionButton::GetText() const
{
    const PlayerWindowDef& def = playerWindow.GetDef();
    switch (playerWindow.GetActionKind())
    {
    case ActionKind::DropLaggingPlayer:
        return WindowText(def.dropLaggingPlayerTextId.GetText());
    case ActionKind::DropMigratingPlayer:
        return WindowText(def.dropMigratingPlayerTextId.GetText());
    case ActionKind::CancelMigration:
        return WindowText(def.cancelMigrationTextId.GetText());
    case ActionKind::None:
        break;
    }
    // Reached for None, where the row hides the button at its next draw, so the empty text is seen
    // by callers that ask anyway.
    return {};
}

const Brush* EscapeMenuNetworkStatusContentWindow::PlayerActionButton::GetIconBrush() const
{
    const PlayerWindowDef& def = playerWindow.GetDef();
    switch (playerWindow.GetActionKind())
    {
    case ActionKind::DropLaggingPlayer:
        return def.dropLaggingPlayerIcon.GetBrush();
    case ActionKind::DropMigratingPlayer:
        return def.dropMigratingPlayerIcon.GetBrush();
    case ActionKind::CancelMigration:
        return def.cancelMigrationIcon.GetBrush();
    case ActionKind::None:
        break;
    }
    return nullptr;
}

// A row starts hidden and without a slot; RefreshPlayerWindows() is what gives it one and shows
// it.
EscapeMenuNetworkStatusContentWindow::PlayerWindow::PlayerWindow(EscapeMenuNetworkStatusContentWindow& page,
                                                                 const PlayerWindowDef& def)
    : Window(u"PlayerWindow"), page(page), def(def)
{
    SetVisible(false);
    AddChild(actionButton);
}

EscapeMenuNetworkStatusContentWindow::PlayerWindow::~PlayerWindow()
{
    // The button is a member and is destroyed before the Window base, so it is detached here while
    // both still exist.
    RemoveAllChildren();
}

// Null without a game as well as for a row with no slot, so a caller that gets a player may rely
// on the game being there.
Entity* EscapeMenuNetworkStatusContentWindow::PlayerWindow::FindPlayer() const
{
    Game* game = page.GetOwner().GetGame();
    return game && slotIndex != noSlot ? game->GetGalaxy().GetPlayerSystem().GetNormalPlayer(slotIndex) : nullptr;
}

// Read from the setup's slot and not from the player entity, so it does not depend on FindPlayer()
// finding one. Without a game or a slot the result is invalidPlayerNetworkId, which callers
// compare against.
std::uint32_t EscapeMenuNetworkStatusContentWindow::PlayerWindow::GetNetworkId() const
{
    Game* game = page.GetOwner().GetGame();
    const PlayerSetupSlot* slot =
        game ? game->GetGalaxy().GetPlayerSystem().GetCurrentSetup().FindSlot(slotIndex) : nullptr;
    return slot ? slot->networkPlayerID : invalidPlayerNetworkId;
}

bool EscapeMenuNetworkStatusContentWindow::PlayerWindow::IsLocalPlayerRow() const
{
    // The first test keeps an unused row from ever counting as the local player's, even if the
    // local index were -1 too.
    return slotIndex != noSlot && slotIndex == LocalPlayer::Get().GetIndex();
}

ActionKind EscapeMenuNetworkStatusContentWindow::PlayerWindow::GetActionKind() const
{
    // The developer's override shows each button without a network game to need it.
    const int forced = DebugSwitches::Get().forceEscapeMenuNetworkStatusAction % actionKindCount;
    // The remainder keeps the sign of the switch, hence the negation: 6 gives 2,
    // DropMigratingPlayer, and -5 gives -1, then 1, DropLaggingPlayer. Multiples of 4 leave the
    // override off.
    if (forced != 0)
        return ActionKind(forced < 0 ? -forced : forced);
    if (slotIndex == noSlot)
        return ActionKind::None;

    const EscapeMenuSession& session = page.GetOwner().GetSession();
    const std::uint32_t networkId = GetNetworkId();
    // Every path in this branch returns, so a lagging player cannot be dropped while a hand-over
    // runs. The new server gets a button on the rows of players with a valid identifier but no
    // client yet; any other peer gets one on its own row alone, and loses it once the cancel has
    // been requested.
    if (session.IsMigrating())
    {
        if (session.IsNewServer() && networkId != invalidPlayerNetworkId && !session.HasClientWithPlayerId(networkId))
            return ActionKind::DropMigratingPlayer;
        if (IsLocalPlayerRow() && !session.IsNewServer() && !session.IsMigrationCancelRequested())
            return ActionKind::CancelMigration;
        return ActionKind::None;
    }
    Entity* player = FindPlayer();
    if (session.IsServerRunning() && player && player->GetIPlayer()->isLagging && networkId != invalidPlayerNetworkId)
        return ActionKind::DropLaggingPlayer;
    return ActionKind::None;
}

// The tests are ordered by precedence, the first match giving the word. A hand-over comes before
// everything else, since the session then tells more than the players' last reports.
const StringId& EscapeMenuNetworkStatusContentWindow::PlayerWindow::GetStatusTextId() const
{
    const EscapeMenuSession& session = page.GetOwner().GetSession();
    const std::uint32_t networkId = GetNetworkId();
    if (session.IsMigrating())
    {
        if (session.IsNewServer())
            return session.HasClientWithPlayerId(networkId) ? def.statusOkTextId : def.statusMigratingTextId;
        // A peer that is not the new server shows the hand-over on its own row and counts the
        // others as disconnected for its duration.
        return IsLocalPlayerRow() ? def.statusMigratingTextId : def.statusDisconnectedTextId;
    }
    if (networkId == invalidPlayerNetworkId)
        return def.statusDisconnectedTextId;
    Entity* player = FindPlayer();
    if (!player)
        return def.statusDisconnectedTextId;
    const PlayerClientInfo& info = player->GetIPlayer()->clientInfo;
    // Comes before the other flags: a player with no known tick yet reads as loading, even if
    // marked as migrating or lagging. Of those two, migrating wins.
    if (info.lastKnownTick == 0)
        return def.statusLoadingTextId;
    if (info.isMigrating)
        return def.statusMigratingTextId;
    if (info.isLagging)
        return def.statusLaggingTextId;
    // A remote player who is connected, has reported and neither migrates nor lags is as well as the local one.
    return def.statusOkTextId;
}

// The action is worked out again at the press and not remembered from the draw. If the state has
// changed in between, the press does what fits now, or nothing for None. The developer's override
// counts here too, so a forced button really performs its action.
void EscapeMenuNetworkStatusContentWindow::PlayerWindow::PerformAction()
{
    EscapeMenuSession& session = page.GetOwner().GetSession();
    const std::uint32_t networkId = GetNetworkId();
    switch (GetActionKind())
    {
    case ActionKind::DropLaggingPlayer:
        return session.DropPlayer(networkId);
    case ActionKind::DropMigratingPlayer:
        return session.StopWaitingForPlayer(networkId);
    case ActionKind::CancelMigration:
        return session.CancelMigration();
    case ActionKind::None:
        return;
    }
}

void EscapeMenuNetworkStatusContentWindow::PlayerWindow::OnAreaChanged()
{
    actionButton.UpdateLayout();
}

void EscapeMenuNetworkStatusContentWindow::PlayerWindow::Render(Point /*cursor*/)
{
    Entity* player = FindPlayer();
    if (player)
    {
        RenderThemeAndName(*player);
        RenderSpeeds(*player);
        const WindowText status(GetStatusTextId().GetText());
        AddTextPaintItem(status.View(), ToScreen(def.statusArea), HUDColor::Get().GetNormalColor(GetAlpha()),
                         FontId::AssetAndResourceAmount, centredFigure);
    }
    // Outside the player's test, so the button is still updated when no player entity is found.
    // SetVisible() is called only on a change, not at every draw.
    const bool showsButton = GetActionKind() != ActionKind::None;
    if (actionButton.IsVisible() != showsButton)
        actionButton.SetVisible(showsButton);
}

void EscapeMenuNetworkStatusContentWindow::PlayerWindow::RenderThemeAndName(Entity& player) const
{
    // Not tested for null: the player passed in came from FindPlayer(), which finds none without a
    // game.
    Game* game = page.GetOwner().GetGame();
    const PlayerSystem& players = game->GetGalaxy().GetPlayerSystem();
    const IPlayer& iPlayer = *player.GetIPlayer();
    const HUDColor& colors = HUDColor::Get();
    // A theme without an icon brush leaves the emblem out; the name is drawn all the same.
    if (const Brush* theme = iPlayer.GetThemeRef().GetTheme(PlayerThemeType::Icon))
    {
        BrushItem item = MakeBrushItem(theme, ToScreen(def.themeArea), BrushDrawMode::StretchBoth);
        item.color = colors.GetPlayerColor(players, slotIndex, GetAlpha());
        WindowPainter::Get().AddBrushItem(item);
    }
    AddTextPaintItem(iPlayer.GetName(), ToScreen(def.nameArea),
                     colors.GetPlayerDisplayColor(players, slotIndex, GetAlpha()), FontId::PlayerName, nameFormat);
}

void EscapeMenuNetworkStatusContentWindow::PlayerWindow::RenderSpeeds(Entity& player) const
{
    const PlayerClientInfo& info = player.GetIPlayer()->clientInfo;
    const HudStandingColors colors;
    const LatencyText load = FormatComputerLoad(info.averageTickUpdateTime, GetAlpha(), colors);
    AddTextPaintItem(load.text.View(), ToScreen(def.computerSpeedArea), load.color, FontId::AssetAndResourceAmount,
                     centredFigure);
    const LatencyText latency = FormatLatency(info.latency, GetAlpha(), colors);
    AddTextPaintItem(latency.text.View(), ToScreen(def.networkSpeedArea), latency.color, FontId::AssetAndResourceAmount,
                     centredFigure);
}

EscapeMenuNetworkStatusContentWindow::EscapeMenuNetworkStatusContentWindow(EscapeMenuScreen& owner)
    : FixedIconAndTextTabContentWindow(u"EscapeMenuNetworkStatusContentWindow"), owner(owner)
{
    // One row for each possible slot is made up front, so refreshing only reassigns and hides
    // rows, and references to them last as long as the page.
    for (std::unique_ptr<PlayerWindow>& row : playerWindows)
    {
        row = std::make_unique<PlayerWindow>(*this, playerWindowDef);
        AddChild(*row);
    }
}

EscapeMenuNetworkStatusContentWindow::~EscapeMenuNetworkStatusContentWindow()
{
    RemoveAllChildren();
}

void EscapeMenuNetworkStatusContentWindow::Describe(Fields& fields)
{
    if (fields.IsWriting())
        return;
    FixedIconAndTextTabContentWindow::Describe(fields);
    fields("computerSpeedLabelTextId", computerSpeedLabelTextId);
    fields("networkSpeedLabelTextId", networkSpeedLabelTextId);
    fields("playerStatusLabelTextId", playerStatusLabelTextId);
    fields("computerSpeedLabelArea", computerSpeedLabelArea);
    fields("networkSpeedLabelArea", networkSpeedLabelArea);
    fields("playerStatusLabelArea", playerStatusLabelArea);
    fields("firstPlayerWindowArea", firstPlayerWindowArea);
    fields("playerWindowStride", playerWindowStride);
    fields("playerWindowDef", playerWindowDef);
    // The first area and the stride have just been read, so the rows are placed again; otherwise
    // they would keep places worked out from the old values.
    OnAreaChanged();
}

void EscapeMenuNetworkStatusContentWindow::RefreshPlayerWindows()
{
    // All rows are cleared first, before the game is looked for, so no row keeps a slot from an
    // earlier opening and a page without a game shows none.
    for (std::unique_ptr<PlayerWindow>& row : playerWindows)
    {
        row->SetVisible(false);
        row->SetSlotIndex(PlayerWindow::noSlot);
    }
    Game* game = owner.GetGame();
    if (!game)
        return;
    const PlayerSetup& setup = game->GetGalaxy().GetPlayerSystem().GetCurrentSetup();
    int row = 0;
    // Rows are packed while slots may have gaps: humans in slots 0, 3 and 5 take rows 0, 1 and 2.
    // The row never gets ahead of the slot, so it stays within playerWindows.
    for (int slot = 0; slot < normalPlayerCount; ++slot)
    {
        if (setup.slots[slot].status != PlayerSetupSlotStatus::Human)
            continue;
        playerWindows[row]->SetSlotIndex(slot);
        playerWindows[row]->SetVisible(true);
        ++row;
    }
}

void EscapeMenuNetworkStatusContentWindow::OnAreaChanged()
{
    // Hidden rows are placed too, so RefreshPlayerWindows() need not lay anything out. With the
    // page at (100, 200), a first area at (10, 40) and a stride of (0, 30), row 2 lands at (110,
    // 300).
    for (int row = 0; row < normalPlayerCount; ++row)
    {
        const Rectangle area = firstPlayerWindowArea.Offset(
            GetArea().GetTopLeft() + Point{row * playerWindowStride.width, row * playerWindowStride.height});
        playerWindows[row]->SetArea(area);
    }
}

void EscapeMenuNetworkStatusContentWindow::Render(Point /*cursor*/)
{
    const Color white = GetAlphaColor();
    // Pointers avoid copying the texts and areas, and give the three pairs the one type that the
    // braced list needs.
    for (const auto& [text, area] : {std::pair{&computerSpeedLabelTextId, &computerSpeedLabelArea},
                                     std::pair{&networkSpeedLabelTextId, &networkSpeedLabelArea},
                                     std::pair{&playerStatusLabelTextId, &playerStatusLabelArea}})
        AddTextPaintItem(text->GetText(), ToScreen(*area), white, FontId::ResearchTreeName, centredFigure);
}

} // namespace Velk
