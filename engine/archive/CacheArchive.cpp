/*
 * Records writes as one packed string of bytes and later decodes it to make the same calls on
 * another archive. The typed writes append a header and a value, and ReplayRange walks that layout
 * with a single advancing position, so the two must agree on the order and type of what they
 * store. A nested record writes itself into the same string between its header and an end position
 * that is filled in afterwards. On replay, NestedWrites offers that stretch to the target as a
 * record, and the target's call leads back into ReplayRange. Values are stored as their bytes in
 * memory, so a recording suits only the program that made it.
 */
#include "engine/archive/CacheArchive.h"

#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/math/Matrix44.h"
#include "engine/foundation/math/Quaternion.h"
#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/math/Vector3.h"

#include <array>
#include <cstring>
#include <type_traits>

namespace Velk
{
namespace
{

// Bounds both what WriteString keeps and the array that ReplayRange copies a string into, so the
// two cannot drift apart.
constexpr int maxStringLength = 255;

using LabelLength = std::uint32_t;
using StringLength = std::uint16_t;
using RecordEnd = std::uint64_t;

static_assert(maxStringLength <= 0xFFFF, "A kept string's length must fit its count.");

} // namespace

// The first byte of an entry, which tells ReplayRange which write to repeat and what type of value
// follows the label. A new kind needs a case there that consumes exactly what its write appended.
enum class CacheArchive::Kind : std::uint8_t
{
    Color,
    Rectangle,
    Size,
    Point,
    Quaternion,
    Matrix44,
    Matrix33,
    Vector3,
    String,
    Bool,
    Double,
    Float,
    UnsignedInt,
    Int,
    Record,
    FramedRecord,
};

/// Stands in for a record that was written, so that the target nests its writes in its own way.
class CacheArchive::NestedWrites final : public Archivable
{
public:
    // The range runs from just behind the record's header to its stored end. The object only
    // refers to the cache, so it is good only while the cache lives and is not written to.
    NestedWrites(const CacheArchive& cache, std::size_t begin, std::size_t end) : cache(cache), begin(begin), end(end)
    {}

