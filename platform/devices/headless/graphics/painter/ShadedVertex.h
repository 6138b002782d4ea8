#pragma once

#include "engine/foundation/math/Color.h"

namespace Velk
{

/// A vertex as the rasterizer takes it. Divided by w, its x and y are pixels and its z a depth from 0 to 1.
/// Every member is linear in the space before that division, so vertices can be mixed there.
struct ShadedVertex
{
    ShadedVertex operator*(double weight) const;
    ShadedVertex operator+(const ShadedVertex& other) const;

    bool IsFinite() const;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double w = 1.0;
    double u = 0.0;
    double v = 0.0;
    Color color;
    /// Light that the textures do not darken, added after them: a shine and the sky that a surface reflects.
    Color added = {0.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace Velk
