#pragma once

#include "engine/foundation/math/Rectangle.h"

#include <array>

namespace Velk
{

class Entity;

/// One icon that an entity placed in the main view this frame, to be drawn by its IMainViewIcon.
struct MainViewOverlayItem
{
    Entity* entity = nullptr;
    Rectangle screenArea;
    float drawArgA = -1.0f; ///< The icon's own value, such as a fill.
    float drawArgB = -1.0f; ///< Its rotation on the screen, in radians.
    float alpha = -1.0f;
    int isStarChild = -1; ///< 1 when a star placed it among the icons of its planets.
    bool drawLate = false;
};

/// The icons of one camera's frame, in the order placed, and the fade by distance that the frame's icons share.
class MainViewOverlayItemList
{
public:
    static constexpr int capacity = 2000;

    /// One record of the capacity is never used.
    static constexpr int maxItemCount = capacity - 1;

    explicit MainViewOverlayItemList(int cameraIndex) : cameraIndex(cameraIndex) {}

    /// Stamps the entity's icon record with the frame; dropped without a word once the list is full.
    void AddOverlayItem(Entity& entity, const Rectangle& screenArea, float drawArgA, float drawArgB, float alpha,
                        int isStarChild, int frameNumber);

    /// Forgets the items and resets the fade.
    void Clear();

    /// The fade by distance starts anew each frame.
    void ResetFade();

    int GetCameraIndex() const { return cameraIndex; }
    int GetItemCount() const { return itemCount; }
    const MainViewOverlayItem& GetItem(int index) const { return items[index]; }

    bool fadeInNewIcons = false; ///< Hidden icons fade in from nothing after the view jumped.
    float nearIconScale = 1.0f;  ///< The icons of the nearest body shrink toward 0.2 as the camera closes on it.
    float farIconFade = 1.0f;    ///< Icons of other systems fade out as the camera closes on the nearest body.
    Entity* nearestBody = nullptr;

private:
    int cameraIndex = 0;
    int itemCount = 0;
    std::array<MainViewOverlayItem, capacity> items;
};

} // namespace Velk
