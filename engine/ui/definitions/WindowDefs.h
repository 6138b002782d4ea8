#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/files/FileSystem.h"
#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/text/StringView.h"
#include "engine/ui/windows/WeakWindow.h"

#include <functional>
#include <optional>

namespace Velk
{

class WindowDef;

/// Ties each ".window" file of the folder "Window" to the records that it fills and to the windows that show them.
/// Names have no folder and no extension, and are compared exactly.
class WindowDefs : public GlobalSystem<WindowDefs>
{
public:
    /// Gets a line for the user's eyes.
    using Announce = std::function<void(StringView message)>;

    /// Reads the record at once and lays out the window, if any. Without a file to read, both stay as they are.
    void AddWindowDef(WindowDef& def, Window* window, StringView name);

    /// Undoes one registration; false when there is none.
    bool RemoveWindowDef(const WindowDef& def);

    /// Reads the file again into every record that is registered under the name.
    void ReloadWindowDef(StringView name);

    /// Has WatchedFiles reload the files of all names, present and to come. Call it again after clearing WatchedFiles.
    void WatchFiles(Announce announce);

    static std::optional<DynamicString> FindWindowDefFile(StringView name, IfMissing ifMissing = IfMissing::Report);

private:
    struct WindowDefRef
    {
        DynamicString name;
        WindowDef* def = nullptr;
        WeakWindow window;
    };

    static void ReadWindowDef(const WindowDefRef& ref);
    bool IsRegistered(const WindowDef* def, StringView name) const;
    void Watch(StringView name);

    DynamicVector<WindowDefRef> refs; ///< In the order of registration.
    DynamicVector<DynamicString> watchedNames;
    Announce announceReload; ///< Set while files are watched.
};

} // namespace Velk
