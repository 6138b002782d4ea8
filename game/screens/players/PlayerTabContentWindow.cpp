/*
 * Shows one player's page: portrait, icon and name, with child windows for rankings, dealings,
 * happiness and the quest. The page stores only the player's index and looks up the player and the
 * local player anew at each call, so its methods have to cope with a player that is not found. The
 * child windows hold a reference to the page and ask it for both players. Render first settles
 * which children are visible, then paints the page's own parts.
 */
#include "game/screens/players/PlayerTabContentWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/ui/brushes/BrushAnimationSystem.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "game/view/colors/HUDColor.h"

#include <initializer_list>

namespace Velk
{

// The definitions of the child windows are nested in this one, and each child borrows its part. It
// must therefore outlive the pages, which PlayerScreen shares it among.
void PlayerTabContentWindowDef::Describe(Fields& fields)
{
    fields("portraitFrameArea", portraitFrameArea);
    fields("portraitPictureArea", portraitPictureArea);
    fields("portraitUnderlay", portraitUnderlay);
    fields("portraitOverlay", portraitOverlay);
    fields("portraitOverlayWhenDead", portraitOverlayWhenDead);
    fields("iconArea", iconArea);
    fields("nameArea", nameArea);
    fields("nameFont", nameFont);
    fields("rankingWindowDef", rankingWindowDef);
    fields("tradeResourcesWindowDef", tradeResourcesWindowDef);
    fields("alliancesBackdropArea", alliancesBackdropArea);
    fields("alliancesBackdrop", alliancesBackdrop);
    fields("allianceWindowSharedDef", allianceWindowSharedDef);
    fields("ceaseFireAllianceWindowDef", ceaseFireAllianceWindowDef);
    fields("peaceTreatyAllianceWindowDef", peaceTreatyAllianceWindowDef);
    fields("tradeAllianceWindowDef", tradeAllianceWindowDef);
    fields("externalVisionAllianceWindowDef", externalVisionAllianceWindowDef);
    fields("internalVisionAllianceWindowDef", internalVisionAllianceWindowDef);
    fields("goToWarWindowDef", goToWarWindowDef);
    fields("happinessWindowDef", happinessWindowDef);
    fields("questWindowDef", questWindowDef);
}

// The children receive the page while it is still being constructed. PlayerPageWindow's
// constructor merely stores that reference; a child's constructor that called into the page could
// meet members not yet built.
PlayerTabContentWindow::PlayerTabContentWindow(Galaxy& galaxy, CommandSystem& commands,
                                               const PlayerTabContentWindowDef& def, int playerIndex)
    : TabContentWindow(u"PlayerTabContentWindow"), galaxy(galaxy), commands(commands), def(def),
      playerIndex(playerIndex), rankingWindow(*this, def.rankingWindowDef),
      tradeResourcesWindow(*this, def.tradeResourcesWindowDef),
      ceaseFireAllianceWindow(u"ceaseFireAllianceWindow", *this, def.allianceWindowSharedDef,
                              def.ceaseFireAllianceWindowDef, AllianceType::CeaseFire),
      peaceTreatyAllianceWindow(u"peaceTreatyAllianceWindow", *this, def.allianceWindowSharedDef,
                                def.peaceTreatyAllianceWindowDef, AllianceType::PeaceTreaty),
      tradeAllianceWindow(u"tradeAllianceWindow", *this, def.allianceWindowSharedDef, def.tradeAllianceWindowDef,
                          AllianceType::Trade),
      externalVisionAllianceWindow(u"externalVisionAllianceWindow", *this, def.allianceWindowSharedDef,
                                   def.externalVisionAllianceWindowDef, AllianceType::ExternalVision),
      internalVisionAllianceWindow(u"internalVisionAllianceWindow", *this, def.allianceWindowSharedDef,
                                   def.internalVisionAllianceWindowDef, AllianceType::InternalVision),
      goToWarWindow(*this, def.goToWarWindowDef), happinessWindow(*this, def.happinessWindowDef),
      questWindow(*this, def.questWindowDef)
{
    AddChildren(rankingWindow, tradeResourcesWindow, ceaseFireAllianceWindow, peaceTreatyAllianceWindow,
                tradeAllianceWindow, externalVisionAllianceWindow, internalVisionAllianceWindow, goToWarWindow,
                happinessWindow, questWindow);
    // Sets the visibility right away, so that it is not left open until the first render.
    ShowChildrenOfPage();
}

PlayerTabContentWindow::~PlayerTabContentWindow()
{
    // The children are members of this class and are destroyed before its base, so they are
    // detached while they still exist.
    RemoveAllChildren();
}

Entity* PlayerTabContentWindow::GetPlayerEntity() const
{
    return galaxy.GetPlayerSystem().FindPlayer(playerIndex);
}

IPlayer* PlayerTabContentWindow::GetPlayer() const
{
    // The entity is looked up first and may be null; the callers have to check the result for the
    // same reason.
    Entity* player = GetPlayerEntity();
    return player ? player->GetIPlayer() : nullptr;
}

IPlayer* PlayerTabContentWindow::GetLocalPlayer() const
{
    Entity* local = galaxy.GetPlayerSystem().GetActivePlayer();
    return local ? local->GetIPlayer() : nullptr;
}

bool PlayerTabContentWindow::IsLocalPlayersPage() const
{
    // Compares indices only, so it needs no player to be found. It follows the active player: when
    // that changes, the same page can turn from another player's into the local player's own.
    return playerIndex == galaxy.GetPlayerSystem().GetActivePlayerIndex();
}

bool PlayerTabContentWindow::IsComputerPlayer() const
{
    const IPlayer* player = GetPlayer();
    // Asks who is in control at this moment, so the answer can change during the life of a page. A
    // player that is not found counts as not computer-controlled, which leaves the quest window
    // blank.
    return player && player->GetAI().IsPlayerAIControlActive();
}

PlayerAllianceWindow& PlayerTabContentWindow::GetAllianceWindow(AllianceType type)
{
    switch (type)
    {
    case AllianceType::Trade:
        return tradeAllianceWindow;
    case AllianceType::ExternalVision:
        return externalVisionAllianceWindow;
    case AllianceType::InternalVision:
        return internalVisionAllianceWindow;
    case AllianceType::PeaceTreaty:
        return peaceTreatyAllianceWindow;
    // Covers the cease-fire and any value without a case of its own, so that a reference can
    // always be returned. A new alliance type would get the cease-fire window until it has its own
    // case.
    default:
        return ceaseFireAllianceWindow;
    }
}

const Brush* PlayerTabContentWindow::GetTabButtonIcon() const
{
    const IPlayer* player = GetPlayer();
    // Null without a player, just as the button's text is then empty.
    return player ? player->GetThemeRef().GetTheme(PlayerThemeType::Icon) : nullptr;
}

WindowText PlayerTabContentWindow::GetTabButtonText() const
{
    const IPlayer* player = GetPlayer();
    return player ? WindowText(player->GetName()) : WindowText();
}

Color PlayerTabContentWindow::GetPlayerColor() const
{
    // Carries the window's alpha, so the icon and the name fade with the page.
    return HUDColor::Get().GetPlayerDisplayColor(galaxy.GetPlayerSystem(), playerIndex, GetAlpha());
}

void PlayerTabContentWindow::RenderTabButtonIndicator(const Rectangle& indicatorArea)
{
    // The flag is what PlayerScreen::HighlightPlayerTab raises through SetAttention. The current
    // frame of the animation is fetched at each render, which keeps the indicator moving.
    if (attention)
        RenderBrushInArea(
            BrushAnimationSystem::Get().GetCurrentFrame(BrushAnimationId::PlayerTabButtonAttentionIndicator),
            indicatorArea);
}

void PlayerTabContentWindow::Render(Point /*cursor*/)
{
    // Comes first, so that the children's visibility and the backdrop below follow the same local
    // player within a frame.
    ShowChildrenOfPage();
    RenderPortrait();
    RenderNameAndRace();
    // This backdrop belongs to the alliance windows, which are hidden on the local player's own
    // page.
    if (!IsLocalPlayersPage())
        RenderBrushInArea(def.alliancesBackdrop, ToScreen(def.alliancesBackdropArea));
}

/// Set in every frame, since the local player may change under a page.
void PlayerTabContentWindow::ShowChildrenOfPage()
{
    const bool isOwn = IsLocalPlayersPage();
    const auto show = [](Window& child, bool isShown) {
        // Runs in every frame, so SetVisible is called only on a real change.
        if (child.IsVisible() != isShown)
            child.SetVisible(isShown);
    };
    show(rankingWindow, isOwn);
    // The ranking window and these windows are never shown together. The happiness and quest
    // windows are in neither group: their visibility is left alone, and the quest window decides
    // in its own Render whether to draw.
    for (Window* dealing : std::initializer_list<Window*>{
             &tradeResourcesWindow, &ceaseFireAllianceWindow, &peaceTreatyAllianceWindow, &tradeAllianceWindow,
             &externalVisionAllianceWindow, &internalVisionAllianceWindow, &goToWarWindow})
        show(*dealing, !isOwn);
}

void PlayerTabContentWindow::RenderPortrait() const
{
    const IPlayer* player = GetPlayer();
    const Rectangle frame = ToScreen(def.portraitFrameArea);
    const Rectangle picture = ToScreen(def.portraitPictureArea);
    RenderBrushInArea(def.portraitUnderlay, frame);
    // The picture goes between the underlay and the overlay, so the frame's overlay must follow
    // it. Without a player the frame is still drawn, but empty.
    if (player)
        RenderBrushInArea(player->GetPictureRef().GetPicture(PlayerPictureType::LargeScreenPicture), picture);
    // A player that is not found does not count as dead, so its frame gets the normal overlay.
    const bool isDead = player && player->HasLost();
    RenderBrushInArea(isDead ? def.portraitOverlayWhenDead : def.portraitOverlay, frame);
    WindowPainter& painter = WindowPainter::Get();
    painter.OutlineArea(frame, NamedColor::Yellow);
    painter.OutlineArea(picture, NamedColor::Green);
}

void PlayerTabContentWindow::RenderNameAndRace() const
{
    const IPlayer* player = GetPlayer();
    const Rectangle icon = ToScreen(def.iconArea);
    const Rectangle name = ToScreen(def.nameArea);
    if (player)
    {
        // Tints both the theme picture and the name, so that they match.
        const Color colour = GetPlayerColor();
        WindowPainter::Get().PaintBrush(player->GetThemeRef().GetTheme(PlayerThemeType::Picture), colour, icon);
        AddTextPaintItem(player->GetName(), name, colour, def.nameFont,
                         {.horizontal = HorizontalAlignment::Left, .vertical = VerticalAlignment::Center});
    }
    WindowPainter::Get().OutlineArea(icon, NamedColor::Red);
    WindowPainter::Get().OutlineArea(name, NamedColor::Red);
}

} // namespace Velk
