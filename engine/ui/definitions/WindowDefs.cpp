#include "engine/ui/definitions/WindowDefs.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/services/Directories.h"
#include "engine/services/WatchedFiles.h"
#include "engine/ui/definitions/WindowDef.h"
#include "engine/ui/windows/Window.h"

#include <algorithm>
#include <utility>

namespace Velk
{
namespace
{

} // namespace

void WindowDefs::AddWindowDef(WindowDef& def, Window* window, StringView name)
{
    const WindowDefRef ref = {name, &def, WeakWindow(window)};
    refs.PushBack(ref);
    Watch(name);
    ReadWindowDef(ref);
}

bool WindowDefs::RemoveWindowDef(const WindowDef& def)
{
    const WindowDefRef* found = std::ranges::find(refs, &def, &WindowDefRef::def);
    if (found == refs.end())
        return false;
    refs.RemoveAt(int(found - refs.begin()));
    return true;
}

void WindowDefs::ReloadWindowDef(StringView name)
{
    // A window that is laid out may build or destroy others, and with them their registrations.
    DynamicVector<WindowDefRef> waiting = refs;
    waiting.RemoveIf([&](const WindowDefRef& ref) { return ref.name != name; });
    for (const WindowDefRef& ref : waiting)
    {
        if (IsRegistered(ref.def, ref.name))
            ReadWindowDef(ref);
    }
}

void WindowDefs::WatchFiles(Announce announce)
{
    announceReload = std::move(announce);
    watchedNames.Clear();
    for (const WindowDefRef& ref : refs)
        Watch(ref.name);
}

std::optional<DynamicString> WindowDefs::FindWindowDefFile(StringView name, IfMissing ifMissing)
{
    return FindDataFile(Directory::Window, Format("%s.window", name), ifMissing);
}

void WindowDefs::ReadWindowDef(const WindowDefRef& ref)
{
    const std::optional<DynamicString> path = FindWindowDefFile(ref.name);
    if (!path || !LoadRecord(*path, *ref.def).wasOpened)
        return;

    if (ref.window)
        ref.window->SetArea(ref.window->GetArea());
    if (ref.window && ref.window->GetParent())
        ref.window->UpdateLayout();
}

bool WindowDefs::IsRegistered(const WindowDef* def, StringView name) const
{
    return std::ranges::any_of(refs, [&](const WindowDefRef& ref) { return ref.def == def && ref.name == name; });
}

void WindowDefs::Watch(StringView name)
{
    if (!announceReload || watchedNames.Contains(name))
        return;

    watchedNames.PushBack(name);
    if (const std::optional<DynamicString> path = FindWindowDefFile(name, IfMissing::StaySilent))
        WatchForReload(*path, ReloadAlways([name = DynamicString(name)](StringView) { Get().ReloadWindowDef(name); }),
                       "Window Reloaded: %s", announceReload);
}

} // namespace Velk
