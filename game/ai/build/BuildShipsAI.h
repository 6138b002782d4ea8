#pragma once

#include "engine/foundation/records/Record.h"

#include <cstdint>

namespace Velk
{

/// The planner of ships: which frigates and capital ships the computer player orders, and where.
/// It has no turn of its own yet: it plans nothing and holds no state.
class BuildShipsAI final : public Record
{
public:
    void Describe(Fields& fields) override;
    std::uint32_t GetCheckSum() const { return 0; }
};

} // namespace Velk
