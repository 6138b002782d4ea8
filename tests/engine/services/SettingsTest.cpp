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

class Listener final : public SettingsCallback
{
public:
    Listener() { Settings::Get().AddCallback(*this); }
    ~Listener() override { Settings::Get().RemoveCallback(*this); }

    std::vector<SettingKey> Take() { return std::exchange(heard, {}); }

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
    const std::filesystem::path file = GetUserFolder() / "Setting/user.setting";
};

TEST_F(SettingsTest, AListenerHearsEveryKeyAndThenChangesAndStrings)
{
    Settings& settings = Settings::Get();
    Listener listener;
    EXPECT_THAT(listener.Take(), ElementsAreArray(EnumValues<SettingKey>()));

    settings.SetBool(ShowNames, false);
    settings.SetInt(GameHostPort, 6112);
    settings.SetFloat(Gamma, 0.5f);
    EXPECT_THAT(listener.Take(), IsEmpty());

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
    settings.SetFloat(SoundUIVolume, 1.0f);
    settings.SetInt(TextureQualityForShipData, 0);
    settings.SetInt(GameHostPort, 1);
    Listener listener;
    listener.Take();

    settings.SetDefaults(SettingGroup::Sound);
    EXPECT_THAT(listener.Take(), ElementsAre(SoundUIVolume));
    settings.SetDefaults(SettingGroup::Effects);
    EXPECT_THAT(listener.Take(), ElementsAre(TextureQualityForShipData));
    settings.SetDefaults(SettingGroup::All);
    EXPECT_EQ(settings.GetInt(GameHostPort), 6112);
}

TEST_F(SettingsTest, HiddenOverlaysComeBackAsTheyWere)
{
    Settings& settings = Settings::Get();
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
    Settings::Get().SetPlayerName(std::u16string(300, u'é'));
    EXPECT_THAT(ReadWholeFile(file), HasSubstr("TXT\nVersion 192\nPlayerName \"éé"));
    EXPECT_THAT(ReadWholeFile(file), EndsWith("\nTiledScreenShotSize 9\n"));
    EXPECT_THAT(ReadWholeFile(file), AllOf(HasSubstr("\nGamma 0.3000004\n"), HasSubstr("\nSoundMusicVolume 1\n")));

    Restart();
    Settings& settings = Settings::Get();
    Listener listener;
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
    EXPECT_TRUE(settings.Save());

    settings.SetString(PlayerName, u"The \"Admiral\"");
    EXPECT_FALSE(settings.Save());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("double quote")));
    EXPECT_THAT(ReadWholeFile(file), HasSubstr("PlayerName \"NewPlayer\"\n"));
}

TEST_F(SettingsTest, AnOutdatedFileIsRewrittenUnread)
{
    WriteWholeFile(file, "TXT\nVersion 189\nPlayerName \"Old\"\n");
    Settings::Get().Load();
    EXPECT_EQ(Settings::Get().GetPlayerName(), u"NewPlayer");
    EXPECT_THAT(ReadWholeFile(file), HasSubstr("Version 192\nPlayerName \"NewPlayer\"\n"));
}

TEST_F(SettingsTest, ShowErrorsGovernsTheDisplayOnceTheSettingsAreInForce)
{
    const bool& isDisplayEnabled = GetErrorHooks().isDisplayEnabled;
    Settings::Get().NotifyCallbacks(ShowErrors);
    EXPECT_TRUE(isDisplayEnabled);
    Settings::Get().Load();
    EXPECT_FALSE(isDisplayEnabled);
    Settings::Get().ToggleBool(ShowErrors);
    EXPECT_TRUE(isDisplayEnabled);

    Settings::Get().ToggleBool(ShowErrors);
    Restart();
    EXPECT_TRUE(isDisplayEnabled);
}

TEST_F(SettingsTest, TheOnlineAccountNamesThePlayerWhileLoggedIn)
{
    struct Account : OnlineAccount
    {
        StringView GetLoggedInName() const override { return name; }
        StringView name;
    } account;
    Settings::Get().SetOnlineAccount(&account);

    EXPECT_EQ(Settings::Get().GetPlayerName(), u"NewPlayer");
    account.name = u"Admiral";
    EXPECT_EQ(Settings::Get().GetPlayerName(), u"Admiral");
}

} // namespace
} // namespace Velk
