#pragma once

#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/records/Label.h"
#include "engine/foundation/records/Record.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/buttons/ScreenButton.h"
#include "engine/ui/windows/Window.h"

namespace Velk
{

class EmpireWindow;

/// The strip above the empire window's list, with three buttons: one opens and closes the selection menu, one pins
/// the selection (or with the second button selects what is pinned), one switches stacking. The buttons live in the
/// bar's definition, which the empire window's definition holds.
class EmpireWindowOptionsWindow final : public Window
{
public:
    /// A button of the empire window that places itself by its "area" in the parent and draws without a skin.
    class OptionButton : public ScreenButton
    {
    public:
        OptionButton(StringView name, EmpireWindow& owner);

        void UpdateLayout() override;
        WindowText GetText() const override { return {}; }

    protected:
        EmpireWindow& owner;
        Rectangle area; ///< Relative to the parent's top-left corner.
    };

    /// A button that shows one of two icons, by whether what it switches is on; its definition names them.
    class TwoIconButton : public OptionButton
    {
    public:
        TwoIconButton(StringView name, EmpireWindow& owner, Label onIconLabel, Label offIconLabel);

        /// "area", then the two icons.
        void Describe(Fields& fields) override;
        const Brush* GetIconBrush() const override;

    private:
        virtual bool IsOn() const = 0;

        Label onIconLabel;
        Label offIconLabel;
        BrushRef onIcon;
        BrushRef offIcon;
    };

    /// Shows the open icon while the menu is open.
    class ToggleSelectionMenuButton final : public TwoIconButton
    {
    public:
        explicit ToggleSelectionMenuButton(EmpireWindow& owner);

        void Describe(Fields& fields) override;

    private:
        bool IsOn() const override;
        void OnButtonPressed(PressKind kind) override;
        bool OnCursorQuery(Point point) override;

        BrushRef infoCardIcon;
    };

    class ToggleIsPinnedButton final : public OptionButton
    {
    public:
        explicit ToggleIsPinnedButton(EmpireWindow& owner);

        void Describe(Fields& fields) override;
        const Brush* GetIconBrush() const override { return icon.GetBrush(); }

    private:
        void OnButtonPressed(PressKind kind) override;
        bool OnCursorQuery(Point point) override;

        BrushRef icon;
    };

    /// Shows the stacked icon while the setting "IsEmpireWindowStacked" is on.
    class ToggleIsStackedButton final : public TwoIconButton
    {
    public:
        explicit ToggleIsStackedButton(EmpireWindow& owner);

    private:
        bool IsOn() const override;
        void OnButtonPressed(PressKind kind) override;
        bool OnCursorQuery(Point point) override;
    };

    /// "optionsWindowDef" of the empire window's definition.
    struct Def : Record
    {
        explicit Def(EmpireWindow& owner)
            : toggleSelectionMenuButton(owner), toggleIsPinnedButton(owner), toggleIsStackedButton(owner)
        {}

        void Describe(Fields& fields) override;

        BrushRef backdrop;
        BrushRef highResBackdrop; ///< While the top bar's caps take their large form.
        ToggleSelectionMenuButton toggleSelectionMenuButton;
        ToggleIsPinnedButton toggleIsPinnedButton;
        ToggleIsStackedButton toggleIsStackedButton;
    };

    /// The definition is borrowed, and holds the buttons that become the children.
    explicit EmpireWindowOptionsWindow(Def& def);
    ~EmpireWindowOptionsWindow() override;

    const ToggleIsPinnedButton& GetPinButton() const { return def.toggleIsPinnedButton; }

private:
    void Render(Point cursor) override;

    Def& def;
};

} // namespace Velk
