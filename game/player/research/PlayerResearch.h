#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/DynamicString.h"
#include "game/entity/EntityList.h"
#include "game/entity/UIDMap.h"
#include "game/planets/records/PlanetType.h"
#include "game/planets/records/PlanetUpgradePathType.h"
#include "game/player/research/ResearchModifierSet.h"
#include "game/player/research/records/ResearchField.h"

#include <cstdint>

namespace Velk
{

class BrushRef;
class EconomyNotices;
class EntityDefName;
class PlayerEntities;
struct ResearchPrerequisite;
struct ResearchPrerequisites;

/// A player's research: one subject entity for each research subject of its race, the labs and tiers of the four
/// fields, a queue of bought levels per field, and what the research adds up to. Each field researches one level at
/// a time, the oldest that may progress.
class PlayerResearch
{
public:
    /// The labs of one field and the highest tier that they reach, with the finished labs alone and with those under
    /// construction.
    struct FieldInfo : Record
    {
        void Describe(Fields& fields) override;
        void Refresh(const PlayerEntities& entities, ResearchField field);

        int builtModuleCount = 0;
        int builtAndQueuedModuleCount = 0;
        int currentTier = -1;
        int futureTier = -1;
        /// Where the last read found the counts and the tiers.
        UIDMap::ReadPlace builtPlace;
        UIDMap::ReadPlace builtAndQueuedPlace;
        UIDMap::ReadPlace currentTierPlace;
        UIDMap::ReadPlace futureTierPlace;
    };

    /// Fleet research has these levels, 0 to 8.
    static constexpr int fleetLevelCount = 9;
    using FloatPerFleetSubjectLevel = FixedArray<float, fleetLevelCount>;
    using BrushRefPerFleetSubjectLevel = FixedArray<const BrushRef*, fleetLevelCount>;

    /// `owner` is the player entity, which holds the research.
    explicit PlayerResearch(Entity& owner) : owner(owner) {}

    // The subjects.

    /// One for each subject of the race, in the race's order, owned by the player and in the galaxy at once.
    void CreateSubjects();

    /// Every subject leaves the galaxy, and the queues are emptied.
    void RemoveSubjects();

    /// A subject that leaves the galaxy leaves the lists.
    void OnEntityDestroyed(Entity& entity);

    /// Whether the lists of some player may hold the entity: a research subject.
    static bool MayHold(Entity& entity);

    const EntityList& GetSubjects() const { return researchSubjects; }
    const EntityList& GetQueue(ResearchField field) const { return researchQueues[field]; }

    /// The player's subject of that definition; null when the race has none.
    Entity* FindResearchSubject(const EntityDefName& name) const;

    // Labs.

    /// The player's planet modules have changed: the labs are counted again, and since a subject that needs its
    /// tier's labs may have lost or regained its levels, both modifier sets are summed again.
    void RefreshFieldInfos();
    const FieldInfo& GetFieldInfo(ResearchField field) const { return fieldInfos[field]; }

    /// For a load: each field's labs built and queued are the player's live labs of the field, as counting them anew
    /// would find, those built are no more, and each tier is the one that its labs reach; otherwise the first count or
    /// tier that is not is reported.
    bool CountsItsLabs() const;

    // Prerequisites. A prerequisite on a subject that the race does not have is met.

    Entity* FindUnmetPrerequisite(const ResearchPrerequisite& prerequisite, bool includeQueued) const;
    bool IsPrerequisiteMet(const ResearchPrerequisite& prerequisite, bool includeQueued,
                           EconomyNotices* notices = nullptr) const;

    /// Stops at the first that is not met, so that at most one is announced.
    bool ArePrerequisitesMet(const ResearchPrerequisites& prerequisites, bool includeQueued,
                             EconomyNotices* notices = nullptr) const;
    Entity* FindFirstUnmetPrerequisite(const ResearchPrerequisites& prerequisites) const;

    // The queues.

    /// A bought level joins the end of its field's queue.
    void AddQueuedEntry(Entity& subject);

    /// The last entry of the subject leaves its field's queue.
    void RemoveQueuedEntry(Entity& subject);

    /// The oldest entry of the field that may progress now; null for none.
    Entity* FindFirstResearchableSubject(ResearchField field) const;

    /// Whether some subject can be bought now, for the interface.
    void RefreshResearchAvailability();
    bool HasResearchAvailable() const { return hasResearchAvailable; }

    // The research pass, every second of game time.

    /// Each field advances its oldest entry that may progress.
    void UpdateResearchProgress(float dt);

