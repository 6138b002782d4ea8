/*
 * Checks how a versioned settings file decides whether to accept what is on disk, and what it
 * leaves there. VolumeFile supplies a body of one field, and Load of its base class judges the
 * header, writes the defaults where needed and then reads the body. Each test compares both the
 * value in memory and the bytes of the file, or the error reported.
 */
#include "engine/archive/VersionedFileArchive.h"
#include "engine/foundation/records/Archive.h"
#include "tests/support/EngineTest.h"

#include <optional>
#include <string>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

using VersionedFileArchiveTest = EngineTest;

// What VolumeFile writes with nothing changed: a UTF-8 byte order mark, the header, its version
// and its preset volume. It must follow the 5 and the 80 in that class.
constexpr std::string_view defaultFile = "\xEF\xBB\xBFTXT\nVersion 5\nVolume 80\n";

class VolumeFile final : public VersionedFileArchive
{
public:
    VolumeFile(StringView path, std::optional<int> minimumVersion)
        : VersionedFileArchive(path, ArchiveType::Text, 5, minimumVersion)
    {}

    int volume = 80;

private:
    void ReadBody(Archive& archive) override { archive.ReadInt("Volume", volume); }
    void WriteBody(Archive& archive) const override { archive.WriteInt("Volume", volume); }
};

TEST_F(VersionedFileArchiveTest, AFileThatIsNotAcceptedIsKeptAsideAndRewrittenBeforeItIsRead)
{
    const struct
    {
        std::string_view start;
        // Without a minimum only version 5 itself is accepted; with one, any version from it
        // upwards, even 6. A file with no Version line is refused even at a minimum of 0.
        std::optional<int> minimumVersion;
        bool isAccepted;
    } cases[] = {
        {"TXT\nVersion 5\n", std::nullopt, true},
        {"TXT\nVersion 4\n", std::nullopt, false},
        {"TXT\nVersion 6\n", std::nullopt, false},
        {"TXT\nVersion 3\n", 3, true},
        {"TXT\nVersion 6\n", 3, true},
        {"TXT\nVersion 2\n", 3, false},
        {"TXT\n", 0, false},
        {"Version 5\n", std::nullopt, false},
    };
    for (const auto& expected : cases)
    {
        SCOPED_TRACE(expected.start);
        const std::string stored = std::string(expected.start) + "Volume 11\n";
        WriteWholeFile("sound.setting", stored);

        VolumeFile file(u"sound.setting", expected.minimumVersion);
        // Load succeeds for refused files too, because the defaults have been written by then and
        // are read back.
        EXPECT_TRUE(file.Load());
        EXPECT_EQ(file.volume, expected.isAccepted ? 11 : 80);
        // An accepted file is left byte for byte as it was: version 3 is not raised to 5.
        EXPECT_EQ(ReadWholeFile("sound.setting"), expected.isAccepted ? stored : defaultFile);
        if (!expected.isAccepted)
        {
            // Several cases in a row are refused, so this also shows that an older copy kept aside
            // is replaced.
            EXPECT_EQ(ReadWholeFile("sound.setting.old"), stored);
            EXPECT_THAT(TakeErrors(),
                        ElementsAre(EndsWith("it is kept as sound.setting.old, and the defaults are used.\n")));
        }
        EXPECT_THAT(TakeErrors(), IsEmpty());
    }
}

TEST_F(VersionedFileArchiveTest, AMissingFileIsCreatedInSilence)
{
    EXPECT_TRUE(VolumeFile(u"sound.setting", std::nullopt).Load());
    EXPECT_EQ(ReadWholeFile("sound.setting"), defaultFile);
}

TEST_F(VersionedFileArchiveTest, NothingIsReadWhenTheFileCannotBeWritten)
{
    // The folder does not exist, so the defaults cannot be created and Load reports failure.
    EXPECT_FALSE(VolumeFile(u"missing/sound.setting", std::nullopt).Load());
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to Open File: 'missing/sound.setting'\n"));
}

} // namespace
} // namespace Velk
