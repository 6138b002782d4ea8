#pragma once

#include "engine/ui/definitions/ScreenWindow.h"
#include "engine/ui/definitions/StringId.h"
#include "engine/ui/widgets/scrollbars/ScrollBar.h"

#include <utility>

namespace Velk
{

class ScreenScrollBar;

class ScreenScrollBarCallback
{
public:
    virtual ~ScreenScrollBarCallback() = default;
    virtual void OnScreenScrollBarChanged(ScreenScrollBar& bar) = 0;
};

/// What the sliders of one screen share.
struct ScreenScrollBarDef
{
    void Describe(Fields& fields);

    FontId labelFontId = FontId::Invalid;
    int labelWidth = 0;
};

/// A slider with a label at its left, placed by its definition:
///
///     ScreenScrollBar volumeBar{u"volumeBar", scrollBarDef, [this] { SetVolume(volumeBar.GetPosition()); }};
class ScreenScrollBar : public ScreenWindow
{
public:
    using Action =
        WidgetAction<ScreenScrollBar, ScreenScrollBarCallback, &ScreenScrollBarCallback::OnScreenScrollBarChanged>;

    /// The shared definition is borrowed.
    ScreenScrollBar(StringView name, const ScreenScrollBarDef& def, Action onChanged = {});

    /// For a child that its owner describes, which is named by its label.
    explicit ScreenScrollBar(const ScreenScrollBarDef& def, Action onChanged = {})
        : ScreenScrollBar(StringView(), def, std::move(onChanged))
    {}

    void Describe(Fields& fields) override;

    /// Brings the value into the range, and tells the listener.
    void SetRange(int minimum, int maximum, int value);

    int GetPosition() const { return scrollBar.GetPosition(); }
    ScrollBar& GetScrollBar() { return scrollBar; }

protected:
    void OnAreaChanged() override;
    void Render(Point cursor) override;

private:
    const ScreenScrollBarDef& def;
    StringId label;
    Action onChanged;
    ScrollBar scrollBar{u"scrollBar", ScrollBarOrientation::Horizontal, [this] { onChanged.Run(*this); }};
};

} // namespace Velk
