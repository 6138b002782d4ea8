#pragma once

#include "game/entity/GalaxyViewCamera.h"

#include <vector>

namespace Velk
{

/// A camera at the origin that stands still in frame 3, unless a test moves it on, and projects nothing: for the parts
/// that cache per frame what they measure against a camera. It keeps the icons handed to its overlay.
class StillCamera final : public GalaxyViewCamera
{
public:
    static constexpr int frame = 3;

    int GetIndex() const override { return 0; }
    int GetFrame() const override { return currentFrame; }
    bool IsActive() const override { return true; }
    int GetViewerIndex() const override { return viewerIndex; }
    const GalaxyPosition& GetPosition() const override { return position; }
    const Matrix33& GetRotation() const override { return rotation; }
    bool ProjectToScreen(const Vector3&, Point&, float&) const override { return false; }
    int GetProjectedSize(const Vector3&, float) const override { return 0; }
    Size GetMainViewIconSize(MainViewIconKind) const override { return iconSize; }
    Point GetFleetIconOffset() const override { return fleetIconOffset; }
    bool IsMeshHiddenInView(Entity&) const override { return meshHidden; }
    bool ShowsDebris() const override { return showsDebris; }
    bool ShowsCargoShipIcons() const override { return showsCargoShipIcons; }

    void AddOverlayItem(Entity& entity, const Rectangle& iconRect, float, float, float, int) override
    {
        overlay.push_back({&entity, iconRect});
    }

    int currentFrame = frame;

    struct OverlayItem
    {
        Entity* entity = nullptr;
        Rectangle iconRect;
    };

    GalaxyPosition position;
    Matrix33 rotation;
    Size iconSize;
    Point fleetIconOffset;
    int viewerIndex = -1;
    bool meshHidden = false; ///< For every orbit body.
    bool showsDebris = true;
    bool showsCargoShipIcons = true;
    std::vector<OverlayItem> overlay;
};

} // namespace Velk
