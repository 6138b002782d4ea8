#pragma once

#include "game/ai/build/BuildAIUpdater.h"

#include <cstdint>

namespace Velk
{

/// The planner of research: which subjects the computer player studies next.
/// It has no turn of its own yet: it plans nothing and holds no state.
class BuildResearchAI final : public BuildAIUpdater
{
public:
    explicit BuildResearchAI(Entity& player) : BuildAIUpdater(player) {}

    void Refresh() override {}
    bool WantsTurn() const override { return false; }
    bool Update() override { return true; }
    void Begin() override {}
    void DrawDebugText(DebugTextRender&, const Color&) const override {}

    void Describe(Fields& fields) override;
    std::uint32_t GetCheckSum() const { return 0; }
};

} // namespace Velk
