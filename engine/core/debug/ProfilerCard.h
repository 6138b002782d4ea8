#pragma once

#include "engine/core/debug/Profiler.h"
#include "engine/foundation/GlobalSystem.h"
#include "engine/ui/windows/Window.h"

namespace Velk
{

class DebugTextRender;

/// Shows what the children of one node of the profiler's tree have cost. It lies outside the window tree, and is hidden
/// at first.
class ProfilerCard final : public Window, public GlobalSystem<ProfilerCard>
{
public:
    ProfilerCard();

    /// In every frame: shows and draws the card, or hides it.
    void Render(bool isShown);

    /// Goes up to the parent, or down to the child that has the key if there is more to see below it.
    void Choose(char16_t key);

private:
    void Render(Point cursor) override;

    void PrintChildren(DebugTextRender& page) const;
    void PrintWorstTimes(DebugTextRender& page) const;

    const ProfilerNode* shownNode = &Profiler::Get().GetRoot();
};

} // namespace Velk