    void Read(Archive&) override {}
    void Write(Archive& target) const override { cache.ReplayRange(target, begin, end); }

private:
    const CacheArchive& cache;
    std::size_t begin = 0;
    std::size_t end = 0;
};

CacheArchive::CacheArchive() = default;
CacheArchive::~CacheArchive() = default;

void CacheArchive::AddHeader(Kind kind, Label label)
{
    // ReplayRange reads these three parts in the same order. With an empty label the header takes
    // 1 + 4 = 5 bytes.
    writes.push_back(char(kind));
    AddValue(LabelLength(label.size()));
    writes.append(label);
}

template<class Value>
void CacheArchive::AddValue(const Value& value)
{
    // Copying an object as bytes, here and back in Take, is defined only for such types.
    static_assert(std::is_trivially_copyable_v<Value>);
    writes.append(reinterpret_cast<const char*>(&value), sizeof(Value));
}

template<class Value>
void CacheArchive::Add(Kind kind, Label label, const Value& value)
{
    AddHeader(kind, label);
    AddValue(value);
}

template<class Value>
Value CacheArchive::Take(std::size_t& position) const
{
    Value value;
    // Entries are packed without alignment, so a value may start at any address; a copy is valid
    // where a cast pointer would not be. The caller must ask for the type that was added at this
    // position.
    std::memcpy(&value, writes.data() + position, sizeof(Value));
    position += sizeof(Value);
    return value;
}

void CacheArchive::Replay(Archive& target) const
{
    // The recording is left as it was, so it can be replayed again.
    ReplayRange(target, 0, writes.size());
}

void CacheArchive::ReplayRange(Archive& target, std::size_t position, std::size_t end) const
{
    while (position < end)
    {
        const auto kind = Kind(writes[position++]);
        const auto labelLength = Take<LabelLength>(position);
        // The label views the recording itself, which must not grow during a replay, since an
        // append can move its memory. The target therefore must not be this same archive.
        const Label label(writes.data() + position, labelLength);
        position += labelLength;
        switch (kind)
        {
        case Kind::Color:
            target.WriteColor(label, Take<Color>(position));
            break;
        case Kind::Rectangle:
            target.WriteRectangle(label, Take<Rectangle>(position));
            break;
        case Kind::Size:
            target.WriteSize(label, Take<Size>(position));
            break;
        case Kind::Point:
            target.WritePoint(label, Take<Point>(position));
            break;
        case Kind::Quaternion:
            target.WriteQuaternion(label, Take<Quaternion>(position));
            break;
        case Kind::Matrix44:
            target.WriteMatrix44(label, Take<Matrix44>(position));
            break;
        case Kind::Matrix33:
            target.WriteMatrix33(label, Take<Matrix33>(position));
            break;
        case Kind::Vector3:
            target.WriteVector3(label, Take<Vector3>(position));
            break;
        case Kind::String:
        {
            const auto length = Take<StringLength>(position);
            // The characters are copied out because they may lie at an odd offset: in a first
            // entry with a 4-character label they begin at 1 + 4 + 4 + 2 = 11. WriteString has cut
            // the length to what the array holds.
            std::array<char16_t, maxStringLength> characters;
            std::memcpy(characters.data(), writes.data() + position, length * sizeof(char16_t));
            position += length * sizeof(char16_t);
            target.WriteString(label, StringView(characters.data(), length));
            break;
        }
        case Kind::Bool:
            target.WriteBool(label, Take<bool>(position));
            break;
        case Kind::Double:
            target.WriteDouble(label, Take<double>(position));
            break;
        case Kind::Float:
            target.WriteFloat(label, Take<float>(position));
            break;
        case Kind::UnsignedInt:
            target.WriteUnsignedInt(label, Take<std::uint32_t>(position));
            break;
        case Kind::Int:
            target.WriteInt(label, Take<int>(position));
            break;
        case Kind::Record:
        case Kind::FramedRecord:
        {
            const auto recordEnd = std::size_t(Take<RecordEnd>(position));
            // Take has moved the position past the stored end, so it now stands at the first of
            // the record's own writes.
            const NestedWrites record(*this, position, recordEnd);
            kind == Kind::FramedRecord ? target.WriteFramedArchivable(label, record)
                                       : target.WriteArchivable(label, record);
            // Goes on behind the record whether or not the target asked it to write, so a target
            // that ignores records still gets the later values.
            position = recordEnd;
            break;
        }
        }
    }
}

void CacheArchive::WriteColor(Label label, const Color& value)
{
    Add(Kind::Color, label, value);
}

void CacheArchive::WriteRectangle(Label label, const Rectangle& value)
{
    Add(Kind::Rectangle, label, value);
}

void CacheArchive::WriteSize(Label label, const Size& value)
{
    Add(Kind::Size, label, value);
}

void CacheArchive::WritePoint(Label label, const Point& value)
{
    Add(Kind::Point, label, value);
}

void CacheArchive::WriteQuaternion(Label label, const Quaternion& value)
{
    Add(Kind::Quaternion, label, value);
}

void CacheArchive::WriteMatrix44(Label label, const Matrix44& value)
{
    Add(Kind::Matrix44, label, value);
}

void CacheArchive::WriteMatrix33(Label label, const Matrix33& value)
{
    Add(Kind::Matrix33, label, value);
}

void CacheArchive::WriteVector3(Label label, const Vector3& value)
{
    Add(Kind::Vector3, label, value);
}

void CacheArchive::WriteString(Label label, StringView value)
{
    // Cutting first keeps the count and the characters in step. Three characters take 2 bytes of
    // count and 6 of text after the header.
    const StringView kept = value.substr(0, maxStringLength);
    Add(Kind::String, label, StringLength(kept.size()));
    writes.append(reinterpret_cast<const char*>(kept.data()), kept.size() * sizeof(char16_t));
}

void CacheArchive::WriteBool(Label label, bool value)
{
    Add(Kind::Bool, label, value);
}

void CacheArchive::WriteDouble(Label label, double value)
{
    Add(Kind::Double, label, value);
}

void CacheArchive::WriteFloat(Label label, float value)
{
    Add(Kind::Float, label, value);
}

void CacheArchive::WriteUnsignedInt(Label label, std::uint32_t value)
{
    Add(Kind::UnsignedInt, label, value);
}

void CacheArchive::WriteInt(Label label, int value)
{
    Add(Kind::Int, label, value);
}

void CacheArchive::WriteArchivable(Label label, const Archivable& record)
{
    // The record is asked for its values now, so changes made to it before the replay do not show
    // there.
    AddArchivable(label, record, false);
}

void CacheArchive::WriteFramedArchivable(Label label, const Archivable& record)
{
    AddArchivable(label, record, true);
}

void CacheArchive::AddArchivable(Label label, const Archivable& record, bool isFramed)
{
    // The record writes to this very archive, because the Fields of its owner may be what describes it; its end is
    // known once it has written.
    Add(isFramed ? Kind::FramedRecord : Kind::Record, label, RecordEnd(0));
    // Kept as an offset, not a pointer, because the record's writes can move the string's memory.
    const std::size_t endPosition = writes.size() - sizeof(RecordEnd);
    record.Write(*this);
    const auto end = RecordEnd(writes.size());
    // Inner records have filled in their ends by now, each at its own offset. For a first entry
    // with an empty label the end lies at bytes 5 to 12; if the record writes one unlabelled bool
    // of 6 bytes, the end is 13 + 6 = 19. A record that writes nothing ends where it begins and
    // replays as an empty one.
    std::memcpy(writes.data() + endPosition, &end, sizeof(RecordEnd));
}

} // namespace Velk
