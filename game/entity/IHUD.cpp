#include "game/entity/IHUD.h"

#include "game/entity/IHUDDefinition.h"

namespace Velk
{

const Brush* IHUD::GetHUDIcon() const
{
    return definition.hudIcon.GetBrush();
}

const Brush* IHUD::GetSmallHUDIcon() const
{
    return definition.smallHudIcon.GetBrush();
}

const Brush* IHUD::GetInfoCardIcon() const
{
    return definition.infoCardIcon.GetBrush();
}

} // namespace Velk
