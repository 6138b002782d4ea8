#include "tests/support/HeadlessDevices.h"

#include "engine/media/device/D3D9Device.h"
#include "engine/media/effects/PipelineEffectId.h"
#include "engine/media/meshes/MeshSystem.h"
#include "engine/media/textures/TextureSystem.h"
#include "platform/devices/Devices.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/TestFiles.h"

#include <filesystem>

namespace Velk
{

HeadlessDevices::~HeadlessDevices()
{
    if (D3D9Device* device = D3D9Device::Find())
        device->ReleaseDevice();
    if (Devices* devices = Devices::Find())
        devices->Install({});
}

void HeadlessDevices::Install()
{
    Devices::Get().Install({&graphics, &audio, &movies, &window, &clipboard, &keyboard, &mouse, &joystick, &gamePads});
}

void HeadlessDevices::StartGraphics(Size windowSize)
{
    for (const PipelineEffectId id : EnumValues<PipelineEffectId>())
    {
        const std::filesystem::path path = std::filesystem::current_path() / "PipelineEffect" / EnumName(id);
        if (!std::filesystem::exists(path))
            WriteWholeFile(path, minimalEffectFile);
    }

    TextureSystem::Get().SetTextureFolder(u"Textures");
    MeshSystem::Get().SetMeshFolder(u"Mesh");
    D3D9Device::Get().SetPendingVideoMode({.windowedSize = windowSize});
    D3D9Device::Get().ApplyPendingVideoMode();
}

} // namespace Velk
