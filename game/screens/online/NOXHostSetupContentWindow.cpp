#include "game/screens/online/NOXHostSetupContentWindow.h"

#include "engine/foundation/records/Fields.h"
#include "game/net/transport/lobby/NOXClient.h"
#include "game/view/colors/HUDColor.h"

namespace Velk
{

NOXHostSetupContentWindow::NOXHostSetupContentWindow(NOXClient& client, const ScreenCheckBoxDef& checkBoxDef)
    : FixedIconAndTextTabContentWindow(u"NOXHostSetupContentWindow"), client(client),
      hostGameOnProxyServerCheckBox(u"hostGameOnProxyServerCheckBox", checkBoxDef,
                                    SettingKey::NoxHostGameOnProxyServer),
      testHostCapabilityButton(u"testHostCapabilityButton", [&client] { client.RequestHostTest(); })
{
    AddChildren(testHostCapabilityButton, hostGameOnProxyServerCheckBox, hostCapabilityLabel, hostCapabilityStatus);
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
    return &child != &testHostCapabilityButton || !client.IsTestingHost();
}

WindowText NOXHostSetupContentWindow::GetLabelText(const ScreenLabel& label) const
{
    if (&label != &hostCapabilityStatus)
        return {};
    if (client.IsTestingHost())
        return WindowText(hostCapabilityStatusStringTesting.GetText());
    switch (client.GetHostCapability())
    {
    case HostCapability::Unknown:
        return WindowText(hostCapabilityStatusStringUnknown.GetText());
    case HostCapability::CanBeJoined:
        return WindowText(hostCapabilityStatusStringOutsideClientsCanJoin.GetText());
    case HostCapability::CannotBeJoined:
        return WindowText(hostCapabilityStatusStringOutsideClientsCannotJoin.GetText());
    }
    return {};
}

Color NOXHostSetupContentWindow::GetLabelTextColor(const ScreenLabel& label) const
{
    constexpr Color transparent = {0.0f, 0.0f, 0.0f, 0.0f};
    if (&label != &hostCapabilityStatus)
        return transparent;
    const HUDColor& colors = HUDColor::Get();
    const float alpha = GetAlpha();
    if (client.IsTestingHost())
        return colors.GetHighlightColor(alpha);
    switch (client.GetHostCapability())
    {
    case HostCapability::Unknown:
        return colors.GetSubValueColor(alpha);
    case HostCapability::CanBeJoined:
        return colors.GetPositiveColor(alpha);
    case HostCapability::CannotBeJoined:
        return colors.GetNegativeColor(alpha);
    }
    return transparent;
}

} // namespace Velk
