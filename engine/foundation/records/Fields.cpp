/*
 * Carries each field that a record describes in one of several directions: read from the archive,
 * written to it, put straight into its raw output file, or added to a sum. Most operators try the
 * raw output first, then choose by isReading. Reads of floating-point values are checked
 * afterwards, either against the bounds of the field or for being finite, and a bad number is
 * reported but left in place. Raw output must yield the same bytes as the archive's own encoding,
 * since a record may mix both routes.
 */
#include "engine/foundation/records/Fields.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/math/Matrix44.h"
#include "engine/foundation/math/Point.h"
#include "engine/foundation/math/Quaternion.h"
#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/math/Size.h"
#include "engine/foundation/math/Vector3.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringUtilities.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

namespace Velk
{
namespace
{

using NameText = FixedString<256>;

// A raw output takes a compound value's bytes at once, which are its members in the order of the encoding.
static_assert(sizeof(Vector3) == 3 * sizeof(float) && offsetof(Vector3, z) == 2 * sizeof(float));
static_assert(sizeof(Quaternion) == 4 * sizeof(float) && offsetof(Quaternion, w) == 3 * sizeof(float));
static_assert(sizeof(Color) == 4 * sizeof(float) && offsetof(Color, alpha) == 3 * sizeof(float));
// The rows must lie in this order without gaps, as the matrix is also cast to nine floats when its
// bounds are checked.
static_assert(sizeof(Matrix33) == 3 * sizeof(Vector3) && offsetof(Matrix33, up) == sizeof(Vector3) &&
              offsetof(Matrix33, forward) == 2 * sizeof(Vector3));
static_assert(sizeof(Matrix44) == 16 * sizeof(float));
static_assert(sizeof(Rectangle) == 4 * sizeof(int) && offsetof(Rectangle, top) == sizeof(int) &&
              offsetof(Rectangle, bottom) == 3 * sizeof(int));
static_assert(sizeof(Point) == 2 * sizeof(int) && offsetof(Point, y) == sizeof(int));
static_assert(sizeof(Size) == 2 * sizeof(int) && offsetof(Size, height) == sizeof(int));

bool IsAscii(std::string_view text)
{
    // Where char is signed, a byte from 0x80 up is negative and would pass the comparison without
    // the cast.
    for (const char character : text)
        if (static_cast<unsigned char>(character) >= 0x80)
            return false;
    return true;
}

} // namespace

void Fields::ReadBounded(Label label, float& value, const ValueBounds& bounds)
{
    // The bounds hold no NaN or infinity, so they say all that is wrong with one.
    const int unkeptValuesBefore = archive.GetUnkeptValueCount();
    // The count of unkept values has to be taken before this read: CheckBounds sees a badly
    // written number only by the count having grown.
    archive.ReadFloat(label, value);
    CheckBounds(label, value, Format("%g", value), bounds, unkeptValuesBefore);
}

void Fields::ReadBounded(Label label, double& value, const ValueBounds& bounds)
{
    const int unkeptValuesBefore = archive.GetUnkeptValueCount();
    archive.ReadDouble(label, value);
    CheckBounds(label, value, Format("%g", value), bounds, unkeptValuesBefore);
}

void Fields::ReadBounded(Label label, int& value, const ValueBounds& bounds)
{
    const int unkeptValuesBefore = archive.GetUnkeptValueCount();
    archive.ReadInt(label, value);
    CheckBounds(label, value, Format("%d", value), bounds, unkeptValuesBefore);
}

void Fields::ReadBounded(Label label, Vector3& value, const ValueBounds& bounds)
{
    const int unkeptValuesBefore = archive.GetUnkeptValueCount();
    archive.ReadVector3(label, value);
    // Viewed as three floats, so that one check serves vectors and matrices alike.
    CheckEachBounds(label, std::bit_cast<std::array<float, 3>>(value), bounds, unkeptValuesBefore);
}

void Fields::ReadBounded(Label label, Matrix33& value, const ValueBounds& bounds)
{
    const int unkeptValuesBefore = archive.GetUnkeptValueCount();
    archive.ReadMatrix33(label, value);
    CheckEachBounds(label, std::bit_cast<std::array<float, 9>>(value), bounds, unkeptValuesBefore);
}

/// A label that the input lacks leaves the value as it was, which must be one that the game can take too.
void Fields::CheckBounds(Label label, double value, StringView valueText, const ValueBounds& givenBounds,
                         int unkeptValuesBefore)
{
    // Waived bounds are replaced rather than skipped, so a NaN or an infinity is still reported.
    const ValueBounds& bounds = archive.AreBoundsWaived() ? finite : givenBounds;
    // A value that could not be kept is reported as such and its bounds are not tested, which
    // leaves one report for each field.
    if (archive.GetUnkeptValueCount() != unkeptValuesBefore)
        ReportError("%s is not written as a number that it can hold; it must be %s.\n", label, bounds.Describe());
    else if (!bounds.Contains(value))
        ReportError("%s is %s, which the game cannot take; it must be %s.\n", label, valueText, bounds.Describe());
}

void Fields::CheckEachBounds(Label label, std::span<const float> numbers, const ValueBounds& givenBounds,
                             int unkeptValuesBefore)
{
    const ValueBounds& bounds = archive.AreBoundsWaived() ? finite : givenBounds;
    // Only the first unfit number is named: with bounds of 0 to 4, a vector (1, 5, 9) is reported
    // for its 5.
    const auto unfit = std::ranges::find_if_not(numbers, [&](float number) { return bounds.Contains(number); });
    if (archive.GetUnkeptValueCount() != unkeptValuesBefore)
        ReportError("%s is not written as numbers that it can hold; each must be %s.\n", label, bounds.Describe());
    else if (unfit != numbers.end())
        ReportError("%s holds %g, which the game cannot take; each of its numbers must be %s.\n", label, *unfit,
                    bounds.Describe());
}

void Fields::ReportIfNotFinite(Label label, std::span<const float> numbers)
{
    const auto unfit = std::ranges::find_if_not(numbers, [](float number) { return std::isfinite(number); });
    if (unfit == numbers.end())
        return;
    // A lone number is reported as the value itself, one of several as something that the value
    // holds.
    if (numbers.size() == 1)
        ReportError("%s is %g, which the game cannot take; it must be a finite number.\n", label, *unfit);
    else
        ReportError("%s holds %g, which the game cannot take; each of its numbers must be finite.\n", label, *unfit);
}

void Fields::ReportIfNotFinite(Label label, double number)
{
    if (!std::isfinite(number))
        ReportError("%s is %g, which the game cannot take; it must be a finite number.\n", label, number);
}

void Fields::operator()(Label label, std::uint32_t& value)
{
    // The raw output serves writing only, so it is tested before the direction.
    if (raw)
        return PutRaw(value);
    isReading ? archive.ReadUnsignedInt(label, value) : archive.WriteUnsignedInt(label, value);
}

void Fields::operator()(Label label, double& value)
{
    if (raw)
        return PutRaw(value);
    if (!isReading)
        return archive.WriteDouble(label, value);
    archive.ReadDouble(label, value);
    // This runs even if the label was missing, so a NaN that the field held before is reported
    // too.
    if (archive.AreFiniteNumbersRequired())
        ReportIfNotFinite(label, value);
}

void Fields::operator()(Label label, Color& value)
{
    if (raw)
        return PutRaw(value);
    if (!isReading)
        return archive.WriteColor(label, value);
    archive.ReadColor(label, value);
    CheckFinite(label, value);
}

void Fields::operator()(Label label, Point& value)
{
    if (raw)
        return PutRaw(value);
    // Points, sizes and rectangles hold ints, which have no NaN or infinity, so nothing is checked
    // after their reads.
    isReading ? archive.ReadPoint(label, value) : archive.WritePoint(label, value);
}

void Fields::operator()(Label label, Size& value)
{
    if (raw)
        return PutRaw(value);
    isReading ? archive.ReadSize(label, value) : archive.WriteSize(label, value);
}

void Fields::operator()(Label label, Rectangle& value)
{
    if (raw)
        return PutRaw(value);
    isReading ? archive.ReadRectangle(label, value) : archive.WriteRectangle(label, value);
}

void Fields::operator()(Label label, Quaternion& value)
{
    if (raw)
        return PutRaw(value);
    if (!isReading)
        return archive.WriteQuaternion(label, value);
    archive.ReadQuaternion(label, value);
    CheckFinite(label, value);
}

void Fields::operator()(Label label, Matrix33& value)
{
    if (raw)
        return PutRaw(value);
    if (!isReading)
        return archive.WriteMatrix33(label, value);
    archive.ReadMatrix33(label, value);
    CheckFinite(label, value);
}

void Fields::operator()(Label label, Matrix44& value)
{
    if (raw)
        return PutRaw(value);
    if (!isReading)
        return archive.WriteMatrix44(label, value);
    archive.ReadMatrix44(label, value);
    CheckFinite(label, value);
}

void Fields::operator()(Label label, StringBuffer text)
{
    if (raw)
        return PutRawString(text.View());
    isReading ? archive.ReadString(label, text) : archive.WriteString(label, text);
}

void Fields::operator()(Label label, SingleLineArchivable& value)
{
    // There is no raw shortcut here: the value itself chooses which calls to make on the archive,
    // and so how it is encoded.
    isReading ? archive.ReadSingleLineArchivable(label, value) : archive.WriteSingleLineArchivable(label, value);
}

void Fields::operator()(Label label, Archivable& record)
{
    // As the encoding would: the record's own values, with nothing around them.
    if (raw)
        return record.Write(archive);
    isReading ? archive.ReadArchivable(label, record) : archive.WriteArchivable(label, record);
}

void Fields::String(Label label, DynamicString& text, int capacity)
{
    if (raw)
        return PutRawString(text);
    if (!isReading)
        return archive.WriteString(label, text);

    // A DynamicString has no fixed room to read into, so the text passes through a temporary
    // buffer of the given capacity.
    std::u16string units(capacity, 0);
    StringBuffer buffer(units);
    // The old text goes in first. Without this, a label that the input lacks would empty the
    // string instead of leaving it as it was.
    buffer.Assign(text);
    archive.ReadString(label, buffer);
    text = buffer.View();
}

void Fields::Bits(Label label, std::uint32_t& value, int bitCount)
{
    // Bits go through the archive in every mode, as it alone decides whether the bit count is
    // honoured.
    isReading ? archive.ReadBits(label, value, bitCount) : archive.WriteBits(label, value, bitCount);
}

void Fields::Degrees(Label label, float& radians, DegreesRead& read, float writtenDegreesPerRadian)
{
    DescribeDegrees(label, radians, read, writtenDegreesPerRadian, nullptr);
}

void Fields::Degrees(Label label, float& radians, DegreesRead& read, float writtenDegreesPerRadian,
                     const ValueBounds& bounds)
{
    DescribeDegrees(label, radians, read, writtenDegreesPerRadian, &bounds);
}

// Both Degrees overloads end here; null bounds mean that the number is held to no range of its
// own.
void Fields::DescribeDegrees(Label label, float& radians, DegreesRead& read, float writtenDegreesPerRadian,
                             const ValueBounds* bounds)
{
    // The sum takes the radians that are held. Degrees would make records with equal angles differ
    // by what their files said.
    if (sum)
        return SumOnly(radians);

    // This is the number to write, and on a read the one that stays if the label is missing.
    float degrees = read.GetDegrees(radians, writtenDegreesPerRadian);
    if (bounds)
        (*this)(label, degrees, *bounds);
    else
        (*this)(label, degrees);
    // Writing must not touch the angle: converting it back from degrees could change its last
    // bits.
    if (!isReading)
        return;
    radians = degrees * radiansPerDegree;
    // Keeps the pair for the next write. If a file says 90, the angle becomes about 1.5708, and 90
    // is written again exactly for as long as those radians stay the same bit for bit. Once they
    // change, the angle is converted by the record's factor.
    read.Remember(radians, degrees);
}

void Fields::Inline(Archivable& block)
{
    // A record's Write would describe the block to writing fields, which pass over what it leaves unwritten.
    if (Record* record = isVisiting ? dynamic_cast<Record*>(&block) : nullptr)
        return record->Describe(*this);
    // The block gets no label or frame, so its values stand among those of the record around it.
    // Visiting fields come here too when the block is not a Record.
    isReading ? block.Read(archive) : block.Write(archive);
}

int Fields::ReadName(Label label, NameTable names)
{
    // Starts empty, so a missing label gives -1 and not the value that the field held before.
    NameText text;
    archive.ReadString(label, text);
    // With the names WATER and SODIUM, "STEAM" is reported here, gives -1 and is then noted as
    // unkept. "Invalid" gives -1 with neither. An empty text is reported, but not noted.
    const int value = ConvertName(names, text);

    // It would be written back as Invalid. An empty name has nothing to lose, and is what a missing label gives.
    if (value < 0 && !text.IsEmpty() && !StringEquals(text, invalidEnumName))
        archive.NoteUnkeptValue(label);
    return value;
}

void Fields::WriteName(Label label, std::string_view name)
{
    // The names of enumerations are ASCII, each letter one unit.
    if (raw && name.size() < std::size_t(NameText::capacity) && IsAscii(name))
    {
        std::array<char16_t, NameText::capacity> units;
        // Widening each char to one unit is right for ASCII alone; in UTF-8, a letter beyond it
        // takes several bytes. Only the units filled here are used, so the rest of the array may
        // stay unset.
        std::ranges::copy(name, units.begin());
        return PutRawString(StringView(units.data(), name.size()));
    }
    // Other names are converted from UTF-8 first. With a raw output this still fits, as the
    // archive writes the same layout itself.
    NameText text;
    text.GetBuffer().AssignUtf8(name);
    archive.WriteString(label, text);
}

void Fields::PutRawString(StringView text)
{
    // The count is of units, not bytes: "SODIUM" gives a count of 6 in four bytes, then 12 bytes
    // of text. An empty text is its zero count alone.
    PutRaw(std::uint32_t(text.size()));
    if (!text.empty())
        raw->Write(text.data(), int(text.size() * sizeof(char16_t)));
}

// Runs the same Describe that reads and writes the record, so a field added there enters the sum
// as well. That shared method is why the record is not const. The sum is complete only once
// Describe has returned.
std::uint32_t CalculateCheckSumOfRecord(Record& record)
{
    CheckSumArchive sum;
    Fields fields = Fields::Summing(sum);
    record.Describe(fields);
    return sum.GetSum();
}

} // namespace Velk
