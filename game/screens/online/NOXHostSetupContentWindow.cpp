/*
 * Shows whether players from outside can join a game hosted here, and lets the user start the test
 * that finds out. The page stores no result: each query for the button's state or the status
 * label's text and colour asks the client again. GetStatus pairs text and colour in one place, so
 * the two label methods cannot disagree about a state.
 */
#include "game/screens/online/NOXHostSetupContentWindow.h"

#include "engine/foundation/records/Fields.h"
#include "game/net/transport/lobby/NOXClient.h"
#include "game/view/colors/HUDColor.h"

namespace Velk
{

// The lambda refers to the client object itself, not to the constructor's parameter, so it stays
// valid for as long as the client lives.
NOXHostSetupContentWindow::NOXHostSetupContentWindow(NOXClient& client, const ScreenCheckBoxDef& checkBoxDef)
    : FixedIconAndTextTabContentWindow(u"NOXHostSetupContentWindow"), client(client),
      hostGameOnProxyServerCheckBox(checkBoxDef, SettingKey::NoxHostGameOnProxyServer),
      testHostCapabilityButton([&client] { client.RequestHostTest(); })
{
    AddDescribedChildren(*this);
}

NOXHostSetupContentWindow::~NOXHostSetupContentWindow()
{
    RemoveAllChildren();
}

void NOXHostSetupContentWindow::Describe(Fields& fields)
{
    FixedIconAndTextTabContentWindow::Describe(fields);
    fields("hostGameOnProxyServerCheckBox", hostGameOnProxyServerCheckBox);
    fields("testHostCapabilityButton", testHostCapabilityButton);
    fields("hostCapabilityLabel", hostCapabilityLabel);
    fields("hostCapabilityStatus", hostCapabilityStatus);
    fields("hostCapabilityStatusStringTesting", hostCapabilityStatusStringTesting);
    fields("hostCapabilityStatusStringUnknown", hostCapabilityStatusStringUnknown);
    fields("hostCapabilityStatusStringOutsideClientsCanJoin", hostCapabilityStatusStringOutsideClientsCanJoin);
    fields("hostCapabilityStatusStringOutsideClientsCannotJoin", hostCapabilityStatusStringOutsideClientsCannotJoin);
}

bool NOXHostSetupContentWindow::IsWindowEnabled(const Window& child) const
{
    // Only the test button is ever disabled, and only while a test runs, so a second test cannot
    // be started from here meanwhile.
    return &child != &testHostCapabilityButton || !client.IsTestingHost();
}

NOXHostSetupContentWindow::Status NOXHostSetupContentWindow::GetStatus() const
{
    const HUDColor& colors = HUDColor::Get();
    const float alpha = GetAlpha();
    // A running test comes first, so an earlier result is hidden until the new one is in.
    if (client.IsTestingHost())
        return {&hostCapabilityStatusStringTesting, colors.GetHighlightColor(alpha)};
    switch (client.GetHostCapability())
    {
    case HostCapability::Unknown:
        return {&hostCapabilityStatusStringUnknown, colors.GetSubValueColor(alpha)};
    case HostCapability::CanBeJoined:
        return {&hostCapabilityStatusStringOutsideClientsCanJoin, colors.GetPositiveColor(alpha)};
    case HostCapability::CannotBeJoined:
        return {&hostCapabilityStatusStringOutsideClientsCannotJoin, colors.GetNegativeColor(alpha)};
    }
    // Reached only by a value outside the three cases; its null text makes GetLabelText return an
    // empty text.
    return {};
}

WindowText NOXHostSetupContentWindow::GetLabelText(const ScreenLabel& label) const
{
    // Labels are told apart by address. Any label but the status one gets the default Status,
    // hence an empty text here and the default colour below.
    const Status status = &label == &hostCapabilityStatus ? GetStatus() : Status();
    return status.text ? WindowText(status.text->GetText()) : WindowText();
}

Color NOXHostSetupContentWindow::GetLabelTextColor(const ScreenLabel& label) const
{
    return &label == &hostCapabilityStatus ? GetStatus().color : Status().color;
}

} // namespace Velk
