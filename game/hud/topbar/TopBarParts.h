#pragma once

#include "engine/foundation/math/Rectangle.h"
#include "engine/media/fonts/FontId.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/definitions/ScreenWindow.h"

namespace Velk
{

class CommandSystem;
class EconomyInfoCard;
class Entity;
class PlayerSystem;
enum class ResourceType;

/// What the parts of the top bar read each frame: the local player, and whether its orders still in flight count.
struct TopBarSource
{
    /// Null while there is no local player.
    Entity* GetLocalPlayer() const;

    /// False while the game changes its server.
    bool ArePendingValuesShown() const;

    const PlayerSystem& players;
    const CommandSystem& commands;
};

/// The local player's stock of one resource: its icon, and the amount with the player's orders that the simulation
/// has not carried out yet. Hovered, it shows the card of the resource's income.
class EconomySummaryWindow final : public ScreenWindow
{
public:
    /// The card is borrowed for the window's life.
    EconomySummaryWindow(const TopBarSource& source, EconomyInfoCard& card, ResourceType resource);

    void Describe(Fields& fields) override;

    ResourceType GetResource() const { return resource; }

    /// The amount shown: -1 for a resource that the economy does not hold, and 0 without a local player.
    float GetShownAmount() const;

private:
    void Render(Point cursor) override;
    bool OnCursorQuery(Point point) override;

    const TopBarSource& source;
    EconomyInfoCard& card;
    ResourceType resource;
    Rectangle iconArea; ///< Relative to the window's top-left corner, as is the text.
    Rectangle textArea;
    FontId fontId = FontId::Invalid;
};

/// The number of free ship slots of one kind of the local player: supply slots, in red while more are used than it
/// has, or capital-ship slots, in red once none is left. Hovered, it shows what uses them.
class SlotSummaryWindow final : public ScreenWindow
{
public:
    enum class Slots
    {
        Supply,
        CapitalShip,
    };

    /// The card is borrowed for the window's life.
    SlotSummaryWindow(const TopBarSource& source, EconomyInfoCard& card, Slots slots);

    void Describe(Fields& fields) override;

private:
    void Render(Point cursor) override;
    bool OnCursorQuery(Point point) override;

    const TopBarSource& source;
    EconomyInfoCard& card;
    Slots slots;
    FontId fontId = FontId::Invalid;
};

/// An end of the top bar. Where the screen leaves room beside the bar, the cap hangs on the bar in its large form, and
/// the left one shows the local player's emblem and name; else it sits in the screen's corner.
class TopBarCapWindow final : public Window, public Record
{
public:
    TopBarCapWindow(const TopBarSource& source, bool isLeftSide);

    void Describe(Fields& fields) override;
    void UpdateLayout() override;

    bool IsHighRes() const { return isHighRes; }
    bool ShowsPlayer() const { return showsPlayer; }

private:
    void Render(Point cursor) override;
    void RenderPlayer() const;

    const TopBarSource& source;
    bool isLeftSide;
    bool isHighRes = false;
    bool showsPlayer = false;
    int highResGapTolerance = 0; ///< Pixels of room beside the bar; more than this takes the large form.
    Rectangle lowResArea;        ///< Relative to the screen's corner on the cap's side.
    Rectangle highResArea;       ///< Relative to the bar's corner on the cap's side.
    BrushRef lowResBrush;
    BrushRef highResBrush;
    Rectangle playerIconArea; ///< Relative to the cap's top-left corner, as is the name.
    Rectangle playerNameArea;
    FontId playerNameFont = FontId::Invalid;
};

/// The glass behind the top bar, of the local player's race.
class TopWindowBackdrop final : public Window
{
public:
    explicit TopWindowBackdrop(const TopBarSource& source) : Window(u"TopWindowBackdrop"), source(source) {}

private:
    void Render(Point cursor) override;

    const TopBarSource& source;
};

} // namespace Velk
