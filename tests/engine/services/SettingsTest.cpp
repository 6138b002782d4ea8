/*
 * Checks who is told when a setting changes, how values survive saving and loading, and what takes
 * the place of values that cannot be used. Listener records the keys that it hears, and Take hands
 * them over and clears the record, so that a check sees just what came since the last one. The
 * tests of damaged files edit the text of a saved file, call Restart to forget what is in memory,
 * then Load and compare the values, the reports and the file that is left. TakeErrors has to
 * account for each report that a test expects.
 */
#include "engine/services/Settings.h"
#include "tests/support/EngineTest.h"

#include <functional>
#include <utility>

namespace Velk
{
namespace
{

using enum SettingKey;
using testing::AllOf;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Listener final : public SettingsCallback
{
public:
    // AddCallback tells the listener of every key at once, inside this call. That works because
    // the members are built before the body of the constructor runs; a test that cares for later
    // changes calls Take first.
    Listener() { Settings::Get().AddCallback(*this); }
    ~Listener() override { Settings::Get().RemoveCallback(*this); }

    std::vector<SettingKey> Take() { return std::exchange(heard, {}); }

    // Runs after the key is recorded. It starts as an empty lambda because calling an empty
    // std::function throws.
    std::function<void()> reaction = [] {};

private:
    void OnSettingChanged(SettingKey key) override
    {
        heard.push_back(key);
        reaction();
    }

    std::vector<SettingKey> heard;
};

class SettingsTest : public EngineTest
{
protected:
    // The file that Settings loads and saves; the tests read and edit it directly.
    const std::filesystem::path file = GetUserFolder() / "Setting/user.setting";
};

TEST_F(SettingsTest, AListenerHearsEveryKeyAndThenChangesAndStrings)
{
    Settings& settings = Settings::Get();
    Listener listener;
    EXPECT_THAT(listener.Take(), ElementsAreArray(EnumValues<SettingKey>()));

    // These three are the values already held, so nobody is told.
    settings.SetBool(ShowNames, false);
    settings.SetInt(GameHostPort, 6112);
    settings.SetFloat(Gamma, 0.5f);
    EXPECT_THAT(listener.Take(), IsEmpty());

    // A string is announced even when it is set to the text that it already has, unlike the other
    // types above.
    settings.SetString(PlayerName, settings.GetString(PlayerName));
    settings.ToggleBool(ShowNames);
    settings.SetFloat(Gamma, 0.75f);
    EXPECT_THAT(listener.Take(), ElementsAre(PlayerName, ShowNames, Gamma));
    EXPECT_EQ(settings.GetString(PlayerName), u"NewPlayer");
}

TEST_F(SettingsTest, ListenersMayLeaveWhileTheyAreTold)
{
    Listener first;
    Listener second;
    Listener third;
    second.Take();
    third.Take();
    // The first listener takes itself and the third out while the change is being told. The second
    // must still hear it, exactly once, and the third must not be called any more. Both are
    // removed again by their destructors, so RemoveCallback has to accept a listener that has
    // already left.
    first.reaction = [&] {
        Settings::Get().RemoveCallback(first);
        Settings::Get().RemoveCallback(third);
    };

    Settings::Get().ToggleBool(ShowNames);
    EXPECT_THAT(second.Take(), ElementsAre(ShowNames));
    EXPECT_THAT(third.Take(), IsEmpty());
}

TEST_F(SettingsTest, AGroupRestoresOnlyItsOwnKeys)
{
    Settings& settings = Settings::Get();
    // One key of the sound group, one of the effects group and one that belongs to neither.
    settings.SetFloat(SoundUIVolume, 1.0f);
    settings.SetInt(TextureQualityForShipData, 0);
    settings.SetInt(GameHostPort, 1);
    Listener listener;
    listener.Take();

    // The listener hears one key because the rest of the group already holds its defaults.
    settings.SetDefaults(SettingGroup::Sound);
    EXPECT_THAT(listener.Take(), ElementsAre(SoundUIVolume));
    settings.SetDefaults(SettingGroup::Effects);
    EXPECT_THAT(listener.Take(), ElementsAre(TextureQualityForShipData));
    // GameHostPort still holds the 1 set above, as neither group reached it.
    settings.SetDefaults(SettingGroup::All);
    EXPECT_EQ(settings.GetInt(GameHostPort), 6112);
}

TEST_F(SettingsTest, HiddenOverlaysComeBackAsTheyWere)
{
    Settings& settings = Settings::Get();
    // One overlay is off and one is on before hiding. ShowInfoCards then appears in neither list:
    // it has nothing to hide, and it must not be switched on when the others return.
    settings.SetBool(ShowInfoCards, false);
    settings.SetBool(ShowNames, true);
    Listener listener;
    listener.Take();

    settings.ToggleOverlaySettings();
    EXPECT_THAT(listener.Take(), ElementsAre(ShowConnections, ShowGravWell, ShowCargoShipMainViewIcons,
                                             ShowMainViewIcons, ShowMeshPlayerOwnerIconAlways, ShowNames));
    settings.ToggleOverlaySettings();
    EXPECT_THAT(listener.Take(), ElementsAre(ShowConnections, ShowGravWell, ShowMainViewIcons,
                                             ShowMeshPlayerOwnerIconAlways, ShowNames, ShowCargoShipMainViewIcons));

    settings.ToggleOverlaySettings();
    // Restoring the defaults while the overlays are hidden ends the hidden state too.
    settings.SetDefaults(SettingGroup::UserInterface);
    EXPECT_FALSE(settings.AreOverlaysHidden());
}

TEST_F(SettingsTest, EachTypeSurvivesSavingAndLoading)
{
    Settings::Get().SetInt(TiledScreenShotSize, 9);
    // A real number is written with as many decimals as it needs to read back as itself.
    Settings::Get().SetFloat(Gamma, 0.3000004f);
    Settings::Get().SetFloat(SoundMusicVolume, 1.0f);
    Settings::Get().SetBool(ShowNames, true);
    // SetPlayerName writes the file itself, with the values set before it, so it comes last and no
    // call to Save follows. Of the 300 characters, 255 are there after loading.
    Settings::Get().SetPlayerName(std::u16string(300, u'é'));
    EXPECT_THAT(ReadWholeFile(file), HasSubstr("TXT\nVersion 192\nPlayerName \"éé"));
    EXPECT_THAT(ReadWholeFile(file), EndsWith("\nTiledScreenShotSize 9\n"));
    EXPECT_THAT(ReadWholeFile(file), AllOf(HasSubstr("\nGamma 0.3000004\n"), HasSubstr("\nSoundMusicVolume 1\n")));

    Restart();
    Settings& settings = Settings::Get();
    Listener listener;
    // Drops the keys heard on joining, so that the full list below can come from Load alone, which
    // tells of every key whether or not its value changed.
    listener.Take();
    settings.Load();

    EXPECT_THAT(listener.Take(), ElementsAreArray(EnumValues<SettingKey>()));
    EXPECT_EQ(settings.GetPlayerName(), std::u16string(255, u'é'));
    EXPECT_EQ(settings.GetInt(TiledScreenShotSize), 9);
    EXPECT_EQ(settings.GetFloat(Gamma), 0.3000004f);
    EXPECT_EQ(settings.GetFloat(SoundMusicVolume), 1.0f);
    EXPECT_TRUE(settings.GetBool(ShowNames));
}

TEST_F(SettingsTest, ASaveThatFailsSaysSoAndKeepsTheOldFile)
{
    Settings& settings = Settings::Get();
    // Puts a good file in place, which the failed save below must leave as it was.
    EXPECT_TRUE(settings.Save());

    // Texts stand between double quotes in the file, so one that holds a double quote is refused.
    settings.SetString(PlayerName, u"The \"Admiral\"");
    EXPECT_FALSE(settings.Save());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("double quote")));
    EXPECT_THAT(ReadWholeFile(file), HasSubstr("PlayerName \"NewPlayer\"\n"));
}

