/*
 * Fills the effects tab with check boxes, a detail slider and texture buttons, and carries out its
 * reset and apply actions. The check boxes and the slider are bound straight to their settings,
 * while each texture button also carries a changed-since-apply flag. ResetSettings raises these
 * flags, ApplyTextureChanges lowers them and asks the core for a reload, and HasTextureChanges
 * reads them to decide whether the apply button is enabled.
 */
#include "game/screens/options/EffectOptionsTabContentWindow.h"

#include "engine/core/Core.h"

#include <algorithm>

namespace Velk
{
namespace
{

/// The labels of the texture-quality buttons, in the order of the tab's buttons.
constexpr std::array<Label, 7> textureQualityLabels = {
    "planetColorTextureQualityButton", "shipColorTextureQualityButton",   "shipDataTextureQualityButton",
    "shipBumpTextureQualityButton",    "moduleColorTextureQualityButton", "moduleDataTextureQualityButton",
    "moduleBumpTextureQualityButton",
};

} // namespace

EffectOptionsTabContentWindow::EffectOptionsTabContentWindow(const OptionsScreenSharedDef& sharedDef)
    : OptionTabContentWindow(u"EffectOptionsTabContentWindow", sharedDef)
{
    using enum SettingKey;
    AddControl("resetButton", resetButton);
    AddControl("applyChangesButton", applyChangesButton);
    AddCheckBox("showAsteroidsCheckBox", ShowAsteroids);
    AddCheckBox("showDustCloudsCheckBox", ShowDustClouds);
    AddCheckBox("showElevatorsCheckBox", ShowElevators);
    AddCheckBox("showPlanetRingsCheckBox", ShowPlanetRings);
    AddCheckBox("showDebrisCheckBox", ShowDebris);
    AddCheckBox("useColoredSkyboxesCheckBox", UseColoredSkybox);
    AddCheckBox("useDeepSpaceSkyboxesCheckBox", UseDeepSpaceSkybox);
    AddCheckBox("shakeCameraCheckBox", ShakeCamera);
    AddCheckBox("isPostProcessSceneEnabledCheckBox", IsPostProcessSceneEnabled);
    AddCheckBox("isShipBrighteningEnabledCheckBox", IsShipBrighteningEnabled);
    AddCheckBox("showMeshTeamColorCheckBox", ShowMeshTeamColor);
    AddPercentageBar("exhaustTrailDetailScrollBar", ExhaustTrailDetail);
    // Labels and buttons are paired by index: index 3, for example, joins
    // "shipBumpTextureQualityButton" to TextureQualityForShipBump. Reordering one array alone
    // would read a button's definition under another button's label.
    for (std::size_t k = 0; k < textureQualityButtons.size(); ++k)
        AddControl(textureQualityLabels[k], textureQualityButtons[k]);
    applyChangesButton.EnableWhen([this] { return HasTextureChanges(); });
    UseDefinition(*this, u"EffectOptionsTabContent");
}

bool EffectOptionsTabContentWindow::HasTextureChanges() const
{
    return std::ranges::any_of(textureQualityButtons,
                               [](const TextureQualitySettingButton& button) { return button.HasChangedSinceApply(); });
}

void EffectOptionsTabContentWindow::ResetSettings()
{
    RestoreDefaults(SettingGroup::Effects);
    // The flag is raised even for a quality that already stood at its default, so the apply button
    // is enabled after any reset.
    for (TextureQualitySettingButton& button : textureQualityButtons)
        button.SetChangedSinceApply(true);
}

void EffectOptionsTabContentWindow::ApplyTextureChanges()
{
    for (TextureQualitySettingButton& button : textureQualityButtons)
    {
        if (!button.HasChangedSinceApply())
            continue;
        // Lowering the flag makes a second apply, with no quality changed in between, skip this
        // button.
        button.SetChangedSinceApply(false);
        Core::Get().RequestTextureReload();
    }
}

} // namespace Velk
