#pragma once

#include "engine/media/fonts/FontId.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/definitions/StringId.h"
#include "engine/ui/windows/Window.h"
#include "game/screens/IconAndTextAreas.h"

namespace Velk
{

class Entity;
class Galaxy;

/// The player whom the pirates target, "wanted", with the whole bounty on that player.
class PirateTargetWindow final : public Window
{
public:
    struct Def
    {
        void Describe(Fields& fields);

        Rectangle area; ///< Relative to the tab page; the others relative to the window.
        Rectangle wantedTextArea;
        IconAndTextAreas bountyAmountAreas;
        IconAndTextAreas playerNameAndIconAreas;
        Rectangle playerPortraitArea;
        BrushRef backdrop;
        BrushRef overlay;
        StringId wantedTextString;
        FontId bountyAmountFont = FontId::Invalid;
        FontId wantedTextFont = FontId::Invalid;
        FontId playerNameFont = FontId::Invalid;
    };

    PirateTargetWindow(const Galaxy& galaxy, const Def& def);

    void UpdateLayout() override { PlaceInParent(def.area); }

private:
    void Render(Point cursor) override;
    void RenderTarget(const Entity& target) const;

    const Galaxy& galaxy;
    const Def& def;
};

} // namespace Velk
