#pragma once

#include "engine/archive/ArchiveResult.h"
#include "engine/foundation/errors/ReportScope.h"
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

    /// Where reading stands, as a report made now would be placed.
    ReportDetails GetPlace() const
    {
        ReportDetails details;
        DescribePlace(details);
        return details;
    }

protected:
    void AddToCheckSum(auto... values) { checkSum += CalculateCheckSumOfValues(values...); }

    /// Counts a value that was malformed or too long. The place is for someone who will mend the file, and the line
    /// is as an editor counts, or 0 in a file without lines.
    void NoteMisread(StringView place, int line = 0);

    /// Where reading stands, for a report made there.
    virtual void DescribePlace(ReportDetails& details) const = 0;

    /// Judges where reading stopped, and returns where the input that was left begins; empty when none was. A writer
    /// has none.
    virtual DynamicString FinishReading() = 0;

    File file;
    int stalledLine = 0; ///< Of a text file in which a line stopped the reading, as an editor counts.

private:
    friend class FileArchiveSystem;
    friend class ReadingPlace;

    ArchiveResult Close();

    std::uint32_t checkSum = 0;
    int misreadCount = 0;
    DynamicString firstMisread;
    int firstMisreadLine = 0;
};

/// Gives every report made while it lives the place where its archive is reading.
class ReadingPlace final : public ReportScope
{
public:
    explicit ReadingPlace(const FileArchive& archive) : archive(archive) {}

private:
    void AddDetails(ReportDetails& details) const override { archive.DescribePlace(details); }

    const FileArchive& archive;
};

} // namespace Velk
