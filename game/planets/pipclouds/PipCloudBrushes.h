#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/text/StringView.h"
#include "game/planets/pipclouds/PipCloudBrushInfo.h"
#include "game/planets/records/PipCloudType.h"

#include <functional>

namespace Velk
{

/// The icon segments of every type of pip cloud.
class PipCloudBrushes : public GlobalSystem<PipCloudBrushes>
{
public:
    /// Reads "PipCloudBrush.brushlayout". A file that is missing or is no archive changes nothing.
    void LoadBrushLayout();
    void Release();

    /// Where a reload is announced: the chat window's line for the game system.
    using Announce = std::function<void(StringView message)>;

    /// Has WatchedFiles release and load the file again whenever it changes, and announce it. Call it again after
    /// clearing WatchedFiles.
    void WatchFile(Announce announce);

    /// Null for Invalid. Clouds of planets are not shown in the main view, and have no segments.
    const PipCloudBrushInfo* FindInfo(PipCloudType type) const { return IsValid(type) ? &infos[type] : nullptr; }

private:
    EnumArray<PipCloudType, PipCloudBrushInfo> infos;
};

} // namespace Velk
