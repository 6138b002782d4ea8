#pragma once

#include "engine/foundation/records/Record.h"

namespace Velk
{

/// Where a ship or a module stands in a formation.
struct IFormationMemberDefinition : Record
{
    static constexpr int rowCount = 4;

    void Describe(Fields& fields) override;

    /// 0 is the front. A rank for which there is no row stands in the nearest one.
    int GetRow() const;

    int formationRank = 0;
};

} // namespace Velk
