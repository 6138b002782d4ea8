/*
 * Writes small sound files, loads them through the sound system and inspects the resulting table
 * of sound data. Music, effects and dialogue come from separate files and enter the table in that
 * order, so the indices used here depend on how many sounds precede them. Faults in a file are
 * reported as errors, which TakeErrors collects, while the sounds that could be read stay usable.
 */
#include "engine/media/sound/Sound.h"
#include "engine/media/sound/SoundDataPool.h"
#include "tests/engine/media/sound/SoundFixture.h"
#include "tests/support/MediaFiles.h"

#include <string>

namespace Velk
{
namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SoundDataPoolTest : public SoundFixture
{
protected:
    // Loads one good effect, Shot, together with a dialogue file of exactly these bytes. The bytes
    // are written after the regular files so that they are what the load finds.
    void LoadWithDialogueFile(const std::string& bytes)
    {
        WriteSoundFiles({.effects = {{.name = "Shot"}}});
        WriteWholeFile(workingFolder / "GameInfo/SoundDialogue.sounddata", bytes);
        sounds.LoadSoundData();
    }

    const SoundDataPool& pool = sounds.GetSoundDataPool();
};

TEST_F(SoundDataPoolTest, MusicComesFirstAndDialogueLastAndLongNamesAreCut)
{
    Load({.music = {{.name = "March", .actionLevel = 0.5f, .emotionLevel = 0.75f}},
          .effects = {{.name = std::string(70, 'x')}},
          .dialogue = {"Ready"}});

    ASSERT_EQ(pool.GetCount(), 3);
    EXPECT_TRUE(pool[0].isStream);
    EXPECT_EQ(pool[0].actionLevel, 0.5f);
    // The range was not given and comes out as 0.25.
    EXPECT_EQ(pool[0].actionRange, 0.25f);
    EXPECT_EQ(pool[0].emotionLevel, 0.75f);
    // Of the 70 characters 63 are kept.
    EXPECT_EQ(pool[1].name.GetLength(), 63);
    EXPECT_EQ(pool[1].actionLevel, -1.0f);
    EXPECT_EQ(pool[2].type, SoundType::Dialogue);
}

TEST_F(SoundDataPoolTest, AMissingFileCostsOnlyItsOwnSounds)
{
    WriteSoundFiles({.music = {{.name = "March"}}, .dialogue = {"Ready"}});
    std::filesystem::remove(workingFolder / "GameInfo/SoundMusic.sounddata");
    sounds.LoadSoundData();

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("SoundMusic.sounddata")));
    // March is gone with its file, so Ready moves up to index 0.
    ASSERT_EQ(pool.GetCount(), 1);
    EXPECT_EQ(pool[0].name, u"Ready");
}

TEST_F(SoundDataPoolTest, ADamagedFileIsReportedAndItsWholeEntriesAreKept)
{
    const std::string textEntry = "effect\n\tname \"A\"\n\tfileName \"A\"\n";
    // A binary string is its length in four bytes, followed by two bytes for each character.
    const std::string binaryText = ToLittleEndian(1, 4) + ToLittleEndian('A', 2);
    const struct
    {
        std::string bytes;
        // How many dialogue sounds survive. An absurd count rejects the file even though a good
        // entry follows, while a count that is merely too high keeps the entries read before the
        // data end or stop making sense.
        int keptCount = 0;
    } cases[] = {
        {"TXT\nnumEffects 2000000000\n" + textEntry, 0},
        {"TXT\nnumEffects 3\n" + textEntry, 1},
        {"TXT\nnumEffects 2\n" + textEntry + "efect\n\tname \"B\"\n", 1},
        {"BIN\n" + ToLittleEndian(2, 4) + binaryText + binaryText, 1},
        {"BIN\n" + ToLittleEndian(1, 4) + ToLittleEndian(0x7FFFFFFF, 4), 0},
        {"RIFF", 0},
    };

    for (const auto& [bytes, keptCount] : cases)
    {
        SCOPED_TRACE(bytes);
        LoadWithDialogueFile(bytes);
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("SoundDialogue.sounddata")));
        // The 1 is Shot, whose own file is intact. Each load replaces the table, so the counts do
        // not add up from case to case.
        EXPECT_EQ(pool.GetCount(), 1 + keptCount);
    }
}

TEST_F(SoundDataPoolTest, SoundsBeyondTheTableAreReportedAndDropped)
{
    std::string text = "TXT\nnumEffects 2005\n";
    for (int index = 0; index < 2005; ++index)
        text += "effect\n\tname \"Line" + std::to_string(index) + "\"\n\tfileName \"Line.wav\"\n";
    LoadWithDialogueFile(text);

    // Shot already holds one place, which leaves 1999. The lines are kept in file order, so
    // Line1998 is the last to fit.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("2005 requested but only 1999 allowed")));
    EXPECT_NE(pool.Find(u"Line1998"), nullptr);
    EXPECT_EQ(pool.Find(u"Line1999"), nullptr);
}

TEST_F(SoundDataPoolTest, AGroupThatIsTooLargeIsReportedOnce)
{
    TestSounds group;
    for (const char* name : {"A", "B", "C", "D", "E", "F"})
        group.effects.push_back({.name = name, .alternateGroup = "Hit"});
    Load(group);

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Hit exceeds the maximum allowed. 5 requested but only 4")));
    // A sound is not listed among its own alternates. B therefore gets A, C, D and E, and F falls
    // outside the limit of four. The six members share one error.
    EXPECT_THAT(pool[1].alternates, ElementsAre(&pool[0], &pool[2], &pool[3], &pool[4]));
}

TEST_F(SoundDataPoolTest, ChangingTheHardwareSettingReloadsAndInstancesKeepTheirSounds)
{
    Load({.effects = {{.name = "Gone"}, {.name = "Hum", .isResident = true}}});
    SoundStereo gone(pool.Find(u"Gone"));
    SoundStereo hum(pool.Find(u"Hum"));
    sounds.StartInstance(hum, 0.0f, 255.0f);
    WriteSoundFiles({.effects = {{.name = "Hum", .priority = 7}, {.name = "New"}}});

    // A notification without a changed value must not reload, or the playing sound would be cut
    // off.
    settings.NotifyCallbacks(SettingKey::SoundUseHardware);
    EXPECT_TRUE(hum.IsPlaying());

    settings.ToggleBool(SettingKey::SoundUseHardware);
    EXPECT_THAT(GetHeard(), IsEmpty());
    // Even the resident clip is released by the reload.
    EXPECT_EQ(devices.audio.CountClips(), 0);

    // Instances find their data again by name: Gone is no longer in the files and cannot start,
    // while Hum picks up its new priority of 7.
    EXPECT_FALSE(sounds.StartInstance(gone, 0.0f, 255.0f));
    EXPECT_TRUE(sounds.StartInstance(hum, 0.0f, 255.0f));
    EXPECT_EQ(GetChannel().settings.priority, 7);
}

} // namespace
} // namespace Velk
