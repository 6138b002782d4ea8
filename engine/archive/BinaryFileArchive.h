#pragma once

#include "engine/archive/FileArchive.h"
#include "engine/archive/UnlabelledArchive.h"

#include <cstdint>

namespace Velk
{

struct RecordRunSize;

/// "BIN\n"
constexpr int binaryHeaderSize = 4;

/// The compact encoding of archive files: raw little-endian values with no labels, lengths or padding, so a reader must
/// ask for exactly what was written; only a framed record is preceded by its length in bytes, by which a reader passes
/// over what it leaves. A read that meets the end of the file is reported and fails the archive.
class BinaryFileArchive final : public UnlabelledArchive<FileArchive>
{
public:
    using UnlabelledArchive::UnlabelledArchive;

    void ReadString(Label label, StringBuffer value) override;
    void ReadBool(Label label, bool& value) override;
    void ReadDouble(Label label, double& value) override;
    void ReadFloat(Label label, float& value) override;
    void ReadUnsignedInt(Label label, std::uint32_t& value) override;
    void ReadInt(Label label, int& value) override;
    void ReadFramedArchivable(Label label, Archivable& record) override;

    void WriteString(Label label, StringView value) override;
    void WriteBool(Label label, bool value) override;
    void WriteDouble(Label label, double value) override;
    void WriteFloat(Label label, float value) override;
    void WriteUnsignedInt(Label label, std::uint32_t value) override;
    void WriteInt(Label label, int value) override;
    void WriteFramedArchivable(Label label, const Archivable& record) override;

    File* GetRawOutput() override { return &file; }

    /// Where the size of the last long run of records that this archive's writer wrote is kept, by which
    /// WriteRecordsInPieces writes the next in pieces on other threads; none unless it is set.
    void SetRunSize(RecordRunSize* size) { runSize = size; }
    RecordRunSize* GetRunSize() const { return runSize; }
    std::int64_t GetRemainingInput() const override { return file.GetRemainingBytes(); }

private:
    void OnUnkeptValue(Label label) override;
    void DescribePlace(ReportDetails& details) const override;
    DynamicString FinishReading() override;
    std::int64_t GetOffset(std::int64_t remainingBytes) const;

    bool ReadRaw(auto& value);
    void ReadNumber(auto& value);
    void ReadUnits(StringBuffer text, std::int64_t length);
    void WriteRaw(auto value);
    void FailShortRead(std::int64_t desiredBytes, std::int64_t actualBytes);

    RecordRunSize* runSize = nullptr;
    std::int64_t bytesAfterHeader = file.GetRemainingBytes();
    std::int64_t remainingAtValue = bytesAfterHeader; ///< Where the latest value began, for reports.
};

void ReportShortRead(const File& file, std::int64_t desiredBytes, std::int64_t actualBytes);

} // namespace Velk
