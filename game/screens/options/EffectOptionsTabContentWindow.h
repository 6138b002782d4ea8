#pragma once

#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"
#include "game/screens/options/OptionTabContentWindow.h"
#include "game/screens/options/TextureQualitySettingButton.h"

#include <array>

namespace Velk
{

/// The effects tab: what the galaxy view draws, the exhaust trails' detail and the seven texture qualities. A quality
/// is stored at once, but the textures load again only when the player applies the changes.
class EffectOptionsTabContentWindow final : public OptionTabContentWindow
{
public:
    explicit EffectOptionsTabContentWindow(const OptionsScreenSharedDef& sharedDef);

    /// Whether a quality was stepped or reset since the textures last loaded.
    bool HasTextureChanges() const;

private:
    /// Leaves the post-processing and the ships' brightening alone; the qualities return to their defaults, so each
    /// counts as changed.
    void ResetSettings();
    void ApplyTextureChanges();

    FixedIconAndTextScreenButton resetButton{u"resetButton", [this] { ResetSettings(); }};
    FixedIconAndTextScreenButton applyChangesButton{u"applyChangesButton", [this] { ApplyTextureChanges(); }};
    std::array<TextureQualitySettingButton, 7> textureQualityButtons = {
        TextureQualitySettingButton{SettingKey::TextureQualityForPlanetColor},
        TextureQualitySettingButton{SettingKey::TextureQualityForShipColor},
        TextureQualitySettingButton{SettingKey::TextureQualityForShipData},
        TextureQualitySettingButton{SettingKey::TextureQualityForShipBump},
        TextureQualitySettingButton{SettingKey::TextureQualityForModuleColor},
        TextureQualitySettingButton{SettingKey::TextureQualityForModuleData},
        TextureQualitySettingButton{SettingKey::TextureQualityForModuleBump},
    };
};

} // namespace Velk
