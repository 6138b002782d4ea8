/*
 * Records values into a cache and replays them into a text or binary archive, then compares the
 * result with what the same fields write directly. The replay has to reproduce values, labels,
 * nesting and frames without the original record, so the cache must own everything it was given.
 * Reading from a cache leaves the record alone and records nothing.
 */
#include "engine/archive/CacheArchive.h"
#include "engine/foundation/text/FixedString.h"
#include "tests/engine/archive/EveryKind.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

#include <string>

namespace Velk
{
namespace
{

using CacheArchiveTest = EngineTest;

// Turns a replay into a subject that the archive helpers can write. It refers to the cache, which
// must outlive it.
ArchiveSubject Replaying(const CacheArchive& cache)
{
    return [&cache](Fields& fields) { cache.Replay(fields.GetArchive()); };
}

TEST_F(CacheArchiveTest, ReplaysWhatTheRecordHeldWhenItWasWritten)
{
    EveryKind record = EveryKind::MakeFilled();
    CacheArchive cache;
    record.Write(cache);
    // Clearing the record before the replay shows that the cache kept copies of the values and not
    // references to them.
    record = EveryKind();

    for (ArchiveType type : bothArchiveTypes)
        EXPECT_EQ(WriteToBody(type, Replaying(cache)), WriteToBody(type, EveryKind::MakeFilled()));
}

TEST_F(CacheArchiveTest, ReplaysAFramedRecordFramed)
{
    int inner = 5;
    // A binary frame starts with its length, so a replay that lost the frame would differ in its
    // bytes.
    const auto describe = [&](Fields& fields) { fields.Framed("Block", [&] { fields("Inner", inner); }); };
    CacheArchive cache;
    Fields writing = Fields::Writing(cache);
    describe(writing);
    EXPECT_EQ(WriteToBinary(Replaying(cache)), WriteToBinary(describe));
}

TEST_F(CacheArchiveTest, ReplaysRecordsNestedInRecordsAndWhatFollowsEachOfThem)
{
    int value = 7;
    FixedString<16> text = u"fleet";
    const auto describe = [&](Fields& fields) {
        // A value follows the end of each level, so closing one too early or too late shows in the
        // text. The empty record checks that a start and an end with nothing between them are
        // kept.
        fields.Nested("Outer", [&] {
            fields("First", value);
            fields.Framed("Middle", [&] {
                fields.Nested("Empty", [] {});
                fields.Nested("Inner", [&] { fields("Name", text); });
                fields("AfterInner", value);
            });
            fields("AfterMiddle", value);
        });
        fields("AfterOuter", value);
    };
    CacheArchive cache;
    Fields writing = Fields::Writing(cache);
    describe(writing);
    for (ArchiveType type : bothArchiveTypes)
        EXPECT_EQ(WriteToBody(type, Replaying(cache)), WriteToBody(type, describe));
}

TEST_F(CacheArchiveTest, KeepsItsOwnLabelsAnd255CharactersOfAString)
{
    CacheArchive cache;
    // The formatted label is a temporary that is gone after this statement, so the replay can
    // print "Name:3" only from a copy of its text.
    cache.WriteString(FormattedLabel("Name:%d", 3), std::u16string(300, u'a'));
    EXPECT_EQ(WriteToText(Replaying(cache)), "Name:3 \"" + std::string(255, 'a') + "\"\n");
}

TEST_F(CacheArchiveTest, ReadsChangeNothing)
{
    EveryKind record = EveryKind::MakeFilled();
    CacheArchive cache;
    record.Read(cache);
    EXPECT_EQ(record, EveryKind::MakeFilled());
    EXPECT_EQ(WriteToText(Replaying(cache)), "");
}

} // namespace
} // namespace Velk
