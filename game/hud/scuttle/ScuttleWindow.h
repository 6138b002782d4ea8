#pragma once

#include "engine/foundation/math/Point.h"
#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/math/Size.h"
#include "engine/ui/definitions/WindowDef.h"
#include "engine/ui/windows/Window.h"

namespace Velk
{

class ChangeNameWindow;
class Entity;

/// The place of the scuttle panel and of its texts.
struct ScuttleWindowDef : WindowDef
{
    void Describe(Fields& fields) override;

    Point offsetFromBottomCenter; ///< y: pixels from the parent's bottom up to the window's top.
    Size size;
    Rectangle labelArea; ///< Relative to the window's top-left corner.
    Rectangle timeArea;  ///< Relative to the window's top-left corner.
};

/// The panel above the bottom centre of the HUD that tells, while the selected ship scuttles itself or the selected
/// planet is being abandoned, how many seconds are left. It stays visible, and shows and takes clicks only while it
/// has something to tell.
class ScuttleWindow final : public Window
{
public:
    /// The rename entry is borrowed: while it is open the panel keeps quiet.
    explicit ScuttleWindow(const ChangeNameWindow& renameWindow);

    ScuttleWindowDef& GetDef() { return def; }

    /// The selected entity whose scuttle or abandonment is counting down, or null.
    Entity* GetScuttlingEntity() const;
    bool IsActive() const { return GetScuttlingEntity() != nullptr; }

    void UpdateLayout() override;
    void Render(Point cursor) override;

private:
    bool OnCursorDown(Point point, CursorButton button) override;
    bool OnCursorUp(Point point, CursorButton button) override;
    bool OnCursorQuery(Point point) override;

    const ChangeNameWindow& renameWindow;
    ScuttleWindowDef def;
};

} // namespace Velk
