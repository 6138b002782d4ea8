/*
 * Checks the fixed table of inputs and the bindings that UserInputSystem keeps in a text file. The
 * table tests walk the inputs and hold each row against rules and id lists written out here, so a
 * row that is added or moved has to keep its id, slot and offer in step with them. The fixture's
 * tests have Initialize write or read the file, change it through the system or as text, and
 * initialise again to see what was kept. Tests that damage the file also take the errors this
 * causes.
 */
#include "engine/services/StringSystem.h"
#include "game/hud/actions/UserInputGrid.h"
#include "game/hud/input/UserInputSystem.h"
#include "game/hud/input/UserInputTable.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessDevices.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

class UserInputSystemTest : public EngineTest
{
protected:
    UserInputSystemTest() { inputs.Initialize(); }

    /// Changes the first occurrence in the file, and reads the file again.
    void EditFile(std::string_view find, const std::string& replacement)
    {
        // The text must be in the file: find would otherwise give npos, and replace throws
        // std::out_of_range for that position.
        std::string text = ReadWholeFile(path);
        WriteWholeFile(path, text.replace(text.find(find), find.size(), replacement));
        inputs.Initialize();
    }

    // Lays out one binding without modifiers just as the system writes it, tabs included, since
    // the result is compared with the file and also cut out of it.
    static std::string MakeMapping(const std::string& device, int control)
    {
        return "\tMapping\n\t\tDevice \"" + device + "\"\n\t\tDeviceInputID " + std::to_string(control) +
               "\n\t\tisAltDown FALSE\n\t\tisCtrlDown FALSE\n\t\tisShiftDown FALSE\n";
    }

    void Rebind(UserInputID input, const MappingInfo& mapping)
    {
        inputs.BeginRebinding(input);
        inputs.FinishRebinding(mapping);
    }

    HeadlessDevices devices;
    UserInputSystem& inputs = UserInputSystem::Get();
    std::filesystem::path path = GetUserFolder() / "Setting/uimappings.setting";
};

TEST(UserInputTableTest, NamesAndSortsTheInputs)
{
    struct Case
    {
        int id;
        std::string_view name;
        int category;
        StringView displayNameId;
    };
    // The ids run from 0 to 277, so -1 and 278 show what lies outside. A display id cannot be
    // worked out from the name: 204 has "Modules" in its name but "MODULE" in its display id.
    constexpr Case cases[] = {
        {-1, "Invalid", -1, u""},
        {11, "ShowPlanetConnections", -1, u""},
        {12, "TOGGLE_FULLSCREEN", 2, u"IDS_UIMAPPINGNAME_TOGGLE_FULLSCREEN"},
        {23, "ActionOpenGameMenuScreen", 0, u""},
        {85, "ACTION_CAPITALSHIP_ABILITY_TOGGLEAUTOCAST_3", 10, u"IDS_UIMAPPINGNAME_TOGGLEAUTOCASTABILITY3"},
        {193, "ActionPlanetCancelBuildPlanetModule19", 16, u"IDS_UIMAPPINGNAME_CANCELBUILDPLANETMODULE19"},
        {204, "ActionPlanetCancelUpgradeCivilianModules", 17, u"IDS_UIMAPPINGNAME_PLANETCANCELUPGRADECIVILIANMODULE"},
        {277, "RightClickActionGridButton41", 1, u"IDS_UIMAPPINGNAME_RIGHTCLICKACTIONGRIDBUTTON41"},
        {278, "Invalid", -1, u""}};

    for (const Case& input : cases)
    {
        EXPECT_EQ(GetUserInputName(UserInputID(input.id)), input.name);
        EXPECT_EQ(int(GetUserInputCategory(UserInputID(input.id))), input.category) << input.name;
        EXPECT_EQ(GetUserInputDisplayNameId(UserInputID(input.id)), input.displayNameId);
    }
    EXPECT_EQ(GetUserInputCategoryNameId(UserInputCategory(18)), u"IDSUserInputIDCategoryAIControl");
    EXPECT_EQ(GetUserInputCategoryNameId(UserInputCategory(19)), u"");
}

