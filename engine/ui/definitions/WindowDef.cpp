#include "engine/ui/definitions/WindowDef.h"

#include "engine/ui/definitions/WindowDefs.h"
#include "engine/ui/windows/Window.h"

namespace Velk
{

WindowDef::~WindowDef()
{
    UnregisterDef();
}

void WindowDef::RegisterDef(StringView name)
{
    WindowDefs::Get().AddWindowDef(*this, dynamic_cast<Window*>(this), name);
}

void WindowDef::UnregisterDef()
{
    WindowDefs* registry = WindowDefs::Find();
    while (registry && registry->RemoveWindowDef(*this))
        continue;
}

} // namespace Velk