// The user's choices are not read, but neither are they lost: the old file stays beside the new one.
TEST_F(SettingsTest, AnOutdatedFileIsRewrittenUnreadAndKeptBesideIt)
{
    const std::string outdated = "TXT\nVersion 189\nPlayerName \"Old\"\n";
    WriteWholeFile(file, outdated);
    Settings::Get().Load();
    EXPECT_EQ(Settings::Get().GetPlayerName(), u"NewPlayer");
    EXPECT_THAT(ReadWholeFile(file), HasSubstr("Version 192\nPlayerName \"NewPlayer\"\n"));
    EXPECT_EQ(ReadWholeFile(file.string() + ".old"), outdated);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("user.setting is of version 189, not 192: it is kept as "),
                                                HasSubstr("user.setting.old, and the defaults are used."))));

    // Bytes without a readable version are treated as an outdated file is. An .old file is already
    // there from the first half, and the newer one has to replace it.
    WriteWholeFile(file, std::string("\x07\xfe no settings", 13));
    Settings::Get().Load();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("user.setting holds no version that this game reads: it is kept")));
    EXPECT_EQ(ReadWholeFile(file.string() + ".old"), std::string("\x07\xfe no settings", 13));
}

// A number of the file that the game cannot use gives way, with a line that says what is used instead; every other
// value of the file is read as it stands.
TEST_F(SettingsTest, NumbersBeyondTheirBoundsAreHeldToThemWithAReport)
{
    struct Case
    {
        // A whole line of the file, put in place of the line that holds the key.
        const char* written;
        SettingKey key;
        float used;
        // Null where the value is used as written and nothing is reported.
        const char* report;
    };
    // A number outside the bounds moves to the nearest one: -5 becomes 0, and a volume of 1e30
    // becomes 1. One that the type cannot hold, such as 2147483648 for an int, has no such bound
    // and gives the default, 6112 for the port. Gamma's nan is near neither end, so it gives the
    // default 0.5 as well.
    const Case cases[] = {
        {"MaxAsteroidCount 2147483647", MaxAsteroidCount, 100000,
         "The setting MaxAsteroidCount is 2147483647, outside 0 to 100000: 100000 is used."},
        {"MaxParticleCount 2147483647", MaxParticleCount, 1000000,
         "The setting MaxParticleCount is 2147483647, outside 6000 to 1000000: 1000000 is used."},
        {"MaxDustCloudParticleCount -5", MaxDustCloudParticleCount, 0, "is -5, outside 0 to 50000: 0 is used."},
        {"VideoWindowedWidth -1024", VideoWindowedWidth, 1, "is -1024, outside 1 to 16384: 1 is used."},
        {"GameHostPort 2147483648", GameHostPort, 6112,
         "The setting GameHostPort is not written as a number that it can hold: 6112 is used."},
        {"AutoSaveTickFrequency 1e30", AutoSaveTickFrequency, 900, "is not written as a number that it can hold"},
        {"Gamma nan", Gamma, 0.5f, "The setting Gamma is nan, outside 0 to 1: 0.5 is used."},
        {"SoundMusicVolume 1e30", SoundMusicVolume, 1.0f, "is 1e+30, outside 0 to 1: 1 is used."},
        {"ZoomSensitivity -inf", ZoomSensitivity, 0.0f, "is -inf, outside 0 to 10: 0 is used."},
        {"TiledScreenShotSize 7", TiledScreenShotSize, 7, nullptr},
        {"PlayerColorIndex 99", PlayerColorIndex, 9, "The setting PlayerColorIndex is 99, outside -1 to 9: 9 is used."},
        {"PlayerPictureIndex 101", PlayerPictureIndex, 100, "is 101, outside -1 to 100: 100 is used."},
    };
    Settings::Get().Save();
    const std::string defaults = ReadWholeFile(file);
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.written);
        const std::string_view label = Settings::GetKeyName(test.key);
        // The line break before the label and the space after it keep one key from matching inside
        // the name of another. Adding 1 steps over the break to the first letter of the line.
        const std::size_t start = defaults.find("\n" + std::string(label) + " ") + 1;
        std::string written = defaults;
        // The line break stays, so the lines around the edited one are untouched.
        written.replace(start, written.find('\n', start) - start, test.written);
        WriteWholeFile(file, written);

        Restart();
        Settings& settings = Settings::Get();
        settings.Load();
        const Variant& value = settings.GetValue(test.key);
        // Whole numbers are compared as floats; the largest expected here, 1000000, is still exact
        // as one.
        EXPECT_EQ(value.Is<int>() ? float(value.As<int>()) : value.As<float>(), test.used);
        const std::vector<std::string> errors = TakeErrors();
        EXPECT_EQ(errors.size(), test.report ? 1u : 0u);
        // Each passes on an empty list, so where no report is expected the check of the size above
        // does the work.
        EXPECT_THAT(errors, testing::Each(HasSubstr(test.report ? test.report : "")));
    }
}

