#pragma once

namespace Velk
{

class Entity;
class GalaxyViewCamera;

/// A star too far for its mesh, as the view draws it: a small spiral of glowing points, in three sets with a texture
/// each from the star's sky, around its icon in the colour of its corona, turned with the star, every quad facing the
/// eye. Like the icons over the view it keeps its size on the screen: it is drawn in a pseudo camera space, at a fixed
/// distance from the eye in the star's direction, where one unit of the far-star shapes is that distance times the
/// shapes' scale.
class FarStarView
{
public:
    /// Galaxy units from the eye at which a far star is drawn: well within the far plane and far beyond the near one.
    static constexpr double pseudoCameraDistance = 1.0e6;

    /// The star's glow and icon faded by `alpha`; nothing without the far-star shapes or at an alpha of 0.
    static void Draw(const GalaxyViewCamera& camera, Entity& star, float alpha);
};

} // namespace Velk
