#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/ui/brushes/BrushRef.h"
#include "game/player/research/records/ResearchField.h"

namespace Velk
{

/// How the research screen is laid out and dressed for one race.
struct PlayerResearchScreenData : Record
{
    static constexpr int slotLevelCount = 9;

    /// A panel of related subjects.
    struct BlockInfo : Record
    {
        void Describe(Fields& fields) override;

        Rectangle area;
        BrushRef backdrop;
        BrushRef tierIndicatorBackdrop;
        FixedString<256> title;
        BrushRef picture;
    };

    /// The tab of one research field.
    struct FieldInfo : Record
    {
        void Describe(Fields& fields) override;

        FixedVector<BlockInfo, 3> blocks;
    };

    void Describe(Fields& fields) override;

    EnumArray<ResearchField, FieldInfo> fieldInfos;
    FixedArray<BrushRef, slotLevelCount> capitalShipSlotLevelPictures;
    FixedArray<BrushRef, slotLevelCount> shipSlotLevelPictures;

    /// Set by every read. The screen, which sees the race as constant, clears it when it has rebuilt its tabs.
    mutable bool hasChanged = true;
};

} // namespace Velk
