#pragma once

#include "engine/media/fonts/FontId.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/definitions/StringId.h"
#include "game/screens/IconAndTextAreas.h"
#include "game/screens/players/PlayerPageWindow.h"

namespace Velk
{

class IQuest;
class PlayerTabContentWindow;

/// On every page: the quest that the page's computer player has sent the local player, with what is left to do, its
/// target, its rewards, its penalty and the time left. Nothing for a human player; only the backdrop while there is
/// no quest.
class PlayerQuestWindow final : public PlayerPageWindow
{
public:
    /// Areas relative to the quest window.
    struct LabelDef
    {
        void Describe(Fields& fields);

        Rectangle area;
        StringId text;
        FontId font = FontId::Invalid;
    };

    struct TextValueDef
    {
        void Describe(Fields& fields);

        Rectangle area;
        FontId font = FontId::Invalid;
    };

    struct TextAndIconValueDef : IconAndTextAreas
    {
        void Describe(Fields& fields);

        FontId font = FontId::Invalid;
    };

    struct TimeDef
    {
        void Describe(Fields& fields);

        Rectangle area;
        BrushRef backdrop;
        BrushRef overlay;
        FontId font = FontId::Invalid;
    };

    struct Def
    {
        void Describe(Fields& fields);

        Rectangle area; ///< Relative to the page.
        BrushRef backdrop;
        LabelDef titleLabelDef;
        LabelDef statusLabelDef;
        LabelDef targetLabelDef;
        LabelDef rewardLabelDef;
        LabelDef penaltyLabelDef;
        TextAndIconValueDef targetDef;
        TextAndIconValueDef happinessRewardDef;
        TextAndIconValueDef happinessPenaltyDef;
        TextAndIconValueDef creditRewardDef;
        TextAndIconValueDef metalRewardDef;
        TextAndIconValueDef crystalRewardDef;
        TextAndIconValueDef statusDef;
        BrushRef happinessRewardIcon;
        BrushRef happinessPenaltyIcon;
        BrushRef creditRewardIcon;
        BrushRef metalRewardIcon;
        BrushRef crystalRewardIcon;
        TextValueDef titleDef;
        TimeDef timeDef;
    };

    PlayerQuestWindow(PlayerTabContentWindow& page, const Def& def);

    /// What the page's player has sent the local player; null for none.
    const IQuest* GetQuest() const;

private:
    bool OnCursorQuery(Point point) override;
    void Render(Point cursor) override;

    void RenderLabel(const LabelDef& label, const Color& colour) const;
    void RenderTextAndIconValue(const TextAndIconValueDef& value, StringView text, const Color& textColour,
                                const Brush* icon, const Color& iconColour) const;
    void RenderTarget(const IQuest& quest) const;
    void RenderRewards(const IQuest& quest) const;
    void RenderTime(const IQuest& quest) const;

    const Def& def;
};

} // namespace Velk
