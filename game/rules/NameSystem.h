#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/containers/FixedVector.h"
#include "game/rules/records/CapitalShipNameType.h"

namespace Velk
{

class RandomStream;

/// The pools from which stars, planets and capital ships are named. A pool holds positions in the loaded string table,
/// and follows the table when that is reloaded. Its names are those of the default language's table, so that a pool
/// has one size on every peer; a name that the loaded table lacks is -1, no name.
class NameSystem : public GlobalSystem<NameSystem>
{
public:
    using NameStringIndices = FixedVector<int, 512>;

    /// Sorts the entries of the default string table into the pools, by their identifiers.
    void Build();

    /// In the order of the table; empty for Invalid.
    NameStringIndices GetNames(CapitalShipNameType kind);

    /// Takes one draw for each name.
    NameStringIndices GetShuffledNames(CapitalShipNameType kind, RandomStream& random);

private:
    EnumArray<CapitalShipNameType, NameStringIndices> pools;
    int builtFromLoad = 0; ///< The string system's load count when the pools were built.
};

} // namespace Velk
