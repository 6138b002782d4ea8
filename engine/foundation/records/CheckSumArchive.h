#pragma once

#include "engine/foundation/records/WriteOnlyArchive.h"

#include <cstdint>

namespace Velk
{

/// Adds what is written to it to one sum, each value by the checksum rule of its type, and ignores the labels. Records
/// reach it through `Fields::Summing`, so one list of fields reads, writes and sums them. It has nothing to read.
class CheckSumArchive final : public WriteOnlyArchive
{
public:
    std::uint32_t GetSum() const { return sum; }

    std::uint32_t* GetSumTarget() override { return &sum; }

    void WriteBits(Label label, std::uint32_t value, int bitCount) override;
    void WriteColor(Label label, const Color& value) override;
    void WriteRectangle(Label label, const Rectangle& value) override;
    void WriteSize(Label label, const Size& value) override;
    void WritePoint(Label label, const Point& value) override;
    void WriteQuaternion(Label label, const Quaternion& value) override;
    void WriteMatrix44(Label label, const Matrix44& value) override;
    void WriteMatrix33(Label label, const Matrix33& value) override;
    void WriteVector3(Label label, const Vector3& value) override;
    void WriteString(Label label, StringView value) override;
    void WriteBool(Label label, bool value) override;
    void WriteDouble(Label label, double value) override;
    void WriteFloat(Label label, float value) override;
    void WriteUnsignedInt(Label label, std::uint32_t value) override;
    void WriteInt(Label label, int value) override;
    void WriteArchivable(Label label, const Archivable& record) override;

private:
    std::uint32_t sum = 0;
};

} // namespace Velk
