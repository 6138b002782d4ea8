#pragma once

#include "engine/ui/definitions/WindowDef.h"
#include "engine/ui/windows/Window.h"

#include <functional>
#include <utility>

namespace Velk
{

class ScreenLabel;

/// An owner that tells its labels apart in one place, or that colours them.
class ScreenLabelCallback
{
public:
    virtual ~ScreenLabelCallback() = default;

    /// Empty for none.
    virtual WindowText GetLabelText(const ScreenLabel& label) const = 0;
    virtual Color GetLabelTextColor(const ScreenLabel& label) const;
};

struct ScreenLabelInternals
{
    void Describe(Fields& fields);

    Rectangle area; ///< Relative to the parent's top-left corner.
    FontId fontId = FontId::Invalid;
};

/// A line of text that its owner supplies in every frame:
///
///     ScreenLabel countLabel{u"countLabel", [this] { return FormatTempString("%d", count); }};
class ScreenLabel : public Window, public WindowDef
{
public:
    ScreenLabel(StringView name, std::function<WindowText()> getText);

    /// The callback is borrowed.
    ScreenLabel(StringView name, const ScreenLabelCallback& callback);

    // For a child that its owner describes, which is named by its label.
    explicit ScreenLabel(std::function<WindowText()> getText) : ScreenLabel(StringView(), std::move(getText)) {}
    explicit ScreenLabel(const ScreenLabelCallback& callback) : ScreenLabel(StringView(), callback) {}

    void Describe(Fields& fields) override;
    void UpdateLayout() override;

    /// The override while there is one, and else the label's own.
    const ScreenLabelInternals& GetInternals() const { return internalsOverride ? *internalsOverride : internals; }

    /// It is borrowed; null for none.
    void SetInternalsOverride(const ScreenLabelInternals* shared) { internalsOverride = shared; }

    /// An owner that sets the area itself turns it off.
    void SetPlaceFromDefinition(bool isOn) { placeFromDefinition = isOn; }

protected:
    void Render(Point cursor) override;

private:
    std::function<WindowText()> getText;
    const ScreenLabelCallback* callback = nullptr;
    ScreenLabelInternals internals;
    const ScreenLabelInternals* internalsOverride = nullptr;
    bool placeFromDefinition = true;
};

} // namespace Velk
