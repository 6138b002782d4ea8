#pragma once

#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/tabs/FixedIconAndTextTabContentWindow.h"
#include "engine/ui/widgets/lists/TextList.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/rules/records/GameStat.h"
#include "game/screens/setup/PlayerThemeButton.h"

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

namespace Velk
{

class Game;
struct StatsContentWindowSharedDef;

/// One tab of the statistics screen: the statistics of one group, the selected one drawn as a line per player over the
/// whole game, a button per player that shows or hides that player's line, and, under the cursor, the values of that
/// moment in the detailed info card. It reads the game's statistics every frame and keeps only its list and which
/// lines are shown.
class StatsContentWindow final : public FixedIconAndTextTabContentWindow
{
public:
    /// The shared definitions and the game are borrowed; the group is 0 to 8.
    StatsContentWindow(StringView name, const StatsContentWindowSharedDef& sharedDef,
                       const PlayerThemeButtonDef& showPlayerButtonDef, Game& game, int statGroup);
    ~StatsContentWindow() override;

    /// What the graph's labels show now, for the selected statistic.
    struct GraphLabels
    {
        WindowText minValue;
        WindowText maxValue;
        WindowText maxTime;
    };
    GraphLabels MakeGraphLabels(GameStat stat) const;

    /// Invalid while no row is selected.
    GameStat GetSelectedStat() const;

    /// Where the player's line is drawn: the graph's area raised by the player's place among those who play, counting
    /// those whose lines are hidden, so that a line never moves. None while the line is not drawn.
    std::optional<Rectangle> FindLineArea(int playerIndex) const;

    TextList& GetStatList() { return gameStatTypeList; }
    Button& GetShowPlayerButton(int playerIndex) { return showPlayerButtons[playerIndex]; }
    bool IsLineShown(int playerIndex) const { return showPlayerButtons[playerIndex].isLineShown; }

private:
    /// Shows or hides one player's line; it shows the player's theme in the player's colour, lit while the line shows.
    class ShowPlayerButton final : public PlayerThemeButton, private PlayerThemeButtonCallback
    {
    public:
        ShowPlayerButton(const PlayerThemeButtonDef& def, Game& game, int playerIndex);

        bool isLineShown = true;
        const int playerIndex; ///< The slot 0 to 9.

    private:
        const Brush* GetTheme() const override;
        Color GetColor() const override;
        bool IsSelected() const override { return isLineShown; }
        void OnPressed() override { isLineShown = !isLineShown; }

        Game& game;
    };

    using ShowPlayerButtons = std::array<ShowPlayerButton, normalPlayerCount>;

    /// Button i for slot i.
    template<std::size_t... slots>
    static ShowPlayerButtons MakeShowPlayerButtons(const PlayerThemeButtonDef& def, Game& game,
                                                   std::index_sequence<slots...> /*indices*/)
    {
        return {ShowPlayerButton(def, game, int(slots))...};
    }

    bool IsGameShown() const;
    void OnAreaChanged() override;
    void Render(Point cursor) override;
    bool OnCursorQuery(Point point) override;

    void LayOutShowPlayerButtons();
    void RenderGraph() const;
    void RenderLine(GameStat stat, int playerIndex, const Rectangle& area) const;
    void RenderLabel(const WindowText& text, const Rectangle& area, const BrushRef& underlay,
                     const BrushRef& overlay) const;
    /// The kept sample under the point, or none.
    std::optional<int> FindSampleAt(Point point) const;

    const StatsContentWindowSharedDef& sharedDef;
    Game& game;
    int statGroup = 0;
    TextList gameStatTypeList{u"gameStatTypeList"};
    ShowPlayerButtons showPlayerButtons;
};

} // namespace Velk
