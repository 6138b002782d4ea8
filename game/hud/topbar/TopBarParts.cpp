/*
 * Paints the top bar's parts from the local player's state and opens the economy card on hover.
 * The parts hold one TopBarSource by reference and ask it anew in each frame, so a change of
 * player needs no notice to them. Stocks and slot counts come from the player's economy while
 * painting; the caps also depend on UpdateLayout, which chooses their form and place before they
 * paint. Without a local player the numbers, emblem and name are left out, while the outlines are
 * still drawn.
 */
#include "game/hud/topbar/TopBarParts.h"

#include "engine/foundation/records/Fields.h"
#include "engine/media/fonts/Font.h"
#include "engine/ui/painter/LayeredItem.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/entity/Entity.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/brushes/HUDBrushes.h"
#include "game/infocards/EconomyInfoCard.h"
#include "game/net/commands/CommandSession.h"
#include "game/net/commands/CommandSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/appearance/PlayerThemeRef.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/player/race/IPlayerDef.h"
#include "game/player/records/ResourceType.h"
#include "game/view/colors/HUDColor.h"

#include <cmath>

namespace Velk
{
namespace
{

/// The layer of the resource summaries among the painter's layered items.
constexpr int resourceSummaryKey = 52;

/// White while the count holds, red once it is exceeded.
Color GetCountColor(const Window& window, bool isWithinLimit)
{
    // Both colours carry the window's alpha, so a count fades with its window.
    return isWithinLimit ? window.GetAlphaColor(NamedColor::White)
                         : Color(NamedColor::Red).WithAlpha(window.GetAlpha());
}

TextFormat GetCountTextFormat()
{
    return {.horizontal = HorizontalAlignment::Center, .vertical = VerticalAlignment::Center, .noShadow = true};
}

// The number is centred over the whole window, so the slot windows describe a font but no text
// area.
void RenderCount(const Window& window, int count, bool isWithinLimit, FontId font)
{
    WindowText text;
    text.Format("%d", count);
    Window::AddTextPaintItem(text, window.GetArea(), GetCountColor(window, isWithinLimit), font, GetCountTextFormat());
}

} // namespace

Entity* TopBarSource::GetLocalPlayer() const
{
    return players.GetActivePlayer();
}

bool TopBarSource::ArePendingValuesShown() const
{
    // The values themselves leave the changes out while the developers ask for the simulation's own.
    return !commands.GetSession().IsMigrating();
}

EconomySummaryWindow::EconomySummaryWindow(const TopBarSource& source, EconomyInfoCard& card, ResourceType resource)
    : ScreenWindow(u"EconomySummaryWindow"), source(source), card(card), resource(resource)
{}

void EconomySummaryWindow::Describe(Fields& fields)
{
    ScreenWindow::Describe(fields);
    fields("fontId", fontId);
    fields("iconArea", iconArea);
    fields("textArea", textArea);
}

float EconomySummaryWindow::GetShownAmount() const
{
    Entity* player = source.GetLocalPlayer();
    if (!player)
        return 0.0f;
    const UISimulationValue<float>* stock = player->GetIPlayer()->GetEconomy().FindStock(resource);
    return stock ? stock->Get(source.ArePendingValuesShown()) : -1.0f;
}

void EconomySummaryWindow::Render(Point /*cursor*/)
{
    WindowPainter& painter = WindowPainter::Get();
    // Nobody's stock is shown while no player is watched, as in a playback of a seat that nobody plays.
    if (source.GetLocalPlayer())
    {
        const Brush* icon = HUDBrushes(source.players).GetResourceHUDIconBrush(resource);
        WindowText amount;
        // Rounds to the nearest whole number, unlike the supply count, which rounds down: a stock
        // of 99.6 reads 100.
        amount.Format("%.0f", GetShownAmount());

        // Icon and amount go to the painter as one item, under the key that the summaries of the
        // other resources use too.
        LayeredItem layers(resourceSummaryKey);
        layers.AddBrush(MakeBrushItem(icon, ToScreen(iconArea)));
        layers.AddText({amount,
                        ToScreen(textArea),
                        HUDColor::Get().GetNormalColor(GetAlpha()),
                        fontId,
                        {.horizontal = HorizontalAlignment::Right, .vertical = VerticalAlignment::Center}});
        painter.AddLayeredItem(layers);
    }
    // These stand outside the test for a player, so the window's parts are outlined even when no
    // amount is shown.
    painter.OutlineArea(GetArea(), NamedColor::Blue);
    painter.OutlineArea(ToScreen(iconArea), NamedColor::Yellow);
    painter.OutlineArea(ToScreen(textArea), NamedColor::White);
}

// The point does not matter, since the whole window stands for one resource. The card is shared
// with the other summaries, so each has to name its own content when it is hovered.
bool EconomySummaryWindow::OnCursorQuery(Point /*point*/)
{
    card.ShowResourceCard(int(resource));
    return true;
}

// The kind is fixed for the window's life: it picks the name here, the count and its limit in
// Render, and the card's content in OnCursorQuery.
SlotSummaryWindow::SlotSummaryWindow(const TopBarSource& source, EconomyInfoCard& card, Slots slots)
    : ScreenWindow(slots == Slots::Supply ? u"ShipSlotSummaryWindow" : u"CapitalShipSlotSummaryWindow"), source(source),
      card(card), slots(slots)
{}

void SlotSummaryWindow::Describe(Fields& fields)
{
    ScreenWindow::Describe(fields);
    fields("fontId", fontId);
}

void SlotSummaryWindow::Render(Point /*cursor*/)
{
    if (Entity* player = source.GetLocalPlayer())
    {
        const PlayerEconomyShipSlots& shipSlots = player->GetIPlayer()->GetEconomy().GetShipSlots();
        const bool withPending = source.ArePendingValuesShown();
        if (slots == Slots::Supply)
        {
            const float used = shipSlots.GetUsedSupplySlots(withPending);
            // The free part is rounded down, while the colour follows the unrounded values. Of 10
            // slots, 7.5 used shows 2 in white, and 10 used shows 0, still white. With 10.5 used,
            // floor(-0.5) gives -1 in red, where a bare cast to int would show 0.
            RenderCount(*this, int(std::floor(shipSlots.maxSupplySlots - used)), used <= shipSlots.maxSupplySlots,
                        fontId);
        }
        else
        {
            // A full count is already red here: 3 slots with 3 used show 0 in red, whereas supply
            // turns red only once it is exceeded.
            const int free = shipSlots.maxCapitalShipSlots - shipSlots.GetUsedCapitalShipSlots(withPending);
            RenderCount(*this, free, free > 0, fontId);
        }
    }
    WindowPainter::Get().OutlineArea(GetArea(), NamedColor::Red);
}

bool SlotSummaryWindow::OnCursorQuery(Point /*point*/)
{
    if (slots == Slots::Supply)
        card.ShowShipSlotsCard();
    else
        card.ShowCapitalShipSlotsCard();
    return true;
}

TopBarCapWindow::TopBarCapWindow(const TopBarSource& source, bool isLeftSide) : source(source), isLeftSide(isLeftSide)
{}

// The cap's own area is no field: UpdateLayout derives it from the two areas and the tolerance
// given here.
void TopBarCapWindow::Describe(Fields& fields)
{
    fields("highResGapTolerance", highResGapTolerance);
    fields("lowResArea", lowResArea);
    fields("highResArea", highResArea);
    fields("lowResBrush", lowResBrush);
    fields("highResBrush", highResBrush);
    fields("playerIconArea", playerIconArea);
    fields("playerNameArea", playerNameArea);
    fields("playerNameFont", playerNameFont);
}

// Reads the areas of the bar and of the screen that holds it, so both have to be placed before the
// cap. Until the cap has both above it, it keeps its present area and flags.
void TopBarCapWindow::UpdateLayout()
{
    const Window* bar = GetParent();
    const Window* screen = bar ? bar->GetParent() : nullptr;
    if (!screen)
        return;

    const Rectangle& barArea = bar->GetArea();
    const Rectangle& screenArea = screen->GetArea();
    // A screen from 0 to 1920 with a bar from 460 to 1460 leaves 460 on either side. A tolerance
    // of 400 then gives the large form; one of 460 keeps the small form, since the room has to
    // exceed it.
    const int room = isLeftSide ? barArea.left - screenArea.left : screenArea.right - barArea.right;
    isHighRes = room > highResGapTolerance;
    // Settled by the layout alone, so it can be true while there is no player to show.
    showsPlayer = isLeftSide && isHighRes;
    // Each form has its own anchor: the large one moves with the bar, the small one stays with the
    // screen. On the right the offset starts at a top-right corner, so an area from -200 to 0 ends
    // exactly at that corner.
    if (isLeftSide)
        SetArea(isHighRes ? highResArea.Offset(barArea.GetTopLeft()) : lowResArea.Offset(screenArea.GetTopLeft()));
    else
        SetArea(isHighRes ? highResArea.Offset(barArea.GetTopRight()) : lowResArea.Offset(screenArea.GetTopRight()));
}

void TopBarCapWindow::Render(Point /*cursor*/)
{
    RenderStretchedBrush((isHighRes ? highResBrush : lowResBrush).GetBrush(), GetArea());
    if (showsPlayer)
        RenderPlayer();
    WindowPainter::Get().OutlineArea(GetArea(), NamedColor::Red);
}

// The flag that leads here tells only that there is room, so the player is checked again. A theme
// without an emblem leaves the icon out, and the name is still painted.
void TopBarCapWindow::RenderPlayer() const
{
    Entity* player = source.GetLocalPlayer();
    if (!player)
        return;

    const IPlayer& owner = *player->GetIPlayer();
    const Color color = HUDColor::Get().GetPlayerColor(source.players, owner.GetIndex(), GetAlpha());
    WindowPainter& painter = WindowPainter::Get();
    if (const Brush* emblem = owner.GetThemeRef().GetTheme(PlayerThemeType::PlanetIcon))
        painter.PaintBrush(emblem, color, ToScreen(playerIconArea));
    AddTextPaintItem(
        owner.GetName(), ToScreen(playerNameArea), color, playerNameFont,
        {.horizontal = HorizontalAlignment::Left, .vertical = VerticalAlignment::Center, .wordWrap = true});
}

void TopWindowBackdrop::Render(Point /*cursor*/)
{
    RenderStretchedBrush(HUDBrushes(source.players).GetHUDBrush(HUDBrushId::TopWindowBackdrop), GetArea());
    WindowPainter::Get().OutlineArea(GetArea(), NamedColor::White);
}

} // namespace Velk
