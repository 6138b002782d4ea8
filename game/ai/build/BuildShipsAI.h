#pragma once

#include "game/ai/build/BuildAIUpdater.h"

#include <cstdint>

namespace Velk
{

/// The planner of ships: which frigates and capital ships the computer player orders, and where.
/// It has no turn of its own yet: it plans nothing and holds no state.
class BuildShipsAI final : public BuildAIUpdater
{
public:
    explicit BuildShipsAI(Entity& player) : BuildAIUpdater(player) {}

    void Refresh() override {}
    bool WantsTurn() const override { return false; }
    bool Update() override { return true; }
    void Begin() override {}
    void DrawDebugText(DebugTextRender&, const Color&) const override {}

    /// The ship that the player means to build next: the first of the priority list, else of the extra list; null
    /// while the planner plans nothing.
    const Entity* FindNextPlannedShip() const { return nullptr; }

    void Describe(Fields& fields) override;
    std::uint32_t GetCheckSum() const { return 0; }
};

} // namespace Velk
