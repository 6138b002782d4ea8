#pragma once

#include "game/ai/build/BuildAIUpdater.h"
#include "game/entity/EntityList.h"
#include "game/player/research/records/ResearchField.h"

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

    /// The subjects that the planner wants first, in order; none while it plans nothing.
    const EntityList& GetPriorityBuildList() const { return priorityBuildList; }

    /// The field whose labs the player lacks for the subject; Invalid while the planner plans nothing.
    static ResearchField GetFieldLackingLabs(const Entity& /*subject*/, const Entity& /*player*/)
    {
        return ResearchField::Invalid;
    }

    void Describe(Fields& fields) override;
    std::uint32_t GetCheckSum() const { return 0; }

private:
    EntityList priorityBuildList;
};

} // namespace Velk
