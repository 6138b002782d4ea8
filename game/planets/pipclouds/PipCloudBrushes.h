#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/EnumArray.h"
#include "game/planets/pipclouds/PipCloudBrushInfo.h"
#include "game/planets/records/PipCloudType.h"

namespace Velk
{

/// The icon segments of every type of pip cloud.
class PipCloudBrushes : public GlobalSystem<PipCloudBrushes>
{
public:
    /// Reads "PipCloudBrush.brushlayout". A file that is missing or is no archive changes nothing.
    void LoadBrushLayout();
    void Release();

    /// Null for Invalid. Clouds of planets are not shown in the main view, and have no segments.
    const PipCloudBrushInfo* FindInfo(PipCloudType type) const { return IsValid(type) ? &infos[type] : nullptr; }

private:
    EnumArray<PipCloudType, PipCloudBrushInfo> infos;
};

} // namespace Velk