/// The ids of runs written as the Parts list them, such as {{17, 17}, {20, 57}}.
bool IsListed(int id, std::initializer_list<std::pair<int, int>> runs)
{
    // Both ends of a run count: with {{20, 57}, {59, 59}} the ids 57 and 59 are listed and 58 is
    // not.
    return std::ranges::any_of(runs,
                               [id](const std::pair<int, int>& run) { return id >= run.first && id <= run.second; });
}

TEST(UserInputTableTest, TheRowsSayWhoActsWhatIsOfferedWhatActsDuringAPlaybackAndWhatIsSilent)
{
    for (const UserInputID input : EnumValues<UserInputID>())
    {
        const int id = int(input);
        const UserInputInfo& row = GetUserInputInfo(input);
        // The first condition that holds decides: 0 to 5 are Cursor, 6 to 11 and also 16 are Held,
        // 12 to 15 are Global, and the rest from 17 on are Action.
        const UserInputRole role = id <= 5                ? UserInputRole::Cursor
                                   : id <= 11 || id == 16 ? UserInputRole::Held
                                   : id <= 15             ? UserInputRole::Global
                                                          : UserInputRole::Action;
        EXPECT_EQ(row.role, role) << row.name;
        EXPECT_EQ(row.isAlwaysOffered, IsListed(id, {{17, 17}, {20, 57}, {59, 59}, {210, 224}, {230, 277}}))
            << row.name;
        EXPECT_EQ(row.actsDuringPlayback, IsListed(id, {{17, 17}, {22, 33}, {47, 57}, {59, 59}, {211, 224}}))
            << row.name;
        EXPECT_EQ(row.ignoresModifiers, IsListed(id, {{2, 4}, {67, 67}, {71, 71}, {77, 81}, {248, 257}})) << row.name;
        EXPECT_EQ(row.isSilent, IsListed(id, {{22, 33}, {47, 58}, {230, 237}})) << row.name;
    }
    EXPECT_EQ(GetUserInputInfo(UserInputID::Invalid).role, UserInputRole::Held);
    EXPECT_FALSE(IsUserAction(UserInputID::Count));
}

TEST(UserInputTableTest, ARowPerformsOneThingAtMostAndIsOfferedOneWay)
{
    for (const UserInputID input : EnumValues<UserInputID>())
    {
        const UserInputInfo& row = GetUserInputInfo(input);
        // Each way to perform an action adds 1 when its field is set, so a row with both an order
        // and a panel would give 2 and fail. A row with none is allowed.
        const int performers = int(row.order != nullptr) + int(row.purchase != nullptr) + int(row.trade != nullptr) +
                               int(row.step != nullptr) + int(row.toggledSetting != SettingKey::Invalid) +
                               int(row.panel.has_value()) + int(row.targeting != TargetingMode::NoTargeting);
        EXPECT_LE(performers, 1) << row.name;
        if (row.offer != UserActionOffer::ByCase)
        {
            // Any other kind of offer already settles how the action is offered; the flag or a
            // family would be a second answer.
            EXPECT_FALSE(row.isAlwaysOffered) << row.name;
            EXPECT_EQ(row.family, UserActionFamily::None) << row.name;
        }
    }
}

TEST(UserInputTableTest, EachFamilyNumbersItsSlotsInTheOrderOfItsInputs)
{
    // A family that is not yet in the map starts at 0, so its first input must have slot 0 and its
    // next slot 1, even when inputs of other families stand in between.
    std::map<UserActionFamily, int> nextSlot;
    for (const UserInputID input : EnumValues<UserInputID>())
    {
        const UserInputInfo& row = GetUserInputInfo(input);
        if (row.family == UserActionFamily::None || row.family == UserActionFamily::Screen ||
            row.family == UserActionFamily::EmpireWindow)
            continue;
        EXPECT_EQ(row.slot, nextSlot[row.family]++) << row.name;
    }

    struct Case
    {
        UserInputID input;
        UserActionFamily family;
        int slot;
    };
    // Fixed examples, since the loop above would accept two inputs that changed places within a
    // family. Both grid buttons fit five times the second digit plus the first: 01 gives 5 and 41
    // gives 9.
    constexpr Case cases[] = {
        {UserInputID::DecreaseMarketBucketPriceCrystal, UserActionFamily::Trade, 11},
        {UserInputID::CancelBuildCapitalShip9, UserActionFamily::CancelCapitalShip, 9},
        {UserInputID::BuildPlanetModule19, UserActionFamily::BuildModule, 19},
        {UserInputID::PlanetCancelUpgradeArtifactLevel, UserActionFamily::CancelPlanetUpgrade, 5},
        {UserInputID::SelectPlanetsWithArtifacts, UserActionFamily::SelectCategory, 7},
        {UserInputID::LeftClickActionGridButton01, UserActionFamily::GridLeftClick, 5},
        {UserInputID::RightClickActionGridButton41, UserActionFamily::GridRightClick, 9},
    };
    for (const Case& expected : cases)
    {
        EXPECT_EQ(GetUserInputInfo(expected.input).family, expected.family) << GetUserInputName(expected.input);
        EXPECT_EQ(GetUserInputInfo(expected.input).slot, expected.slot) << GetUserInputName(expected.input);
    }
}

