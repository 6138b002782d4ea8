#pragma once

#include "engine/foundation/math/Rectangle.h"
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

    class ToggleSelectionMenuButton final : public OptionButton
    {
    public:
        explicit ToggleSelectionMenuButton(EmpireWindow& owner);

        void Describe(Fields& fields) override;
        const Brush* GetIconBrush() const override;

    private:
        void OnButtonPressed(PressKind kind) override;
        bool OnCursorQuery(Point point) override;

        BrushRef openIcon;
        BrushRef closedIcon;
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

    class ToggleIsStackedButton final : public OptionButton
    {
    public:
        explicit ToggleIsStackedButton(EmpireWindow& owner);

        void Describe(Fields& fields) override;
        const Brush* GetIconBrush() const override;

    private:
        void OnButtonPressed(PressKind kind) override;
        bool OnCursorQuery(Point point) override;

        BrushRef isStackedIcon;
        BrushRef isNotStackedIcon;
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
    ToggleSelectionMenuButton& GetSelectionMenuButton() { return def.toggleSelectionMenuButton; }

private:
    void Render(Point cursor) override;

    Def& def;
};

} // namespace Velk
