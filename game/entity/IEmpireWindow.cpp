/*
 * Supplies the default look of an entity's node in the empire window, with colours scaled from the
 * window's own and an icon taken from IHUD, and describes the one fold flag that is saved.
 */
#include "game/entity/IEmpireWindow.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/entity/IHUD.h"
#include "game/rules/LocalStateSwitch.h"

namespace Velk
{

Color IEmpireWindow::GetNodeColor(const Color& windowColor, float alpha) const
{
    // The window colour's own alpha stays in as a factor: 0.8 with an `alpha` of 0.5 gives 0.4.
    return windowColor.WithAlpha(float(double(windowColor.alpha) * alpha));
}

Color IEmpireWindow::GetNodeTextColor(const Color& windowColor, float alpha) const
{
    return windowColor.WithAlpha(float(double(windowColor.alpha) * alpha));
}

const Brush* IEmpireWindow::GetNodeIcon() const
{
    const IHUD* hud = owner.GetIHUD();
    return hud ? hud->GetSmallHUDIcon() : nullptr;
}

void IEmpireWindow::DescribeState(Fields& fields)
{
    // A fold of the local interface, which peers need not share.
    if (fields.IsSumming() || !LocalStateSwitch::Describes(fields))
        return;
    fields("areChildrenVisible", records[0].areChildrenVisible);
}

} // namespace Velk