TEST(UserInputTableTest, AnActionOnTheGridOrWithACardTitleCanBeShownThere)
{
    for (const UserInputID input : EnumValues<UserInputID>())
    {
        const UserInputInfo& row = GetUserInputInfo(input);
        if (row.gridCell)
        {
            EXPECT_TRUE(IsUserAction(input)) << row.name;
            EXPECT_TRUE(UserInputGrid::IsInUse(*row.gridCell)) << row.name;
            // Invalid means that the cell has no action for a right click.
            EXPECT_TRUE(row.gridRightClick == UserInputID::Invalid || IsUserAction(row.gridRightClick)) << row.name;
        }
        // A title is drawn only with its icon.
        if (!row.cardNameId.empty() && row.cardIcon == UserActionCardIcon::Own)
        {
            EXPECT_NE(row.icon, HUDBrushId::Invalid) << row.name;
        }
    }
}

TEST(UserInputTableTest, NamesTheDevicesAsTheFileDoes)
{
    EXPECT_EQ(GetInputDeviceName(InputDevice::Invalid), "Invalid");
    EXPECT_EQ(GetInputDeviceName(InputDevice::GamepadPad), "GAMEPAD_PAD");
    EXPECT_EQ(GetInputDeviceName(InputDevice::Count), "");
    EXPECT_EQ(GetInputDeviceFromName(u"MOUSE_AXIS"), InputDevice::MouseAxis);
}

TEST_F(UserInputSystemTest, TheGamesStringTableNamesEveryInputAndCategory)
{
    CopyData("data");
    StringSystem::Get().Load();
    // An empty id belongs to an input or category without a name, so it does not count as missing.
    const auto isMissing = [](StringView id) -> bool { return !id.empty() && !StringSystem::Get().FindStringInfo(id); };
    for (const UserInputID input : EnumValues<UserInputID>())
        EXPECT_FALSE(isMissing(GetUserInputDisplayNameId(input))) << GetUserInputName(input);
    for (const UserInputCategory category : EnumValues<UserInputCategory>())
        EXPECT_FALSE(isMissing(GetUserInputCategoryNameId(category))) << int(category);
}

TEST_F(UserInputSystemTest, TheGamesStringTableHoldsEveryTextOfTheActionsCards)
{
    CopyData("data");
    StringSystem::Get().Load();
    const auto isMissing = [](StringView id) -> bool { return !id.empty() && !StringSystem::Get().FindStringInfo(id); };
    for (const UserInputID input : EnumValues<UserInputID>())
    {
        const UserInputInfo& row = GetUserInputInfo(input);
        EXPECT_FALSE(isMissing(row.cardNameId)) << row.name;
        EXPECT_FALSE(isMissing(row.cardDescriptionId)) << row.name;
        EXPECT_FALSE(isMissing(GetUserActionKeyLabelId(input))) << row.name;
    }
}

