#pragma once

#include "engine/foundation/math/Size.h"
#include "engine/ui/definitions/WindowDef.h"
#include "engine/ui/windows/Window.h"
#include "game/hud/bottombar/BottomUserInputGridWindow.h"
#include "game/hud/buttons/UserInputActionButton.h"

namespace Velk
{

class Galaxy;

/// The strip at the bottom of the screen during a game, centred: the action grid of what the selection can do, and
/// the buttons that rename, scuttle or ping the selected entity and switch the automatic placement of modules, over
/// the race's backdrop and under its overlay. Its size and its children's places come from the definition
/// "BottomBar".
class BottomWindow final : public Window, public WindowDef
{
public:
    static constexpr StringView windowDefName = u"BottomBar";

    /// The galaxy is borrowed for the bar's life.
    explicit BottomWindow(const Galaxy& galaxy);

    void Describe(Fields& fields) override;
    void UpdateLayout() override;

    /// Where the bar places itself in a parent of that area: centred on its bottom edge.
    Rectangle CalcArea(const Rectangle& parentArea) const;

    BottomUserInputGridWindow& GetGridWindow() { return userInputGridWindow; }
    const BottomUserInputGridWindow& GetGridWindow() const { return userInputGridWindow; }
    const UserInputActionButton& GetScuttleButton() const { return toggleScuttleButton; }
    const UserInputActionButton& GetAutoPlaceModuleButton() const { return toggleIsAutoPlaceModuleActiveButton; }

private:
    void Render(Point cursor) override;
    void RenderAfterChildren(Point cursor) override;

    const Galaxy& galaxy;
    Size size;
    BottomUserInputGridWindow userInputGridWindow;
    UserInputActionButton openEntityDetailsButton{UserInputID::OpenRenameWindow};
    UserInputActionButton toggleScuttleButton{UserInputID::ToggleScuttle};
    UserInputActionButton pingButton{UserInputID::Ping};
    UserInputActionButton toggleIsAutoPlaceModuleActiveButton{UserInputID::ToggleIsAutoPlaceModuleActive,
                                                              SettingKey::IsAutoPlaceModuleActive};
};

} // namespace Velk
