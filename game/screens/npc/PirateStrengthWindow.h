#pragma once

#include "engine/foundation/containers/FixedArray.h"
#include "engine/media/fonts/FontId.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/definitions/StringId.h"
#include "engine/ui/windows/Window.h"
#include "game/galaxy/pirates/PirateRaidDef.h"

namespace Velk
{

class Galaxy;

/// How strong the pirates' next raid will be, as one of five levels, or that they raid no more.
class PirateStrengthWindow final : public Window
{
public:
    static constexpr int levelCount = PirateRaidDef::compositionCount;

    struct LevelDef
    {
        void Describe(Fields& fields);

        BrushRef brush;
        StringId text;
    };

    struct Def
    {
        void Describe(Fields& fields);

        Rectangle area; ///< Relative to the tab page; the others relative to the window.
        Rectangle textArea;
        FontId textFont = FontId::Invalid;
        BrushRef backdrop;
        BrushRef overlay;
        FixedArray<LevelDef, levelCount> levels;
        LevelDef levelDefWhenDead;
    };

    PirateStrengthWindow(const Galaxy& galaxy, const Def& def);

    void UpdateLayout() override { PlaceInParent(def.area); }

    /// The level that the window shows: the one of the raid's strength, or the one for pirates that raid no more.
    const LevelDef& GetShownLevel() const;

private:
    void Render(Point cursor) override;

    const Galaxy& galaxy;
    const Def& def;
};

} // namespace Velk
