#pragma once

#include "engine/foundation/records/Record.h"
#include "game/entity/EntityList.h"

namespace Velk
{

class BuildAI;
class DebugTextRender;
class Entity;
class IPlayer;
struct Color;

/// One of a computer player's build planners. The build AI refreshes every planner on each spending pass and hands
/// the turn from one to the next: the planner that holds it buys what it has decided on, and keeps the turn until its
/// update reports that it is finished.
class BuildAIUpdater : public Record
{
public:
    explicit BuildAIUpdater(Entity& player) : player(player) {}

    /// Brings the planner's picture of the player up to date; on every spending pass, whoever has the turn.
    virtual void Refresh() = 0;

    /// Whether the planner asks for the turn out of order.
    virtual bool WantsTurn() const = 0;

    /// One step while the planner has the turn; true when it is finished and passes the turn on.
    virtual bool Update() = 0;

    /// The planner receives the turn.
    virtual void Begin() = 0;

    /// The planner's lines for the build AI's debug page, in the colour given.
    virtual void DrawDebugText(DebugTextRender& text, const Color& color) const = 0;

    /// The result of the last update, cleared as the planner receives the turn.
    bool IsStateSkipped() const { return stateSkipped; }
    void SetStateSkipped(bool skipped) { stateSkipped = skipped; }

    Entity& GetPlayerEntity() const { return player; }

protected:
    IPlayer& GetPlayer() const;
    int GetPlayerIndex() const;

    /// The build AI that holds this planner, for its market services and its record of spending.
    BuildAI& GetBuildAI() const;

    /// The rule of the planners that keep a priority list: they want the turn while it holds anything, unless their
    /// last update passed the turn on.
    bool WantsTurnForPriorityList(const EntityList& priorityBuildList) const
    {
        return !priorityBuildList.IsEmpty() && !stateSkipped;
    }

    /// The update of the planners that keep two lists: the priority list while it holds anything, then the extra
    /// list unless another planner wants the turn. `tryBuild` buys from a list and says whether the turn passes on.
    template<class TryBuild>
    bool UpdateFromBuildLists(EntityList& priorityBuildList, EntityList& extraBuildList, TryBuild tryBuild)
    {
        if (!priorityBuildList.IsEmpty())
        {
            const bool passed = tryBuild(priorityBuildList);
            if (!priorityBuildList.IsEmpty())
                return passed;
        }
        return IsTurnWantedElsewhere() || tryBuild(extraBuildList);
    }

    /// One line per entry with its definition name: those of the priority list in the colour, those of the extra
    /// list in the colour at half its brightness.
    static void DrawBuildListsDebugText(DebugTextRender& text, const Color& color, const EntityList& priorityBuildList,
                                        const EntityList& extraBuildList);

    bool stateSkipped = false;

private:
    bool IsTurnWantedElsewhere() const;

    Entity& player;
};

} // namespace Velk