TEST_F(UserInputSystemTest, WritesDefaultsOfWhichNoTwoCollide)
{
    EXPECT_THAT(ReadWholeFile(path),
                HasSubstr("TXT\nVersion 122\nCURSOR_MOVE_X\n\tNumMappings 1\n" + MakeMapping("MOUSE_AXIS", 0)));

    const auto isBound = [&](UserInputID input) { return !inputs.GetMappings(input).bindings.IsEmpty(); };
    EXPECT_EQ(std::ranges::count_if(EnumValues<UserInputID>(), isBound), 110);
    const std::string file = ReadWholeFile(path);
    int unbound = 0;
    for (std::size_t at = file.find("NumMappings 0\n"); at != std::string::npos;
         at = file.find("NumMappings 0\n", at + 1))
        ++unbound;
    // Inputs without a binding are written too: 110 bound and 168 empty entries make up the 278
    // inputs.
    EXPECT_EQ(unbound, 168);
    std::vector<MappingInfo> defaults;
    for (const UserInputID input : EnumValues<UserInputID>())
        for (const MappingInfo& mapping : GetUserInputInfo(input).defaults)
            if (mapping.device != InputDevice::Invalid)
                defaults.push_back(mapping);
    // Each mapping finds itself, so a count of 1 means that no other equals it. The modifiers take
    // part: 1 and Ctrl+1 are different mappings.
    for (const MappingInfo& mapping : defaults)
        EXPECT_EQ(std::ranges::count(defaults, mapping), 1)
            << GetInputDeviceName(mapping.device) << mapping.deviceInputId;
}

TEST_F(UserInputSystemTest, AThirdBindingReplacesTheSecond)
{
    // Attack starts without a binding, so A fills the first place and the gamepad's button the
    // second, which the mouse button then takes over.
    Rebind(UserInputID::Attack, {InputDevice::Keyboard, int(Key::A), {true, true, true}});
    Rebind(UserInputID::Attack, {InputDevice::GamepadButtons, 4});
    Rebind(UserInputID::Attack, {InputDevice::MouseButtons, 1, {.isShiftDown = true}});
    // No rebinding has begun, so the offer is refused, and reading the file again shows that it
    // left no trace.
    EXPECT_FALSE(inputs.FinishRebinding({InputDevice::GamepadButtons, 5}));

    inputs.Initialize();
    EXPECT_EQ(inputs.FormatMappings(UserInputID::Attack), u"Alt+Ctrl+Shift+A, Shift+MOUSE_BUTTONS:1");
}

TEST_F(UserInputSystemTest, ReplacesAFileOfAnotherVersion)
{
    const std::string defaults = ReadWholeFile(path);
    // Makes the file differ from the defaults, so that X coming back shows the old contents were
    // not used.
    inputs.ClearMappings(UserInputID::Ping);

    EditFile("Version 122", "Version 121");

    EXPECT_EQ(inputs.FormatMappings(UserInputID::Ping), u"X");
    EXPECT_EQ(ReadWholeFile(path), defaults);
    EXPECT_THAT(ReadWholeFile(path.string() + ".old"), testing::HasSubstr("Version 121\n"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("is of version 121, not 122: it is kept as")));
}

TEST_F(UserInputSystemTest, AnInputThatTheFileLacksKeepsItsDefaults)
{
    inputs.ClearMappings(UserInputID::Ping);

    // Takes out the whole entry of the first input. An input missing from the file gets its
    // defaults, while Ping, which is present with no bindings, stays empty.
    EditFile("CURSOR_MOVE_X\n\tNumMappings 1\n" + MakeMapping("MOUSE_AXIS", 0), "");

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Label: CURSOR_MOVE_X")));
    EXPECT_EQ(inputs.FormatMappings(UserInputID::CursorMoveX), u"MOUSE_AXIS:0");
    EXPECT_EQ(inputs.FormatMappings(UserInputID::Ping), u"");
}

TEST_F(UserInputSystemTest, ReadsOnPastSurplusBindingsAndUnknownDevices)
{
    inputs.ClearMappings(UserInputID::Ping);

    // The two new bindings go in front of the entry's own, which becomes the third and is over the
    // limit of two.
    EditFile("\tNumMappings 1\n", "\tNumMappings 3\n" + MakeMapping("KEYBOARD", 9999) + MakeMapping("keyboard", 7));

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("NumMappings exceeds the maximum allowed. 3 requested but only 2"),
                                          HasSubstr("Failed to convert 'keyboard'")));
    // The first place holds key 9999, which has no name and so leaves nothing before the comma.
    // The unknown device becomes Invalid and keeps its 7.
    EXPECT_EQ(inputs.FormatMappings(UserInputID::CursorMoveX), u", Invalid:7");
    // Ping's entry comes later in the file and is still read as empty, so the surplus binding was
    // passed over in full.
    EXPECT_EQ(inputs.FormatMappings(UserInputID::Ping), u"");
}

} // namespace

} // namespace Velk
