/*
 * Draws one listed custom game as rows of a label, a value and sometimes an icon, with places and
 * looks bound to the window's definition through Describe. Each Render looks the game up again by
 * its index, turns its counts, flags and options into short-lived Row objects, and hands them to
 * DrawRow, which places and paints them. MakeOptionRow serves the speed and supply rows, whose
 * text and icon are picked from an OptionLooks table by the option's value. No game data is kept
 * between draws, only the index, so a changed list shows at the next draw.
 */
#include "game/screens/online/NOXCustomGameInfoWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/media/fonts/Font.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/net/transport/lobby/NOXClient.h"
#include "game/view/colors/HUDColor.h"

namespace Velk
{
namespace
{

constexpr FontId rowFont = FontId::Label;

// The text is looked up at each draw and comes back as a view, so a row that carries it must be
// drawn at once, not stored.
StringView GetText(StringView stringId)
{
    return StringSystem::Get().GetString(stringId);
}

} // namespace

// The four horizontal numbers count from the left edge of `area`, not from the window's edge;
// DrawRow adds them once the area is in screen coordinates.
void NOXCustomGameInfoWindow::ValueAreas::Describe(Fields& fields)
{
    fields("area", area);
    fields("labelOffsetFromLeft", labelOffsetFromLeft);
    fields("valueOffsetFromLeft", valueOffsetFromLeft);
    fields("iconOffsetFromLeft", iconOffsetFromLeft);
    fields("iconWidth", iconWidth);
}

// The index starts as noGame, so the window draws nothing until SetGameIndex names a listed game.
// The client is held by reference and must outlive the window.
NOXCustomGameInfoWindow::NOXCustomGameInfoWindow(const NOXClient& client)
    : ScreenWindow(u"NOXCustomGameInfoWindow"), client(client)
{}

// Both arrays are indexed by the same option value, so the icon and the string at one index
// describe the same setting. It is a template because fleet supply has its own enumeration while
// the other options share GameSpeed.
template<class Option>
void NOXCustomGameInfoWindow::DescribeLooks(Fields& fields, std::string_view iconFormat,
                                            std::string_view stringIdFormat, OptionLooks<Option>& looks)
{
    fields.Keyed(iconFormat, looks.icons);
    fields.Keyed(stringIdFormat, looks.stringIds);
}

void NOXCustomGameInfoWindow::Describe(Fields& fields)
{
    ScreenWindow::Describe(fields);
    // The quoted names are the keys that a definition uses. A member can be renamed freely, but a
    // changed key must be changed in the definitions too.
    fields("humanPlayerCountAreas", humanPlayerCountAreas);
    fields("aiPlayerCountAreas", aiPlayerCountAreas);
    fields("availableSlotCountAreas", availableSlotCountAreas);
    fields("availableForFriendSlotCountAreas", availableForFriendSlotCountAreas);
    fields("areTeamsLockedAreas", areTeamsLockedAreas);
    fields("arePiratesActiveAreas", arePiratesActiveAreas);
    fields("buildSpeedAreas", buildSpeedAreas);
    fields("cultureSpeedAreas", cultureSpeedAreas);
    fields("fleetSupplyScalarAreas", fleetSupplyScalarAreas);
    fields("incomeSpeedAreas", incomeSpeedAreas);
    fields("researchSpeedAreas", researchSpeedAreas);
    fields("shipPhysicsSpeedAreas", shipPhysicsSpeedAreas);
    fields("scenarioNameAreas", scenarioNameAreas);
    fields("hasPasswordAreas", hasPasswordAreas);
    fields("humanPlayerCountIcon", humanPlayerCountIcon);
    fields("aiPlayerCountIcon", aiPlayerCountIcon);
    fields("availableSlotCountIcon", availableSlotCountIcon);
    fields("availableForFriendSlotCountIcon", availableForFriendSlotCountIcon);
    DescribeLooks(fields, "buildSpeedIcon-%s", "buildSpeedStringId-%s", buildSpeed);
    DescribeLooks(fields, "cultureSpeedIcon-%s", "cultureSpeedStringId-%s", cultureSpeed);
    DescribeLooks(fields, "fleetSupplyScalarIcon-%s", "fleetSupplyScalarStringId-%s", fleetSupplyScalar);
    DescribeLooks(fields, "incomeSpeedIcon-%s", "incomeSpeedStringId-%s", incomeSpeed);
    DescribeLooks(fields, "researchSpeedIcon-%s", "researchSpeedStringId-%s", researchSpeed);
    DescribeLooks(fields, "shipPhysicsSpeedIcon-%s", "shipPhysicsSpeedStringId-%s", shipPhysicsSpeed);
}

// The pointer leads into the client's own list, so use it within the current call and do not keep
// it: the list may change before the next draw.
const NOXCustomGameInfo* NOXCustomGameInfoWindow::GetGame() const
{
    const std::span<const NOXCustomGameInfo> games = client.GetCustomGames();
    // Both ends are checked because the index can be noGame or can outlast a list that shrank.
    // With three games, 0 to 2 give a game, while -1 and 3 give null.
    return gameIndex >= 0 && gameIndex < int(games.size()) ? &games[gameIndex] : nullptr;
}

// The returned row refers to the areas and the icon instead of owning them, so both must be
// members that outlive it. Render passes members and draws the row in the same statement.
template<class Option>
NOXCustomGameInfoWindow::Row NOXCustomGameInfoWindow::MakeOptionRow(const ValueAreas& areas, StringView labelId,
                                                                    const OptionLooks<Option>& looks,
                                                                    Option value) const
{
    // A value that no look has, from the host's options as the service relays them, shows its label alone.
    const Color highlight = HUDColor::Get().GetHighlightColor(GetAlpha());
    // This test has to come before the arrays are indexed, since the value itself is the index.
    // The row returned here leaves its icon at the default null, which DrawRow skips.
    if (!IsValid(value))
        return {areas, labelId, {}, highlight};
    return {areas, labelId, looks.stringIds[value].GetText(), highlight, &looks.icons[value]};
}

void NOXCustomGameInfoWindow::Render(Point /*cursor*/)
{
    const NOXCustomGameInfo* game = GetGame();
    if (!game)
        return;
    const HUDColor& colors = HUDColor::Get();
    const float alpha = GetAlpha();
    const CustomGameSummary& summary = game->summary;
    // Zero counts as negative: no free slot gives the negative colour, one or more the positive.
    // The lambda captures locals by reference, so it must not outlive this call.
    const auto slotColor = [&](int count) {
        return count > 0 ? colors.GetPositiveColor(alpha) : colors.GetNegativeColor(alpha);
    };
    const Color highlight = colors.GetHighlightColor(alpha);

    // A row's value is only a view, so the digits need a buffer that lives until DrawRow is done
    // with them. Sixteen characters are enough: the longest int, -2147483648, takes eleven.
    FixedString<16> humans;
    humans.Format("%d", summary.humanCount);
    FixedString<16> computers;
    computers.Format("%d", summary.aiCount);
    FixedString<16> available;
    available.Format("%d", summary.availableCount);
    FixedString<16> forFriends;
    forFriends.Format("%d", summary.availableForFriendCount);

    DrawRow({humanPlayerCountAreas, u"IDSNoxCustomGameInfoHumanPlayerCount", humans, highlight, &humanPlayerCountIcon});
    // No AI players gives the quieter sub-value colour, not the negative one that an empty slot
    // count gets.
    DrawRow({aiPlayerCountAreas, u"IDSNoxCustomGameInfoAiPlayerCount", computers,
             summary.aiCount > 0 ? highlight : colors.GetSubValueColor(alpha), &aiPlayerCountIcon});
    DrawRow({availableSlotCountAreas, u"IDSNoxCustomGameInfoAvailableSlotCount", available,
             slotColor(summary.availableCount), &availableSlotCountIcon});
    DrawRow({availableForFriendSlotCountAreas, u"IDSNoxCustomGameInfoAvailableForFriendSlotCount", forFriends,
             slotColor(summary.availableForFriendCount), &availableForFriendSlotCountIcon});

    // A saved game is first listed under default options, as NOXHostSavedGameContentWindow::Host
    // sends them, so these rows would not describe it. Every row has its own area, so leaving
    // these out moves none of the others.
    if (game->isNewGame)
    {
        const GameOptions& options = summary.options;
        DrawRow({areTeamsLockedAreas, u"IDSNoxCustomGameInfoAreTeamsLocked",
                 GetText(options.areTeamsLocked ? u"IDSNoxCustomGameInfoAreTeamsLockedTrue"
                                                : u"IDSNoxCustomGameInfoAreTeamsLockedFalse"),
                 highlight});
        DrawRow({arePiratesActiveAreas, u"IDSNoxCustomGameInfoArePiratesActive",
                 GetText(options.arePiratesActive ? u"IDSNoxCustomGameInfoArePiratesActiveTrue"
                                                  : u"IDSNoxCustomGameInfoArePiratesActiveFalse"),
                 highlight});
        DrawRow(MakeOptionRow(buildSpeedAreas, u"IDSNoxCustomGameInfoBuildSpeed", buildSpeed, options.buildSpeed));
        DrawRow(
            MakeOptionRow(cultureSpeedAreas, u"IDSNoxCustomGameInfoCultureSpeed", cultureSpeed, options.cultureSpeed));
        DrawRow(MakeOptionRow(fleetSupplyScalarAreas, u"IDSNoxCustomGameInfoFleetSupplyScalar", fleetSupplyScalar,
                              options.fleetSupplyScalar));
        DrawRow(MakeOptionRow(incomeSpeedAreas, u"IDSNoxCustomGameInfoIncomeSpeed", incomeSpeed, options.incomeSpeed));
        DrawRow(MakeOptionRow(researchSpeedAreas, u"IDSNoxCustomGameInfoResearchSpeed", researchSpeed,
                              options.researchSpeed));
        DrawRow(MakeOptionRow(shipPhysicsSpeedAreas, u"IDSNoxCustomGameInfoShipPhysics", shipPhysicsSpeed,
                              options.shipPhysicsSpeed));
    }

    // One field and one area serve both kinds of game: it holds the scenario's name for a new game
    // and the file's name for a saved one, and only the label tells them apart.
    DrawRow({scenarioNameAreas,
             game->isNewGame ? u"IDSNoxCustomGameInfoScenarioName" : u"IDSNoxCustomGameInfoLoadFileName",
             game->scenarioOrFile, highlight});
    // Only whether there is a password is shown, never the password.
    DrawRow({hasPasswordAreas, u"IDSNoxCustomGameInfoHasPassword",
             GetText(game->HasPassword() ? u"IDSNoxCustomGameInfoHasPasswordTrueValue"
                                         : u"IDSNoxCustomGameInfoHasPasswordFalse"),
             highlight});
}

// Offsets are added after the area is converted to the screen. With a converted left edge of 100
// and offsets of 5 for the label, 120 for the value and 90 for an icon 20 wide, the label starts
// at 105, the value at 220, and the icon spans 190 to 210 over the row's full height.
void NOXCustomGameInfoWindow::DrawRow(const Row& row) const
{
    const Rectangle area = ToScreen(row.areas.area);
    const Rectangle labelArea = area.Offset({row.areas.labelOffsetFromLeft, 0});
    const Rectangle valueArea = area.Offset({row.areas.valueOffsetFromLeft, 0});
    const TextFormat format = Font::GetLeftCenteredTextFormat();
    // The label takes the window's alpha here, while the value's colour already carries it,
    // because Render and MakeOptionRow asked for their colours with GetAlpha.
    AddTextPaintItem(GetText(row.labelId), labelArea, GetAlphaColor(NamedColor::White), rowFont, format);
    AddTextPaintItem(row.value, valueArea, row.valueColor, rowFont, format);
    if (row.icon)
    {
        const Rectangle iconArea = Rectangle::FromPositionAndSize({area.left + row.areas.iconOffsetFromLeft, area.top},
                                                                  {row.areas.iconWidth, area.GetHeight()});
        RenderBrushInArea(*row.icon, iconArea);
    }
    WindowPainter& painter = WindowPainter::Get();
    painter.OutlineArea(labelArea, NamedColor::Red);
    painter.OutlineArea(valueArea, NamedColor::Green);
}

} // namespace Velk
