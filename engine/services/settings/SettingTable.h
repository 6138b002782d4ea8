#pragma once

#include "engine/foundation/text/StringView.h"
#include "engine/services/settings/SettingKey.h"

#include <string_view>
#include <variant>

namespace Velk
{

/// What is fixed about a setting.
struct SettingInfo
{
    SettingKey key = SettingKey::Invalid;
    std::string_view name;                                   ///< Its label in the settings file.
    std::variant<StringView, int, float, bool> defaultValue; ///< Also decides its type.
    SettingGroup group = SettingGroup::All;                  ///< The smallest that it belongs to.
};

/// The key is valid.
const SettingInfo& GetSettingInfo(SettingKey key);

} // namespace Velk
