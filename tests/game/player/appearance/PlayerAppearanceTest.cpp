/*
 * Follows theme and picture references from an index and group name to the brush they stand for.
 * The definitions hold the groups and have to be loaded first; a reference looks its brush up in
 * them and keeps the answer. Tests identify brushes by their pixel boxes, and some alter the data
 * files before or after loading to see which groups remain usable.
 */
#include "engine/foundation/records/Enum.h"
#include "engine/media/textures/TextureSystem.h"
#include "engine/ui/brushes/Brush.h"
#include "game/player/appearance/PlayerPictureRef.h"
#include "game/player/appearance/PlayerPicturesDef.h"
#include "game/player/appearance/PlayerThemeRef.h"
#include "game/player/appearance/PlayerThemesDef.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

// An absent brush gives an empty optional, which compares unequal to any rectangle, so a failed
// lookup fails the expectation instead of dereferencing null.
std::optional<Rectangle> GetPixelBox(const Brush* brush)
{
    if (!brush)
        return std::nullopt;
    return brush->GetStateInfo(Brush::State::Normal).pixelBox;
}

class PlayerAppearanceTest : public EngineTest
{
protected:
    // The tests below delete and rewrite data files, so they work on a copy.
    PlayerAppearanceTest() { CopyData("data"); }

    // Works by text replacement and therefore relies on the file still saying "themeCount 2".
    static void SetSpecialThemeCount(const std::string& count)
    {
        const std::string path = "Window/Special.playerThemes";
        WriteWholeFile(path, Replace(ReadWholeFile(path), "themeCount 2", "themeCount " + count));
    }

    // References to the definitions that the theme and picture references also consult, so loading
    // them here affects those lookups.
    PlayerThemesDef& themes = PlayerThemesDef::Get();
    PlayerPicturesDef& pictures = PlayerPicturesDef::Get();
};

TEST_F(PlayerAppearanceTest, TheWorldHasDefaultAndSpecialGroups)
{
    themes.Load();
    pictures.Load();

    ASSERT_TRUE(themes.GetDefaultGroup() && pictures.GetDefaultGroup());
    EXPECT_EQ(themes.GetDefaultGroup()->GetCount(), 10);
    EXPECT_EQ(pictures.GetDefaultGroup()->GetCount(), 4);
    EXPECT_EQ(GetPixelBox(themes.GetUnownedTheme(PlayerThemeType::Icon)), (Rectangle{0, 64, 16, 80}));
    EXPECT_EQ(GetPixelBox(themes.GetUnknownTheme(PlayerThemeType::PlanetIcon)), (Rectangle{8, 120, 16, 128}));
    // Group names are matched with their case: "Standard" exists, "standard" gives -1.
    EXPECT_EQ(themes.FindThemeGroupIndex(u"standard"), -1);

    // Every portrait and emblem is cut from a texture that the data holds.
    for (const PlayerPictureType kind : {PlayerPictureType::LargeScreenPicture, PlayerPictureType::SmallScreenPicture,
                                         PlayerPictureType::BottomBarPicture, PlayerPictureType::ButtonIcon})
    {
        // Index 3 is the last of the four pictures.
        const Brush* picture = pictures.GetDefaultGroup()->GetPicture(kind, 3);
        ASSERT_NE(picture, nullptr) << EnumName(kind);
        const StringView texture = picture->GetStateInfo(Brush::State::Normal).GetTextureName();
        EXPECT_TRUE(TextureSystem::Get().FindTextureFile(texture)) << EnumName(kind);
    }
    const Brush* emblem = themes.GetDefaultGroup()->GetTheme(PlayerThemeType::Icon, 0);
    ASSERT_NE(emblem, nullptr);
    EXPECT_TRUE(TextureSystem::Get().FindTextureFile(emblem->GetStateInfo(Brush::State::Normal).GetTextureName()));
}

