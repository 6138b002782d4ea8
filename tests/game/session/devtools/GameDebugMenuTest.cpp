/*
 * Checks the debug menu's whole tree of pages and what its keys do to the shared debug switches. A
 * letter picks an item by its place on the current page, 'a' being the first, and the flag beside
 * it chooses the direction of the step; '<' returns to the page before. The menu's items and the
 * tests work on the same switches object, so values build up from one key to the next within a
 * test. Because keys and line indices both follow the order of items, inserting an item into a
 * page shifts them.
 */
#include "engine/foundation/text/Utf.h"
#include "game/galaxy/market/Market.h"
#include "game/rules/DebugSwitches.h"
#include "game/session/Game.h"
#include "game/session/devtools/GameDebugMenu.h"
#include "tests/support/EngineTest.h"

#include <map>
#include <regex>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::ElementsAreArray;

class GameDebugMenuTest : public EngineTest
{
protected:
    /// The page's lines, a switch or a number by its name alone.
    static std::vector<std::string> Names(const DebugMenuPage& page)
    {
        // Removes the spaces and the value at the end of a line: "Fake Lag to Server", padding and
        // "0 (ms)" becomes "Fake Lag to Server". A decimal value does not match, which is why
        // AutoSingleStepRate keeps its 0.00 in the expected list. Being static, the pattern is
        // compiled once.
        static const std::regex value(R"( +(true|false|-?\d+ \(ms\))$)");
        std::vector<std::string> names;
        for (const DebugMenuItem2* item : page.GetItems())
            names.push_back(std::regex_replace(ToUtf8(item->GetLine()), value, ""));
        return names;
    }

    /// The page of that name on the current page, opened.
    DebugMenuPage& Open(std::string_view name)
    {
        // Only the current page is searched, so a test has to go back to the root before it opens
        // another of the root's pages.
        for (DebugMenuItem2* item : menu.GetCurrentPage()->GetItems())
        {
            if (ToUtf8(item->GetLine()) == name)
            {
                item->Activate(true);
                return *menu.GetCurrentPage();
            }
        }
        // A missing page marks the test as failed but does not stop it; the caller still gets a
        // valid reference, to the page that was current already.
        ADD_FAILURE() << "no page " << name;
        return *menu.GetCurrentPage();
    }

    // Counts from 0, so index 0 is the item of key 'a'. The index is not checked against the
    // page's length.
    std::string Line(int index) const { return ToUtf8(menu.GetCurrentPage()->GetItems()[index]->GetLine()); }

    // Declared before the menu that is built from it, so it is constructed first and destroyed
    // last.
    Game game;
    GameDebugMenu menu{game};
};

