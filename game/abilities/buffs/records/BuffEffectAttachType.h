#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// The group of a mesh's points that an effect attaches to.
enum class BuffEffectAttachType
{
    Invalid = -1,
    Above,
    Aura,
    Center,
    Ability,
    Count
};

constexpr EnumNames<BuffEffectAttachType> NamesOf(BuffEffectAttachType)
{
    return {"Above", "Aura", "Center", "Ability"};
}

} // namespace Velk
