#pragma once

#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/text/NumberFormat.h"
#include "engine/foundation/text/StringView.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/EntityList.h"
#include "game/planets/records/PlanetModuleRoleType.h"
#include "game/units/weapons/records/WeaponClassType.h"

#include <span>

namespace Velk
{

class Entity;
struct InfoCardLayout;
struct ResearchFloatModifierTable;

/// What a research subject's card reads: the card, the subject, and the local player, null while there is none.
struct ResearchInfoCardContext
{
    ResearchInfoCardContext(InfoCardLayout& layout, Entity& subject);

    InfoCardLayout& layout;
    float alpha = 1.0f;
    Entity& subject;
    Entity* localPlayer = nullptr;
};

/// The test by which an entity counts as improved by a subject's modifiers.
enum class ResearchTargetKind
{
    None = -1,
    Damageable,
    Hull,
    Shields,
    AntiMatter,
    Weapons,
    WeaponClass,
    Bombing,
    Hyperspace,
    AbilityResearch,
    ModuleRole,
    CapitalShip,
    CargoShip,
    TradeShip,
    Planet,
    Scuttle,
    SimilarModuleCost
};

/// Which entities a subject's modifiers act on.
struct ResearchTargetSelector
{
    static constexpr int maxModuleRoles = 4;

    ResearchTargetKind kind = ResearchTargetKind::None;
    WeaponClassType weaponClass = WeaponClassType::Invalid; ///< Of WeaponClass.
    FixedArray<PlanetModuleRoleType, maxModuleRoles> moduleRoles{
        PlanetModuleRoleType::Invalid, PlanetModuleRoleType::Invalid, PlanetModuleRoleType::Invalid,
        PlanetModuleRoleType::Invalid}; ///< Of ModuleRole; Invalid marks an empty entry.
    EntityDefName researchSubjectName;  ///< Of AbilityResearch.
};

/// One row per modifier of the subject with its value now and at the next level, or at the last; then, when the
/// modifiers act on entities, which of the local race's ships, modules and strike craft and which planets they are.
void AddResearchModifierRows(const ResearchInfoCardContext& context);
void AddResearchModifierRow(const ResearchInfoCardContext& context, StringView stringId,
                            const ResearchFloatModifierTable& entry, NumberStyle style);

void AddResearchImprovedEntityRows(const ResearchInfoCardContext& context, const ResearchTargetSelector& selector);

/// One list of definitions: nothing when none is improved, the all-entities word when all are, else their names.
/// True when it added rows.
bool AddResearchImprovedEntityListRows(const ResearchTargetSelector& selector,
                                       std::span<const EntityDefName> definitions, StringView headerStringId,
                                       const ResearchInfoCardContext& context, bool isUniform);

bool AreNoneOrAllResearchTargets(std::span<const EntityDefName> definitions, const ResearchTargetSelector& selector,
                                 int playerIndex);
void CollectResearchTargets(std::span<const EntityDefName> definitions, const ResearchTargetSelector& selector,
                            int playerIndex, EntityList& targets);
bool DoesEntityMatchResearchTarget(Entity& prototype, const ResearchTargetSelector& selector);

/// What the subject makes available to build, with its icon, then a gap.
void AddResearchUnlockRow(const ResearchInfoCardContext& context);

/// A subject of a research queue, with the progress of its running level when asked.
void AddQueuedResearchSubjectRow(InfoCardLayout& layout, Entity& subject, bool showProgress);

} // namespace Velk
