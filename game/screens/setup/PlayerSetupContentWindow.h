#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/math/Rectangle.h"
#include "engine/media/fonts/FontId.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"
#include "engine/ui/definitions/ScreenWindow.h"
#include "engine/ui/dialogs/FixedTitleDialogWindow.h"
#include "engine/ui/tabs/FixedIconAndTextTabContentWindow.h"
#include "engine/ui/widgets/textentries/ScreenTextEntry.h"
#include "game/screens/setup/PlayerThemePickerWindow.h"

#include <array>

namespace Velk
{

/// The setup screens' tab of the user's own player: the name, the theme with its colour and the portrait, shown large
/// and as the first three races wear the portrait. Every change is a user setting, saved at once; the tab keeps no
/// profile of its own, so a change made anywhere shows in the next frame.
class PlayerSetupContentWindow final : public FixedIconAndTextTabContentWindow, private PlayerThemePickerWindowCallback
{
public:
    static constexpr const char16_t* windowDefName = u"PlayerSetupContentWindow";
    static constexpr int maxIconBackdrops = 3;
    static constexpr int previewRaceCount = 3;

    /// The name and the theme's icon, large, over a backdrop chosen by the theme.
    class BigNameAndIconWindow final : public ScreenWindow
    {
    public:
        /// A backdrop for the themes from `themeIndexStart` to `themeIndexStop`, both included.
        struct IconBackdropDef : Record
        {
            void Describe(Fields& fields) override;

            BrushRef backdropBrush;
            int themeIndexStart = 0;
            int themeIndexStop = 0;
        };

        BigNameAndIconWindow() : ScreenWindow(u"BigNameAndIconWindow") {}

        void Describe(Fields& fields) override;

    private:
        void Render(Point cursor) override;

        /// The last whose range holds the theme, or else the first; null when there is none.
        const IconBackdropDef* FindBackdrop(int themeIndex) const;

        // Relative to the window's top-left corner.
        Rectangle iconBackdropArea;
        Rectangle iconArea;
        Rectangle nameArea;
        FontId nameFont = FontId::Invalid;
        FixedVector<IconBackdropDef, maxIconBackdrops> iconBackdrops;
    };

    /// The user's portrait as each of the first three races shows it, between a backdrop and an overlay.
    class PlayerPicturePreviewWindow final : public ScreenWindow
    {
    public:
        PlayerPicturePreviewWindow() : ScreenWindow(u"PlayerPicturePreviewWindow") {}

        void Describe(Fields& fields) override;

    private:
        void Render(Point cursor) override;

        BrushRef backdrop;
        BrushRef overlay;
        std::array<Rectangle, previewRaceCount> racePictureAreas; ///< Relative to the window's top-left corner.
    };

    /// Asks for the player's name, of up to 20 characters, starting from the one in use.
    class ChangePlayerNameDialogWindow final : public FixedTitleDialogWindow
    {
    public:
        static constexpr const char16_t* windowDefName = u"ChangePlayerNameDialog";
        static constexpr int maxNameLength = 20;

        ChangePlayerNameDialogWindow();
        ~ChangePlayerNameDialogWindow() override;

        /// The dialog's own labels, the title, the entries' shared look, then "nameTextEntry".
        void Describe(Fields& fields) override;

        ScreenTextEntry& GetNameEntry() { return nameTextEntry; }

    private:
        bool CanAccept() const override { return !nameTextEntry.GetText().empty(); }
        bool OnAccept() override;
        void OnOpened() override;
        void OnAreaChanged() override;

        ScreenTextEntryDef textEntryDef;
        ScreenTextEntry nameTextEntry{textEntryDef};
    };

    PlayerSetupContentWindow();
    ~PlayerSetupContentWindow() override;

    /// The tab's button; the layout comes from its own definition.
    void Describe(Fields& fields) override;

    /// The holding screen adds both above its pages.
    PlayerThemePickerWindow& GetThemePicker() { return themePicker; }
    ChangePlayerNameDialogWindow& GetNameDialog() { return nameDialog; }

    ScreenButton& GetChangeNameButton() { return changeNameButton; }
    ScreenButton& GetChangeThemeButton() { return changeThemeButton; }
    ScreenButton& GetChangePictureButton() { return changePictureButton; }

private:
    /// The tab's layout, "PlayerSetupContentWindow", which the holder's definition does not hold.
    struct Def : WindowDef
    {
        explicit Def(PlayerSetupContentWindow& owner) : owner(owner) {}
        void Describe(Fields& fields) override;

        PlayerSetupContentWindow& owner;
    };

    void GetCurrentThemeAndColor(int& themeIndex, int& colorIndex) const override;
    void OnThemeAndColorPicked(int themeIndex, int colorIndex) override;
    bool IsColorAvailable(int /*colorIndex*/) const override { return true; }

    void StepPicture(PressKind kind);

    Def def{*this};
    PlayerThemePickerWindow themePicker{this};
    PlayerPicturePreviewWindow picturePreview;
    FixedIconAndTextScreenButton changePictureButton{u"changePictureButton",
                                                     [this](PressKind kind) { StepPicture(kind); }};
    FixedIconAndTextScreenButton changeThemeButton{u"changeThemeButton", [this] { themePicker.Open(); }};
    FixedIconAndTextScreenButton changeNameButton{u"changeNameButton", [this] { nameDialog.Open(); }};
    BigNameAndIconWindow bigNameAndIcon;
    ChangePlayerNameDialogWindow nameDialog;
};

} // namespace Velk