TEST_F(GameDebugMenuTest, TreeHoldsEveryPageAndItemInOrder)
{
    // Keyed by heading, so the order of pages here is free while the order of items inside a page
    // is checked. The pages with empty lists have no items during this walk, which activates
    // nothing; Settings, for one, has lines only once it has been opened.
    const std::map<std::string, std::vector<std::string>> pages = {
        {"Root",
         {"Change Galaxy", "Overlays", "Entity Info", "Player Info", "Rendering", "Windows", "Camera", "User Input",
          "Sound", "Dump", "Settings", "Network"}},
        {"Change Galaxy",
         {"Setup Quick Play", "Overrides", "Change Entity", "Change Player", "Change AI", "Spawn Entity", "Single Step",
          "AutoSingleStepRate             0.00", "Take ScreenShot On SingleStep", "Change Build Speed",
          "Change Culture Speed", "Change Income Rate Speed", "Change Research Speed", "Change Ship Physics Speed",
          "Change Fleet Supply Scalar"}},
        {"Overrides",
         {"All Entities Detected", "Damage Disabled", "Hyperspace Disabled", "Instant Build Times",
          "Instant Ability Cooldowns", "No Slot Restrictions", "Infinite AntiMatter", "Max Planet Population",
          "Weapons Disabled"}},
        {"Change AI",
         {"AI Disabled", "Auto Cast Disabled", "Auto Attack Disabled", "AI Always Accept Alliances", "Give Happiness",
          "Give Quest", "Send Taunt"}},
        {"Change Player",
         {"Change Active Player", "Change Active Player IsAI", "Change Race", "Change Color", "Change Theme",
          "Change Picture", "Give Resources", "Give Credits", "Give All Research"}},
        {"Change Entity",
         {"Damage", "Kill", "Kill All Pirates", "Spawn Pirate Raid", "Colonize Planet", "Give Experience",
          "Give All Planet Upgrades", "Physics Drifting testbed", "Change Asteroids", "Change DustClouds"}},
        {"Overlays",
         {"Show FPS", "Show Profiler", "Show Memory", "Show Times", "Show Network State", "Show Commands",
          "Show Client Update Status", "Show Effect Stats", "Show Particle Stats", "Show Bloom Composition Steps",
          "Show Shaders", "Show Direct3D Setup", "Show Textures", "Show Sounds", "Show Music",
          "Show Entity Create Counts", "Reset Entity Create Counts", "Show Market status"}},
        {"Windows",
         {"Show Window Areas", "Show Window Status", "Show Window Overlay", "Show Window Tab Order",
          "Show Brushes Under Cursor", "Show Brushes Rendered", "Show FrontEnd Status",
          "Force Escape Menu Network Status Action", "Force Show Load Screen"}},
        {"User Input",
         {"Show Cursor HotSpot", "Show Mesh Picking", "Show XInput Status", "Output Console Selection",
          "Alternate Z Interface"}},
        {"Camera",
         {"MinDistance Disabled", "Show State", "Show Stored Position", "Show Zoom Position", "Store Position",
          "Reset Angles", "Shake Camera"}},
        {"Dump",
         {"Dump Memory", "Dump Watched Files", "Dump Icon Rendering", "Dump IconOverlay Rendering",
          "Dump Window Rendering", "Dump Textures", "Dump Meshes", "Dump MultiPlayer Updates"}},
        {"Settings", {}},
        {"Change Asteroids", {}},
        {"Change DustClouds", {}},
        {"Spawn Entity", {}},
        {"Change Skybox", {}},
        {"Play Effect Sound", {}},
        {"Play Weapon Sound", {}},
        {"Play Dialogue Sound", {}},
        {"Play UI Sound", {}},
        {"Play music", {}},
        {"Entity Info",
         {"Show Entity Internals",
          "Show Spatial Sphere",
          "Show Bounding Box",
          "Show Far Orbit Sphere",
          "Show Movement State",
          "Show Movement Path",
          "Show Formation Connections",
          "Show Fleet Connections",
          "Show Physics - Velocity",
          "Show Physics - Destination",
          "Show Physics - Other",
          "Show Orders",
          "Show Target Lines",
          "Show Pre Auto Attack Positions",
          "Show Hangar Points",
          "Show Weapon State",
          "Show Weapon Ranges",
          "Show Asteroids",
          "Show Dust Clouds",
          "Show Collision Bubbles",
          "Show Point of Approach",
          "Show Distances",
          "Show Entry Vehicle Positions",
          "Show Entity IDs",
          "Show Mesh Points"}},
        {"Player Info",
         {"Show Mission Queue", "Show Fleet Comparison", "Show Combat State", "Show Economy", "Show Spending",
          "Show Build Lists", "Show Research", "Show Diplomacy AI", "Show Pirates"}},
        {"Rendering",
         {"Change Skybox", "Show GreenScreen", "All Entities Visible", "Force Mesh Visible - Star",
          "Force Mesh Visible - Planet", "Force Mesh Visible - Other", "Show Bottom Bar", "Show Top Bar",
          "Show Chat Window", "Show Playback Window", "Show Linear Path Effects", "Show Elevator Connections"}},
        {"Sound",
         {"Show Sounds", "Show Music", "Show valid music tracks", "Play Effect Sound", "Play Weapon Sound",
          "Play Dialogue Sound", "Play UI Sound", "Play music", "Skip to next track", "Play activeplayer announcement",
          "Change Active Player", "Stop all sounds", "Play Stress Test"}},
        {"Network",
         {"Fake Lag to Server", "Fake Lag to Clients", "Fake Lag of CPU", "Server Migration - Block New Clients",
          "Server Migration - Use Old Server", "Force show simulation values"}},
    };

    // Every page is reached from the root, and its heading is its line.
    std::map<std::string, std::vector<std::string>> found;
    // Pages still to be visited. The last one added is taken first, and the order of visits does
    // not matter because the results are kept by heading.
    std::vector<DebugMenuPage*> open = {&menu.GetRootPage()};
    while (!open.empty())
    {
        DebugMenuPage* page = open.back();
        open.pop_back();
        const std::string title = ToUtf8(page->GetHeading());
        EXPECT_EQ(ToUtf8(page->GetLine()), title);
        // A heading found before is not entered again. This ends the walk even where pages lead
        // back to one another, and records the first page met under a heading.
        if (!found.emplace(title, Names(*page)).second)
            continue;
        for (DebugMenuItem2* item : page->GetItems())
        {
            // Plain items give null here, so only pages are put up for a visit.
            if (auto* subPage = dynamic_cast<DebugMenuPage*>(item))
                open.push_back(subPage);
        }
    }
    // Comparing the maps as wholes reports an extra page or item as well as a missing one.
    EXPECT_EQ(found, pages);
}