// What the game uses in place of a value of the file that it cannot take, or of a setting that the file lacks, is
// written back at once, so that the next start finds it there and says nothing.
TEST_F(SettingsTest, WhatIsUsedInPlaceOfAValueIsWrittenBackAndNotSaidAgain)
{
    struct Case
    {
        const char* written;
        const char* used;
    };
    // An empty first text stands for a file that lacks the setting: its line is taken out whole.
    const Case cases[] = {
        {"PlayerColorIndex 99", "PlayerColorIndex 9"},
        {"Gamma nan", "Gamma 0.5"},
        {"MaxAsteroidCount many", "MaxAsteroidCount 10000"},
        {"", "MaxAsteroidCount 10000"},
    };
    Settings::Get().Save();
    const std::string defaults = ReadWholeFile(file);
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.written);
        // The label comes from the expected line because the written one may be empty.
        const std::string_view usedLabel = std::string_view(test.used).substr(0, std::string_view(test.used).find(' '));
        const std::size_t start = defaults.find("\n" + std::string(usedLabel) + " ") + 1;
        // The line break belongs to the range here, so that taking the line out leaves no blank
        // one behind.
        const std::size_t end = defaults.find('\n', start) + 1;
        std::string written = defaults;
        written.replace(start, end - start, *test.written ? std::string(test.written) + "\n" : "");
        std::string used = defaults;
        used.replace(start, end - start, std::string(test.used) + "\n");
        WriteWholeFile(file, written);

        Restart();
        Settings::Get().Load();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(std::string(usedLabel))));
        // The whole file is compared, so apart from the one mended line nothing may differ from
        // the defaults.
        EXPECT_EQ(ReadWholeFile(file), used);

        // The second run starts from the mended file and must neither report anything nor change
        // it.
        Restart();
        Settings::Get().Load();
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        EXPECT_EQ(ReadWholeFile(file), used);
    }
}

