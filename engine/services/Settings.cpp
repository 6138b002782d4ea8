#include "engine/services/Settings.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/services/settings/SettingTable.h"

#include <array>
#include <cassert>
#include <utility>

namespace Velk
{
namespace
{

using enum SettingKey;

constexpr std::array textureQualityKeys = {
    TextureQualityForShipColor,  TextureQualityForShipData,   TextureQualityForShipBump,   TextureQualityForModuleColor,
    TextureQualityForModuleData, TextureQualityForModuleBump, TextureQualityForPlanetColor};

// The same overlays, in the two orders in which listeners hear of them.
constexpr std::array overlaysInHidingOrder = {ShowTacticalGrid,
                                              ShowInfoCards,
                                              ShowConnections,
                                              ShowGravWell,
                                              ShowCargoShipMainViewIcons,
                                              ShowMainViewIcons,
                                              ShowMeshPlayerOwnerIconAlways,
                                              ShowNames};
constexpr std::array overlaysInRestoringOrder = {ShowTacticalGrid,  ShowInfoCards,
                                                 ShowConnections,   ShowGravWell,
                                                 ShowMainViewIcons, ShowMeshPlayerOwnerIconAlways,
                                                 ShowNames,         ShowCargoShipMainViewIcons};

Variant GetDefault(SettingKey key)
{
    return std::visit([](auto value) { return Variant(value); }, GetSettingInfo(key).defaultValue);
}

} // namespace

Settings::Settings()
{
    for (SettingKey key : EnumValues<SettingKey>())
        values[key] = GetDefault(key);
}

Settings::~Settings()
{
    settingsInForce = false;
    UpdateErrorDisplay();
}

std::string_view Settings::GetKeyName(SettingKey key)
{
    return IsValid(key) ? GetSettingInfo(key).name : std::string_view();
}

void Settings::Set(SettingKey key, Variant value)
{
    assert(value.HasTypeOf(values[key]) && "The setting has another type.");
    if (value == values[key] && !value.Is<DynamicString>())
        return;
    values[key] = std::move(value);
    NotifyCallbacks(key);
}

void Settings::SetDefaults(SettingGroup group)
{
    if (group == SettingGroup::All || group == SettingGroup::UserInterface)
        hiddenOverlays.reset();

    for (SettingKey key : EnumValues<SettingKey>())
    {
        if (group == SettingGroup::All || group == GetSettingInfo(key).group)
            Set(key, GetDefault(key));
    }
}

void Settings::SetDefaultTextureQualities()
{
    for (SettingKey key : textureQualityKeys)
        Set(key, GetDefault(key));
}

void Settings::ToggleOverlaySettings()
{
    AreOverlaysHidden() ? RestoreOverlays() : HideOverlays();
}

void Settings::HideOverlays()
{
    hiddenOverlays.emplace();
    for (SettingKey key : overlaysInHidingOrder)
    {
        if (GetBool(key))
            hiddenOverlays->PushBack(key);
    }
    for (SettingKey key : overlaysInHidingOrder)
        SetBool(key, false);
}

void Settings::RestoreOverlays()
{
    const DynamicVector<SettingKey> overlaysOn = *std::exchange(hiddenOverlays, std::nullopt);
    for (SettingKey key : overlaysInRestoringOrder)
        SetBool(key, overlaysOn.Contains(key));
}

void Settings::AddCallback(SettingsCallback& callback)
{
    callbacks.PushBack(&callback);
    for (SettingKey key : EnumValues<SettingKey>())
        callback.OnSettingChanged(key);
}

void Settings::NotifyCallbacks(SettingKey key)
{
    if (key == ShowErrors)
        UpdateErrorDisplay();

    // A listener may add and remove listeners, itself among them.
    for (SettingsCallback* callback : DynamicVector(callbacks))
    {
        if (callbacks.Contains(callback))
            callback->OnSettingChanged(key);
    }
}

void Settings::UpdateErrorDisplay() const
{
    GetErrorHooks().isDisplayEnabled = !settingsInForce || GetBool(ShowErrors);
}

StringView Settings::GetPlayerName() const
{
    const StringView accountName = onlineAccount ? onlineAccount->GetLoggedInName() : StringView();
    return accountName.empty() ? GetString(PlayerName) : accountName;
}

} // namespace Velk
