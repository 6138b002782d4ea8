#pragma once

#include "engine/media/fonts/FontId.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/definitions/ScreenWindow.h"
#include "engine/ui/definitions/StringId.h"
#include "engine/ui/labels/FixedTextScreenLabel.h"
#include "engine/ui/labels/ScreenLabel.h"
#include "engine/ui/tabs/FixedIconAndTextTabContentWindow.h"
#include "engine/ui/widgets/lists/ScreenTextList.h"
#include "game/session/achievements/AchievementType.h"

namespace Velk
{

class Achievements;

/// The user's achievements: a list of their names, coloured by whether each is completed, the share completed, and the
/// name, state, icon and description of the selected one. It reads the achievements and keeps nothing of them but the
/// list, which it rebuilds whenever its tab opens. The window definition "Achievements" lays it out; its place comes
/// from the record of the tab that holds it.
class AchievementsWindow final : public ScreenWindow, private ScreenLabelCallback
{
public:
    static constexpr const char16_t* windowDefName = u"Achievements";

    /// Borrowed.
    explicit AchievementsWindow(const Achievements& achievements);
    ~AchievementsWindow() override;

    /// Empties and fills the list, keeping the selected row.
    void RebuildList();

    /// Registered by the screen that holds the tab.
    WindowDef& GetDef() { return def; }

    ScreenTextList& GetList() { return achievementsList; }

    /// None while no row is selected.
    AchievementType GetSelectedAchievement() const;

private:
    /// What the definition "Achievements" holds besides the widgets.
    struct Look
    {
        Rectangle descArea; ///< Relative to the window.
        FontId descFont = FontId::Invalid;
        StringId selectedIsCompletedLabelString;
        StringId isCompletedString;
        StringId isNotCompletedString;
        BrushRef iconBackdrop;
        BrushRef notCompletedIcon;
        Rectangle iconArea;         ///< Relative to the window.
        Rectangle iconBackdropArea; ///< Relative to the window.
    };

    /// The widgets and the look, which the definition reads and never writes.
    class Def final : public WindowDef
    {
    public:
        explicit Def(AchievementsWindow& owner) : owner(owner) {}
        void Describe(Fields& fields) override;

    private:
        AchievementsWindow& owner;
    };

    WindowText GetLabelText(const ScreenLabel& label) const override;
    Color GetLabelTextColor(const ScreenLabel& label) const override;
    void RenderAfterChildren(Point cursor) override;

    const Achievements& achievements;
    ScreenTextList achievementsList{u"AchievementsList"};
    FixedTextScreenLabel percCompleteLabel{u"percCompleteLabel"};
    ScreenLabel percCompleteValue{u"percCompleteValue", static_cast<const ScreenLabelCallback&>(*this)};
    ScreenLabel selectedName{u"selectedName", static_cast<const ScreenLabelCallback&>(*this)};
    ScreenLabel selectedIsCompletedLabel{u"selectedIsCompletedLabel", static_cast<const ScreenLabelCallback&>(*this)};
    ScreenLabel selectedIsCompletedValue{u"selectedIsCompletedValue", static_cast<const ScreenLabelCallback&>(*this)};
    Look look;
    Def def{*this};
};

/// The tab of the achievements, whose only child is the achievements window.
class AchievementsTabContentWindow final : public FixedIconAndTextTabContentWindow
{
public:
    /// Borrowed.
    explicit AchievementsTabContentWindow(const Achievements& achievements);
    ~AchievementsTabContentWindow() override;

    /// The tab's button, then "achievementsWindow", which gives the window's place.
    void Describe(Fields& fields) override;

    AchievementsWindow& GetAchievementsWindow() { return achievementsWindow; }

    void OnTabOpened() override { achievementsWindow.RebuildList(); }

private:
    AchievementsWindow achievementsWindow;
};

} // namespace Velk