// A file that does not read whole, from a stray line or a cut, is not half-read: the defaults are used and the file
// stays beside them, in one line that says where it went wrong. A file that reads whole but lacks a line, or holds
// a text that the game cannot take, is read with the default in their place, each said in one line.
TEST_F(SettingsTest, ADamagedFileGivesWayToTheDefaultsInOneLineAndStaysBesideThem)
{
    Settings& settings = Settings::Get();
    // Both values differ from the defaults, so Zed and 7000 show that a file was read, NewPlayer
    // and 6112 that it was not. SetPlayerName also saves them.
    settings.SetInt(GameHostPort, 7000);
    settings.SetPlayerName(u"Zed");
    const std::string whole = ReadWholeFile(file);
    // Edits a copy, so each case starts from the whole file. A text that is not found makes
    // replace throw, which keeps a case from passing without its edit.
    const auto replaced = [&](std::string_view from, std::string_view to) {
        std::string edited = whole;
        return edited.replace(edited.find(from), from.size(), to);
    };
    // The first letter of the line ShowInfoCards; cutLineEnd is the first letter of the line after
    // it.
    const std::size_t cutLine = whole.find("\nShowInfoCards ") + 1;
    const std::size_t cutLineEnd = whole.find('\n', cutLine) + 1;
    struct Case
    {
        std::string written;
        const char* report;
        std::u16string_view name; ///< Empty for a file that is not read.
    };
    // The stray line is the fourth, after TXT, the version and the player's name. One cut ends
    // inside the name ShowInfoCards, at ShowInfoC, and the other after its whole line; both leave
    // the file without its end, so it is not read. Taking that one line out of the middle leaves a
    // file that does read to its end, so only that setting falls back to its default.
    const Case cases[] = {
        {replaced("\nPlayerThemeIndex", "\nNoSuchSetting 5\nPlayerThemeIndex"),
         "user.setting does not read whole, as reading stalled on line 4: NoSuchSetting 5: it is kept as "},
        {whole.substr(0, cutLine + 9), "user.setting does not read whole, as reading stalled on line "},
        {whole.substr(0, cutLineEnd), "user.setting does not read whole, as "},
        {replaced("PlayerName \"Zed\"", "PlayerName \"Zed"),
         "The setting PlayerName is not written as a text between double quotes that it can hold: \"NewPlayer\" is "
         "used.",
         u"NewPlayer"},
        {replaced("PlayerName \"Zed\"", "PlayerName Zed"), "The setting PlayerName is not written as a text",
         u"NewPlayer"},
        {whole.substr(0, cutLine) + whole.substr(cutLineEnd),
         "The setting ShowInfoCards is not in the file: its default is used.", u"Zed"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.report);
        // An .old file from the case before would spoil the check that a file which is read leaves
        // none.
        std::filesystem::remove(file.string() + ".old");
        WriteWholeFile(file, test.written);
        Restart();
        Settings::Get().Load();

        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(test.report)));
        // Where the file is read, the port is kept even if the name had to give way, so one
        // unusable text does not cost the other values.
        const bool isRead = !test.name.empty();
        EXPECT_EQ(Settings::Get().GetPlayerName(), isRead ? test.name : u"NewPlayer");
        EXPECT_EQ(Settings::Get().GetInt(GameHostPort), isRead ? 7000 : 6112);
        EXPECT_EQ(std::filesystem::exists(file.string() + ".old"), !isRead);
        if (!isRead)
        {
            // The damaged file is kept byte for byte, while the file in its place already holds
            // the defaults.
            EXPECT_EQ(ReadWholeFile(file.string() + ".old"), test.written);
            EXPECT_THAT(ReadWholeFile(file), HasSubstr("\nPlayerName \"NewPlayer\"\n"));
        }
    }
}

