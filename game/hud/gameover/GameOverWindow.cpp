/*
 * Shows the local player the outcome of the game and offers the way out to the front end. The
 * window serves as its own definition: the constructor hands itself to UseDefinition, and Describe
 * names the places, fonts and brushes that RenderOutcome later reads. Opening and closing bracket
 * the life of the outcome's brush set, and Render draws the base dialog first and the outcome over
 * it. The texts, pictures and emblem come from the active player's race and theme at each draw, so
 * nothing about the outcome is stored here.
 */
#include "game/hud/gameover/GameOverWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/appearance/PlayerThemeRef.h"
#include "game/player/race/IPlayerDef.h"
#include "game/view/colors/HUDColor.h"

#include <utility>

namespace Velk
{
namespace
{

/// The brushes of the outcome's pictures, loaded while the dialog shows.
constexpr StringView gameOverBrushSet = u"GameOver";

} // namespace

GameOverWindow::GameOverWindow(const Galaxy& galaxy, std::function<void()> exitToFrontEnd)
    : DialogWindow(u"GameOverWindow", DialogButtons::Both), galaxy(galaxy), exitToFrontEnd(std::move(exitToFrontEnd))
{
    UseDefinition(*this, defName);
}

void GameOverWindow::Describe(Fields& fields)
{
    // The base dialog's fields share this one definition, so they have to be described here too,
    // or the dialog would lose its own settings.
    DialogWindow::Describe(fields);
    fields("pictureArea", pictureArea);
    fields("themeBackdropArea", themeBackdropArea);
    fields("themeIconArea", themeIconArea);
    fields("textBackdropArea", textBackdropArea);
    fields("playerStatusTextArea", playerStatusTextArea);
    fields("playerPhraseTextArea", playerPhraseTextArea);
    fields("playerStatusTextFont", playerStatusTextFont);
    fields("playerPhraseTextFont", playerPhraseTextFont);
    fields("textBackdropBrush", textBackdropBrush);
    fields("textOverlayBrush", textOverlayBrush);
    fields("pictureOverlayBrush", pictureOverlayBrush);
}

bool GameOverWindow::OnAccept()
{
    // The callback must hold a target, since calling an empty std::function throws.
    exitToFrontEnd();
    return true;
}

void GameOverWindow::OnOpened()
{
    BrushSystem::Get().LoadOnDemandSet(gameOverBrushSet);
}

void GameOverWindow::OnClosed()
{
    // Must name the same set as OnOpened, so that each load is matched by a clear.
    BrushSystem::Get().ClearOnDemandSet(gameOverBrushSet);
}

void GameOverWindow::Render(Point cursor)
{
    DialogWindow::Render(cursor);
    // With no active player the dialog still draws, with its panel and buttons but no outcome.
    if (Entity* player = galaxy.GetPlayerSystem().GetActivePlayer())
        RenderOutcome(*player, GetContentArea().GetTopLeft());
}

void GameOverWindow::RenderOutcome(Entity& player, Point contentTopLeft) const
{
    // The entity passed in must be a player: its player interface is used without a test.
    const IPlayer& owner = *player.GetIPlayer();
    const PlayerGameOverWindowData& data = owner.GetRace().data.gameOverWindowData;
    // Only two outcomes are told apart: a status other than Won gets the lost picture, status line
    // and phrase.
    const bool won = owner.GetVictoryStatus() == PlayerVictoryStatus::Won;
    const float alpha = GetAlpha();
    const Color playerColor = HUDColor::Get().GetPlayerColor(galaxy.GetPlayerSystem(), owner.GetIndex(), alpha);
    WindowPainter& painter = WindowPainter::Get();
    StringSystem& strings = StringSystem::Get();
    // The defined areas count from the content's top left, so each has to go through this before
    // use: an area starting at (10, 20) in content at (300, 200) is drawn at (310, 220).
    const auto place = [contentTopLeft](const Rectangle& area) { return area.Offset(contentTopLeft); };

    RenderBrushInArea(won ? data.hasWonPicture : data.hasLostPicture, place(pictureArea));

    RenderBrushInArea(textBackdropBrush, place(textBackdropArea));
    const StringView statusFormat =
        strings.GetString(won ? data.hasWonStatusFormatStringId.View() : data.hasLostStatusFormatStringId.View());
    AddTextPaintItem(FormatTempString(statusFormat, owner.GetName()), place(playerStatusTextArea), playerColor,
                     playerStatusTextFont,
                     {.horizontal = HorizontalAlignment::Left, .vertical = VerticalAlignment::Center});
    AddTextPaintItem(strings.GetString(won ? data.hasWonPhraseStringId.View() : data.hasLostPhraseStringId.View()),
                     place(playerPhraseTextArea), HUDColor::Get().GetHighlightColor(alpha), playerPhraseTextFont,
                     {.horizontal = HorizontalAlignment::Center, .vertical = VerticalAlignment::Center});
    // Added after both texts and over the same area as the backdrop, which places the texts
    // between the two brushes.
    RenderBrushInArea(textOverlayBrush, place(textBackdropArea));
    painter.OutlineArea(place(textBackdropArea), NamedColor::Yellow);
    painter.OutlineArea(place(playerStatusTextArea), NamedColor::YellowGreen);
    painter.OutlineArea(place(playerPhraseTextArea), NamedColor::Green);

    RenderBrushInArea(data.themeBackdropBrush, place(themeBackdropArea));
    if (const Brush* emblem = owner.GetThemeRef().GetTheme(PlayerThemeType::Picture))
    {
        // The emblem is built as an item by hand because it needs the player's colour and a
        // centred draw mode; a theme without a picture leaves just the backdrop.
        BrushItem item = MakeBrushItem(emblem, place(themeIconArea), BrushDrawMode::Centered);
        item.color = playerColor;
        painter.PaintBrushItem(item);
    }
    painter.OutlineArea(place(themeBackdropArea), NamedColor::Blue);
    painter.OutlineArea(place(themeIconArea), NamedColor::BlueViolet);

    RenderBrushInArea(pictureOverlayBrush, place(pictureArea));
    painter.OutlineArea(place(pictureArea), NamedColor::Pink);
}

} // namespace Velk
