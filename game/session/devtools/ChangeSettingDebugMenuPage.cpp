/*
 * Builds a page of items over the global settings and gives the items their texts, colours and
 * actions. An item keeps no copy of its value: it reads the settings whenever it is asked, so a
 * change made by another item, such as the reset, shows without building the page again. Each
 * action changes the settings in memory first and saves them after, so that the new value is the
 * one written.
 */
#include "game/session/devtools/ChangeSettingDebugMenuPage.h"

#include "engine/services/Settings.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace Velk
{
namespace
{

/// The lobby servers that a developer switches between: the default one and one on this machine.
constexpr std::array<StringView, 2> serverAddresses = {u"localhost", u"127.0.0.1"};
// Stepping goes from 6000 to 7000 and back to 6000; a port outside the list, such as 6500, goes to
// 6000.
constexpr std::array serverPorts = {6000, 7000};

/// The candidate after the value, the first for a value that is none of them.
template<class Candidates, class Value>
auto NextCandidate(const Candidates& candidates, const Value& value)
{
    const auto found = std::find(std::begin(candidates), std::end(candidates), value);
    // A value that was not found and the last candidate both lead to the first. The test for the
    // end comes first, since nothing may step on from there.
    if (found == std::end(candidates) || std::next(found) == std::end(candidates))
        return candidates.front();
    return *std::next(found);
}

} // namespace

void ChangeSettingDebugMenuPage::CreateItems()
{
    CreateItem<ResetSettingsDebugMenuItem>();
    CreateItem<NoxServerAddressDebugMenuItem>();
    CreateItem<NoxServerPortDebugMenuItem>();
    const Settings& settings = Settings::Get();
    for (const SettingKey key : EnumValues<SettingKey>())
    {
        // The type of the current value decides: other kinds of setting get no item here, because
        // the switch's item reads its key with GetBool.
        if (settings.GetValue(key).Is<bool>())
            CreateItem<BoolSettingDebugMenuItem>(key);
    }
}

void ResetSettingsDebugMenuItem::Activate(bool /*isForward*/)
{
    Settings& settings = Settings::Get();
    settings.SetDefaults(SettingGroup::All);
    settings.Save();
}

Color BoolSettingDebugMenuItem::GetColor() const
{
    return Settings::Get().GetBool(key) ? NamedColor::Green : NamedColor::LightGray;
}

void BoolSettingDebugMenuItem::Activate(bool /*isForward*/)
{
    Settings& settings = Settings::Get();
    settings.ToggleBool(key);
    settings.Save();
}

DebugMenuItem2::Text BoolSettingDebugMenuItem::GetText() const
{
    Text text;
    text.Format("%-*s %s", nameWidth, Settings::GetKeyName(key), Settings::Get().GetBool(key) ? "true" : "false");
    return text;
}

void NoxServerAddressDebugMenuItem::Activate(bool /*isForward*/)
{
    Settings& settings = Settings::Get();
    settings.SetString(SettingKey::NoxServerAddress,
                       NextCandidate(serverAddresses, settings.GetString(SettingKey::NoxServerAddress)));
    settings.Save();
}

DebugMenuItem2::Text NoxServerAddressDebugMenuItem::GetText() const
{
    Text text;
    text.Format("%-*s %s", nameWidth, "NoxServerAddress", Settings::Get().GetString(SettingKey::NoxServerAddress));
    return text;
}

void NoxServerPortDebugMenuItem::Activate(bool /*isForward*/)
{
    Settings& settings = Settings::Get();
    settings.SetInt(SettingKey::NoxServerPort, NextCandidate(serverPorts, settings.GetInt(SettingKey::NoxServerPort)));
    settings.Save();
}

DebugMenuItem2::Text NoxServerPortDebugMenuItem::GetText() const
{
    Text text;
    text.Format("%-*s %d", nameWidth, "NoxServerPort", Settings::Get().GetInt(SettingKey::NoxServerPort));
    return text;
}

} // namespace Velk
