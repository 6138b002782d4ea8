/*
 * Holds one typed value for each setting, tells listeners of changes, and moves the values to and
 * from the user's file. Setters go through Set, which stores the value and then calls
 * NotifyCallbacks. Load and Save each make a short-lived archive that works directly on the stored
 * values: ReadBody fills them and notes how each read went, then CheckBody repairs and announces
 * them. The setting table supplies names, groups, defaults and bounds. Until Load has finished,
 * the error display ignores the ShowErrors setting.
 */
#include "engine/services/Settings.h"

#include "engine/archive/VersionedFileArchive.h"
#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/errors/HeldReports.h"
#include "engine/foundation/records/Archive.h"
#include "engine/services/Directories.h"
#include "engine/services/settings/SettingTable.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <utility>

namespace Velk
{
namespace
{

using enum SettingKey;

constexpr StringView fileName = u"user.setting";
constexpr int fileVersion = 192;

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
// Both arrays must hold the same keys. One found only in the hiding order would stay off after a
// restore; one found only here would be switched off by it, as it is never remembered.
constexpr std::array overlaysInRestoringOrder = {ShowTacticalGrid,  ShowInfoCards,
                                                 ShowConnections,   ShowGravWell,
                                                 ShowMainViewIcons, ShowMeshPlayerOwnerIconAlways,
                                                 ShowNames,         ShowCargoShipMainViewIcons};

template<class T>
Variant MakeDefault(const BoundedSetting<T>& setting)
{
    // Only the number goes into the variant; the bounds stay in the table, where HoldToBounds
    // finds them.
    return Variant(setting.value);
}

Variant MakeDefault(auto value)
{
    return Variant(value);
}

Variant GetDefault(SettingKey key)
{
    return std::visit([](auto value) { return MakeDefault(value); }, GetSettingInfo(key).defaultValue);
}

DynamicString FormatNumber(int value)
{
    return Format("%d", value);
}

DynamicString FormatNumber(float value)
{
    return Format("%g", value);
}

/// What the game takes for a number read from the file: the default for what was not written as a number of the
/// setting's type, or for NaN; otherwise the value held to the bounds.
template<class T>
T FindUsableValue(const BoundedSetting<T>& setting, T read, bool isMisread)
{
    // NaN has to be caught before the clamp, since it compares false with both bounds and would
    // not be held by them. With bounds 0 to 10 and a default of 5, a read of 12 gives 10, while
    // NaN or a misread gives 5.
    if (isMisread || std::isnan(double(read)))
        return setting.value;
    return std::clamp(read, setting.least, setting.most);
}

// Each returns whether the value stays as it was read.

/// Replaces a number read from the file that the game cannot use, and says so.
template<class T>
bool HoldToBounds(std::string_view name, const BoundedSetting<T>& setting, Variant& value, bool isMisread)
{
    const T read = value.As<T>();
    const T usable = FindUsableValue(setting, read, isMisread);
    // A misread counts as a change even if the number held happens to be usable, because the file
    // did not say it.
    if (!isMisread && usable == read)
        return true;
    value = Variant(usable);
    if (isMisread)
        ReportWarning("The setting %s is not written as a number that it can hold: %s is used.\n", name,
                      FormatNumber(usable));
    else
        ReportWarning("The setting %s is %s, outside %s to %s: %s is used.\n", name, FormatNumber(read),
                      FormatNumber(setting.least), FormatNumber(setting.most), FormatNumber(usable));
    return false;
}

/// A flag that is written as neither TRUE nor FALSE keeps what it held, and says so.
bool HoldToBounds(std::string_view name, bool, const Variant& value, bool isMisread)
{
    // The unnamed parameter, the default, serves only to select this overload.
    if (isMisread)
        ReportWarning("The setting %s is not written as TRUE or FALSE: %s is used.\n", name,
                      value.As<bool>() ? "TRUE" : "FALSE");
    return !isMisread;
}

/// A text that is not written alone between double quotes, or that is too long, gives way to the default, and says so.
bool HoldToBounds(std::string_view name, StringView defaultText, Variant& value, bool isMisread)
{
    if (!isMisread)
        return true;
    value = Variant(defaultText);
    ReportWarning("The setting %s is not written as a text between double quotes that it can hold: \"%s\" is used.\n",
                  name, defaultText);
    return false;
}

} // namespace

// Each object serves a single Load or Save and borrows the Settings it works on. CheckBody depends
// on the readings that ReadBody left behind.
class Settings::CustomVersionedFileArchive final : public VersionedFileArchive
{
public:
    // Building the path asks for the Setting folder, which creates it if it can, so a first save
    // has a place to go.
    explicit CustomVersionedFileArchive(Settings& settings)
        : VersionedFileArchive(Directories::Get().GetFilePath(Directory::Setting, fileName), ArchiveType::Text,
                               fileVersion),
          settings(settings)
    {}

private:
    void ReadBody(Archive& archive) override
    {
        // What the reads meet, CheckBody says in a line for each setting, and a damaged file is told of in one.
        const HeldReports archiveReports;
        for (SettingKey key : EnumValues<SettingKey>())
        {
            // Both counters are noted because their change is what tells the outcome. If 500 is
            // left before and after, the label was not found; if 500 falls to 480 and the count of
            // unkept values rises, the line was there but misread. A missing label uses up no
            // input, so the next key is still tried on the same line.
            const int unkeptValuesBefore = archive.GetUnkeptValueCount();
            const std::int64_t inputBefore = archive.GetRemainingInput();
            archive.ReadSingleLineArchivable(GetKeyName(key), settings.values[key]);
            // A read that finds its label takes the line.
            readings[key] = archive.GetRemainingInput() == inputBefore            ? Reading::Missing
                            : archive.GetUnkeptValueCount() != unkeptValuesBefore ? Reading::Misread
                                                                                  : Reading::Read;
        }
    }

