#pragma once

#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/definitions/ScreenWindow.h"
#include "engine/ui/definitions/StringId.h"

#include <functional>
#include <utility>

namespace Velk
{

class ScreenCheckBox;

/// An owner that tells its check boxes apart in one place.
class ScreenCheckBoxCallback
{
public:
    virtual ~ScreenCheckBoxCallback() = default;
    virtual bool IsChecked(const ScreenCheckBox& checkBox) const = 0;
    virtual void OnCheckBoxPressed(ScreenCheckBox& checkBox) = 0;
};

/// What the check boxes of one screen share.
struct ScreenCheckBoxDef
{
    void Describe(Fields& fields);

    int boxWidth = 0;
    FontId textFontId = FontId::Invalid;
    int textLeftOffset = 0;
    BrushRef boxBackdrop;
    BrushRef boxOverlayWhenOn;
    BrushRef boxOverlayWhenOff;
};

/// A box and a caption, placed by its definition. Whether it is checked is its owner's to keep:
///
///     ScreenCheckBox readyBox{u"readyBox", checkBoxDef, [this] { return isReady; }, [this] { isReady = !isReady; }};
class ScreenCheckBox : public ScreenWindow
{
public:
    // The shared definition and the callback are borrowed.
    ScreenCheckBox(StringView name, const ScreenCheckBoxDef& def, std::function<bool()> isChecked,
                   std::function<void()> onPressed);
    ScreenCheckBox(StringView name, const ScreenCheckBoxDef& def, ScreenCheckBoxCallback& callback);

    // For a child that its owner describes, which is named by its label.
    ScreenCheckBox(const ScreenCheckBoxDef& def, std::function<bool()> isChecked, std::function<void()> onPressed)
        : ScreenCheckBox(StringView(), def, std::move(isChecked), std::move(onPressed))
    {}
    ScreenCheckBox(const ScreenCheckBoxDef& def, ScreenCheckBoxCallback& callback)
        : ScreenCheckBox(StringView(), def, callback)
    {}

    void Describe(Fields& fields) override;

    bool IsChecked() const { return isChecked(); }

    /// As any cursor button does, and Space or Enter while it has the focus.
    void Press();

protected:
    void OnAddedToTree() override { RegisterWithFocusGroup(); }
    bool OnCursorUp(Point point, CursorButton button) override;
    bool OnKeyEvent(const KeyEvent& event) override;
    void Render(Point cursor) override;

private:
    const ScreenCheckBoxDef& def;
    StringId text;
    std::function<bool()> isChecked;
    std::function<void()> onPressed;
};

} // namespace Velk
