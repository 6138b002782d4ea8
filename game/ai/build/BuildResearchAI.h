#pragma once

#include "game/ai/build/BuildAIUpdater.h"
#include "game/entity/EntityList.h"
#include "game/player/research/records/ResearchField.h"

#include <cstdint>

namespace Velk
{

class Entity;

/// The planner of research: which subjects the computer player buys a level of next. Its priority list answers the
/// state of the game (planets it cannot colonise, ships and modules that the other planners wait for, supply, travel
/// between stars); its extra list, made when nothing has priority, is drawn by the subjects' weights. The lists hold
/// the player's own research subjects, each at most once.
class BuildResearchAI final : public BuildAIUpdater
{
public:
    /// Why a level of a subject was not bought.
    enum class PurchaseStatus
    {
        Bought,
        AtMaxLevel,
        MaxLevelQueued,
        NeedMoreLabs,
        PrerequisitesNotMet,
        CannotAfford,
        ArtifactMissing
    };

    /// Game seconds after which travel between stars is researched whatever the home star's peace.
    static constexpr double travelResearchTime = 2700.0;

    /// The share of the home star's colonisable planets held in peace from which travel is researched at once.
    static constexpr double travelPeaceShare = 0.75;

    explicit BuildResearchAI(Entity& player) : BuildAIUpdater(player) {}

    /// Rebuilds the priority list; a new first entry clears the flag.
    void Refresh() override;
    bool WantsTurn() const override { return WantsTurnForPriorityList(priorityBuildList); }

    /// Buys from the priority list, or else from the extra list; false while only money is lacking.
    bool Update() override;

    /// With nothing of priority, the extra list is made anew.
    void Begin() override;

    void DrawDebugText(DebugTextRender& text, const Color& color) const override
    {
        DrawBuildListsDebugText(text, color, priorityBuildList, extraBuildList);
    }

    /// After a load, once references are fixed up: drops the entries that name no research subject of the player,
    /// and files the subjects again.
    void RestoreAfterLoad();

    /// Files the player's subjects, artifacts aside, by what they change: ship supply, capital-ship slots, travel
    /// between stars and through wormholes, and the population cap. Subjects already filed stay where they are.
    void ClassifyResearchSubjects();

    /// The field whose labs are too few for the subject's tier while the subject still counts on them; Invalid
    /// when none is.
    static ResearchField GetFieldLackingLabs(Entity& subject, Entity& player);

    /// The same for the first subject of the priority or the extra list; Invalid when that list is empty.
    ResearchField GetFirstSubjectFieldLackingLabs(bool isPriority) const;

    const EntityList& GetPriorityBuildList() const { return priorityBuildList; }
    const EntityList& GetExtraBuildList() const { return extraBuildList; }
    bool HasSeenWormhole() const { return wormholeSeen; }

    /// "stateSkipped", then both lists by entity identifier.
    void Describe(Fields& fields) override;

    /// The identifiers of both lists' entries, and the flag.
    std::uint32_t GetCheckSum() const;

    /// The share of the home star's colonisable planets that the player or its partners in peace hold; 0 without a
    /// home planet, 1 at a star without colonisable planets.
    double GetHomeStarPeaceShare() const;

    /// How strongly the subject is drawn for the extra list.
    float GetSubjectWeight(Entity& subject) const;

    /// Whether a level of the subject can be added to a list: it is the player's, not at its last level and not
    /// queued.
    bool IsResearchable(Entity* subject) const;

    /// Buys one level after letting the market cover the price.
    PurchaseStatus TryBuySubject(Entity& subject);

private:
    void RebuildList(EntityList& list, bool isPriority);
    void AddColonizeResearch(EntityList& list);
    void AddModuleResearch(EntityList& list, bool isPriority);
    void AddMissingPrerequisites(EntityList& list);
    void AddGalaxyTravel(EntityList& list);
    void AddWormholeTravel(EntityList& list, bool isPriority);
    void AddWeightedRandomSubject();
    void AddLowestTierSubject(const EntityList& source, EntityList& list);
    void AddIfResearchable(EntityList& list, Entity* subject);
    bool HasResearchable(const EntityList& subjects) const;
    bool IsWormholeDetected() const;

    /// True when the turn passes on, false while only money is lacking.
    bool TryBuildFromList(EntityList& list);

    EntityList shipSlotSubjects;
    EntityList capitalShipSlotSubjects;
    EntityList galaxyTravelSubjects;
    EntityList wormholeTravelSubjects;
    EntityList populationCapSubjects;
    EntityList priorityBuildList;
    EntityList extraBuildList;
    bool wormholeSeen = false; ///< Not saved: a load looks for wormholes again.
};

} // namespace Velk
