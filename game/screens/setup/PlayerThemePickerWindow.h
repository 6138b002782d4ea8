#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/math/Point.h"
#include "engine/ui/dialogs/FixedTitleDialogWindow.h"
#include "game/screens/setup/PlayerThemeButton.h"

#include <memory>

namespace Velk
{

/// Whose theme and colour the picker edits.
class PlayerThemePickerWindowCallback
{
public:
    virtual ~PlayerThemePickerWindowCallback() = default;

    virtual void GetCurrentThemeAndColor(int& themeIndex, int& colorIndex) const = 0;
    virtual void OnThemeAndColorPicked(int themeIndex, int colorIndex) = 0;
    /// False greys the colour's button out, and it takes no press.
    virtual bool IsColorAvailable(int colorIndex) const = 0;
};

/// The dialog in which a player chooses a theme of the default group and one of the ten colours: a grid of the
/// themes in the chosen colour, and a grid of the colours showing the chosen theme. The listener supplies the choice
/// on every opening and hears it only on accept.
class PlayerThemePickerWindow final : public FixedTitleDialogWindow
{
public:
    static constexpr const char16_t* windowDefName = u"PlayerThemePickerDialog";
    static constexpr const char16_t* buttonDefName = u"PlayerThemeButton";
    static constexpr int colorCount = 10;

    /// Borrowed; null for none, until SetCallback.
    explicit PlayerThemePickerWindow(PlayerThemePickerWindowCallback* callback = nullptr);
    ~PlayerThemePickerWindow() override;

    /// The dialog's own labels, the title, then the two grids.
    void Describe(Fields& fields) override;

    void SetCallback(PlayerThemePickerWindowCallback* newCallback) { callback = newCallback; }

    int GetCurrentTheme() const { return currentTheme; }
    int GetCurrentColor() const { return currentColor; }

    /// Both empty while the dialog has not opened, or has no listener.
    int GetThemeButtonCount() const { return themeButtons.GetCount(); }
    PlayerThemeButton& GetThemeButton(int index) const;
    int GetColorButtonCount() const { return colorButtons.GetCount(); }
    PlayerThemeButton& GetColorButton(int index) const;

private:
    class ThemeChoice;
    class ColorChoice;

    /// Where a grid's buttons go, from the top-left corner of the dialog's content.
    struct Grid
    {
        /// The button's place: rows of `maxRowCount`, a stride apart.
        Rectangle PlaceOf(int index, Point contentTopLeft) const;

        Point buttonSize;
        Point stride;
        Point topLeftOffset;
        int maxRowCount = 1;
    };

    bool CanAccept() const override { return true; }
    bool OnAccept() override;
    void OnOpened() override { RebuildButtons(); }
    void OnAreaChanged() override { RebuildButtons(); }

    void RebuildButtons();
    void RemoveButtons();
    void Place(PlayerThemeButton& button, const Grid& grid, int index, Point contentTopLeft);

    /// The "PlanetIcon" of the default group's theme, the index taken modulo the group's count.
    static const Brush* GetDefaultGroupTheme(int themeIndex);

    PlayerThemePickerWindowCallback* callback = nullptr;
    PlayerThemeButtonDef buttonDef;
    Grid themeGrid;
    Grid colorGrid;
    DynamicVector<std::unique_ptr<ThemeChoice>> themeButtons;
    DynamicVector<std::unique_ptr<ColorChoice>> colorButtons;
    int currentTheme = 0;
    int currentColor = 0;
};

} // namespace Velk
