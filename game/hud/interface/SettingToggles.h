#pragma once

#include "engine/services/settings/SettingKey.h"
#include "game/rules/records/UserInputID.h"

#include <optional>

namespace Velk
{

/// The setting that a user action switches on and off; nothing for an action of another kind.
std::optional<SettingKey> FindToggledSetting(UserInputID input);

} // namespace Velk
