#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Point.h"
#include "engine/foundation/math/Size.h"
#include "engine/ui/brushes/BrushAnimationId.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/buttons/ScreenButton.h"
#include "engine/ui/definitions/ScreenWindow.h"
#include "engine/ui/definitions/StringId.h"
#include "engine/ui/labels/ScreenLabel.h"
#include "game/ai/records/PlayerAIStyle.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/screens/online/NOXPlayerInfoDialogWindow.h"
#include "game/screens/setup/PlayerThemePickerWindow.h"

#include <array>
#include <memory>
#include <string_view>

namespace Velk
{

class NetworkSystem;

/// The lobby's table of the ten slots: a row for each, with the player's name, theme, race, slot status, readiness,
/// team and, for computer players, difficulty and style. It keeps no copy of the slots: every frame reads them from
/// the setup, and what the setup lets this peer change (`PlayerSetup::GetSlotEditOptions`) decides what shows and
/// what takes a press. A press never writes the setup: it asks the host for the changed slot, and the row shows the
/// change once the host's answer has run here.
class PlayerSetupWindow final : public ScreenWindow
{
public:
    static constexpr const char16_t* windowDefName = u"PlayerSetup";
    static constexpr int teamCount = normalPlayerCount;

    /// The parts of a row, in the order in which they are made and drawn.
    enum class Item
    {
        Name,
        Theme,
        Race,
        Status,
        ReadyToStart,
        Team,
        AIDifficulty,
        AIStyle,
        NOXPlayerInfo,
        Count
    };

    // What each part of a row reads from the definition that the ten rows share.

    /// A button that shows an icon for each value of one of the slot's fields.
    template<class Enum>
    struct ValueButtonDef
    {
        explicit ValueButtonDef(std::string_view iconLabelFormat) : iconLabelFormat(iconLabelFormat) {}
        void Describe(Fields& fields);

        std::string_view iconLabelFormat; ///< Takes the value's name.
        ScreenButtonInternals look;
        EnumArray<Enum, BrushRef> icons;
    };

    struct NameLabelDef
    {
        void Describe(Fields& fields);

        ScreenLabelInternals look;
        Color activeHumanColor; ///< Of the local user's own slot.
        Color humanColor;
        Color nonHumanColor;
        StringId aiNameFormat; ///< Takes the difficulty's and the style's texts.
    };

    struct RaceButtonDef
    {
        void Describe(Fields& fields);

        ScreenButtonInternals look;
        StringId randomRaceNameStringId;
        BrushRef randomRacePictureIcon;
    };

    struct ReadyToStartButtonDef
    {
        void Describe(Fields& fields);

        ScreenButtonInternals look;
        BrushAnimationId readyAnimation = BrushAnimationId::Invalid;
        BrushAnimationId notReadyAnimation = BrushAnimationId::Invalid;
    };

    struct TeamButtonDef
    {
        void Describe(Fields& fields);

        ScreenButtonInternals look;
        StringId teamTextFormatId; ///< Takes the team's number, counted from 1.
        std::array<BrushRef, teamCount> icons;
    };

    struct NOXPlayerInfoButtonDef
    {
        void Describe(Fields& fields);

        ScreenButtonInternals look;
        BrushRef icon;
    };

    /// The definition "PlayerSetup": the rows' size and place, and the parts' looks.
    struct Def : WindowDef
    {
        void Describe(Fields& fields) override;

        Point rowSize;     ///< x the width, y the height.
        Size startTopLeft; ///< Of the first row, from the window's top-left corner.
        NameLabelDef nameLabel;
        ScreenButtonInternals themeButton;
        RaceButtonDef raceButton;
        ValueButtonDef<PlayerSetupSlotStatus> statusButton{"slotStatusIcon-%s"};
        ReadyToStartButtonDef readyToStartButton;
        TeamButtonDef teamButton;
        ValueButtonDef<PlayerAIDifficulty> aiDifficultyButton{"aiDifficultyIcon-%s"};
        ValueButtonDef<PlayerAIStyle> aiStyleButton{"aiStyleIcon-%s"};
        NOXPlayerInfoButtonDef noxPlayerInfoButton;
    };

    class PlayerWindowGroup;

    /// Both borrowed: the lobby's setup, and the session that its changes go through.
    PlayerSetupWindow(PlayerSetup& setup, NetworkSystem& network);
    ~PlayerSetupWindow() override;

    /// For the holding screen's registration: this window's definition, its theme picker's and its player information

    /// Shared by the ten theme buttons; the holding screen adds it above everything.
    PlayerThemePickerWindow& GetThemePicker() { return themePicker; }

    /// Shared by the ten rows' buttons of a player's online information; the holding screen adds it above everything,
    /// and says where its actions lead. It joins no games.
    NOXPlayerInfoDialogWindow& GetPlayerInfoDialog() { return playerInfoDialog; }

    const PlayerSetup& GetSetup() const { return setup; }
    const Def& GetDef() const { return def; }

    /// The part of slot `slotIndex`'s row.
    Window& GetItem(int slotIndex, Item item) const;

    // What the parts ask of the window.

    PlayerSetupSlotEditOptions GetEditOptions(int slotIndex) const;

    /// A Human slot that holds this peer's network id while connected, and any Human slot while not.
    bool IsLocalPlayerSlot(int slotIndex) const;

    /// The host is asked for slot `slotIndex` as `slot`.
    void RequestSlot(int slotIndex, const PlayerSetupSlot& slot) const;

    /// The host removes the player whom a Human slot holds: its game server drops the connection, or, for a game on
    /// the online lobby's relay, the lobby does.
    void RemovePlayer(int slotIndex) const;

    /// The online lobby's information about the player whom a Human slot holds.
    void ShowPlayerInfo(int slotIndex);

private:
    void OnAreaChanged() override;

    PlayerSetup& setup;
    NetworkSystem& network;
    Def def;
    PlayerThemePickerWindow themePicker;
    NOXPlayerInfoDialogWindow playerInfoDialog;
    FixedArray<std::unique_ptr<PlayerWindowGroup>, normalPlayerCount> rows;
};

} // namespace Velk
