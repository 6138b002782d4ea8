/*
 * Shows and edits the user's player profile directly in the settings. The buttons step the
 * portrait or open the name dialog and the theme picker, and each change ends in a setting; the
 * two preview windows read those settings again whenever they render, so nothing has to notify
 * them. The tab's button and its layout come from two different definitions, the latter read
 * through Def.
 */
#include "game/screens/setup/PlayerSetupContentWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/media/fonts/Font.h"
#include "engine/services/Settings.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/entity/EntitySystem.h"
#include "game/player/appearance/PlayerPicturesDef.h"
#include "game/player/appearance/PlayerThemesDef.h"
#include "game/player/race/IPlayerDef.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/view/colors/HUDColor.h"

#include <algorithm>

namespace Velk
{
namespace
{

// The stored colour index is used as a slot index of the HUD colours. The caller passes its own
// alpha, so the colour fades with its window.
Color GetUserColor(float alpha)
{
    return HUDColor::Get().GetSlotColor(Settings::Get().GetInt(SettingKey::PlayerColorIndex), alpha);
}

} // namespace

PlayerSetupContentWindow::PlayerSetupContentWindow() : FixedIconAndTextTabContentWindow(u"PlayerSetupContentWindow")
{
    AddChildren(picturePreview, changeNameButton, changeThemeButton, changePictureButton, bigNameAndIcon);
    // Def holds a reference to this tab and names the tab's own members, so reading the layout
    // fills them in place.
    UseDefinition(def, windowDefName);
}

PlayerSetupContentWindow::~PlayerSetupContentWindow()
{
    // The theme picker and the name dialog are not among these children: the constructor never
    // adds them, as the holding screen does.
    RemoveAllChildren();
}

void PlayerSetupContentWindow::Describe(Fields& fields)
{
    // The layout's fields are left to Def; naming them here would look for them in the holder's
    // definition.
    FixedIconAndTextTabContentWindow::Describe(fields);
}

void PlayerSetupContentWindow::Def::Describe(Fields& fields)
{
    fields("picturePreviewWindow", owner.picturePreview);
    fields("changeNameButton", owner.changeNameButton);
    fields("changeThemeButton", owner.changeThemeButton);
    fields("changePictureButton", owner.changePictureButton);
    fields("bigNameAndIconWindow", owner.bigNameAndIcon);
}

void PlayerSetupContentWindow::GetCurrentThemeAndColor(int& themeIndex, int& colorIndex) const
{
    // These are the two settings that OnThemeAndColorPicked writes, so the picker and the previews
    // work from the same values.
    const Settings& settings = Settings::Get();
    themeIndex = settings.GetInt(SettingKey::PlayerThemeIndex);
    colorIndex = settings.GetInt(SettingKey::PlayerColorIndex);
}

void PlayerSetupContentWindow::OnThemeAndColorPicked(int themeIndex, int colorIndex)
{
    Settings& settings = Settings::Get();
    settings.SetPlayerThemeIndex(themeIndex);
    settings.SetPlayerColorIndex(colorIndex);
}

/// No upper bound: each race takes the index modulo the size of its group.
void PlayerSetupContentWindow::StepPicture(PressKind kind)
{
    Settings& settings = Settings::Get();
    // Any press other than a secondary click steps forward.
    const int step = kind == PressKind::SecondaryClick ? -1 : 1;
    // The index stops at 0 instead of wrapping: from 4 a secondary click gives 3, from 0 it stays
    // at 0.
    settings.SetPlayerPictureIndex(std::max(settings.GetInt(SettingKey::PlayerPictureIndex) + step, 0));
}

// The big name and icon.

void PlayerSetupContentWindow::BigNameAndIconWindow::IconBackdropDef::Describe(Fields& fields)
{
    fields("backdropBrush", backdropBrush);
    fields("themeIndexStart", themeIndexStart);
    fields("themeIndexStop", themeIndexStop);
}

void PlayerSetupContentWindow::BigNameAndIconWindow::Describe(Fields& fields)
{
    ScreenWindow::Describe(fields);
    fields("iconBackdropArea", iconBackdropArea);
    fields("iconArea", iconArea);
    fields("nameArea", nameArea);
    fields("nameFont", nameFont);
    fields.List("iconBackdropDefCount", "iconBackdropDef", iconBackdrops);
}

const PlayerSetupContentWindow::BigNameAndIconWindow::IconBackdropDef*
PlayerSetupContentWindow::BigNameAndIconWindow::FindBackdrop(int themeIndex) const
{
    if (iconBackdrops.IsEmpty())
        return nullptr;
    // The first entry is the fallback for a theme that no range holds.
    const IconBackdropDef* found = &iconBackdrops.Front();
    for (const IconBackdropDef& backdrop : iconBackdrops)
    {
        // The loop runs on after a match, so a later entry wins. With ranges 0 to 4 and 3 to 6,
        // theme 3 takes the second backdrop, while theme 9 is in neither and takes the first.
        if (themeIndex >= backdrop.themeIndexStart && themeIndex <= backdrop.themeIndexStop)
            found = &backdrop;
    }
    return found;
}

void PlayerSetupContentWindow::BigNameAndIconWindow::Render(Point /*cursor*/)
{
    WindowPainter& painter = WindowPainter::Get();
    const int themeIndex = Settings::Get().GetInt(SettingKey::PlayerThemeIndex);
    // Painted before the icon and the name, which lie over it. With no backdrop defined the other
    // two still appear.
    if (const IconBackdropDef* backdrop = FindBackdrop(themeIndex))
        RenderBrushInArea(backdrop->backdropBrush, ToScreen(iconBackdropArea));

    const Color color = GetUserColor(GetAlpha());
    const PlayerThemeGroup* group = PlayerThemesDef::Get().GetDefaultGroup();
    // A missing group or icon skips the icon alone; the name below does not depend on either.
    if (const Brush* icon = group ? group->GetTheme(PlayerThemeType::Icon, themeIndex) : nullptr)
        painter.PaintBrushItem({icon, ToScreen(iconArea), color, BrushDrawMode::StretchBoth});
    AddTextPaintItem(Settings::Get().GetPlayerName(), ToScreen(nameArea), color, nameFont,
                     Font::GetLeftCenteredTextFormat());

    painter.OutlineArea(ToScreen(iconBackdropArea), NamedColor::Green);
    painter.OutlineArea(ToScreen(iconArea), NamedColor::Red);
    painter.OutlineArea(ToScreen(nameArea), NamedColor::Pink);
}

// The picture preview.

void PlayerSetupContentWindow::PlayerPicturePreviewWindow::Describe(Fields& fields)
{
    ScreenWindow::Describe(fields);
    fields("backdrop", backdrop);
    fields("overlay", overlay);
    fields.Indexed("racePictureArea-%d", racePictureAreas);
}

void PlayerSetupContentWindow::PlayerPicturePreviewWindow::Render(Point /*cursor*/)
{
    WindowPainter& painter = WindowPainter::Get();
    // The order makes the layers: backdrop, then portraits, then the overlay after the loop.
    // Moving the overlay up would put the portraits over it.
    RenderBrush(backdrop);
    // The races that a player can be, rather than every player definition: those hold the pirates too.
    const DynamicVector<EntityDefName>& races = EntitySystem::Get().GetAllDefNames().selectableRaces;
    const PlayerPicturesDef& pictures = PlayerPicturesDef::Get();
    const int pictureIndex = Settings::Get().GetInt(SettingKey::PlayerPictureIndex);
    // Both limits count: with two selectable races two areas are filled, with five the first three
    // races are shown.
    for (int index = 0; index < previewRaceCount && index < races.GetCount(); ++index)
    {
        // The race, its picture group and the picture can each be missing. That area then shows
        // the backdrop, and the remaining races are still drawn.
        const IPlayerDef* race = FindPlayerRace(races[index]);
        const PlayerPictureGroup* group =
            race ? pictures.groups.TryGet(pictures.FindPictureGroupIndex(race->playerPictureGroupName.View()))
                 : nullptr;
        const Rectangle area = ToScreen(racePictureAreas[index]);
        // The races share one index, which each group wraps to its own size: index 7 is picture 2
        // in a group of five and picture 3 in a group of four, counting from 0.
        if (const Brush* picture =
                group ? group->GetPicture(PlayerPictureType::LargeScreenPicture, pictureIndex) : nullptr)
            RenderBrushInArea(picture, area);
        painter.OutlineArea(area, NamedColor::Red);
    }
    RenderBrush(overlay);
    painter.OutlineArea(GetArea(), NamedColor::Green);
}

// The name dialog.

PlayerSetupContentWindow::ChangePlayerNameDialogWindow::ChangePlayerNameDialogWindow()
    : FixedTitleDialogWindow(u"ChangeNameDialogWindow", windowDefName, DialogButtons::Both)
{
    nameTextEntry.GetTextEntry().SetMaxLength(maxNameLength);
    // The entry's defined area is relative to the dialog's content, so OnAreaChanged places it
    // instead of the definition.
    nameTextEntry.SetPlaceFromDefinition(false);
    AddDescribedChildren(*this);
}

PlayerSetupContentWindow::ChangePlayerNameDialogWindow::~ChangePlayerNameDialogWindow()
{
    // The entry is a member of this class and is destroyed before the base dialog, so it must be
    // detached here.
    RemoveChild(nameTextEntry);
}

void PlayerSetupContentWindow::ChangePlayerNameDialogWindow::Describe(Fields& fields)
{
    FixedTitleDialogWindow::Describe(fields);
    // The shared look is read ahead of the entry that borrows it.
    fields("textEntryDef", textEntryDef);
    fields("nameTextEntry", nameTextEntry);
}

bool PlayerSetupContentWindow::ChangePlayerNameDialogWindow::OnAccept()
{
    // CanAccept refuses an empty text, so the dialog does not offer to store an empty name.
    Settings::Get().SetPlayerName(nameTextEntry.GetText());
    return true;
}

void PlayerSetupContentWindow::ChangePlayerNameDialogWindow::OnOpened()
{
    // Loaded again at each opening, so that text left from a cancelled edit does not come back.
    nameTextEntry.SetText(Settings::Get().GetPlayerName());
    nameTextEntry.TakeFocus();
}

void PlayerSetupContentWindow::ChangePlayerNameDialogWindow::OnAreaChanged()
{
    // The offset starts from the defined area, not the current one, so repeated moves do not add
    // up. An entry defined at (10, 20) in a content area whose corner is at (300, 200) lands at
    // (310, 220).
    nameTextEntry.SetArea(nameTextEntry.GetDefinedArea().Offset(GetContentArea().GetTopLeft()));
}

} // namespace Velk
