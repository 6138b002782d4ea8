/*
 * Drives the settings widgets against the one Settings object in both directions: a value written
 * to the settings must show on the widget, and a click or a moved bar must arrive in the settings.
 * The fixture builds the widgets from text definitions inside one window, and the tests then read
 * back what the widgets and the settings hold. Settings::Load is the probe for what reached the
 * file, as it puts the saved values back over those in memory.
 */
#include "engine/services/Settings.h"
#include "engine/ui/windows/FocusWindow.h"
#include "game/screens/options/PercentageSettingScrollBar.h"
#include "game/screens/options/TextureQualitySettingButton.h"
#include "game/screens/options/ToggleScreenShotModeButton.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/InterfaceTest.h"

#include <gtest/gtest.h>

namespace Velk
{
namespace
{

constexpr std::string_view buttonLook = "area [ 20 , 100 , 120 , 30 ]\n"
                                        "fontId \"ButtonLabel\"\n"
                                        "iconOffsetFromLeft 0\n"
                                        "textOffsetFromLeft 0\n"
                                        "underlay \"Button\"\n"
                                        "overlay \"\"\n";

// The texts differ from level to level, so the text alone tells which level the button shows: "OK"
// for 0 up to "Launch" for 3.
constexpr std::string_view qualityLevels = "textureQualityInfo-Low\n\ttext \"IDS_OK\"\n\ticon \"\"\n"
                                           "textureQualityInfo-Medium\n\ttext \"IDS_CANCEL\"\n\ticon \"\"\n"
                                           "textureQualityInfo-High\n\ttext \"IDS_CLOSE\"\n\ticon \"\"\n"
                                           "textureQualityInfo-Highest\n\ttext \"IDS_LAUNCH\"\n\ticon \"\"\n";

constexpr std::string_view screenShotLook = "onIcon \"\"\noffIcon \"\"\n"
                                            "onText \"IDS_SHOW_NAMES\"\noffText \"IDS_READY\"\n";

class SettingWidgetsTest : public InterfaceTest
{
protected:
    SettingWidgetsTest()
    {
        GetRoot().AddChild(screen);
        screen.SetArea(GetRoot().GetArea());
        screen.AddChildren(gammaBar, qualityButton, screenShotButton);
        EXPECT_TRUE(ReadFromText("area [ 20 , 20 , 200 , 20 ]\ntext \"IDS_VOLUME\"\n", gammaBar));
        gammaBar.SetArea({20, 20, 220, 40});
        EXPECT_TRUE(ReadFromText(std::string(buttonLook) + std::string(qualityLevels), qualityButton));
        EXPECT_TRUE(ReadFromText(std::string(buttonLook) + std::string(screenShotLook), screenShotButton));
        qualityButton.SetArea({20, 100, 140, 130});
        // Both buttons are read with the same area, so this one is moved 100 pixels down;
        // otherwise a click could not tell them apart.
        screenShotButton.SetArea({20, 200, 140, 230});
    }

