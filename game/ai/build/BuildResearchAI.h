#pragma once

#include "engine/foundation/records/Record.h"

#include <cstdint>

namespace Velk
{

/// The planner of research: which subjects the computer player studies next.
/// It has no turn of its own yet: it plans nothing and holds no state.
class BuildResearchAI final : public Record
{
public:
    void Describe(Fields& fields) override;
    std::uint32_t GetCheckSum() const { return 0; }
};

} // namespace Velk
