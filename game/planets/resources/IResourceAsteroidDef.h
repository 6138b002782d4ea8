#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/ui/brushes/BrushRef.h"
#include "game/player/records/ResourceType.h"

namespace Velk
{

/// An asteroid on which an extractor mines one resource.
struct IResourceAsteroidDef : Record
{
    void Describe(Fields& fields) override;

    ResourceType resource = ResourceType::Invalid;
    BrushRef hudIcon;
    BrushRef smallHudIcon;
    BrushRef infoCardIcon;
    BrushRef mainViewIcon;
    BrushRef picture;
    FixedVector<FixedString<256>, 2> meshNames; ///< Each asteroid draws one.
    FixedString<256> nameStringID;
    FixedString<256> descStringID;
};

} // namespace Velk
