#pragma once

#include "engine/services/Settings.h"
#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"
#include "engine/ui/dialogs/FixedTitleDialogWindow.h"
#include "engine/ui/labels/FixedTextScreenLabel.h"
#include "engine/ui/widgets/video/MultiSampleTypeList.h"
#include "engine/ui/widgets/video/RefreshRateList.h"
#include "engine/ui/widgets/video/ResolutionList.h"
#include "game/screens/options/OptionTabContentWindow.h"

#include <cstdint>

namespace Velk
{

/// The video tab: windowed or full screen, the full-screen size, rate and multisampling, and the gamma. The gamma and
/// the windowed box store their settings at once; the display mode is tried by the apply button and kept only when
/// the player confirms it within fifteen seconds, so that a mode that the display cannot show reverts by itself.
class VideoOptionsTabContentWindow final : public OptionTabContentWindow, private SettingsCallback
{
public:
    /// Asks whether to keep a display mode just applied; without an answer it goes back to the stored one.
    class ConfirmVideoChangesDialogWindow final : public FixedTitleDialogWindow
    {
    public:
        static constexpr std::uint32_t timeOutMilliseconds = 15000;

        explicit ConfirmVideoChangesDialogWindow(VideoOptionsTabContentWindow& owner);

        void Describe(Fields& fields) override;

        /// Whether the device was in a window before the mode was applied.
        void SetWasWindowed(bool windowed) { wasWindowed = windowed; }

    private:
        bool CanAccept() const override { return true; }
        bool OnAccept() override;
        bool OnCancel() override;
        void OnOpened() override;
        /// The label's area is relative to the content area.
        void OnAreaChanged() override;
        void Render(Point cursor) override;

        VideoOptionsTabContentWindow& owner;
        FixedTextScreenLabel label;
        std::uint32_t openedAtMilliseconds = 0; ///< Real time; whole milliseconds, so that the wait is exact.
        bool wasWindowed = false;
    };

    explicit VideoOptionsTabContentWindow(const OptionsScreenSharedDef& sharedDef);
    ~VideoOptionsTabContentWindow() override;

    /// The screen that owns the tab adds it above its tabs.
    ConfirmVideoChangesDialogWindow& GetConfirmDialog() { return confirmDialog; }

    /// Whether the chosen mode differs from the one in effect or stored.
    bool HasChanges() const;
    bool CanApply() const;

    /// Tries the chosen mode on the device, and asks whether to keep it.
    void Apply();

    ResolutionList& GetResolutionList() { return resolutionList; }

private:
    void DescribeBeforeControls(Fields& fields) override;
    void OnSettingChanged(SettingKey key) override;
    void OnAreaChanged() override;

    /// The chosen mode into the settings, as the player keeps it.
    void StoreChosenMode() const;
    /// The windowed box as the device was before the last apply, and the stored mode back on the device.
    void RevertMode(bool wasWindowed);

    Rectangle resolutionListArea;      ///< From the anchor window's top-left corner.
    Rectangle refreshRateListArea;     ///< From the anchor window's top-left corner.
    Rectangle multiSampleTypeListArea; ///< From the anchor window's top-left corner.
    FixedIconAndTextScreenButton resetButton{u"resetButton", [] { Settings::Get().SetDefaults(SettingGroup::Video); }};
    FixedIconAndTextScreenButton applyChangesButton{u"applyChangesButton", [this] { Apply(); }};
    ResolutionList resolutionList;
    RefreshRateList refreshRateList;
    MultiSampleTypeList multiSampleTypeList;
    FixedTextScreenLabel resolutionListLabel{u"resolutionListLabel"};
    FixedTextScreenLabel refreshRateListLabel{u"refreshRateListLabel"};
    FixedTextScreenLabel multiSampleTypeListLabel{u"multiSampleTypeListLabel"};
    ConfirmVideoChangesDialogWindow confirmDialog{*this};
};

} // namespace Velk
