#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/math/Color.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/ui/brushes/BrushRef.h"

namespace Velk
{

/// How a star looks from near and far, and the skies that may surround its system.
struct IStarDefinition : Record
{
    static constexpr int maxSkyboxesPerKind = 10;
    using SkyboxMeshNames = FixedVector<FixedString<256>, maxSkyboxesPerKind>;

    void Describe(Fields& fields) override;

    Color coronaStartColor = {0.0f, 0.0f, 0.0f, 0.0f};
    Color coronaEndColor = {0.0f, 0.0f, 0.0f, 0.0f};
    float coronaStartColorDistance = 0.0f;
    float coronaEndColorDistance = 0.0f;

    BrushRef farIcon;
    FixedString<256> iconTextureName;

    // The user's settings say which kinds a star may choose from.
    SkyboxMeshNames coloredSkyboxMeshNames;
    SkyboxMeshNames deepSpaceSkyboxMeshNames;
};

} // namespace Velk
