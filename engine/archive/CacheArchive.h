#pragma once

#include "engine/foundation/records/WriteOnlyArchive.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Velk
{

/// Keeps every write in memory, to replay it into another archive later. Reads do nothing.
class CacheArchive final : public WriteOnlyArchive
{
public:
    CacheArchive();
    ~CacheArchive() override;

    /// Repeats the writes in order. Bits replay as an int, and a string as its first 255 characters.
    void Replay(Archive& target) const;

    /// The memory that the writes take, about the size of a file that they are replayed into.
    std::size_t GetByteCount() const { return writes.size(); }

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
    void WriteFramedArchivable(Label label, const Archivable& record) override;

private:
    enum class Kind : std::uint8_t;
    class NestedWrites;

    void AddHeader(Kind kind, Label label);
    template<class Value>
    void AddValue(const Value& value);
    template<class Value>
    void Add(Kind kind, Label label, const Value& value);
    void AddArchivable(Label label, const Archivable& record, bool isFramed);

    template<class Value>
    Value Take(std::size_t& position) const;
    void ReplayRange(Archive& target, std::size_t position, std::size_t end) const;

    /// Every write in order, packed, so that a recording of a whole galaxy is one block of memory rather than an
    /// object per value: its kind, its label's length and characters, then its value's bytes. A nested record holds
    /// the position just past its own writes, which follow it.
    std::string writes;
};

} // namespace Velk
