#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/containers/EnumArray.h"
#include "engine/services/settings/SettingKey.h"
#include "engine/services/settings/Variant.h"

#include <optional>
#include <string_view>

namespace Velk
{

/// Hears of each change of a setting, before the setter returns.
class SettingsCallback
{
public:
    virtual ~SettingsCallback() = default;
    virtual void OnSettingChanged(SettingKey key) = 0;
};

/// The user's account with the online lobby.
class OnlineAccount
{
public:
    virtual ~OnlineAccount() = default;

    /// Empty unless the user is logged in.
    virtual StringView GetLoggedInName() const = 0;
};

/// The user's settings. They start at their defaults, and each is read and set as the type of its default.
class Settings : public GlobalSystem<Settings>
{
public:
    Settings();
    ~Settings();

    /// Empty for what is no key.
    static std::string_view GetKeyName(SettingKey key);

    const Variant& GetValue(SettingKey key) const { return values[key]; }
    bool GetBool(SettingKey key) const { return values[key].As<bool>(); }
    int GetInt(SettingKey key) const { return values[key].As<int>(); }
    float GetFloat(SettingKey key) const { return values[key].As<float>(); }

    /// Valid until the setting is set again.
    StringView GetString(SettingKey key) const { return values[key].As<DynamicString>(); }

    // Listeners hear of a value that differs from the old one, and of every string. None of these saves.

    void SetBool(SettingKey key, bool value) { Set(key, Variant(value)); }
    void SetInt(SettingKey key, int value) { Set(key, Variant(value)); }
    void SetFloat(SettingKey key, float value) { Set(key, Variant(value)); }
    void SetString(SettingKey key, StringView text) { Set(key, Variant(text)); }
    void ToggleBool(SettingKey key) { SetBool(key, !GetBool(key)); }

    /// Restoring the user interface's settings also forgets the overlays that were hidden.
    void SetDefaults(SettingGroup group);
    void SetDefaultTextureQualities();

    /// Hides the map's overlays, for screenshots, or brings back those that it hid.
    void ToggleOverlaySettings();
    bool AreOverlaysHidden() const { return hiddenOverlays.has_value(); }

    /// The listener is borrowed, and is told of every key at once.
    void AddCallback(SettingsCallback& callback);
    void RemoveCallback(SettingsCallback& callback) { callbacks.Remove(&callback); }
    void NotifyCallbacks(SettingKey key);

    /// The name of the online account while the user is logged in, else the setting.
    StringView GetPlayerName() const;

    /// The account is borrowed; null for none.
    void SetOnlineAccount(const OnlineAccount* account) { onlineAccount = account; }

    /// Reads "user.setting" and puts the settings in force. A missing or outdated file is written anew.
    void Load();

    /// False, after a report, when the old file had to stay.
    bool Save();

    /// Whether the values are the user's own, and not just the defaults that precede Load.
    bool AreInForce() const { return settingsInForce; }

    // Choices that are saved as soon as they are made.

    void SetPlayerName(StringView name) { SetAndSave(SettingKey::PlayerName, Variant(name)); }
    void SetPlayerThemeIndex(int index) { SetAndSave(SettingKey::PlayerThemeIndex, Variant(index)); }
    void SetPlayerPictureIndex(int index) { SetAndSave(SettingKey::PlayerPictureIndex, Variant(index)); }
    void SetPlayerColorIndex(int index) { SetAndSave(SettingKey::PlayerColorIndex, Variant(index)); }
    void SetLastGameAddressConnectedTo(StringView address);
    void SetLastGameHostPortConnectedTo(int port);
    void SetLastUsedPlayerDefName(StringView name) { SetAndSave(SettingKey::LastUsedPlayerDefName, Variant(name)); }

private:
    class CustomVersionedFileArchive;

    void Set(SettingKey key, Variant value);
    void SetAndSave(SettingKey key, Variant value);
    void HideOverlays();
    void RestoreOverlays();
    void UpdateErrorDisplay() const;

    EnumArray<SettingKey, Variant> values;
    DynamicVector<SettingsCallback*> callbacks;
    const OnlineAccount* onlineAccount = nullptr;
    bool settingsInForce = false;

    /// The overlays that were on, while all are hidden.
    std::optional<DynamicVector<SettingKey>> hiddenOverlays;
};

} // namespace Velk
