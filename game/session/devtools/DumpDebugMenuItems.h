#pragma once

#include "engine/foundation/files/File.h"
#include "game/session/devtools/ContextDebugMenuItem.h"

namespace Velk
{

class DebugMenuContext;

/// The memory dump, which this build cannot write: it always reports its failure.
void DumpMemory(DebugMenuContext& context, bool isForward);

/// The list of watched data files, in the order of their registration.
void DumpWatchedFiles(DebugMenuContext& context, bool isForward);

/// The textures of the meshes drawn in the last frame, then every texture that the texture system holds.
void DumpTextures(DebugMenuContext& context, bool isForward);

/// Opens a file into which the 2D drawing of one group writes a line for each of its steps in the next frame; the
/// frame's end closes it, so that it holds one frame.
class DumpRenderingDebugMenuItem final : public DebugMenuItem2
{
public:
    /// Both borrowed.
    DumpRenderingDebugMenuItem(DebugMenuContext& context, StringView label, StringView fileName)
        : DebugMenuItem2(label), context(context), fileName(fileName)
    {}

    /// Closes a file still open.
    ~DumpRenderingDebugMenuItem() override;

    void Activate(bool isForward) override;

    /// Null while no dump is asked for, and when the file could not be opened.
    File* GetOpenFile() { return file.IsOpen() ? &file : nullptr; }

    /// The frame's end: what was written stays.
    void CloseFile();

private:
    DebugMenuContext& context;
    StringView fileName;
    File file;
};

/// Meshes have no dump of their own: it does nothing.
class DumpMeshesDebugMenuItem final : public DebugMenuItem2
{
public:
    DumpMeshesDebugMenuItem() : DebugMenuItem2(u"Dump Meshes") {}
};

} // namespace Velk
