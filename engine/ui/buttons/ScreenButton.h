#pragma once

#include "engine/ui/buttons/Button.h"
#include "engine/ui/buttons/ButtonAction.h"
#include "engine/ui/buttons/ScreenButtonInternals.h"
#include "engine/ui/definitions/WindowDef.h"

#include <utility>

namespace Velk
{

/// The push button of screens, dialogs and panels: an underlay, an icon, a text and an overlay, placed and skinned by
/// its definition. A derived class supplies the icon and the text.
class ScreenButton : public Button, public WindowDef
{
public:
    explicit ScreenButton(StringView name, ButtonAction action = {});

    /// For a child that its owner describes, which is named by its label.
    explicit ScreenButton(ButtonAction action = {}) : ScreenButton(StringView(), std::move(action)) {}

    /// For an owner that holds the button before it can be called back.
    void SetAction(ButtonAction newAction) { action = std::move(newAction); }

    void Describe(Fields& fields) override;
    void UpdateLayout() override;

    /// The override while there is one, and else the button's own.
    const ScreenButtonInternals& GetInternals() const { return internalsOverride ? *internalsOverride : internals; }

    /// It is borrowed; null for none.
    void SetInternalsOverride(const ScreenButtonInternals* shared) { internalsOverride = shared; }

    /// An owner that sets the area itself turns it off.
    void SetPlaceFromDefinition(bool isOn) { placeFromDefinition = isOn; }

    /// Empty for none.
    virtual WindowText GetText() const = 0;

    /// Null for none.
    virtual const Brush* GetIconBrush() const = 0;

    virtual Color GetTextColor() const { return GetAlphaColor(); }
    virtual Color GetIconColor() const { return GetAlphaColor(); }

protected:
    void OnButtonPressed(PressKind kind) override { action.Run(*this, kind); }
    void Render(Point cursor) override;

private:
    Rectangle GetIconArea() const;
    TextItem MakeTextItem(const Rectangle& textArea, bool isEnabled, bool hasIcon) const;

    ButtonAction action;
    ScreenButtonInternals internals;
    const ScreenButtonInternals* internalsOverride = nullptr;
    bool placeFromDefinition = true;
};

} // namespace Velk
