#pragma once

// Records to and from the bytes of archive files, through real temporary files. A body is a file without its header.
//
//     ReadFromText("capacity 2.5\n", coolant);
//     EXPECT_EQ(WriteToText(coolant), "capacity 2.500000\n");
//     EXPECT_EQ(CopyThrough(ArchiveType::Binary, coolant), coolant);
//     ExpectSampleTwins<Mesh>("mesh.mesh", "MeshData");

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/records/Fields.h"

#include <array>
#include <concepts>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace Velk
{

inline constexpr std::array bothArchiveTypes = {ArchiveType::Text, ArchiveType::Binary};

/// What a helper reads or writes: the fields of a record, or those that a function lists to a `Fields&`.
struct ArchiveSubject
{
    ArchiveSubject(const Archivable& record);

    template<PlainRecord T>
    ArchiveSubject(const T& record) : describe([&record](Fields& fields) { const_cast<T&>(record).Describe(fields); })
    {}

    template<std::invocable<Fields&> Describe>
    ArchiveSubject(Describe function) : describe(function)
    {}

    DescribeFile describe;
};

ArchiveResult ReadFromBody(ArchiveType type, std::string_view body, const ArchiveSubject& subject,
                           FloatForm floatForm = FloatForm::Plain);
ArchiveResult ReadFromText(std::string_view body, const ArchiveSubject& subject,
                           FloatForm floatForm = FloatForm::Plain);
ArchiveResult ReadFromBinary(std::string_view body, const ArchiveSubject& subject);

/// These fail the test when the file cannot be saved.
std::string WriteToBody(ArchiveType type, const ArchiveSubject& subject, FloatForm floatForm = FloatForm::Plain);
std::string WriteToText(const ArchiveSubject& subject, FloatForm floatForm = FloatForm::Plain);
std::string WriteToBinary(const ArchiveSubject& subject);

/// Saves one and loads the other from that file. Fails the test unless the load succeeds and uses up the file.
void CopyThrough(ArchiveType type, const ArchiveSubject& source, const ArchiveSubject& target,
                 FloatForm floatForm = FloatForm::Plain);

template<class T>
T CopyThrough(ArchiveType type, const T& source, FloatForm floatForm = FloatForm::Plain)
{
    T copy;
    CopyThrough(type, source, copy, floatForm);
    return copy;
}

/// The text with the first occurrence replaced, for editing a written file. Fails the test when there is none.
std::string Replace(std::string text, std::string_view find, std::string_view replacement);

FilePath ToFilePath(const std::filesystem::path& path);

/// One of the twins under tests/data/samples, which hold the same content in the two encodings: "mesh.mesh".
std::filesystem::path GetSamplePath(ArchiveType type, std::string_view fileName);

/// Loads `source` into a fresh object and saves that as `destination`.
using ConvertFile = std::function<void(const FilePath& source, const FilePath& destination, ArchiveType type)>;

/// Converts each twin to both encodings, and expects the bytes of the twin in that encoding.
void ExpectSampleTwins(std::string_view fileName, const ConvertFile& convert);

/// For a file that holds one record: under the label if one is given, and otherwise as its own fields.
template<std::derived_from<Archivable> T>
void ExpectSampleTwins(std::string_view fileName, std::convertible_to<Label> auto... label)
{
    ExpectSampleTwins(fileName, [&](const FilePath& source, const FilePath& destination, ArchiveType type) {
        T record;
        if (LoadRecord(source, label..., record))
            SaveRecord(destination, type, label..., record);
    });
}

void PrintTo(const ArchiveResult& result, std::ostream* stream);

} // namespace Velk
