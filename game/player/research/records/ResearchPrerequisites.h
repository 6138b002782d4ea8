#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/records/Record.h"
#include "game/entity/EntityDefName.h"

#include <cstdint>

namespace Velk
{

/// Holds for a player whose research of the subject has reached the level.
struct ResearchPrerequisite : Record
{
    void Describe(Fields& fields) override;

    std::uint32_t GetCheckSum() const;

    EntityDefName subject;
    int level = -1;
};

/// The research that must all be done before something can be built, used or researched.
struct ResearchPrerequisites : FixedVector<ResearchPrerequisite, 2>, Record
{
    void Describe(Fields& fields) override;

    bool ContainsSubject(const EntityDefName& subject) const;
    std::uint32_t GetCheckSum() const;
};

} // namespace Velk
