#pragma once

namespace Velk
{

class CameraInfo;
class EntityIconPieces;
class Galaxy;
class OverlayInterface;

/// The main view's flat decorations over the entities: for a mesh, its owner's emblem above it, its bars below it and a
/// capital ship's level badge; for an icon, the same bars and badge and a planet's name. Each entity's decorations
/// go to the window painter as one layered record, drawn when the painter flushes: every record of one kind holds
/// the same places in the same order, a piece that is not drawn leaving its place empty.
class MainViewOverlays
{
public:
    /// The layered records' keys, one for the decorations of meshes and one for those of icons.
    static constexpr int meshKey = 26;
    static constexpr int iconKey = 27;

    /// Once a frame, from the game's interface drawing, before the painter is flushed; nothing while the HUD is hidden.
    /// The emblems' frames and the bars are the HUD's icon pieces.
    static void RenderMainViewOverlays(CameraInfo& camera, Galaxy& galaxy, const OverlayInterface& ui,
                                       const EntityIconPieces& pieces);
};

} // namespace Velk
