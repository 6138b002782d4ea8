/*
 * Puts the right header before a body on its way into a file and takes it off again on the way
 * out, so that tests handle only the record's own bytes. The text, binary and copying helpers all
 * go through ReadFromBody and WriteToBody, which share no state, as each call has its own
 * temporary folder. ExpectSampleTwins compares whole files instead, header included.
 */
#include "tests/support/ArchiveHelpers.h"

#include "engine/foundation/text/Utf.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Velk
{
namespace
{

// The text header is 7 bytes, a 3-byte UTF-8 mark and "TXT\n", and the binary one is 4.
// WriteToBody cuts off that many, so both directions depend on these strings.
std::string GetHeader(ArchiveType type)
{
    return type == ArchiveType::Text ? "\xEF\xBB\xBFTXT\n" : "BIN\n";
}

std::string GetSampleFolder(ArchiveType type)
{
    return type == ArchiveType::Text ? "txt" : "bin";
}

} // namespace

// The subject refers to the record and does not copy it, so the record must outlive it. The cast
// is there because one description serves both loading and saving: a record that is loaded into
// must not itself be a const object.
ArchiveSubject::ArchiveSubject(const Archivable& record)
    : describe([&record](Fields& fields) { fields.Inline(const_cast<Archivable&>(record)); })
{}

ArchiveResult ReadFromBody(ArchiveType type, std::string_view body, const ArchiveSubject& subject, FloatForm floatForm)
{
    const TemporaryFolder folder;
    WriteWholeFile(folder / "archive", GetHeader(type).append(body));
    return LoadFields(ToFilePath(folder / "archive"), subject.describe, floatForm);
}

ArchiveResult ReadFromText(std::string_view body, const ArchiveSubject& subject, FloatForm floatForm)
{
    return ReadFromBody(ArchiveType::Text, body, subject, floatForm);
}

ArchiveResult ReadFromBinary(std::string_view body, const ArchiveSubject& subject)
{
    return ReadFromBody(ArchiveType::Binary, body, subject);
}

std::string WriteToBody(ArchiveType type, const ArchiveSubject& subject, FloatForm floatForm)
{
    const TemporaryFolder folder;
    const ArchiveResult result = SaveFields(ToFilePath(folder / "archive"), type, subject.describe, floatForm);
    EXPECT_TRUE(result) << ToUtf8(result.failure);
    // The header is removed by length and not compared. A file shorter than it gives an empty
    // body.
    return ReadWholeFile(folder / "archive").erase(0, GetHeader(type).size());
}

std::string WriteToText(const ArchiveSubject& subject, FloatForm floatForm)
{
    return WriteToBody(ArchiveType::Text, subject, floatForm);
}

std::string WriteToBinary(const ArchiveSubject& subject)
{
    return WriteToBody(ArchiveType::Binary, subject);
}

void CopyThrough(ArchiveType type, const ArchiveSubject& source, const ArchiveSubject& target, FloatForm floatForm)
{
    const ArchiveResult result = ReadFromBody(type, WriteToBody(type, source, floatForm), target, floatForm);
    EXPECT_TRUE(result) << ToUtf8(result.failure);
    // A load can succeed and still stop early, which only this check shows.
    EXPECT_FALSE(result.hasUnreadInput);
}

std::string Replace(std::string text, std::string_view find, std::string_view replacement)
{
    const std::size_t start = text.find(find);
    if (start == std::string::npos)
    {
        ADD_FAILURE() << "There is no \"" << find << "\" to replace in:\n" << text;
        return text;
    }
    // Only the first match changes: replacing "1" with "2" in "1 1" gives "2 1".
    return text.replace(start, find.size(), replacement);
}

FilePath ToFilePath(const std::filesystem::path& path)
{
    return FilePath::Native(path.native());
}

std::filesystem::path GetSamplePath(ArchiveType type, std::string_view fileName)
{
    return GetSourcePath("tests/data/samples") / GetSampleFolder(type) / fileName;
}

void ExpectSampleTwins(std::string_view fileName, const ConvertFile& convert)
{
    // Two encodings each way make four conversions. Those to the same encoding show that loading
    // and saving a sample changes none of its bytes.
    for (ArchiveType from : bothArchiveTypes)
    {
        for (ArchiveType to : bothArchiveTypes)
        {
            SCOPED_TRACE(std::string(fileName) + " from " + GetSampleFolder(from) + " to " + GetSampleFolder(to));
            const std::string twin = ReadWholeFile(GetSamplePath(to, fileName));
            // Without this, a missing sample could pass as equal to an empty conversion.
            ASSERT_FALSE(twin.empty()) << "There is no such sample.";

            const TemporaryFolder folder;
            convert(ToFilePath(GetSamplePath(from, fileName)), ToFilePath(folder / fileName), to);
            const std::string converted = ReadWholeFile(folder / fileName);
            // Counts from 0: "abc" against "abd" parts at byte 2. If one is the start of the
            // other, it is the shorter one's length.
            EXPECT_EQ(converted, twin) << "They part at byte "
                                       << std::ranges::mismatch(twin, converted).in1 - twin.begin();
        }
    }
}

void PrintTo(const ArchiveResult& result, std::ostream* stream)
{
    *stream << (result ? "success" : "failure: " + ToUtf8(result.failure));
}

} // namespace Velk
