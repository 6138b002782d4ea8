/*
 * Holds the start values of the developer options and runs the menu that edits them. Each visible
 * frame first lets the held arrow keys move a cursor or change the line under it, then prints the
 * branches from the same state. The cursor is a pair: a branch, and either branchLine for the
 * branch's own line or an index into its items. Options live in one array by enumerator, and the
 * branch tables only refer to them.
 */
#include "engine/core/debug/DebugMenu.h"

#include "engine/media/fonts/DebugTextRender.h"
#include "engine/media/input/InputState.h"

#include <iterator>
#include <span>
#include <string_view>

namespace Velk
{
namespace
{

using enum DeveloperOption;

// A row of the menu. A branch with no items still has its own line, on which the cursor can stop.
struct BranchInfo
{
    std::string_view name;
    std::span<const DeveloperOption> items = {};
};

constexpr DeveloperOption buffItems[] = {ApplyBuffSelectType, ApplyBuffDoAction};
constexpr DeveloperOption victoryItems[] = {IgnoreWinLostConditions};
constexpr DeveloperOption screenshotItems[] = {EnableScreenshotToggleWhenHUDDisabled,
                                               EnableAutoAttack,
                                               EnableAutoCast,
                                               HideSkybox,
                                               TakeScreenshotsWithAllSkyboxes,
                                               TogglePlanetHasRings,
                                               TranslateForward,
                                               TranslateUp,
                                               TranslateCross,
                                               TranslateDist,
                                               RotateObjects,
                                               RotateObjectsAngle};
constexpr DeveloperOption textOverlayItems[] = {ShowSensorSystemStatus};
constexpr DeveloperOption mainViewItems[] = {ShowMoveToRenderer, ShowPlanetElevatorConnections};
constexpr DeveloperOption aiItems[] = {ShowAdjacentColonizeablePlanets, ShowAdjacentAttackablePlanets};
// HideSkybox is also in the screenshot branch. Both lines show and change the same value, since
// items are stored by option and not by branch.
constexpr DeveloperOption effectItems[] = {HideSkybox, HideStars, LensFlareOverrideAlpha};
constexpr DeveloperOption cameraItems[] = {LockCamera};

constexpr BranchInfo branches[] = {
    {"BreakNetwork1"},
    {"BreakNetwork2", buffItems},
    {"BreakNetwork3", victoryItems},
    {"Screenshot", screenshotItems},
    {"Windows"},
    {"TextOverlays1", textOverlayItems},
    {"TextOverlays2"},
    {"MainViewOverlays", mainViewItems},
    {"AIOverlays", aiItems},
    {"Effects", effectItems},
    {"Sound"},
    {"Camera", cameraItems},
    {"DustClouds"},
    {"PostProcess"},
    {"Dump"},
};

constexpr int changesWithShift = 10;
constexpr Point menuPosition = {5, 30};

Color GetLineColor(bool isCurrent)
{
    return isCurrent ? NamedColor::Yellow : NamedColor::White;
}

} // namespace

DebugMenu::DebugMenu()
{
    // The count sizes isExpanded and bounds the cursor's wrap, so a new row in the table needs the
    // constant in the header raised with it.
    static_assert(std::ssize(branches) == branchCount);

    // The value given here also fixes an option's type. Options not named keep the default, a bool
    // that is false. Reading one through the getter of another type makes std::get throw, so a new
    // int or float option needs a line here.
    items[EnableAutoAttack] = {.value = true};
    items[EnableAutoCast] = {.value = true};
    items[ShowMoveToRenderer] = {.value = true};
    items[ApplyBuffSelectType] = {.value = 0};
    items[TranslateDist] = {.value = 100.0f, .floatStep = 50.0f};
    items[RotateObjectsAngle] = {.value = 10.0f, .floatStep = 5.0f};
    items[LensFlareOverrideAlpha] = {.value = 0.0f, .floatStep = 0.05f};
}

void DebugMenu::Render()
{
    if (!isVisible)
        return;

    // The keys come before the printing, so that a change shows in the same frame. While the menu
    // is hidden they are not followed at all.
    FollowKeys();

    DebugTextRender page;
    for (int branch = 0; branch < branchCount; ++branch)
        PrintBranch(page, branch);
    page.Render(menuPosition);
}

void DebugMenu::FollowKeys()
{
    if (nextKey.Fire())
        MoveDown();
    if (previousKey.Fire())
        MoveUp();
    if (increaseKey.Fire())
        Change(1);
    if (decreaseKey.Fire())
        Change(-1);
}

// Steps to the next item, or past the last shown one to the next branch's own line. In a closed
// branch the count is 0, so -1 becomes 0 and the cursor leaves at once. After branch 14 comes
// branch 0.
void DebugMenu::MoveDown()
{
    if (++currentItem < CountShownItems(currentBranch))
        return;

    currentBranch = WrapInt(currentBranch + 1, 0, branchCount - 1);
    currentItem = branchLine;
}

// Going up from a branch's own line lands on the last visible line of the branch before. With 3
// items shown that is -1 + 3 = 2, the last index; with none it is -1, the branch's own line.
void DebugMenu::MoveUp()
{
    if (--currentItem >= branchLine)
        return;

    currentBranch = WrapInt(currentBranch - 1, 0, branchCount - 1);
    currentItem = branchLine + CountShownItems(currentBranch);
}

void DebugMenu::Change(int direction)
{
    const int count = InputState::Get().IsShiftDown() ? changesWithShift : 1;
    for (int i = 0; i < count; ++i)
    {
        // A branch is opened or closed only from its own line, so the cursor is never left on an
        // item that has just been hidden.
        if (currentItem == branchLine)
            isExpanded[currentBranch] = !isExpanded[currentBranch];
        else
            items[branches[currentBranch].items[currentItem]].Change(direction);
    }
}

int DebugMenu::CountShownItems(int branch) const
{
    return isExpanded[branch] ? int(branches[branch].items.size()) : 0;
}

void DebugMenu::PrintBranch(DebugTextRender& page, int branch) const
{
    const auto isCurrent = [&](int item) { return branch == currentBranch && item == currentItem; };

    page.PrintColored(GetLineColor(isCurrent(branchLine)), "%s %s", isExpanded[branch] ? "+" : "-",
                      branches[branch].name);
    for (int item = 0; item < CountShownItems(branch); ++item)
        PrintItem(page, branches[branch].items[item], isCurrent(item));
}

void DebugMenu::PrintItem(DebugTextRender& page, DeveloperOption option, bool isCurrent) const
{
    const ItemInfo& item = items[option];
    const Color color = GetLineColor(isCurrent);

    // The type held by the variant picks the format, and each getter matches the type just tested.
    // A formatter is consulted for ints alone.
    if (std::holds_alternative<bool>(item.value))
        page.PrintColored(color, "    %s: %s", EnumName(option), GetBool(option) ? "TRUE" : "FALSE");
    else if (std::holds_alternative<float>(item.value))
        page.PrintColored(color, "    %s: %.2f", EnumName(option), GetFloat(option));
    else if (item.formatter)
        page.PrintColored(color, "    %s: %s", EnumName(option), item.formatter->GetValueName(GetInt(option)));
    else
        page.PrintColored(color, "    %s: %d", EnumName(option), GetInt(option));
}

// Takes one step and keeps the type of the value. A bool flips whichever way the direction points.
// A float moves by its own step with no limits: 100 with a step of 50 goes to 150 or 50. An int
// moves by 1, and in a range of 0 to 4 a step up from 4 gives 0.
void DebugMenu::ItemInfo::Change(int direction)
{
    if (bool* isOn = std::get_if<bool>(&value))
    {
        *isOn = !*isOn;
    }
    else if (float* amount = std::get_if<float>(&value))
    {
        *amount += float(direction) * floatStep;
    }
    else
    {
        const int number = WrappingAdd(std::get<int>(value), direction);
        value = wrapRange ? WrapInt(number, wrapRange->min, wrapRange->max) : number;
    }
}

bool DebugMenu::KeyRecord::Fire()
{
    if (!InputState::Get().IsKeyDown(key) || timer.GetElapsedTime() <= 0.0f)
        return false;

    // The restart brings the elapsed time back to zero, which blocks the key until the clock has
    // moved on.
    timer.Start();
    return true;
}

} // namespace Velk
