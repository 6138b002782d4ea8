#pragma once

#include "engine/core/debug/DebugMenuItem2.h"
#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/text/StringView.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/EntitySystemHelpers.h"

#include <cstdint>
#include <memory>
#include <span>

namespace Velk
{

/// One definition file of the game-info folder.
struct EntityManifest
{
    std::unique_ptr<EntityDef> definition; ///< Null when the file gave none.
    std::unique_ptr<Entity> prototype;     ///< Null without a definition, or when its type has no class. Goes first.
    DynamicString path;
};

/// Owns every entity definition of the game and a prototype of each, finds them by name, and knows them by kind.
///
/// A prototype is an entity that is never added to a galaxy: it answers what an entity of its definition would be
/// (prices, build times, abilities, icons), for a player that the lookup names.
class EntitySystem final : public GlobalSystem<EntitySystem>, public EntityDefLookup
{
public:
    EntitySystem() = default;
    ~EntitySystem() override;

    /// Replaces the manifest with the ".entity" files of the game-info folder, makes the prototypes, derives the
    /// lists by kind and checks the references between the definitions. A bad file or reference never stops it.
    void LoadAllDefinitions();

    /// Reads the file of a manifest entry over its definition, which stays where it is. The checksum, the prototype
    /// and the derived lists do not change.
    void ReloadDefinition(int index);

    /// A name that was resolved before this must not be used after it.
    void Clear();

    /// In the order of the files' names, which is the same on every peer.
    std::span<const EntityManifest> GetManifest() const { return manifest; }

    /// The sum of all that was read from the files. Peers compare it before they play together.
    std::uint32_t GetCheckSum() const { return checkSum; }

    int FindManifestIndex(StringView name) const override;

    /// Resolves the name. Null, without a report, when no definition has it.
    const EntityDef* FindDefinition(const EntityDefName& name) const;

    /// The prototype of the named definition; null for a type that has no class. A name that is set but names no
    /// definition is reported, at every lookup; the empty name is no definition.
    ///
    /// A prototype that can be owned belongs to the player (-1 for none) until the next lookup, so that what depends
    /// on its owner (prices after research, tests of ownership) is answered for that player. Hold no such answer
    /// across another lookup.
    Entity* ResolveDefName(const EntityDefName& name, int playerIndex = -1) const;

    /// The same for a definition that the game makes by its fixed name.
    Entity* ResolveDefName(ConstDefName slot, int playerIndex = -1) const;

    /// The definition of the name, also of a type that has no class. Reported like ResolveDefName.
    const EntityDef* ResolveDefinition(const EntityDefName& name) const;

    /// Null for a definition of a type that has no class. Never from the pools, and never in a galaxy. A prototype
    /// with weapons has weapon prototypes of its own, which go with it.
    static std::unique_ptr<Entity> CreatePrototypeEntity(const EntityDef* definition);

    const ConstDefNameEntitySystemHelper& GetConstDefNames() const { return constDefNames; }
    const AllDefNameEntitySystemHelper& GetAllDefNames() const { return allDefNames; }
    EmpireWindowNodeEntitySystemHelper& GetEmpireWindowNodes() { return empireWindowNodes; }
    const ColonizeEntitySystemHelper& GetColonizeAbilities() const { return colonizeAbilities; }
    const PipCloudEntitySystemHelper& GetPipCloudNames() const { return pipCloudNames; }

    /// The creation counts of every definition start again from 0.
    void ResetEntityCreateCounts();

private:
    friend class PlayerEntitySystemHelper;
    friend class ResearchEntitySystemHelper;

    /// Warns of what the definitions name but the game lacks, and changes nothing.
    void ValidateReferences() const;
    void ValidateAbilityReferences(const EntityDefName& name, bool isPassiveRequired) const;
    void ValidateBonusReferences(const EntityDefName& planet, int maxLevel,
                                 std::span<const EntityDefName> bonuses) const;
    void ValidatePrerequisiteReferences(Entity& prototype) const;

    /// The prototype at a resolved index; null for any other.
    Entity* GetPrototype(int index) const;

    /// Sorts the manifest's entries by name, so that a name is found in logarithmic time.
    void IndexManifestByName();
    StringView GetManifestName(int index) const;

    DynamicVector<EntityManifest> manifest;
    DynamicVector<int> manifestByName; ///< The entries with a definition and a name, in order of their names.
    bool isManifestIndexed = false;    ///< Once the whole manifest is in manifestByName.
    std::uint32_t checkSum = 0;

    ConstDefNameEntitySystemHelper constDefNames;
    AllDefNameEntitySystemHelper allDefNames;
    EmpireWindowNodeEntitySystemHelper empireWindowNodes;
    ColonizeEntitySystemHelper colonizeAbilities;
    PipCloudEntitySystemHelper pipCloudNames;
};

/// The developer's menu item that sets the creation count of every definition back to 0.
class ResetEntityCreateCountsDebugMenuItem final : public DebugMenuItem2
{
public:
    ResetEntityCreateCountsDebugMenuItem() : DebugMenuItem2(u"Reset Entity Create Counts") {}

    void Activate(bool isForward) override;
};

} // namespace Velk
