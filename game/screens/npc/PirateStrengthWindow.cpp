/*
 * Shows how strong the next raid would be as one level's picture and text, between a backdrop and
 * an overlay that all levels share. Each Render asks GetShownLevel anew, which chooses by the raid
 * system's state and strength, so no level is stored.
 */
#include "game/screens/npc/PirateStrengthWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/pirates/PirateRaidSystem.h"
#include "game/view/colors/HUDColor.h"

#include <cstddef>

namespace Velk
{

void PirateStrengthWindow::LevelDef::Describe(Fields& fields)
{
    fields("brush", brush);
    fields("text", text);
}

void PirateStrengthWindow::Def::Describe(Fields& fields)
{
    fields("area", area);
    fields("textArea", textArea);
    fields("textFont", textFont);
    fields("backdrop", backdrop);
    fields("overlay", overlay);
    // The order of the levels must match the raid compositions, since GetShownLevel uses the
    // composition as the index.
    fields.Indexed("level-%d", levels);
    fields("levelDefWhenDead", levelDefWhenDead);
}

PirateStrengthWindow::PirateStrengthWindow(const Galaxy& galaxy, const Def& def)
    : Window(u"PirateStrengthWindow"), galaxy(galaxy), def(def)
{}

// Inactive is tested first, so no strength is computed for dead pirates. The result refers into
// the borrowed definition, and levels needs an entry for each composition that can be chosen.
const PirateStrengthWindow::LevelDef& PirateStrengthWindow::GetShownLevel() const
{
    const PirateRaidSystem& raids = galaxy.GetPirateRaidSystem();
    if (raids.GetState() == PirateRaidSystem::State::Inactive)
        return def.levelDefWhenDead;
    // The level is the raid's composition: the last threshold that the strength reaches.
    return def.levels[std::size_t(PirateRaidSystem::ChooseComposition(raids.ComputeRaidStrength()))];
}

void PirateStrengthWindow::Render(Point /*cursor*/)
{
    const LevelDef& level = GetShownLevel();
    const Rectangle text = ToScreen(def.textArea);
    RenderStretchedBrush(def.backdrop.GetBrush(), GetArea());
    // The level's picture fills the whole window, like the backdrop beneath it.
    RenderStretchedBrush(level.brush.GetBrush(), GetArea());
    AddTextPaintItem(
        level.text.GetText(), text, HUDColor::Get().GetNormalColor(GetAlpha()), def.textFont,
        {.horizontal = HorizontalAlignment::Left, .vertical = VerticalAlignment::Center, .noShadow = true});
    RenderStretchedBrush(def.overlay.GetBrush(), GetArea());
    WindowPainter& painter = WindowPainter::Get();
    painter.OutlineArea(GetArea(), NamedColor::Cyan);
    painter.OutlineArea(text, NamedColor::Red);
}

} // namespace Velk