    Settings& settings = Settings::Get();
    FocusWindow screen{u"screen"};
    // Must stay above gammaBar, whose constructor takes it: members are built in the order of
    // their declaration.
    ScreenScrollBarDef barLook;
    PercentageSettingScrollBar gammaBar{u"gammaBar", barLook, SettingKey::Gamma};
    TextureQualitySettingButton qualityButton{SettingKey::TextureQualityForShipBump};
    ToggleScreenShotModeButton screenShotButton;
};

TEST_F(SettingWidgetsTest, ShowingAFractionNeverLowersIt)
{
    struct Case
    {
        float fraction;
        int percent;
    };
    // The float 0.29f lies just below 0.29, so cutting off its product with 100 would give 28,
    // while rounding to the nearest would turn 0.375 into 38. Values outside 0 to 1 are clamped.
    const Case cases[] = {{0.7f, 70},  {0.37f, 37}, {0.29f, 29}, {0.0f, 0},
                          {1.0f, 100}, {1.5f, 100}, {-0.2f, 0},  {0.375f, 37}};
    for (const Case& c : cases)
    {
        settings.SetFloat(SettingKey::Gamma, c.fraction);
        EXPECT_EQ(gammaBar.GetPosition(), c.percent) << c.fraction;
        EXPECT_EQ(PercentageSettingScrollBar::ToPercent(c.fraction), c.percent) << c.fraction;
    }
}

TEST_F(SettingWidgetsTest, ABarStoresItsPositionEachFrameButNotTheFile)
{
    settings.SetFloat(SettingKey::Gamma, 0.7f);
    settings.Save();
    RunFrame();
    EXPECT_EQ(settings.GetFloat(SettingKey::Gamma), 0.7f) << "Showing the setting changed it.";

    gammaBar.GetScrollBar().SetPosition(37);
    RunFrame();
    EXPECT_EQ(settings.GetFloat(SettingKey::Gamma), 0.37f);
    EXPECT_EQ(gammaBar.GetPosition(), 37);

    // The file still holds the 0.7 saved above, for the 0.37 of the moved bar went to memory
    // alone.
    settings.Load();
    EXPECT_EQ(settings.GetFloat(SettingKey::Gamma), 0.7f) << "The bar wrote the settings file.";
    EXPECT_EQ(gammaBar.GetPosition(), 70);
}

TEST_F(SettingWidgetsTest, AQualityButtonStepsBothWaysRoundItsLevelsAndSaves)
{
    settings.SetInt(SettingKey::TextureQualityForShipBump, 3);
    EXPECT_EQ(qualityButton.GetText(), WindowText(u"Launch"));
    // A level set from outside the button does not count as its change; the click below does.
    EXPECT_FALSE(qualityButton.HasChangedSinceApply());

    Click(qualityButton);
    EXPECT_EQ(settings.GetInt(SettingKey::TextureQualityForShipBump), 0);
    EXPECT_EQ(qualityButton.GetText(), WindowText(u"OK"));
    EXPECT_TRUE(qualityButton.HasChangedSinceApply());

    // Two steps back from 0 pass the lower end: 0 to 3, then 3 to 2.
    Click(qualityButton, MouseButton::Right);
    Click(qualityButton, MouseButton::Right);
    EXPECT_EQ(settings.GetInt(SettingKey::TextureQualityForShipBump), 2);
    // Memory is set to another level first, so the 2 read after Load can come from the file alone.
    settings.SetInt(SettingKey::TextureQualityForShipBump, 0);
    settings.Load();
    EXPECT_EQ(settings.GetInt(SettingKey::TextureQualityForShipBump), 2) << "The press did not save the settings.";

    // 7 is beyond the four levels, for which the button shows neither text nor icon.
    settings.SetInt(SettingKey::TextureQualityForShipBump, 7);
    EXPECT_EQ(qualityButton.GetText(), WindowText());
    EXPECT_EQ(qualityButton.GetIconBrush(), nullptr);
}

TEST_F(SettingWidgetsTest, TheScreenShotButtonHidesAndRestoresTheOverlays)
{
    // Names are switched on first, so that both hiding and restoring them changes the value.
    settings.SetBool(SettingKey::ShowNames, true);
    EXPECT_EQ(screenShotButton.GetText(), WindowText(u"Ready to play"));

    Click(screenShotButton);
    EXPECT_TRUE(settings.AreOverlaysHidden());
    EXPECT_FALSE(settings.GetBool(SettingKey::ShowNames));
    EXPECT_EQ(screenShotButton.GetText(), WindowText(u"Show planet names"));

    Click(screenShotButton);
    EXPECT_FALSE(settings.AreOverlaysHidden());
    EXPECT_TRUE(settings.GetBool(SettingKey::ShowNames));
}

} // namespace

} // namespace Velk
