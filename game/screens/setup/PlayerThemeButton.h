#pragma once

#include "engine/foundation/math/Size.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/buttons/Button.h"
#include "engine/ui/definitions/WindowDef.h"

namespace Velk
{

/// The look that every theme button of a screen shares: its underlay and overlay, lit while it is selected, and how
/// far the theme sits from the button's corner, and moves further while it is down.
struct PlayerThemeButtonDef : WindowDef
{
    void Describe(Fields& fields) override;

    BrushRef underlayOn;
    BrushRef underlayOff;
    BrushRef overlayOn;
    BrushRef overlayOff;
    Size themeOffset;               ///< Pixels.
    Size themeOffsetWhenButtonDown; ///< Pixels, on top of themeOffset.
};

/// What a theme button shows and what its press does.
class PlayerThemeButtonCallback
{
public:
    virtual ~PlayerThemeButtonCallback() = default;

    /// Null draws no theme.
    virtual const Brush* GetTheme() const = 0;
    virtual Color GetColor() const = 0;
    virtual bool IsSelected() const = 0;
    virtual void OnPressed() = 0;
};

/// A button that draws a player's theme in a colour, between an underlay and an overlay.
class PlayerThemeButton : public Button
{
public:
    /// Both borrowed.
    PlayerThemeButton(StringView name, const PlayerThemeButtonDef& def, PlayerThemeButtonCallback& callback)
        : Button(name), def(def), callback(callback)
    {}

protected:
    void OnButtonPressed(PressKind /*kind*/) override { callback.OnPressed(); }
    void Render(Point cursor) override;

private:
    const PlayerThemeButtonDef& def;
    PlayerThemeButtonCallback& callback;
};

} // namespace Velk
