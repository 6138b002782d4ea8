/*
 * Collects one camera's icons for a frame in a fixed array, stamping each entity's own icon record
 * as it goes in.
 */
#include "game/view/scene/MainViewOverlayItemList.h"

#include "game/entity/Entity.h"
#include "game/entity/IMainViewIcon.h"

namespace Velk
{

void MainViewOverlayItemList::AddOverlayItem(Entity& entity, const Rectangle& screenArea, float drawArgA,
                                             float drawArgB, float alpha, int isStarChild, int frameNumber)
{
    // The 1999th item is the last accepted. A refused icon returns before the stamping, so its
    // record keeps its earlier frame and rectangle.
    if (itemCount >= maxItemCount)
        return;
    IMainViewIcon* icon = entity.GetIMainViewIcon();
    if (!icon)
        return;

    IMainViewIcon::Visibility& record = icon->GetIconVisibility(cameraIndex);
    record.iconRect = screenArea;
    record.overlayFlag = isStarChild;
    record.overlayFrame = frameNumber;
    items[itemCount++] = {&entity, screenArea, drawArgA, drawArgB, alpha, isStarChild, icon->IsDrawnInFront()};
}

void MainViewOverlayItemList::Clear()
{
    itemCount = 0;
    nearestBody = nullptr;
    nearIconScale = 1.0f;
    farIconFade = 1.0f;
}

// Unlike Clear, this keeps the items and nearestBody but drops fadeInNewIcons, which Clear leaves
// as it is.
void MainViewOverlayItemList::ResetFade()
{
    fadeInNewIcons = false;
    nearIconScale = 1.0f;
    farIconFade = 1.0f;
}

} // namespace Velk
