/*
 * Reads a description for each font id and registers the typeface files that they name with the
 * graphics device. The device fonts then follow the device, created and released in its callbacks.
 * ReloadFont refreshes a font in place from its changed file.
 */
#include "engine/media/fonts/FontSystem.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/services/Directories.h"
#include "platform/devices/Devices.h"
#include "platform/devices/graphics/GraphicsDevice.h"

namespace Velk
{
namespace
{

/// A typeface without a file is taken to be one that the machine has.
void RegisterTypeFace(StringView name)
{
    GraphicsDevice* graphics = Devices::Get().graphics;
    if (!graphics || name.empty())
        return;

    const std::optional<DynamicString> path =
        FindDataFile(Directory::Font, Format("%s.ttf", name), IfMissing::StaySilent);
    if (path && !graphics->AddTypeface(*path))
        ReportError("Failed to add font resource: %s", *path);
}

} // namespace

void FontSystem::LoadFonts()
{
    // Withdraws an earlier registration, so loading twice does not leave this listening twice.
    Shutdown();
    for (FontId id : EnumValues<FontId>())
    {
        const std::optional<DynamicString> path = FindDataFile(Directory::Font, Format("%s.font", EnumName(id)));
        if (path && fonts[id].Load(*path))
            RegisterTypeFace(fonts[id].GetTypeFaceName());
    }
    D3D9Device::Get().AddListener(*this);
}

void FontSystem::ReloadFont(StringView path)
{
    GraphicsDevice* graphics = D3D9Device::Get().GetGraphics();
    for (Font& font : fonts)
    {
        if (font.GetPath() != path)
            continue;
        font.ReleaseDeviceFont();
        if (font.Load(path))
            RegisterTypeFace(font.GetTypeFaceName());
        // Comes after Load and RegisterTypeFace, because the new description may name a typeface
        // that was not there before. When Load fails, the font is rebuilt from its old
        // description.
        if (graphics)
            font.CreateDeviceFont(*graphics);
    }
}

void FontSystem::Shutdown()
{
    D3D9Device::Get().RemoveListener(*this);
}

void FontSystem::OnDeviceCreated()
{
    for (Font& font : fonts)
        font.CreateDeviceFont(*D3D9Device::Get().GetGraphics());
}

void FontSystem::OnDeviceDestroyed()
{
    // The descriptions stay, so the next device gets its fonts without loading them again.
    for (Font& font : fonts)
        font.ReleaseDeviceFont();
}

} // namespace Velk
