#pragma once

#include "game/entity/IMainViewIcon.h"
#include "game/view/overlays/EntityIconPieces.h"

namespace Velk
{

class CameraCursor;
class CameraScreens;
class PlayerSystem;

/// Paints the entities' icons in the main view through the window painter: each paint item of an icon at once, in
/// the order the icons hand them over, over the HUD's frame of its hover, selection and busy state. The switches
/// follow the user's settings and the developer's.
class MainViewIconDrawing final : public MainViewIconPainter
{
public:
    /// The frames' layered records, drawn each under its icon.
    static constexpr int frameKey = 28;

    /// Each borrowed; null for none.
    void SetCursor(const CameraCursor* newCursor) { cursor = newCursor; }
    void SetScreens(const CameraScreens* newScreens) { screens = newScreens; }
    void SetPieces(const EntityIconPieces* newPieces) { pieces = newPieces ? newPieces : &inertPieces; }

    /// The players of the galaxy drawn, whose colours the pip clouds' shares take; borrowed, null for none.
    void SetPlayers(const PlayerSystem* newPlayers) { players = newPlayers; }

    Switches GetSwitches() const override;
    void BeginIcon() override {}
    void AddIconFrame(Entity& entity, const Rectangle& iconRect) override;
    void LayerIcon() override {}
    void AddBorder(const Rectangle& iconRect, int thickness) override;
    void AddBrushItem(const Brush* brush, const Rectangle& rect, const Color& color, bool additive) override;
    bool IsUnderCursor(const Entity& entity) const override;
    Color GetPipCloudShareColor(const PipCloudShare& share, float alpha) const override;

private:
    const CameraCursor* cursor = nullptr;
    const CameraScreens* screens = nullptr;
    const PlayerSystem* players = nullptr;
    EntityIconPieces inertPieces;
    const EntityIconPieces* pieces = &inertPieces;
};

} // namespace Velk
