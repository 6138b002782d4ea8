/*
 * Shows one node of the profiler's tree at a time: its children with their share of its time, then
 * those with the worst times. Choosing a child makes it the shown node, and the back key returns
 * to the parent. The card only reads the tree, and keeps its place in it between frames.
 */
#include "engine/core/debug/ProfilerCard.h"

#include "engine/core/debug/SelectionKeys.h"
#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/time/Clock.h"
#include "engine/media/fonts/DebugTextRender.h"

#include <algorithm>
#include <chrono>
#include <functional>

namespace Velk
{
namespace
{

constexpr Point cardPosition = {5, 30};
constexpr int maxWorstTimes = 6;

// Of the parent's time.
constexpr double notableShare = 0.2;
constexpr double dominantShare = 0.5;

// Both limits are exclusive: a share of exactly 0.5 is yellow, and one of exactly 0.2 is white.
Color GetShareColor(double share)
{
    if (share > dominantShare)
        return NamedColor::Red;
    return share > notableShare ? NamedColor::Yellow : NamedColor::White;
}

// Takes the counter as nanoseconds and keeps the fraction: 1500000 gives 1.5.
double ToMilliseconds(std::int64_t counter)
{
    return std::chrono::duration<double, std::milli>(std::chrono::nanoseconds(counter)).count();
}

// Both forms are 44 characters wide, 3 + 1 + 40 and 4 + 6 + 34, as are the key and name of each
// child's row. That keeps the columns under their headings.
DynamicString GetHeader(const ProfilerNode& node)
{
    return node.GetParent() ? Format("[%c] %-40s", '<', node.GetName())
                            : Format("%-4d nodes%-34s", node.CountNodes(), "");
}

} // namespace

ProfilerCard::ProfilerCard() : Window(u"ProfilerCard")
{
    SetVisible(false);
}

void ProfilerCard::Render(bool isShown)
{
    SetVisible(isShown);
    RenderTree({});
}

void ProfilerCard::Choose(char16_t key)
{
    if (IsBackKey(key) && shownNode->GetParent())
    {
        shownNode = shownNode->GetParent();
        return;
    }

    const std::span children = shownNode->GetChildren();
    const std::optional<int> index = FindSelectedIndex(key, int(children.size()));
    // A child without children is not opened, and its row shows no key.
    if (index && children[*index]->HasChildren())
        shownNode = children[*index].get();
}

void ProfilerCard::Render(Point /*cursor*/)
{
    DebugTextRender page;
    page.Print("%s %-8s %-8s %-8s", GetHeader(*shownNode), "callCount", "time(%)", "time(ms)");
    PrintChildren(page);
    page.Print("");
    page.Print("Worst Times");
    page.Print("");
    PrintWorstTimes(page);
    page.Render(cardPosition);
}

void ProfilerCard::PrintChildren(DebugTextRender& page) const
{
    const std::int64_t parentTime = shownNode->GetTotal().time;
    int index = 0;
    for (const auto& child : shownNode->GetChildren())
    {
        // The index advances for childless nodes too, because Choose counts every child when it
        // turns a key into a position.
        const char16_t key = GetSelectionKey(index++);
        const DynamicString choice = child->HasChildren() ? Format("[%c]", key) : DynamicString(u"   ");
        const ProfilerNode::Cost& cost = child->GetTotal();
        // A parent with no time yet would mean a division by zero. Otherwise 30 of 120 gives 0.25,
        // shown as 25 in yellow.
        const double share = parentTime > 0 ? double(cost.time) / double(parentTime) : 0.0;
        page.PrintColored(GetShareColor(share), "%s %-40s %-8d %-8.0f %-8.1f", choice, child->GetName(), cost.callCount,
                          100.0 * share, ToMilliseconds(cost.time));
    }
}

void ProfilerCard::PrintWorstTimes(DebugTextRender& page) const
{
    DynamicVector<const ProfilerNode*> nodes;
    for (const auto& child : shownNode->GetChildren())
        nodes.PushBack(child.get());
    // Only this list of pointers is sorted, longest first, so the children keep their order and
    // their keys. Equal times stay in the order of the children.
    std::ranges::stable_sort(nodes, std::greater(), [](const ProfilerNode* node) { return node->GetWorst().time; });
    nodes.Resize(Min(nodes.GetCount(), maxWorstTimes));

    for (const ProfilerNode* node : nodes)
    {
        const ProfilerNode::Cost& worst = node->GetWorst();
        page.Print("%-6dms %3d call(s) [%s]", CounterToMilliseconds(worst.time), worst.callCount, node->GetName());
    }
    if (nodes.GetCount() == maxWorstTimes)
        page.Print("...");
}

} // namespace Velk
