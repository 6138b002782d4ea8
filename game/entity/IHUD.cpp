/*
 * Each getter resolves its icon through the definition given at construction, and answers null for
 * an entity that has none.
 */
#include "game/entity/IHUD.h"

#include "game/entity/IHUDDefinition.h"

namespace Velk
{

const Brush* IHUD::GetHUDIcon() const
{
    return definition ? definition->hudIcon.GetBrush() : nullptr;
}

const Brush* IHUD::GetSmallHUDIcon() const
{
    return definition ? definition->smallHudIcon.GetBrush() : nullptr;
}

const Brush* IHUD::GetInfoCardIcon() const
{
    return definition ? definition->infoCardIcon.GetBrush() : nullptr;
}

} // namespace Velk
