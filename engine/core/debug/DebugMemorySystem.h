#pragma once

namespace Velk
{

/// The developers' memory page. The engine collects no statistics of the heap, so the page says just that.
class DebugMemorySystem
{
public:
    static void Render();
};

} // namespace Velk
