#pragma once

#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"
#include "engine/ui/definitions/StringId.h"
#include "engine/ui/labels/FixedTextScreenLabel.h"
#include "engine/ui/tabs/FixedIconAndTextTabContentWindow.h"
#include "engine/ui/widgets/checkboxes/BoolSettingCheckBox.h"

namespace Velk
{

class NOXClient;

/// The online lobby's page that prepares for hosting: whether hosted games are relayed by the service, and a test of
/// whether outside players can reach this computer, with the test's state and last result.
class NOXHostSetupContentWindow final : public FixedIconAndTextTabContentWindow, private ScreenLabelCallback
{
public:
    /// Both borrowed.
    NOXHostSetupContentWindow(NOXClient& client, const ScreenCheckBoxDef& checkBoxDef);
    ~NOXHostSetupContentWindow() override;

    /// "tabButtonIcon", "tabButtonText", the widgets, then the four texts of the status.
    void Describe(Fields& fields) override;

    bool IsWindowEnabled(const Window& child) const override;

    FixedIconAndTextScreenButton& GetTestHostCapabilityButton() { return testHostCapabilityButton; }
    BoolSettingCheckBox& GetHostGameOnProxyServerCheckBox() { return hostGameOnProxyServerCheckBox; }

private:
    /// What the status label shows; a result of no known kind shows no text, in transparent black.
    struct Status
    {
        const StringId* text = nullptr;
        Color color = {0.0f, 0.0f, 0.0f, 0.0f};
    };

    Status GetStatus() const;
    WindowText GetLabelText(const ScreenLabel& label) const override;
    Color GetLabelTextColor(const ScreenLabel& label) const override;

    NOXClient& client;
    BoolSettingCheckBox hostGameOnProxyServerCheckBox;
    FixedIconAndTextScreenButton testHostCapabilityButton;
    FixedTextScreenLabel hostCapabilityLabel;
    ScreenLabel hostCapabilityStatus{*this};
    StringId hostCapabilityStatusStringTesting;
    StringId hostCapabilityStatusStringUnknown;
    StringId hostCapabilityStatusStringOutsideClientsCanJoin;
    StringId hostCapabilityStatusStringOutsideClientsCannotJoin;
};

} // namespace Velk
