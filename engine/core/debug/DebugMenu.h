#pragma once

#include "engine/core/debug/DeveloperOption.h"
#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/text/StringView.h"
#include "engine/foundation/time/Timer.h"
#include "platform/devices/input/Key.h"

#include <optional>
#include <variant>

namespace Velk
{

class DebugTextRender;

/// The developer options, and the fixed menu of branches in which they are changed. Each is read and set as its type.
///
/// The up and down keys move the cursor. Right and left open or close a branch and change an option; with Shift, ten
/// times over. A key acts in every frame in which it is held.
class DebugMenu : public GlobalSystem<DebugMenu>
{
public:
    /// Shows the value of an integer option as what it stands for.
    class Formatter
    {
    public:
        virtual ~Formatter() = default;
        virtual StringView GetValueName(int value) const = 0;
    };

    /// Both ends belong to it.
    struct Range
    {
        int min = 0;
        int max = 0;
    };

    DebugMenu();

    bool GetBool(DeveloperOption option) const { return std::get<bool>(items[option].value); }
    int GetInt(DeveloperOption option) const { return std::get<int>(items[option].value); }
    float GetFloat(DeveloperOption option) const { return std::get<float>(items[option].value); }

    void SetBool(DeveloperOption option, bool value) { std::get<bool>(items[option].value) = value; }
    void SetInt(DeveloperOption option, int value) { std::get<int>(items[option].value) = value; }
    void SetFloat(DeveloperOption option, float value) { std::get<float>(items[option].value) = value; }

    /// The formatter is borrowed; null for none.
    void SetFormatter(DeveloperOption option, const Formatter* formatter) { items[option].formatter = formatter; }

    /// The keys then take an integer option from one end of the range round to the other.
    void SetWrapRange(DeveloperOption option, std::optional<Range> range) { items[option].wrapRange = range; }

    bool IsVisible() const { return isVisible; }
    void SetVisible(bool visible) { isVisible = visible; }

    /// Follows the keys and draws the menu, if it is visible.
    void Render();

private:
    static constexpr int branchCount = 15;
    static constexpr int branchLine = -1;

    struct ItemInfo
    {
        void Change(int direction);

        std::variant<bool, int, float> value = false;
        float floatStep = 0.0f;
        std::optional<Range> wrapRange;
        const Formatter* formatter = nullptr;
    };

    struct KeyRecord
    {
        /// True while the key is held, but only once for each reading of the clock.
        bool Fire();

        Key key = Key::None;
        Timer timer;
    };

    void FollowKeys();
    void MoveDown();
    void MoveUp();
    void Change(int direction);
    int CountShownItems(int branch) const;

    void PrintBranch(DebugTextRender& page, int branch) const;
    void PrintItem(DebugTextRender& page, DeveloperOption option, bool isCurrent) const;

    EnumArray<DeveloperOption, ItemInfo> items;
    FixedArray<bool, branchCount> isExpanded = {};
    bool isVisible = false;
    int currentBranch = 0;
    int currentItem = branchLine;

    KeyRecord nextKey = {Key::Down};
    KeyRecord previousKey = {Key::Up};
    KeyRecord increaseKey = {Key::Right};
    KeyRecord decreaseKey = {Key::Left};
};

} // namespace Velk
