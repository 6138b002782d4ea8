#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/records/Record.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/definitions/ScreenWindow.h"
#include "engine/ui/definitions/StringId.h"
#include "game/rules/records/FleetSupply.h"
#include "game/rules/records/GameSpeed.h"

namespace Velk
{

class NOXClient;
struct NOXCustomGameInfo;

/// The settings of one custom game that the online lobby service lists: its players and free slots, its options,
/// its scenario or saved file, and whether it asks for a password. It finds the game by its place in the lobby
/// client's list each time it draws, as that list changes under it; a place that the list no longer has shows
/// nothing.
class NOXCustomGameInfoWindow final : public ScreenWindow
{
public:
    static constexpr int noGame = -1;

    /// Where one row's label, value and icon go.
    struct ValueAreas : Record
    {
        void Describe(Fields& fields) override;

        Rectangle area; ///< Relative to the window.
        int labelOffsetFromLeft = 0;
        int valueOffsetFromLeft = 0;
        int iconOffsetFromLeft = 0;
        int iconWidth = 0;
    };

    /// The client is borrowed.
    explicit NOXCustomGameInfoWindow(const NOXClient& client);

    /// "area", the rows' areas, the count icons, then each option's icons and string identifiers by value.
    void Describe(Fields& fields) override;

    /// The place of the game in the lobby client's list, or noGame.
    void SetGameIndex(int index) { gameIndex = index; }
    int GetGameIndex() const { return gameIndex; }

    /// Null while the place names no listed game.
    const NOXCustomGameInfo* GetGame() const;

private:
    template<class Option>
    struct OptionLooks
    {
        EnumArray<Option, BrushRef> icons;
        EnumArray<Option, StringId> stringIds;
    };

    /// The label, then the value in its colour, then the icon if any.
    struct Row
    {
        const ValueAreas& areas;
        StringView labelId;
        StringView value;
        Color valueColor;
        const BrushRef* icon = nullptr;
    };

    template<class Option>
    static void DescribeLooks(Fields& fields, std::string_view iconFormat, std::string_view stringIdFormat,
                              OptionLooks<Option>& looks);

    template<class Option>
    Row MakeOptionRow(const ValueAreas& areas, StringView labelId, const OptionLooks<Option>& looks,
                      Option value) const;

    void Render(Point cursor) override;
    void DrawRow(const Row& row) const;

    const NOXClient& client;
    int gameIndex = noGame;

    ValueAreas humanPlayerCountAreas;
    ValueAreas aiPlayerCountAreas;
    ValueAreas availableSlotCountAreas;
    ValueAreas availableForFriendSlotCountAreas;
    ValueAreas areTeamsLockedAreas;
    ValueAreas arePiratesActiveAreas;
    ValueAreas buildSpeedAreas;
    ValueAreas cultureSpeedAreas;
    ValueAreas fleetSupplyScalarAreas;
    ValueAreas incomeSpeedAreas;
    ValueAreas researchSpeedAreas;
    ValueAreas shipPhysicsSpeedAreas;
    ValueAreas scenarioNameAreas;
    ValueAreas hasPasswordAreas;

    BrushRef humanPlayerCountIcon;
    BrushRef aiPlayerCountIcon;
    BrushRef availableSlotCountIcon;
    BrushRef availableForFriendSlotCountIcon;

    OptionLooks<GameSpeed> buildSpeed;
    OptionLooks<GameSpeed> cultureSpeed;
    OptionLooks<FleetSupply> fleetSupplyScalar;
    OptionLooks<GameSpeed> incomeSpeed;
    OptionLooks<GameSpeed> researchSpeed;
    OptionLooks<GameSpeed> shipPhysicsSpeed;
};

} // namespace Velk
