/*
 * Writes developer dumps as files in the debug directory and posts the outcome to the menu
 * context. The watched file and texture dumps are complete when their function returns, and each
 * posts either the path or a failure message. The texture dump goes from the entities drawn last
 * frame to their meshes and then through the texture system's whole list, with one shared line
 * writer for both parts. The rendering dump instead keeps its file open as a member after
 * activation, until the next activation or the item's destruction closes it.
 */
#include "game/session/devtools/DumpDebugMenuItems.h"

#include "engine/media/device/SurfaceFormats.h"
#include "engine/media/meshes/Mesh.h"
#include "engine/media/textures/FileTexture.h"
#include "engine/media/textures/TextureSystem.h"
#include "engine/services/Directories.h"
#include "engine/services/Settings.h"
#include "engine/services/WatchedFiles.h"
#include "game/entity/Entity.h"
#include "game/entity/IMesh.h"
#include "game/session/devtools/DebugMenuContext.h"

#include <algorithm>

namespace Velk
{
namespace
{

// One megabyte is 1024 * 1024 bytes here, so a texture of 4194304 bytes is listed as 4.0.
constexpr double megabytesPerByte = 1.0 / 1048576.0;

DynamicString GetDumpPath(StringView fileName)
{
    return Directories::Get().GetFilePath(Directory::Debug, fileName);
}

/// The quality that the texture was loaded at: its setting's value, else its fixed one, else the best.
int GetQuality(const FileTexture& texture)
{
    // A valid setting key wins over the fixed quality. Its value is clamped, so a stored -1 is
    // listed as 0 and anything above the best quality as the best.
    const TextureLoadParams& params = texture.GetLoadParams();
    if (params.qualitySetting != SettingKey::Invalid)
        return std::clamp(Settings::Get().GetInt(params.qualitySetting), 0, TextureLoadParams::bestQuality);
    return params.fixedQuality.value_or(TextureLoadParams::bestQuality);
}

void WriteTextureLine(File& file, const FileTexture& texture)
{
    // Without a device texture there is no description to read, so the line ends after the name.
    const DeviceTexture* deviceTexture = texture.GetDeviceTexture();
    if (!deviceTexture)
        return file.Printf("%-100s - Not Loaded\n", texture.GetName());

    const TextureDescription& description = deviceTexture->GetDescription();
    // The widths and the order must match the heading line in DumpTextures. The size takes nine
    // characters, four on each side of the x, under the heading's %-9s.
    file.Printf("%-100s %-10.1f %4dx%-4d %-10s %-10d %-10d %-12d %-10d\n", texture.GetName(),
                double(description.GetByteCount()) * megabytesPerByte, description.size.width, description.size.height,
                GetD3DFormatName(description.format), GetQuality(texture), description.levelCount,
                texture.GetFileLevelCount(), texture.GetReferenceCount());
}

void WriteMeshTextures(File& file, const Mesh& mesh)
{
    file.Printf("%s ->\n", mesh.GetPath());
    for (const Mesh::MaterialTextures& textures : mesh.GetTextures())
    {
        // Empty texture slots of a material are skipped. A texture that several materials share is
        // listed once for each use.
        for (const TextureRef& texture : textures)
        {
            if (texture)
                WriteTextureLine(file, *texture);
        }
    }
    file.Printf("\n");
}

} // namespace

void DumpMemory(DebugMenuContext& context, bool /*isForward*/)
{
    context.Post("Memory Dump Failed!");
}

void DumpWatchedFiles(DebugMenuContext& context, bool /*isForward*/)
{
    const DynamicString path = GetDumpPath(u"Dump-WatchedFiles.txt");
    if (WatchedFiles::Get().SaveList(FilePath(path)))
        context.Post("Dumped: %s", path);
    else
        context.Post("Watched Files Dump Failed!");
}

void DumpTextures(DebugMenuContext& context, bool /*isForward*/)
{
    const DynamicString path = GetDumpPath(u"Dump-Textures.txt");
    File file = File::Open(FilePath(path), FileMode::Write, FileType::Text);
    if (!file)
        return context.Post("Textures Dump Failed!");

    file.Printf("%-100s %-10s %-9s %-10s %-10s %-10s %-12s %-10s\n", "Name", "SizeInMB", "Size", "Format", "Quality",
                "MipMaps", "FileMipMaps", "RefCount");
    file.Printf("\nVisible Mesh Textures\n\n");
    for (Entity* entity : context.GetScreen().GetEntitiesDrawnLastFrame())
    {
        // Entities without a mesh interface, or whose interface has no mesh at present, are left
        // out.
        const IMesh* meshOwner = entity->GetIMesh();
        if (const Mesh* mesh = meshOwner ? meshOwner->GetMesh() : nullptr)
            WriteMeshTextures(file, *mesh);
    }
    file.Printf("\nAll Textures\n\n");
    for (const FileTexture* texture : TextureSystem::Get().GetTextures())
        WriteTextureLine(file, *texture);

    // The outcome is posted only after closing, so that a failure reported by Close replaces the
    // path message.
    if (file.Close())
        context.Post("Dumped: %s", path);
    else
        context.Post("Textures Dump Failed!");
}

DumpRenderingDebugMenuItem::~DumpRenderingDebugMenuItem()
{
    CloseFile();
}

void DumpRenderingDebugMenuItem::Activate(bool /*isForward*/)
{
    const DynamicString path = GetDumpPath(fileName);
    // A file still open from an earlier activation is closed before the same file name is opened
    // for writing again.
    CloseFile();
    file = File::Open(FilePath(path), FileMode::Write, FileType::Text);
    context.Post("Dumped: %s", path);
}

void DumpRenderingDebugMenuItem::CloseFile()
{
    // The check lets this run before the first activation and again in the destructor, when no
    // file may be open.
    if (file.IsOpen())
        file.Close();
}

} // namespace Velk
