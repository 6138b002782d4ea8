#pragma once

#include "engine/foundation/text/StringView.h"

namespace Velk
{

/// What the sky renderer knows of one of its skies, as a star shows it.
class SkyboxEntry
{
public:
    static constexpr int farStarIconCloudCount = 3;

    virtual ~SkyboxEntry() = default;

    /// The textures of the three point clouds that draw a far star under this sky.
    virtual StringView GetFarStarIconCloudName(int cloud) const = 0;
};

/// The sky renderer's table of skies by mesh name, which the view installs in the galaxy. The inert one knows none.
class SkyboxCatalog
{
public:
    virtual ~SkyboxCatalog() = default;

    /// Null for a name that the table lacks.
    virtual const SkyboxEntry* FindSkybox(StringView /*meshName*/) const { return nullptr; }

    /// The skies by their mesh names, in the table's order.
    virtual int GetSkyboxCount() const { return 0; }
    virtual StringView GetSkyboxMeshName(int /*index*/) const { return {}; }
};

} // namespace Velk
