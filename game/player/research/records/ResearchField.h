#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// The branches of research, each a tab of the research screen.
enum class ResearchField
{
    Invalid = -1,
    Combat,
    NonCombat,
    Artifact,
    Fleet,
    Count
};

constexpr EnumNames<ResearchField> NamesOf(ResearchField)
{
    return {"Combat", "NonCombat", "Artifact", "Fleet"};
}

} // namespace Velk