// A flag of the file that is written as neither TRUE nor FALSE keeps what it held, with a line that says so.
TEST_F(SettingsTest, AFlagWrittenAsNeitherTrueNorFalseKeepsItsValueWithAReport)
{
    Settings::Get().Save();
    const std::string defaults = ReadWholeFile(file);
    // None of these may pass for a flag, not even the numbers, which are not zero.
    for (const char* written : {"2", "-1", "nan", "yes"})
    {
        SCOPED_TRACE(written);
        std::string edited = defaults;
        // By default ShowNames is FALSE and IsAutoSaveOn is TRUE, so together they tell a value
        // that is kept from a fixed answer for every unreadable flag.
        for (const std::string_view label : {"ShowNames", "IsAutoSaveOn"})
        {
            const std::size_t start = edited.find("\n" + std::string(label) + " ") + 1;
            edited.replace(start, edited.find('\n', start) - start, std::string(label) + " " + written);
        }
        WriteWholeFile(file, edited);

        Restart();
        Settings& settings = Settings::Get();
        settings.Load();
        EXPECT_FALSE(settings.GetBool(ShowNames));
        EXPECT_TRUE(settings.GetBool(IsAutoSaveOn));
        EXPECT_THAT(
            TakeErrors(),
            UnorderedElementsAre(HasSubstr("The setting ShowNames is not written as TRUE or FALSE: FALSE is used."),
                                 HasSubstr("The setting IsAutoSaveOn is not written as TRUE or FALSE: TRUE is "
                                           "used.")));
    }
}

TEST_F(SettingsTest, ShowErrorsGovernsTheDisplayOnceTheSettingsAreInForce)
{
    // A reference, so that each check below reads the state of that moment.
    const bool& isDisplayEnabled = GetErrorHooks().isDisplayEnabled;
    // The setting is FALSE by default, but until Load has run a notice of it must leave the
    // display of errors on.
    Settings::Get().NotifyCallbacks(ShowErrors);
    EXPECT_TRUE(isDisplayEnabled);
    Settings::Get().Load();
    EXPECT_FALSE(isDisplayEnabled);
    Settings::Get().ToggleBool(ShowErrors);
    EXPECT_TRUE(isDisplayEnabled);

    // Switches the display off again, so that the last check shows that Restart turns it back on.
    Settings::Get().ToggleBool(ShowErrors);
    Restart();
    EXPECT_TRUE(isDisplayEnabled);
}

TEST_F(SettingsTest, TheOnlineAccountNamesThePlayerWhileLoggedIn)
{
    struct Account : OnlineAccount
    {
        // An empty name means that nobody is logged in, and the name in the settings is used.
        StringView GetLoggedInName() const override { return name; }
        StringView name;
    } account;
    // Settings keeps the address, not a copy: the name put into account below is seen without
    // another call. The account therefore has to live as long as the settings may ask it.
    Settings::Get().SetOnlineAccount(&account);

    EXPECT_EQ(Settings::Get().GetPlayerName(), u"NewPlayer");
    account.name = u"Admiral";
    EXPECT_EQ(Settings::Get().GetPlayerName(), u"Admiral");
}

} // namespace
} // namespace Velk