    bool CheckBody() override
    {
        bool isTakenAsWritten = true;
        for (SettingKey key : EnumValues<SettingKey>())
        {
            const std::string_view name = GetKeyName(key);
            if (readings[key] == Reading::Missing)
            {
                ReportWarning("The setting %s is not in the file: its default is used.\n", name);
                isTakenAsWritten = false;
            }
            const bool isMisread = readings[key] == Reading::Misread;
            // With `&=` the right side runs even after an earlier setting has failed, so every
            // value is still checked and repaired; `&&` would skip the rest.
            isTakenAsWritten &= std::visit(
                [&](const auto& setting) { return HoldToBounds(name, setting, settings.values[key], isMisread); },
                GetSettingInfo(key).defaultValue);
            // Announced after the repair, so that listeners see the usable value. This goes past
            // Set, and so also tells of settings that the file left unchanged.
            settings.NotifyCallbacks(key);
        }
        return isTakenAsWritten;
    }

    void WriteBody(Archive& archive) const override
    {
        for (SettingKey key : EnumValues<SettingKey>())
            archive.WriteSingleLineArchivable(GetKeyName(key), settings.values[key]);
    }

    enum class Reading
    {
        Read,
        Misread, ///< Not kept as it was written.
        Missing
    };

    Settings& settings;
    EnumArray<SettingKey, Reading> readings = {}; ///< Of the body last read.
};

Settings::Settings()
{
    // Stored directly and not through Set, which compares the new value's type with the one
    // already held; this loop is what gives each setting its type.
    for (SettingKey key : EnumValues<SettingKey>())
        values[key] = GetDefault(key);
}

Settings::~Settings()
{
    // Cleared before the update, which then switches the error display on whatever ShowErrors
    // says, for errors reported after the settings are gone.
    settingsInForce = false;
    UpdateErrorDisplay();
}

std::string_view Settings::GetKeyName(SettingKey key)
{
    // The check keeps an invalid key from reaching the table.
    return IsValid(key) ? GetSettingInfo(key).name : std::string_view();
}

void Settings::Set(SettingKey key, Variant value)
{
    assert(value.HasTypeOf(values[key]) && "The setting has another type.");
    if (value == values[key] && !value.Is<DynamicString>())
        return;
    // Stored before anyone is told, so a listener that reads the setting gets the new value. One
    // that sets the same number or flag again stops at the test above, and the calls do not go
    // round in circles.
    values[key] = std::move(value);
    NotifyCallbacks(key);
}

void Settings::SetDefaults(SettingGroup group)
{
    // Otherwise the next toggle would bring back the remembered overlays over the defaults set
    // below.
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
    // The list marks the overlays as hidden even when it stays empty, so hiding with no overlay on
    // still makes the next toggle a restore. It exists before the first listener is called, and
    // AreOverlaysHidden already answers true then.
    hiddenOverlays.emplace();
    for (SettingKey key : overlaysInHidingOrder)
    {
        if (GetBool(key))
            hiddenOverlays->PushBack(key);
    }
    // A second loop, because SetBool calls listeners, and one that changes another overlay could
    // spoil a list still being gathered.
    for (SettingKey key : overlaysInHidingOrder)
        SetBool(key, false);
}

void Settings::RestoreOverlays()
{
    // The overlays must be hidden, as ToggleOverlaySettings checks, or there is no list to take.
    // The member is emptied before any listener is called, so AreOverlaysHidden is already false
    // for them.
    const DynamicVector<SettingKey> overlaysOn = *std::exchange(hiddenOverlays, std::nullopt);
    // If only ShowNames and ShowGravWell were on before, those two come back and the other six are
    // set to off, even one that was switched on in the meantime.
    for (SettingKey key : overlaysInRestoringOrder)
        SetBool(key, overlaysOn.Contains(key));
}

void Settings::AddCallback(SettingsCallback& callback)
{
    // The calls for all keys come before this returns, so a listener must be ready for them when
    // it registers. Other listeners are not told.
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
        // A listener removed by an earlier one in this round may no longer exist, so it is
        // skipped. One added during the round is not in the copy, but AddCallback has already told
        // it of every key.
        if (callbacks.Contains(callback))
            callback->OnSettingChanged(key);
    }
}

