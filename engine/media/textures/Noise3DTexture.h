#pragma once

#include "engine/media/textures/Texture.h"

namespace Velk
{

/// The volume of noise that stirs the surfaces of stars, planets and phased ships.
class Noise3DTexture final : public Texture
{
public:
    StringView GetName() const override { return u"turbulence.dds"; }

    /// A missing file is reported.
    void CreateDeviceObjects() override;
    void ReleaseDeviceObjects() override { deviceTexture.reset(); }
};

} // namespace Velk
