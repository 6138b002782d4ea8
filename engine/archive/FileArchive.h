#pragma once

#include "engine/archive/ArchiveResult.h"
#include "engine/foundation/files/File.h"
#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/records/Archive.h"

#include <cstdint>
#include <utility>

namespace Velk
{

/// An archive in a file, which it owns. FileArchiveSystem opens and closes it.
class FileArchive : public Archive
{
public:
    /// The file stands just behind its header.
    explicit FileArchive(File file) : file(std::move(file)) {}

    /// The sum of the values read so far, by which peers compare their data files. Writes add nothing.
    std::uint32_t GetCheckSum() const { return checkSum; }

    /// For adding lines of one's own to a text archive.
    File& GetFile() { return file; }

    void NoteUnkeptValue(Label label) override { NoteMisread(DescribeValue(label)); }

protected:
    void AddToCheckSum(auto... values) { checkSum += CalculateCheckSumOfValues(values...); }

    /// Counts a value that was malformed or too long. The place is for someone who will mend the file.
    void NoteMisread(StringView place);

    /// Where the value of the latest read stands, for someone who will mend the file: "line 4: Radius 12abc".
    virtual DynamicString DescribeValue(Label label) const = 0;

    /// Judges where reading stopped, and returns whether any input was left. A writer has none.
    virtual bool FinishReading() = 0;

    File file;

private:
    friend class FileArchiveSystem;

    ArchiveResult Close();

    std::uint32_t checkSum = 0;
    int misreadCount = 0;
    DynamicString firstMisread;
};

} // namespace Velk
