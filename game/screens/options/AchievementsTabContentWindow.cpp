/*
 * Lists the achievements and shows the details of the selected one, with a tab content window that
 * wraps the whole as its child. The list holds one item per AchievementType in enum order, so a
 * row index doubles as the achievement's value; RebuildList sets that order up and
 * GetSelectedAchievement relies on it. Names, colours of the rows and the selection are refreshed
 * by RebuildList, while the labels, icon and description ask the achievements again whenever they
 * are drawn.
 */
#include "game/screens/options/AchievementsTabContentWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/NumberFormat.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/session/achievements/Achievements.h"
#include "game/view/colors/HUDColor.h"

namespace Velk
{

AchievementsWindow::AchievementsWindow(const Achievements& achievements)
    : ScreenWindow(u"AchievementsWindow"), achievements(achievements)
{
    // The children are added before the definition is used, whose fields fill these same widgets.
    AddChildren(achievementsList, percCompleteLabel, percCompleteValue, selectedName, selectedIsCompletedLabel,
                selectedIsCompletedValue);
    UseDefinition(def, windowDefName);
}

AchievementsWindow::~AchievementsWindow()
{
    RemoveAllChildren();
}

// Reads straight into the owner's widgets and look instead of keeping values of its own, so there
// is nothing to write back and writing returns at once.
void AchievementsWindow::Def::Describe(Fields& fields)
{
    if (fields.IsWriting())
        return;
    Look& look = owner.look;
    fields("achievementsList", owner.achievementsList);
    fields("percCompleteLabel", owner.percCompleteLabel);
    fields("percCompleteValue", owner.percCompleteValue);
    fields("selectedName", owner.selectedName);
    fields("selectedIsCompletedLabel", owner.selectedIsCompletedLabel);
    fields("selectedIsCompletedValue", owner.selectedIsCompletedValue);
    fields.Nested("selectedDesc", [&] {
        fields("area", look.descArea);
        fields("font", look.descFont);
    });
    fields("selectedIsCompletedLabelString", look.selectedIsCompletedLabelString);
    fields("isCompletedString", look.isCompletedString);
    fields("isNotCompletedString", look.isNotCompletedString);
    fields("iconBackdrop", look.iconBackdrop);
    fields("notCompletedIcon", look.notCompletedIcon);
    fields("iconArea", look.iconArea);
    fields("iconBackdropArea", look.iconBackdropArea);
}

void AchievementsWindow::RebuildList()
{
    // Remembered before the clearing, which would lose it. An index is enough, because the rows
    // come back in the same enum order.
    const int selected = achievementsList.GetFirstSelected();
    achievementsList.ClearItems();
    const HUDColor& colors = HUDColor::Get();
    // Every type gets a row, completed or not. Skipping or sorting any would break the cast from
    // row to type in GetSelectedAchievement.
    for (const AchievementType type : EnumValues<AchievementType>())
    {
        const bool isCompleted = achievements.IsCompleted(type);
        achievementsList.AddItem(
            {.text = achievements.GetAchievementNameText(type),
             .color = isCompleted ? colors.GetPositiveColor(1.0f) : colors.GetSubValueColor(1.0f)});
    }
    // With nothing selected before, the method makes no selection of its own.
    if (selected == TextList::noSelection)
        return;
    // Drops whatever selection the refill may have left, so that the remembered row is the one
    // selected.
    achievementsList.ClearSelection();
    // An index beyond the end falls back to the first row: with 10 items, 4 stays 4 but 12 becomes
    // 0. An empty list gets no selection.
    if (achievementsList.GetItemCount() > 0)
        achievementsList.SetItemSelected(selected < achievementsList.GetItemCount() ? selected : 0, true);
}

AchievementType AchievementsWindow::GetSelectedAchievement() const
{
    const int selected = achievementsList.GetFirstSelected();
    // The row index is the enum value, so row 3 is the type whose value is 3. No selection becomes
    // Invalid, which callers test with IsValid before using it as an index.
    return selected == TextList::noSelection ? AchievementType::Invalid : AchievementType(selected);
}

WindowText AchievementsWindow::GetLabelText(const ScreenLabel& label) const
{
    // Handled before the selection is looked at, since the completed share concerns all
    // achievements and is shown even with none selected.
    if (&label == &percCompleteValue)
        return FormatNumber(NumberStyle::Percent, achievements.GetCompletedFraction());
    const AchievementType selected = GetSelectedAchievement();
    // Without a selection the name, the caption and the completion value are all blank.
    if (!IsValid(selected))
        return {};
    if (&label == &selectedName)
        return achievements.GetAchievementNameText(selected);
    if (&label == &selectedIsCompletedLabel)
        return look.selectedIsCompletedLabelString.GetText();
    if (&label == &selectedIsCompletedValue)
        return (achievements.IsCompleted(selected) ? look.isCompletedString : look.isNotCompletedString).GetText();
    return {};
}

Color AchievementsWindow::GetLabelTextColor(const ScreenLabel& label) const
{
    const HUDColor& colors = HUDColor::Get();
    if (&label == &percCompleteValue)
        return colors.GetHighlightColor(GetAlpha());
    const AchievementType selected = GetSelectedAchievement();
    // The validity check keeps Invalid from reaching IsCompleted; without a selection the label
    // takes the default colour below.
    if (&label == &selectedIsCompletedValue && IsValid(selected))
        return achievements.IsCompleted(selected) ? colors.GetPositiveColor(GetAlpha())
                                                  : colors.GetNegativeColor(GetAlpha());
    return ScreenLabelCallback::GetLabelTextColor(label);
}

// Draws the selected achievement's backdrop, icon and description, which are not child windows,
// after the children have been rendered. Without a selection it draws none of them.
void AchievementsWindow::RenderAfterChildren(Point cursor)
{
    ScreenWindow::RenderAfterChildren(cursor);
    const AchievementType selected = GetSelectedAchievement();
    if (!IsValid(selected))
        return;
    // The look's areas are relative to this window. With the window at (200, 100), an icon area at
    // (10, 10) is drawn at (210, 110).
    const Point topLeft = GetArea().GetTopLeft();
    const Rectangle backdropArea = look.iconBackdropArea.Offset(topLeft);
    const Rectangle iconArea = look.iconArea.Offset(topLeft);
    const Rectangle descArea = look.descArea.Offset(topLeft);
    // Painted before the icon, so that the icon lies on top of it where the two areas overlap.
    RenderBrushInArea(look.iconBackdrop, backdropArea);
    // The definition holds an icon for each type; an achievement not yet completed shows one
    // shared icon instead of its own.
    if (achievements.IsCompleted(selected))
        RenderBrushInArea(achievements.GetDefinition().uiInfo[selected].icon, iconArea);
    else
        RenderBrushInArea(look.notCompletedIcon, iconArea);
    AddTextPaintItem(achievements.GetAchievementDescriptionText(selected), descArea,
                     HUDColor::Get().GetHighlightColor(GetAlpha()), look.descFont, {.wordWrap = true});

    WindowPainter& painter = WindowPainter::Get();
    painter.OutlineArea(backdropArea, NamedColor::Green);
    painter.OutlineArea(iconArea, NamedColor::GreenYellow);
    painter.OutlineArea(descArea, NamedColor::White);
}

AchievementsTabContentWindow::AchievementsTabContentWindow(const Achievements& achievements)
    : FixedIconAndTextTabContentWindow(u"AchievementsTabContentWindow"), achievementsWindow(achievements)
{
    AddChild(achievementsWindow);
}

AchievementsTabContentWindow::~AchievementsTabContentWindow()
{
    // Removed before the member is destroyed, so the tab isn't left with a child that is gone.
    RemoveChild(achievementsWindow);
}

void AchievementsTabContentWindow::Describe(Fields& fields)
{
    // Nothing is written, neither the tab's own fields nor the child, in keeping with the child's
    // definition, which is read and not written.
    if (fields.IsWriting())
        return;
    FixedIconAndTextTabContentWindow::Describe(fields);
    fields("achievementsWindow", achievementsWindow);
}

} // namespace Velk
