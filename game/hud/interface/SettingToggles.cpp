/*
 * Maps an input to the boolean setting it flips by searching a fixed table; the caller does the
 * flipping and saving.
 */
#include "game/hud/interface/SettingToggles.h"

#include <algorithm>
#include <iterator>

namespace Velk
{
namespace
{

struct SettingToggle
{
    UserInputID input;
    SettingKey key;
};

// A new toggle needs only a row here. Each input should appear once, as the search stops at the
// first match.
constexpr SettingToggle settingToggles[] = {
    {UserInputID::CameraToggleZoomToCursor, SettingKey::IsCameraZoomToCursor},
    {UserInputID::ToggleShowInfoCards, SettingKey::ShowInfoCards},
    {UserInputID::ToggleIsAutoPlaceModuleActive, SettingKey::IsAutoPlaceModuleActive},
    {UserInputID::ToggleShowConnections, SettingKey::ShowConnections},
    {UserInputID::ToggleShowNames, SettingKey::ShowNames},
    {UserInputID::ToggleEmpireWindowStacked, SettingKey::IsEmpireWindowStacked},
    {UserInputID::ToggleShowMainViewIcons, SettingKey::ShowMainViewIcons},
    {UserInputID::ToggleTeamColors, SettingKey::ShowTeamColors},
};

} // namespace

std::optional<SettingKey> FindToggledSetting(UserInputID input)
{
    // Compares the input field of each row; an unlisted input reaches the end and yields nullopt.
    const auto toggle = std::ranges::find(settingToggles, input, &SettingToggle::input);
    if (toggle == std::end(settingToggles))
        return std::nullopt;
    return toggle->key;
}

} // namespace Velk
