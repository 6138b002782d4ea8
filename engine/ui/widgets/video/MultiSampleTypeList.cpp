/*
 * Fills its list with the multisampling types that fit the device's current settings, and reads
 * the user's pick back from it. AddRows keeps the type's number in the row's `first`, from which
 * GetSelectedType rebuilds it.
 */
#include "engine/ui/widgets/video/MultiSampleTypeList.h"

#include "engine/media/device/D3D9Device.h"
#include "engine/media/device/SurfaceFormats.h"
#include "engine/services/Settings.h"

namespace Velk
{

std::optional<MultiSampleType> MultiSampleTypeList::GetSelectedType() const
{
    if (const TextListItem* row = GetTextList().GetFirstSelectedItem())
        return MultiSampleType(row->first);
    return std::nullopt;
}

void MultiSampleTypeList::AddRows()
{
    const D3D9Device& device = D3D9Device::Get();
    const DeviceSettings& current = device.GetSettings();
    // Without a combination for this adapter, device type, back buffer format and windowed state,
    // the list stays empty.
    const DeviceCombination* combination = FindDeviceCombination(
        device.GetAdapters(), current.adapterOrdinal, current.deviceType, current.backBufferFormat, current.isWindowed);
    if (!combination)
        return;

    for (const MultiSampleSupport& support : combination->multiSampleTypes)
    {
        // A type that the combination supports may still clash with the depth-stencil format in
        // use, and is then not offered.
        const bool conflicts = support.conflictingDepthStencilFormats.Contains(current.depthStencilFormat);
        if (!conflicts && support.type <= MultiSampleType::FourSamples)
            AddRow({.text = Format("%s", GetMultiSampleTypeName(support.type)), .first = int(support.type)});

        // A setting that got no row falls back on the row before it.
        if (int(support.type) == Settings::Get().GetInt(SettingKey::VideoMultiSampleType))
            ChooseLatestRow();
    }
}

} // namespace Velk
