/*
 * Tries a display mode on the device and writes it to the settings only when the player accepts
 * it. The three lists hold the choice; Apply joins it with the windowed setting, puts the mode on
 * the device and opens the dialog. Accepting leads to StoreChosenMode, while cancelling or running
 * out of time leads to RevertMode, which makes the stored mode pending again. From construction to
 * destruction the lists listen to the device and the window to the settings, and a change of a
 * display key refills the lists it bears on.
 */
#include "game/screens/options/VideoOptionsTabContentWindow.h"

#include "engine/core/Core.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/time/Clock.h"
#include "engine/media/device/D3D9Device.h"

namespace Velk
{

VideoOptionsTabContentWindow::VideoOptionsTabContentWindow(const OptionsScreenSharedDef& sharedDef)
    : OptionTabContentWindow(u"VideoOptionsTabContentWindow", sharedDef)
{
    AddControl("resetButton", resetButton);
    AddControl("applyChangesButton", applyChangesButton);
    // The lists go straight into the anchor window and not through AddControl, which is why
    // OnAreaChanged has to place them.
    GetAnchor().AddChildren(resolutionList, refreshRateList, multiSampleTypeList);
    AddControl("resolutionListLabel", resolutionListLabel);
    AddControl("refreshRateListLabel", refreshRateListLabel);
    AddControl("multiSampleTypeListLabel", multiSampleTypeListLabel);
    AddCheckBox("isWindowedCheckBox", SettingKey::VideoIsWindowed);
    AddPercentageBar("gammaScrollBar", SettingKey::Gamma);
    // Passed as a callback and not as a value, since the answer changes with each selection and
    // with the windowed box.
    applyChangesButton.EnableWhen([this] { return CanApply(); });
    // The lists are of three classes, and the casts give the braced list the one element type that
    // the loop needs.
    for (VideoModeList* list :
         {static_cast<VideoModeList*>(&resolutionList), static_cast<VideoModeList*>(&refreshRateList),
          static_cast<VideoModeList*>(&multiSampleTypeList)})
    {
        D3D9Device::Get().AddListener(*list);
        // Fills the list now, without waiting for the device or a setting to report a change.
        list->Refill();
    }
    Settings::Get().AddCallback(*this);
    UseDefinition(*this, u"VideoOptionsTabContent");
}

VideoOptionsTabContentWindow::~VideoOptionsTabContentWindow()
{
    // Everything registered in the constructor is taken back here, while the lists are still
    // alive: members are destroyed only after this body ends.
    Settings::Get().RemoveCallback(*this);
    for (VideoModeList* list :
         {static_cast<VideoModeList*>(&resolutionList), static_cast<VideoModeList*>(&refreshRateList),
          static_cast<VideoModeList*>(&multiSampleTypeList)})
        D3D9Device::Get().RemoveListener(*list);
}

void VideoOptionsTabContentWindow::DescribeBeforeControls(Fields& fields)
{
    fields("resolutionListArea", resolutionListArea);
    fields("refreshRateListArea", refreshRateListArea);
    fields("multiSampleTypeListArea", multiSampleTypeListArea);
}

bool VideoOptionsTabContentWindow::HasChanges() const
{
    const Settings& settings = Settings::Get();
    const DeviceSettings& device = D3D9Device::Get().GetSettings();
    // The windowed flag and the multisampling are compared with the device as it runs, the size
    // and rate with the settings. The box stores its setting at once, so only the device can show
    // that the flag has yet to be applied.
    if (device.isWindowed != settings.GetBool(SettingKey::VideoIsWindowed))
        return true;
    // A list without a selection counts as unchanged here; it is CanApply that refuses it.
    const std::optional<Size> size = resolutionList.GetSelectedSize();
    if (size && (settings.GetInt(SettingKey::VideoFullScreenWidth) != size->width ||
                 settings.GetInt(SettingKey::VideoFullScreenHeight) != size->height))
        return true;
    const std::optional<int> rate = refreshRateList.GetSelectedRate();
    if (rate && settings.GetInt(SettingKey::VideoRefreshRate) != *rate)
        return true;
    const std::optional<MultiSampleType> type = multiSampleTypeList.GetSelectedType();
    return type && device.multiSampleType != *type;
}

bool VideoOptionsTabContentWindow::CanApply() const
{
    // All three selections are required because Apply dereferences them without a further check.
    return resolutionList.GetSelectedSize() && refreshRateList.GetSelectedRate() &&
           multiSampleTypeList.GetSelectedType() && HasChanges();
}

void VideoOptionsTabContentWindow::OnSettingChanged(SettingKey key)
{
    switch (key)
    {
    // The sizes offered depend on the rate, and the rates offered on the size chosen.
    case SettingKey::VideoRefreshRate:
    case SettingKey::VideoFullScreenWidth:
    case SettingKey::VideoFullScreenHeight:
        resolutionList.Refill();
        refreshRateList.Refill();
        break;
    case SettingKey::VideoMultiSampleType:
        multiSampleTypeList.Refill();
        break;
    // The windowed key ends here too: it refills no list, and the apply button notices it through
    // CanApply.
    default:
        break;
    }
}

void VideoOptionsTabContentWindow::OnAreaChanged()
{
    OptionTabContentWindow::OnAreaChanged();
    // With the anchor's corner at (100, 50), a list area that starts at (10, 20) lands at (110,
    // 70).
    const Point anchor = GetAnchor().GetArea().GetTopLeft();
    resolutionList.SetArea(resolutionListArea.Offset(anchor));
    refreshRateList.SetArea(refreshRateListArea.Offset(anchor));
    multiSampleTypeList.SetArea(multiSampleTypeListArea.Offset(anchor));
}

void VideoOptionsTabContentWindow::Apply()
{
    // Apply is public, so it can't count on the button's condition having been asked.
    if (!CanApply())
        return;
    Core& core = Core::Get();
    // Must be read before the new mode is applied, as RevertMode needs the state from before the
    // trial.
    const bool isWindowedNow = D3D9Device::Get().GetSettings().isWindowed;
    confirmDialog.SetWasWindowed(isWindowedNow);
    if (isWindowedNow)
        core.UpdateWindowedClientSize();
    D3D9Device::Get().SetPendingVideoMode(
        core.MakeVideoMode(Settings::Get().GetBool(SettingKey::VideoIsWindowed), *resolutionList.GetSelectedSize(),
                           *refreshRateList.GetSelectedRate(), *multiSampleTypeList.GetSelectedType()));
    D3D9Device::Get().ApplyPendingVideoMode();
    confirmDialog.Open();
}

void VideoOptionsTabContentWindow::StoreChosenMode() const
{
    // Every value is read before any is stored: each store tells the lists, which then select afresh.
    const bool isWindowed = Settings::Get().GetBool(SettingKey::VideoIsWindowed);
    // The fallbacks keep an empty selection from being dereferenced: it stores Size{}, 0 or None
    // instead.
    const Size size = resolutionList.GetSelectedSize().value_or(Size{});
    const int rate = refreshRateList.GetSelectedRate().value_or(0);
    const MultiSampleType type = multiSampleTypeList.GetSelectedType().value_or(MultiSampleType::None);

    Settings& settings = Settings::Get();
    settings.SetBool(SettingKey::VideoIsWindowed, isWindowed);
    settings.SetInt(SettingKey::VideoFullScreenWidth, size.width);
    settings.SetInt(SettingKey::VideoFullScreenHeight, size.height);
    settings.SetInt(SettingKey::VideoRefreshRate, rate);
    settings.SetInt(SettingKey::VideoMultiSampleType, int(type));
    settings.Save();
}

void VideoOptionsTabContentWindow::RevertMode(bool wasWindowed)
{
    Settings& settings = Settings::Get();
    // The box changed its setting before the trial, so it may have to be turned back. If the
    // device was windowed and the setting now says full screen, it is toggled; if the two agree,
    // nothing is saved.
    if (settings.GetBool(SettingKey::VideoIsWindowed) != wasWindowed)
    {
        settings.ToggleBool(SettingKey::VideoIsWindowed);
        settings.Save();
    }
    // Comes after the flag is restored, since the mode is built from the settings. The trial never
    // stored its size, rate or multisampling, so the settings still hold the earlier ones.
    D3D9Device::Get().SetPendingVideoMode(Core::Get().GetVideoModeFromSettings());
}

VideoOptionsTabContentWindow::ConfirmVideoChangesDialogWindow::ConfirmVideoChangesDialogWindow(
    VideoOptionsTabContentWindow& owner)
    : FixedTitleDialogWindow(u"ConfirmVideoChangesDialogWindow", u"ConfirmVideoChangesDialog", DialogButtons::Both),
      owner(owner)
{
    // OnAreaChanged places the label, so the definition must not do so as well.
    label.SetPlaceFromDefinition(false);
    AddDescribedChildren(*this);
}

void VideoOptionsTabContentWindow::ConfirmVideoChangesDialogWindow::Describe(Fields& fields)
{
    FixedTitleDialogWindow::Describe(fields);
    fields("label", label);
}

bool VideoOptionsTabContentWindow::ConfirmVideoChangesDialogWindow::OnAccept()
{
    owner.StoreChosenMode();
    return true;
}

bool VideoOptionsTabContentWindow::ConfirmVideoChangesDialogWindow::OnCancel()
{
    owner.RevertMode(wasWindowed);
    return true;
}

void VideoOptionsTabContentWindow::ConfirmVideoChangesDialogWindow::OnOpened()
{
    // Taken at each opening, so that every trial gets the full wait.
    openedAtMilliseconds = Clock::Get().GetTickCount();
}

void VideoOptionsTabContentWindow::ConfirmVideoChangesDialogWindow::OnAreaChanged()
{
    label.SetArea(label.GetInternals().area.Offset(GetContentArea().GetTopLeft()));
}

void VideoOptionsTabContentWindow::ConfirmVideoChangesDialogWindow::Render(Point cursor)
{
    FixedTitleDialogWindow::Render(cursor);
    // Checked as the dialog renders, and strictly greater: at 15000 ms it still waits, at 15001 it
    // reverts.
    if (Clock::Get().GetTickCount() - openedAtMilliseconds > timeOutMilliseconds)
    {
        OnCancel();
        // OnCancel only reverts the mode, so the dialog has to be closed separately here.
        Close();
    }
}

} // namespace Velk
