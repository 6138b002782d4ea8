#pragma once

#include "game/ai/build/BuildAIUpdater.h"

#include <cstdint>

namespace Velk
{

/// The planner of bounties: on which players the computer player places bounties, and how much.
/// It has no turn of its own yet: it plans nothing and holds no state.
class BuildBountyAI final : public BuildAIUpdater
{
public:
    explicit BuildBountyAI(Entity& player) : BuildAIUpdater(player) {}

    // The planner plans nothing yet: it never asks for the turn and passes it on at once.
    void Refresh() override {}
    bool WantsTurn() const override { return false; }
    bool Update() override { return true; }
    void Begin() override {}
    void DrawDebugText(DebugTextRender&, const Color&) const override {}

    void Describe(Fields& fields) override;
    std::uint32_t GetCheckSum() const { return 0; }
};

} // namespace Velk
