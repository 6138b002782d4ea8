/*
 * Shows one integer setting as a button whose text and icon follow the stored level. A press goes
 * through Step, which writes the neighbouring level to the settings and saves them, while GetText
 * and GetIconBrush read the level back on each call, so no second copy can go stale. Step also
 * raises a flag that stays up until other code clears it.
 */
#include "game/screens/options/TextureQualitySettingButton.h"

#include "engine/foundation/records/Fields.h"
#include "engine/foundation/records/Label.h"
#include "engine/services/Settings.h"

namespace Velk
{
namespace
{

// The order is that of the stored values: the same number indexes these names and
// textureQualityInfos.
constexpr std::array<std::string_view, TextureQualitySettingButton::levelCount> levelNames = {"Low", "Medium", "High",
                                                                                              "Highest"};

} // namespace

void TextureQualitySettingButton::TextureQualityInfo::Describe(Fields& fields)
{
    fields("text", text);
    fields("icon", icon);
}

TextureQualitySettingButton::TextureQualitySettingButton(SettingKey key)
    : ScreenButton(u"TextureQualitySettingButton", [this](PressKind kind) { Step(kind); }), key(key)
{}

void TextureQualitySettingButton::Describe(Fields& fields)
{
    ScreenButton::Describe(fields);
    for (int level = 0; level < levelCount; ++level)
        fields(FormattedLabel("textureQualityInfo-%s", levelNames[level]), textureQualityInfos[level]);
}

WindowText TextureQualitySettingButton::GetText() const
{
    const TextureQualityInfo* info = GetCurrentInfo();
    return info ? WindowText(info->text.GetText()) : WindowText();
}

const Brush* TextureQualitySettingButton::GetIconBrush() const
{
    const TextureQualityInfo* info = GetCurrentInfo();
    return info ? info->icon.GetBrush() : nullptr;
}

void TextureQualitySettingButton::Step(PressKind kind)
{
    const int step = kind == PressKind::SecondaryClick ? -1 : 1;
    // C++ remainders keep the sign, hence the second one: down from 0 gives -1 % 4 = -1, then (-1
    // + 4) % 4 = 3; up from 3 gives 0.
    const int level = ((Settings::Get().GetInt(key) + step) % levelCount + levelCount) % levelCount;
    Settings::Get().SetInt(key, level);
    Settings::Get().Save();
    hasChangedSinceApply = true;
}

const TextureQualitySettingButton::TextureQualityInfo* TextureQualitySettingButton::GetCurrentInfo() const
{
    const int level = Settings::Get().GetInt(key);
    return level >= 0 && level < levelCount ? &textureQualityInfos[level] : nullptr;
}

} // namespace Velk
