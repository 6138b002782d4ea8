#include "engine/ui/widgets/checkboxes/BoolSettingCheckBox.h"

#include "engine/services/Settings.h"

namespace Velk
{
namespace
{

void ToggleAndSave(SettingKey key)
{
    Settings::Get().ToggleBool(key);
    Settings::Get().Save();
}

} // namespace

BoolSettingCheckBox::BoolSettingCheckBox(StringView name, const ScreenCheckBoxDef& def, SettingKey key)
    : ScreenCheckBox(
          name, def, [key] { return Settings::Get().GetBool(key); }, [key] { ToggleAndSave(key); })
{}

} // namespace Velk