void Settings::UpdateErrorDisplay() const
{
    // Before Load and during destruction the display is on regardless of the setting, so errors at
    // start-up are shown even to a user who has turned them off.
    GetErrorHooks().isDisplayEnabled = !settingsInForce || GetBool(ShowErrors);
}

StringView Settings::GetPlayerName() const
{
    // No account and an account that is not logged in come to the same: an empty name, for which
    // the setting steps in. The view returned is borrowed from one or the other.
    const StringView accountName = onlineAccount ? onlineAccount->GetLoggedInName() : StringView();
    return accountName.empty() ? GetString(PlayerName) : accountName;
}

void Settings::Load()
{
    CustomVersionedFileArchive(*this).Load();
    settingsInForce = true;
    // Needed although CheckBody announces ShowErrors: during a first Load that notice comes while
    // the settings are not yet in force, and so leaves the display on.
    UpdateErrorDisplay();
}

bool Settings::Save()
{
    return bool(CustomVersionedFileArchive(*this).SaveDefaults());
}

void Settings::SetAndSave(SettingKey key, Variant value)
{
    // Listeners run inside Set, so what they change in response is saved along with this value.
    // The file is written even if the value was the same as before.
    Set(key, std::move(value));
    Save();
}

void Settings::SetLastGameAddressConnectedTo(StringView address)
{
    SetAndSave(LastGameAddressConnectedTo, Variant(address));
}

void Settings::SetLastGameHostPortConnectedTo(int port)
{
    SetAndSave(LastGameHostPortConnectedTo, Variant(port));
}

} // namespace Velk
