/*
 * Fills the dialog with two grids of buttons that work on one shared pair of indices, currentTheme
 * and currentColor. A theme button writes the theme and reads the colour, a colour button does the
 * reverse, so a press in one grid changes what the other shows without any message between them.
 * Opening the dialog or changing its area builds the buttons anew from the listener's choice, and
 * accepting hands the pair back. The vectors own the buttons while the window holds them as
 * children, so they are detached before they are destroyed.
 */
#include "game/screens/setup/PlayerThemePickerWindow.h"

#include "engine/foundation/records/Fields.h"
#include "game/player/appearance/PlayerThemesDef.h"
#include "game/view/colors/HUDColor.h"

namespace Velk
{

/// Theme `index` of the default group, in the picker's colour.
class PlayerThemePickerWindow::ThemeChoice final : public PlayerThemeButton, private PlayerThemeButtonCallback
{
public:
    // The button is its own callback. The base constructor receives it before the callback part is
    // constructed, which works because it only stores the reference and calls nothing through it.
    ThemeChoice(PlayerThemePickerWindow& picker, int index)
        : PlayerThemeButton(u"CustomPlayerThemeButton", picker.buttonDef, *this), picker(picker), index(index)
    {}

private:
    const Brush* GetTheme() const override { return GetDefaultGroupTheme(index); }
    Color GetColor() const override { return HUDColor::Get().GetSlotColor(picker.currentColor, GetAlpha()); }
    bool IsSelected() const override { return picker.currentTheme == index; }
    void OnPressed() override { picker.currentTheme = index; }

    PlayerThemePickerWindow& picker;
    int index;
};

/// Colour `index`, showing the picker's theme; greyed out while the listener says it is taken.
class PlayerThemePickerWindow::ColorChoice final : public PlayerThemeButton, private PlayerThemeButtonCallback
{
public:
    ColorChoice(PlayerThemePickerWindow& picker, int index)
        : PlayerThemeButton(u"CustomPlayerColorButton", picker.buttonDef, *this), picker(picker), index(index)
    {
        // The condition looks the listener up each time it runs, so SetCallback also affects
        // buttons that exist already; without a listener every colour is enabled. The `this->`
        // picks the member, since the constructor's parameter has the same name.
        EnableWhen([this] { return !this->picker.callback || this->picker.callback->IsColorAvailable(this->index); });
    }

private:
    const Brush* GetTheme() const override { return GetDefaultGroupTheme(picker.currentTheme); }
    Color GetColor() const override
    {
        const HUDColor& colors = HUDColor::Get();
        return IsEnabled() ? colors.GetSlotColor(index, GetAlpha()) : colors.GetSubValueColor(GetAlpha());
    }
    bool IsSelected() const override { return picker.currentColor == index; }
    void OnPressed() override { picker.currentColor = index; }

    PlayerThemePickerWindow& picker;
    int index;
};

PlayerThemePickerWindow::PlayerThemePickerWindow(PlayerThemePickerWindowCallback* callback)
    : FixedTitleDialogWindow(u"PlayerThemePickerWindow", windowDefName, DialogButtons::Both), callback(callback)
{
    UseDefinition(buttonDef, buttonDefName);
}

PlayerThemePickerWindow::~PlayerThemePickerWindow()
{
    // The button vectors are destroyed before the base window, which would otherwise still have
    // the dead buttons as children.
    RemoveButtons();
}

void PlayerThemePickerWindow::Describe(Fields& fields)
{
    FixedTitleDialogWindow::Describe(fields);
    fields("themeButtonSize", themeGrid.buttonSize);
    fields("themeButtonStride", themeGrid.stride);
    fields("themeButtonTopLeftOffset", themeGrid.topLeftOffset);
    fields("themeButtonMaxRowCount", themeGrid.maxRowCount);
    fields("colorButtonSize", colorGrid.buttonSize);
    fields("colorButtonStride", colorGrid.stride);
    fields("colorButtonTopLeftOffset", colorGrid.topLeftOffset);
    fields("colorButtonMaxRowCount", colorGrid.maxRowCount);
}

PlayerThemeButton& PlayerThemePickerWindow::GetThemeButton(int index) const
{
    // The index must be below GetThemeButtonCount(), which is 0 until the dialog has been built
    // with a listener.
    return *themeButtons[index];
}

PlayerThemeButton& PlayerThemePickerWindow::GetColorButton(int index) const
{
    return *colorButtons[index];
}

bool PlayerThemePickerWindow::OnAccept()
{
    if (callback)
        callback->OnThemeAndColorPicked(currentTheme, currentColor);
    return true;
}

void PlayerThemePickerWindow::RebuildButtons()
{
    // Runs before the check for a listener, so a dialog that has lost its listener ends up empty
    // instead of keeping old buttons.
    RemoveButtons();
    if (!callback)
        return;
    // Replaces both indices, so a choice that was left without accepting is gone at the next
    // opening. It comes before the buttons are made, as they read these indices.
    callback->GetCurrentThemeAndColor(currentTheme, currentColor);

    const Point contentTopLeft = GetContentArea().GetTopLeft();
    const PlayerThemeGroup* group = PlayerThemesDef::Get().GetDefaultGroup();
    // Without a default group there are no theme buttons, but the colour grid is still built.
    const int themeCount = group ? group->GetCount() : 0;
    for (int index = 0; index < themeCount; ++index)
    {
        // Each button lives on the heap, so its address stays the same when the vector grows, and
        // the child added to the window stays valid.
        ThemeChoice& button = *themeButtons.EmplaceBack(std::make_unique<ThemeChoice>(*this, index));
        Place(button, themeGrid, index, contentTopLeft);
    }
    for (int index = 0; index < colorCount; ++index)
    {
        ColorChoice& button = *colorButtons.EmplaceBack(std::make_unique<ColorChoice>(*this, index));
        Place(button, colorGrid, index, contentTopLeft);
    }
}

void PlayerThemePickerWindow::Place(PlayerThemeButton& button, const Grid& grid, int index, Point contentTopLeft)
{
    AddChild(button);
    button.SetArea(grid.PlaceOf(index, contentTopLeft));
}

void PlayerThemePickerWindow::RemoveButtons()
{
    // Detach first, clear afterwards: clearing destroys the buttons.
    for (const std::unique_ptr<ThemeChoice>& button : themeButtons)
        RemoveChild(*button);
    for (const std::unique_ptr<ColorChoice>& button : colorButtons)
        RemoveChild(*button);
    themeButtons.Clear();
    colorButtons.Clear();
}

Rectangle PlayerThemePickerWindow::Grid::PlaceOf(int index, Point contentTopLeft) const
{
    // Despite its name, maxRowCount is the number of buttons in one row. Zero or less counts as 1,
    // which avoids a division by zero and gives a single column.
    const int perRow = maxRowCount > 0 ? maxRowCount : 1;
    // With 5 per row and a stride of 40 by 50, index 7 falls in column 2 of row 1, so it lies 80
    // right of and 50 below the grid's first button.
    const Point topLeft = {contentTopLeft.x + topLeftOffset.x + index % perRow * stride.x,
                           contentTopLeft.y + topLeftOffset.y + index / perRow * stride.y};
    return Rectangle::FromPositionAndSize(topLeft, Size{buttonSize.x, buttonSize.y});
}

const Brush* PlayerThemePickerWindow::GetDefaultGroupTheme(int themeIndex)
{
    const PlayerThemeGroup* group = PlayerThemesDef::Get().GetDefaultGroup();
    return group ? group->GetTheme(PlayerThemeType::PlanetIcon, themeIndex) : nullptr;
}

} // namespace Velk
