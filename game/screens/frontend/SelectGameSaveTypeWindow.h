#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"
#include "engine/ui/definitions/ScreenWindow.h"
#include "engine/ui/definitions/StringId.h"
#include "engine/ui/definitions/WindowDef.h"
#include "game/screens/frontend/SaveKindFilter.h"

namespace Velk
{

class SelectGameSaveTypeWindow;

/// Hears that the user chose another kind.
class SelectGameSaveTypeWindowCallback
{
public:
    virtual ~SelectGameSaveTypeWindowCallback() = default;
    virtual void OnSaveTypeSelected(SelectGameSaveTypeWindow& selector) = 0;
};

/// One button that steps through the kinds of saved file that its page accepts, forward on any press but a right
/// click, which steps back; it wraps around both ways. Its look and the labels of the kinds' lists come from the
/// definition "SelectGameSaveType", which the owning screen registers.
class SelectGameSaveTypeWindow final : public ScreenWindow
{
public:
    static constexpr const char16_t* windowDefName = u"SelectGameSaveType";

    /// The definition that the owning screen registers.
    class Def final : public WindowDef
    {
    public:
        explicit Def(SelectGameSaveTypeWindow& owner) : owner(owner) {}

        /// "changeTypeButton", then each kind's "labelText-%s".
        void Describe(Fields& fields) override;

    private:
        friend class SelectGameSaveTypeWindow;
        SelectGameSaveTypeWindow& owner;
        EnumArray<SavedGameKind, StringId> labelTexts;
    };

    /// The listener is borrowed.
    SelectGameSaveTypeWindow(SelectGameSaveTypeWindowCallback& callback, SaveKindFilter filter);
    ~SelectGameSaveTypeWindow() override;

    Def& GetDef() { return def; }

    SavedGameKind GetCurrentKind() const { return currentKind; }
    SaveKindList GetAllowedKinds() const { return Velk::GetAllowedKinds(filter); }

    /// The label of the current kind's file list.
    StringView GetListLabelText() const;

private:
    void Step(PressKind kind);
    void Render(Point cursor) override;

    SelectGameSaveTypeWindowCallback& callback;
    SaveKindFilter filter;
    SavedGameKind currentKind;
    FixedIconAndTextScreenButton changeTypeButton;
    Def def{*this};
};

} // namespace Velk