TEST_F(GameDebugMenuTest, StartsHiddenAtTheRootWhichNeverGetsAWayBack)
{
    EXPECT_FALSE(menu.IsShown());
    EXPECT_EQ(menu.GetCurrentPage(), &menu.GetRootPage());

    Open("Sound");
    // Reaches the root from a page below it. An ordinary page would now lead back to Sound, but
    // the root must still have no page behind it.
    menu.GetRootPage().Activate(true);
    EXPECT_EQ(menu.GetCurrentPage()->GetBackPage(), nullptr);
    // A page opened from the root does get a way back, and it leads to the root.
    EXPECT_EQ(ToUtf8(Open("Overlays").GetBackPage()->GetLine()), "Root");
}

TEST_F(GameDebugMenuTest, SwitchesChangeTheValuesThatTheirReadersSee)
{
    DebugSwitches& switches = DebugSwitches::Get();

    // "Show Sounds" is one item on two pages.
    Open("Sound");
    // The backward step turns the switch on: with only two values, either direction changes it to
    // the other.
    menu.Choose(u'a', false);
    EXPECT_TRUE(switches.showSounds);
    // Goes back to the root, where the next Open finds Overlays.
    menu.Choose(u'<', true);
    Open("Overlays");
    EXPECT_THAT(Line(13), testing::EndsWith(" true"));
    EXPECT_THAT(Line(14), testing::EndsWith(" false"));

    menu.Choose(u'<', true);
    Open("Camera");
    menu.Choose(u'a', true);
    EXPECT_TRUE(switches.minDistanceDisabled);
    // The same key in the same direction turns the switch off again.
    menu.Choose(u'a', true);
    EXPECT_FALSE(switches.minDistanceDisabled);
}

TEST_F(GameDebugMenuTest, LagStepsStayWithinTheirBounds)
{
    DebugSwitches& switches = DebugSwitches::Get();
    Open("Network");
    EXPECT_EQ(Line(0), "Fake Lag to Server             0 (ms)");

    // A step back from 0 is held at 0, the lower bound, and the item keeps its white colour.
    menu.Choose(u'a', false);
    EXPECT_EQ(switches.fakeLagToServer, 0);
    EXPECT_EQ(menu.GetCurrentPage()->GetItems()[0]->GetColor(), Color(NamedColor::White));

    // Set directly to 50 below the upper bound, which saves a long run of key presses. The step
    // then ends at 100000 instead of passing it, and a further step changes nothing.
    switches.fakeLagToServer = 99950;
    menu.Choose(u'a', true);
    EXPECT_EQ(switches.fakeLagToServer, 100000);
    menu.Choose(u'a', true);
    EXPECT_EQ(switches.fakeLagToServer, 100000);
    // The item is white at 0 and red at this value, so a fake lag stands out on the page.
    EXPECT_EQ(menu.GetCurrentPage()->GetItems()[0]->GetColor(), Color(NamedColor::Red));

    // The lag to clients moves by 100 for a step, the lag of the CPU by 1: two steps forward and
    // one back leave 1.
    menu.Choose(u'b', true);
    menu.Choose(u'c', true);
    menu.Choose(u'c', true);
    menu.Choose(u'c', false);
    EXPECT_EQ(switches.fakeLagToClients, 100);
    EXPECT_EQ(switches.fakeLagOfCpu, 1);
    EXPECT_EQ(Line(2), "Fake Lag of CPU                1 (ms)");
}

TEST_F(GameDebugMenuTest, EscapeMenuActionCountsWithoutBounds)
{
    Open("Windows");
    // 'h' is the eighth item of Windows, "Force Escape Menu Network Status Action". Two steps back
    // from 0 give -2, where a lag item would have stayed at 0.
    menu.Choose(u'h', false);
    menu.Choose(u'h', false);
    EXPECT_EQ(DebugSwitches::Get().forceEscapeMenuNetworkStatusAction, -2);
    // One step forward gives -1, so the count moves by 1 in both directions.
    menu.Choose(u'h', true);
    EXPECT_EQ(DebugSwitches::Get().forceEscapeMenuNetworkStatusAction, -1);
}

} // namespace
} // namespace Velk
