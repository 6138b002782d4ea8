#pragma once

#include "engine/foundation/text/FixedString.h"
#include "engine/media/fonts/FontId.h"
#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"
#include "engine/ui/labels/FixedTextScreenLabel.h"
#include "engine/ui/tabs/FixedIconAndTextTabContentWindow.h"
#include "engine/ui/widgets/checkboxes/ScreenCheckBox.h"
#include "engine/ui/widgets/lists/ScreenTextList.h"

namespace Velk
{

/// The options' tab of mods: it lists the mods of the user's "Mods" folder, enables the selected one for this run or
/// disables the enabled one, shows the enabled mod with the checksum that peers compare, tells where the mods folder
/// is, and decides whether the enabled mod is the one that the next run starts with. The mods and the settings hold
/// every state; the tab holds none.
class ManageModsWindow final : public FixedIconAndTextTabContentWindow, private ScreenLabelCallback
{
public:
    static constexpr StringView windowDefName = u"ManageMods";

    ManageModsWindow();

    void Describe(Fields& fields) override;

    /// The mods' names, none selected.
    void RefreshModList();

    void EnableSelectedMod();
    void DisableMod();
    void ShowModPath();

    /// Whether the enabled mod is the one that "ModName" names for the next run.
    bool ShouldEnabledModLoadAtStartup() const;
    void ToggleLoadAtStartup();

    ScreenTextList& GetModNameList() { return modNameList; }
    ScreenCheckBox& GetLoadAtStartupCheckBox() { return setEnabledModShouldLoadAtStartupCheckBox; }

    bool IsWindowEnabled(const Window& child) const override;

private:
    void OnTabOpened() override { RefreshModList(); }
    WindowText GetLabelText(const ScreenLabel& label) const override;
    Color GetLabelTextColor(const ScreenLabel& label) const override;

    ScreenTextList modNameList;
    FixedIconAndTextScreenButton enableModButton{[this] { EnableSelectedMod(); }};
    FixedIconAndTextScreenButton disableModButton{[this] { DisableMod(); }};
    FixedIconAndTextScreenButton showModPathButton{[this] { ShowModPath(); }};
    FixedTextScreenLabel modNameListLabel;
    FixedTextScreenLabel enabledModHeaderLabel;
    ScreenLabel enabledModValueLabel{static_cast<const ScreenLabelCallback&>(*this)};
    FixedTextScreenLabel enabledModChecksumHeaderLabel;
    ScreenLabel enabledModChecksumValueLabel{static_cast<const ScreenLabelCallback&>(*this)};
    FixedString<256> showModPathDialogTitleStringId;
    FontId showModPathDialogContentFontId = FontId::Invalid;
    ScreenCheckBoxDef checkBoxDef;
    ScreenCheckBox setEnabledModShouldLoadAtStartupCheckBox{
        checkBoxDef, [this] { return ShouldEnabledModLoadAtStartup(); }, [this] { ToggleLoadAtStartup(); }};
};

} // namespace Velk
