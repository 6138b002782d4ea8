#pragma once

#include "engine/ui/definitions/WindowDef.h"
#include "engine/ui/windows/Window.h"

namespace Velk
{

/// A window that takes its place in its parent from its definition, whose first key is "area".
class ScreenWindow : public Window, public WindowDef
{
public:
    using Window::Window;

    void Describe(Fields& fields) override;
    void UpdateLayout() override;

    /// Relative to the parent's top-left corner.
    const Rectangle& GetDefinedArea() const { return definedArea; }

    /// An owner that sets the area itself turns it off.
    void SetPlaceFromDefinition(bool isOn) { placeFromDefinition = isOn; }

private:
    Rectangle definedArea;
    bool placeFromDefinition = true;
};

} // namespace Velk
