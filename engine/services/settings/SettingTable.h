#pragma once

#include "engine/foundation/text/StringView.h"
#include "engine/services/settings/SettingKey.h"

#include <string_view>
#include <variant>

namespace Velk
{

/// The default of a number setting and the values that it may take: a value of the settings file beyond them is held
/// to the nearer, and one that is no number gives way to the default.
template<class T>
struct BoundedSetting
{
    T value = T();
    T least = T();
    T most = T();
};

/// How many themes and pictures, and colours, a player's profile draws from: its settings name one of them, or -1 for
/// none chosen yet.
constexpr int profileImageCount = 101;
constexpr int profileColorCount = 10;

/// What is fixed about a setting.
struct SettingInfo
{
    SettingKey key = SettingKey::Invalid;
    std::string_view name; ///< Its label in the settings file.
    /// Also decides its type.
    std::variant<StringView, BoundedSetting<int>, BoundedSetting<float>, bool> defaultValue;
    SettingGroup group = SettingGroup::All; ///< The smallest that it belongs to.
};

/// The key is valid.
const SettingInfo& GetSettingInfo(SettingKey key);

} // namespace Velk
