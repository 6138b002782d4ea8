#pragma once

#include "engine/foundation/records/Record.h"
#include "engine/ui/brushes/BrushRef.h"

namespace Velk
{

/// The icons that stand for an entity in the interface's lists and cards.
struct IHUDDefinition : Record
{
    void Describe(Fields& fields) override;

    BrushRef hudIcon;
    BrushRef smallHudIcon;
    BrushRef infoCardIcon;
};

} // namespace Velk
