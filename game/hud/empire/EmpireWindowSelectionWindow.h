#pragma once

#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/math/Point.h"
#include "engine/foundation/records/Record.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/buttons/ScreenButtonInternals.h"
#include "engine/ui/definitions/StringId.h"
#include "engine/ui/windows/Window.h"
#include "game/hud/empire/EmpireWindowOptionsWindow.h"
#include "game/hud/empire/EmpireWindowSelectionKind.h"
#include "game/hud/selection/HotKeyGroups.h"

namespace Velk
{

/// Recalls one of the ten hot-key groups.
class EmpireWindowHotKeyButton final : public EmpireWindowOptionsWindow::OptionButton
{
public:
    EmpireWindowHotKeyButton(EmpireWindow& owner, int groupIndex);

    void Describe(Fields& fields) override;
    const Brush* GetIconBrush() const override { return icon.GetBrush(); }

private:
    void OnButtonPressed(PressKind kind) override;
    bool OnCursorQuery(Point point) override;

    int groupIndex;
    BrushRef icon;
};

/// Selects every entity of the active player of one kind, under the kind's find icon.
class EmpireWindowSelectionButton final : public EmpireWindowOptionsWindow::OptionButton
{
public:
    EmpireWindowSelectionButton(EmpireWindow& owner, EmpireWindowSelectionKind kind);

    void Describe(Fields& fields) override;
    WindowText GetText() const override { return WindowText(text.GetText()); }
    const Brush* GetIconBrush() const override;

private:
    void OnButtonPressed(PressKind kind) override;
    bool OnCursorQuery(Point point) override;

    EmpireWindowSelectionKind kind;
    StringId text;
    StringId infoCardDescStringId;
};

/// "selectionWindowDef" of the empire window's definition: the pop-up's size and backdrop, and its eighteen buttons
/// with the skins that the buttons of each kind share.
struct EmpireWindowSelectionWindowDef : Record
{
    explicit EmpireWindowSelectionWindowDef(EmpireWindow& owner);

    void Describe(Fields& fields) override;

    Point windowSize;
    BrushRef backdrop;
    ScreenButtonInternals sharedHotKeyButtonInternals{.hasArea = false};
    FixedArray<EmpireWindowHotKeyButton, HotKeyGroups::groupCount> hotKeyButtons;
    ScreenButtonInternals sharedSelectionButtonInternals{.hasArea = false};
    FixedArray<EmpireWindowSelectionButton, selectionKindCount> selectionButtons;
};

/// The pop-up under the options bar that recalls hot-key groups and selects entities by kind. Any of its buttons
/// closes it after its action, and so does a click outside it other than the one that opened it. While the cursor
/// lies over it, nothing beneath shows a card.
class EmpireWindowSelectionWindow final : public Window
{
public:
    /// The definition is borrowed, and holds the buttons that become the children; the owner counts the frames.
    /// Hidden at first.
    EmpireWindowSelectionWindow(EmpireWindowSelectionWindowDef& def, const EmpireWindow& owner);
    ~EmpireWindowSelectionWindow() override;

    /// `frame` is the frame of the click that opens it, whose release leaves it open.
    void Open(int frame);
    void Close();

    const EmpireWindowSelectionWindowDef& GetDef() const { return def; }

private:
    void OnCursorUpAnywhere(Point point, CursorButton button) override;
    bool OnCursorDown(Point /*point*/, CursorButton /*button*/) override { return true; }
    bool OnCursorUp(Point /*point*/, CursorButton /*button*/) override { return true; }
    bool OnCursorQuery(Point /*point*/) override { return true; }
    void Render(Point cursor) override;

    EmpireWindowSelectionWindowDef& def;
    const EmpireWindow& owner;
    int openFrame = -1;
};

} // namespace Velk
