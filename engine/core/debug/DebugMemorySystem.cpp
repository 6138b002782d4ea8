/*
 * Prints one fixed line at the same position as DebugMenu's page, and reads no figures to do so.
 */
#include "engine/core/debug/DebugMemorySystem.h"

#include "engine/media/fonts/DebugTextRender.h"

namespace Velk
{

void DebugMemorySystem::Render()
{
    constexpr Point position = {5, 30};

    DebugTextRender page;
    page.Print("No Memory Info Available! (ENGINE_DEFINE__COMPILE_IN_DEBUG_MEMORY_FUNCTIONS not #defined)");
    page.Render(position);
}

} // namespace Velk
