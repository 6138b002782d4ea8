/*
 * Draws the notice of the player whom the pirates target, from a backdrop up to an overlay. Render
 * asks the galaxy's raid system for the target at each draw and keeps nothing in between, so a new
 * target shows by itself; without one, only the backdrop, the overlay and the outline are drawn.
 * RenderTarget reads the player's data, then paints the portrait, the bounty, the name and the
 * wanted line.
 */
#include "game/screens/npc/PirateTargetWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/NumberFormat.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/pirates/PirateRaidSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/brushes/HUDBrushes.h"
#include "game/player/IPlayer.h"
#include "game/view/colors/HUDColor.h"

namespace Velk
{
namespace
{

// Shared by the bounty, the name and the wanted line, so that all three align alike in their
// areas.
constexpr TextFormat lineFormat = {
    .horizontal = HorizontalAlignment::Left, .vertical = VerticalAlignment::Center, .noShadow = true};

} // namespace

void PirateTargetWindow::Def::Describe(Fields& fields)
{
    fields("area", area);
    fields("wantedTextArea", wantedTextArea);
    fields("bountyAmountAreas", bountyAmountAreas);
    fields("playerNameAndIconAreas", playerNameAndIconAreas);
    fields("playerPortraitArea", playerPortraitArea);
    fields("backdrop", backdrop);
    fields("overlay", overlay);
    fields("wantedTextString", wantedTextString);
    fields("bountyAmountFont", bountyAmountFont);
    fields("wantedTextFont", wantedTextFont);
    fields("playerNameFont", playerNameFont);
}

PirateTargetWindow::PirateTargetWindow(const Galaxy& galaxy, const Def& def)
    : Window(u"PirateTargetWindow"), galaxy(galaxy), def(def)
{}

// The target comes between the two brushes, so that the backdrop lies behind it and the overlay in
// front.
void PirateTargetWindow::Render(Point /*cursor*/)
{
    RenderBrush(def.backdrop);
    if (const Entity* target = galaxy.GetPirateRaidSystem().GetTargetPlayer())
        RenderTarget(*target);
    RenderBrush(def.overlay);
    WindowPainter::Get().OutlineArea(GetArea(), NamedColor::Cyan);
}

// The entity must have an IPlayer, as the pointer is dereferenced at once. The cast only serves to
// call GetIPlayer; the result is held as const again, so drawing changes nothing in the player.
void PirateTargetWindow::RenderTarget(const Entity& target) const
{
    const IPlayer& player = *const_cast<Entity&>(target).GetIPlayer();
    const PlayerSystem& players = galaxy.GetPlayerSystem();
    // Areas in the definition count from the window's corner: with the window at (100, 50), an
    // area at (10, 20) is painted at (110, 70).
    const Point corner = GetArea().GetTopLeft();
    const HUDColor& colors = HUDColor::Get();
    WindowPainter& painter = WindowPainter::Get();

    RenderBrushInArea(player.GetPictureRef().GetPicture(PlayerPictureType::SmallScreenPicture),
                      def.playerPortraitArea.Offset(corner));

    const float bounty = players.GetTotalBountyOnPlayer(player.GetIndex(), true);
    // Without an active player no icon is looked up and the brush stays null; the amount is
    // written all the same.
    const Brush* credits =
        players.GetActivePlayer() ? HUDBrushes(players).GetHUDBrush(HUDBrushId::ResourceHUDIconCredits) : nullptr;
    RenderBrushInArea(credits, def.bountyAmountAreas.GetIconArea(corner));
    AddTextPaintItem(FormatNumber(NumberStyle::NoDecimals, bounty), def.bountyAmountAreas.GetTextArea(corner),
                     colors.GetNormalColor(GetAlpha()), def.bountyAmountFont, lineFormat);

    // One colour serves both the planet icon and the name, and it carries the window's alpha.
    const Color playerColour = colors.GetPlayerDisplayColor(players, player.GetIndex(), GetAlpha());
    painter.PaintBrush(player.GetThemeRef().GetTheme(PlayerThemeType::PlanetIcon), playerColour,
                       def.playerNameAndIconAreas.GetIconArea(corner));
    AddTextPaintItem(player.GetName(), def.playerNameAndIconAreas.GetTextArea(corner), playerColour, def.playerNameFont,
                     lineFormat);

    AddTextPaintItem(def.wantedTextString.GetText(), def.wantedTextArea.Offset(corner),
                     colors.GetNegativeColor(GetAlpha()), def.wantedTextFont, lineFormat);
    painter.OutlineArea(def.playerPortraitArea.Offset(corner), NamedColor::Green);
    painter.OutlineArea(def.wantedTextArea.Offset(corner), NamedColor::Red);
}

} // namespace Velk