TEST_F(PlayerAppearanceTest, ALargeIndexWrapsAndANegativeOneGivesNothing)
{
    themes.Load();
    pictures.Load();
    PlayerThemeRef theme;
    PlayerPictureRef picture;

    // 12 wraps to 2 among ten themes, and at 24 pixels a theme the box starts at 2 * 24 = 48.
    theme.Set(12, u"Standard");
    picture.Set(6, u"Standard");
    // The seventh of four pictures is the third; button icons lie below the rows of the other kinds, 164 + 96 + 24.
    EXPECT_EQ(GetPixelBox(theme.GetTheme(PlayerThemeType::Picture)), (Rectangle{48, 32, 72, 56}));
    EXPECT_EQ(GetPixelBox(picture.GetPicture(PlayerPictureType::ButtonIcon)), (Rectangle{32, 284, 48, 300}));
    EXPECT_EQ(picture.GetPicture(PlayerPictureType::Invalid), nullptr);

    // Negative indices are not wrapped, so -1 serves as "nothing chosen".
    theme.Set(-1, u"Standard");
    picture.Set(-1, u"Standard");
    EXPECT_EQ(theme.GetTheme(PlayerThemeType::Picture), nullptr);
    EXPECT_EQ(picture.GetPicture(PlayerPictureType::ButtonIcon), nullptr);
}

TEST_F(PlayerAppearanceTest, AReferenceKeepsItsFirstAnswerUntilItIsSetOrRead)
{
    PlayerThemeRef theme;
    theme.Set(3, u"Standard");
    // Nothing is loaded yet, and this empty answer is kept: loading the themes afterwards does not
    // change it.
    EXPECT_EQ(theme.GetTheme(PlayerThemeType::Icon), nullptr);
    themes.Load();
    EXPECT_EQ(theme.GetTheme(PlayerThemeType::Icon), nullptr);

    const std::string saved = WriteToText(theme);
    EXPECT_EQ(saved, "themeIndex 3\ngroupName \"Standard\"\n");
    // Reading the same values back makes the reference look again, and now it finds the loaded
    // group.
    ReadFromText(saved, theme);
    EXPECT_NE(theme.GetTheme(PlayerThemeType::Icon), nullptr);

    // Set() also discards the kept answer. The second theme of "Special" is the one shown for
    // unknown players.
    theme.Set(1, u"Special");
    EXPECT_EQ(theme.GetTheme(PlayerThemeType::Icon), themes.GetUnknownTheme(PlayerThemeType::Icon));

    themes.Clear();
    // Unlike loading, clearing does reach a reference that already had its answer: it gives null,
    // not a brush of a group that is gone.
    EXPECT_EQ(theme.GetTheme(PlayerThemeType::Icon), nullptr);
    EXPECT_EQ(themes.GetDefaultGroup(), nullptr);
}

TEST_F(PlayerAppearanceTest, TheGroupsLoadWithoutTheirDefinitionAndTheFirstOfANameWins)
{
    std::filesystem::remove("Window/PlayerThemesDef.playerThemesDef");
    // A second group called "Standard", but with the two themes of "Special", so its size tells
    // which one was found.
    WriteWholeFile("Window/Alternative/Standard.playerThemes", ReadWholeFile("Window/Special.playerThemes"));

    themes.Load();

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to find file 'PlayerThemesDef.playerThemesDef'")));
    EXPECT_EQ(themes.GetUnownedTheme(PlayerThemeType::Icon), nullptr);
    ASSERT_EQ(themes.groups.GetCount(), 3);
    // Two themes and not ten: the group from the Alternative folder comes first and hides the
    // other.
    EXPECT_EQ(themes.groups[themes.FindThemeGroupIndex(u"Standard")].GetCount(), 2);
}

TEST_F(PlayerAppearanceTest, AGroupThatIsReadAgainWithAHostileCountIsEmpty)
{
    // Loaded with the proper count first, so the group holds two themes before it is read again.
    themes.Load();
    SetSpecialThemeCount("2000000000");

    themes.groups[themes.FindThemeGroupIndex(u"Special")].Read();

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'themeCount' is 2000000000")));
    // The unowned theme belongs to "Special", so it disappears once that group is empty.
    EXPECT_EQ(themes.GetUnownedTheme(PlayerThemeType::Icon), nullptr);
}

} // namespace

} // namespace Velk
