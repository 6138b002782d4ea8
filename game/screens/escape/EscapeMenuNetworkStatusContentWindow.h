#pragma once

#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/records/Record.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/buttons/ScreenButton.h"
#include "engine/ui/definitions/StringId.h"
#include "engine/ui/tabs/FixedIconAndTextTabContentWindow.h"
#include "game/player/records/PerNormalPlayerArray.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Velk
{

class EscapeMenuScreen;
class Entity;
class StandingColors;
struct LatencyText;

/// How hard a player's computer works at the ticks, from the real seconds that it takes for one: "0" for a tenth of
/// a tick's time or less, in the positive colour, to "100" for two ticks' time or more, in the negative one, through
/// the warning colour; its alpha multiplied by `alpha`.
LatencyText FormatComputerLoad(float averageTickUpdateTime, float alpha, const StandingColors& colors);

/// The escape menu's tab of the network's state: a row for each human player, with the player's emblem and name, how
/// fast the player's computer runs the ticks, how far its messages travel and a word for its state. A row offers the
/// one action that fits: the host drops a lagging player; during a hand-over of the server role the new server stops
/// waiting for a player who has not come back, and a client may give the hand-over up. The rows are chosen each time
/// the menu opens; what they show is worked out anew at every draw.
class EscapeMenuNetworkStatusContentWindow final : public FixedIconAndTextTabContentWindow
{
public:
    /// What a row's button does.
    enum class ActionKind
    {
        None,
        DropLaggingPlayer,
        DropMigratingPlayer,
        CancelMigration
    };

    /// The look of every row.
    struct PlayerWindowDef final : Record
    {
        void Describe(Fields& fields) override;

        StringId statusOkTextId;
        StringId statusLaggingTextId;
        StringId statusMigratingTextId;
        StringId statusLoadingTextId;
        StringId statusDisconnectedTextId;
        StringId dropLaggingPlayerTextId;
        StringId dropMigratingPlayerTextId;
        StringId cancelMigrationTextId;
        BrushRef dropLaggingPlayerIcon;
        BrushRef dropMigratingPlayerIcon;
        BrushRef cancelMigrationIcon;
        // Relative to the row's top-left corner.
        Rectangle themeArea;
        Rectangle nameArea;
        Rectangle computerSpeedArea;
        Rectangle networkSpeedArea;
        Rectangle statusArea;
        ScreenButtonInternals actionButtonInternals;
    };

    class PlayerWindow;

    /// The button of a row, whose text, icon and press follow the row's action.
    class PlayerActionButton final : public ScreenButton
    {
    public:
        explicit PlayerActionButton(PlayerWindow& playerWindow);

        WindowText GetText() const override;
        const Brush* GetIconBrush() const override;

    private:
        PlayerWindow& playerWindow;
    };

    /// The row of one player slot.
    class PlayerWindow final : public Window
    {
    public:
        static constexpr int noSlot = -1;

        /// Both borrowed.
        PlayerWindow(EscapeMenuNetworkStatusContentWindow& page, const PlayerWindowDef& def);
        ~PlayerWindow() override;

        int GetSlotIndex() const { return slotIndex; }
        void SetSlotIndex(int index) { slotIndex = index; }

        ActionKind GetActionKind() const;
        /// The identifier of the status word that the row shows.
        const StringId& GetStatusTextId() const;
        void PerformAction();

        const PlayerWindowDef& GetDef() const { return def; }
        PlayerActionButton& GetActionButton() { return actionButton; }

    private:
        void OnAreaChanged() override;
        void Render(Point cursor) override;
        void RenderThemeAndName(Entity& player) const;
        void RenderSpeeds(Entity& player) const;

        std::uint32_t GetNetworkId() const;
        bool IsLocalPlayerRow() const;
        Entity* FindPlayer() const;

        EscapeMenuNetworkStatusContentWindow& page;
        const PlayerWindowDef& def;
        int slotIndex = noSlot;
        PlayerActionButton actionButton{*this};
    };

    /// The owner is borrowed.
    explicit EscapeMenuNetworkStatusContentWindow(EscapeMenuScreen& owner);
    ~EscapeMenuNetworkStatusContentWindow() override;

    /// "tabButtonIcon", "tabButtonText", the three headers' texts and areas, "firstPlayerWindowArea",
    /// "playerWindowStride" and "playerWindowDef". Nothing is written.
    void Describe(Fields& fields) override;

    /// The rows show the human players' slots, in slot order from the first row; the others hide.
    void RefreshPlayerWindows();

    PlayerWindow& GetPlayerWindow(int row) { return *playerWindows[row]; }
    EscapeMenuScreen& GetOwner() const { return owner; }

private:
    void OnAreaChanged() override;
    void Render(Point cursor) override;

    EscapeMenuScreen& owner;
    StringId computerSpeedLabelTextId;
    StringId networkSpeedLabelTextId;
    StringId playerStatusLabelTextId;
    // Relative to the page's top-left corner.
    Rectangle computerSpeedLabelArea;
    Rectangle networkSpeedLabelArea;
    Rectangle playerStatusLabelArea;
    Rectangle firstPlayerWindowArea;
    Size playerWindowStride;
    PlayerWindowDef playerWindowDef;
    std::array<std::unique_ptr<PlayerWindow>, normalPlayerCount> playerWindows;
};

} // namespace Velk