    /// Research that trains crews: the capital ships below the level cap gain experience at its rate.
    void UpdateExperienceGain(float dt);

    /// A rebellion level sends the insurgents against every playing player not at peace with this one, once in an
    /// interval drawn from the level's entry of the rebellion table.
    void UpdateRebellion();

    // What research adds up to.

    /// Sums the set anew from every subject: the current set from the effective levels, the queued set with the
    /// levels bought as well.
    void RecalculateModifiers(bool includeQueued);
    void BuildFleetLevelTables();

    const ResearchModifierSet& GetModifiers() const { return currentModifiers; }
    const ResearchModifierSet& GetQueuedModifiers() const { return queuedModifiers; }

    /// The current sum of the float modifier of that kind, which every feature that research affects reads.
    float GetFloatModifier(ResearchFloatModifierType type) const { return currentModifiers.GetFloat(type); }
    bool GetBoolModifier(ResearchBoolModifierType type) const { return currentModifiers.GetBool(type); }

    /// The factor of the current float modifier of that kind, by the percentage rule.
    float GetPercentModifierFactor(ResearchFloatModifierType type) const;
    float GetPopulationCapFactor(PlanetType planetType) const;
    float GetPlanetUpgradeBuildRateFactor(PlanetUpgradePathType path) const;
    bool IsPlanetTypeColonizable(PlanetType planetType) const;
    float GetHyperspaceSpeed(bool betweenSystems, bool throughPhaseGate) const;

    /// 0 for a level outside 0 to 8.
    int GetCapitalShipSlotsForFleetLevel(int level) const;
    int GetShipSlotsForFleetLevel(int level) const;
    const FloatPerFleetSubjectLevel& GetIncomeLostPerFleetLevel() const { return incomeLostPerFleetLevel; }
    const BrushRefPerFleetSubjectLevel& GetCapitalShipSlotBrushPerFleetLevel() const
    {
        return capitalShipSlotBrushPerFleetLevel;
    }
    const BrushRefPerFleetSubjectLevel& GetShipSlotBrushPerFleetLevel() const { return shipSlotBrushPerFleetLevel; }

    float GetTimeOfNextRebellion() const { return timeOfNextRebellion; }

    /// The labs of each field, then the definition name of every queued entry, one a line.
    DynamicString GetDebugText() const;

    /// The saved state. The modifier sets are summed but not saved: a load sums them anew.
    void DescribeState(Fields& fields);

private:
    void BuildFleetLevelTable(FloatPerFleetSubjectLevel& table, ResearchFloatModifierType keyType,
                              ResearchFloatModifierType valueType) const;
    void BuildFleetLevelBrushTable(BrushRefPerFleetSubjectLevel& table, ResearchFloatModifierType keyType) const;

    /// Calls `visit(level, subject, entity)` for each subject that modifies `keyType` and whose highest level of it
    /// is a fleet level: the subjects that the fleet-level tables are built from.
    template<typename Visit>
    void ForEachFleetLevelSubject(ResearchFloatModifierType keyType, Visit visit) const;
    bool CanBeBought(const Entity& subject) const;

    /// The subjects by the manifest index of their definitions' names, for a name that has one.
    struct IndexedSubject
    {
        int index = 0;
        Entity* subject = nullptr;
    };
    void IndexSubjects() const;

    Entity& owner;
    EntityList researchSubjects;
    /// Ordered by index, and of each index only the first subject of the list; made again when it holds another
    /// count of subjects than the list, or the list changed.
    mutable DynamicVector<IndexedSubject> indexedSubjects;
    mutable int indexedSubjectCount = -1;
    EnumArray<ResearchField, EntityList> researchQueues; ///< One entry per bought level, the oldest first.
    EnumArray<ResearchField, FieldInfo> fieldInfos;
    ResearchModifierSet currentModifiers;
    ResearchModifierSet queuedModifiers;
    float timeOfNextRebellion = 0.0f; ///< Game seconds.
    bool hasResearchAvailable = false;
    FloatPerFleetSubjectLevel capitalShipSlotsPerFleetLevel = {};
    FloatPerFleetSubjectLevel shipSlotsPerFleetLevel = {};
    FloatPerFleetSubjectLevel incomeLostPerFleetLevel = {};
    BrushRefPerFleetSubjectLevel capitalShipSlotBrushPerFleetLevel = {};
    BrushRefPerFleetSubjectLevel shipSlotBrushPerFleetLevel = {};
};

/// The research of the player entity; null for an entity that is no player.
PlayerResearch* GetResearchOfPlayer(Entity* player);

} // namespace Velk
