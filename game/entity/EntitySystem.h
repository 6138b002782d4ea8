#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/text/StringView.h"
#include "game/entity/EntityDef.h"
#include "game/entity/EntityDefName.h"

#include <cstdint>
#include <memory>
#include <span>

namespace Velk
{

/// One definition file of the game-info folder.
struct EntityManifest
{
    std::unique_ptr<EntityDef> definition; ///< Null when the file gave none.
    DynamicString path;
};

/// Owns every entity definition of the game, and finds them by name.
class EntitySystem final : public GlobalSystem<EntitySystem>, public EntityDefLookup
{
public:
    /// Replaces the manifest with the ".entity" files of the game-info folder. A bad file never stops the loading.
    void LoadAllDefinitions();

    /// Reads the file of a manifest entry over its definition, which stays where it is. The checksum does not change.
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

private:
    DynamicVector<EntityManifest> manifest;
    std::uint32_t checkSum = 0;
};

} // namespace Velk
