#include "engine/foundation/records/Fields.h"

#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringUtilities.h"

#include <string>

namespace Velk
{
namespace
{

using NameText = FixedString<256>;

} // namespace

void Fields::operator()(Label label, std::uint32_t& value)
{
    isReading ? archive.ReadUnsignedInt(label, value) : archive.WriteUnsignedInt(label, value);
}

void Fields::operator()(Label label, double& value)
{
    isReading ? archive.ReadDouble(label, value) : archive.WriteDouble(label, value);
}

void Fields::operator()(Label label, Color& value)
{
    isReading ? archive.ReadColor(label, value) : archive.WriteColor(label, value);
}

void Fields::operator()(Label label, Point& value)
{
    isReading ? archive.ReadPoint(label, value) : archive.WritePoint(label, value);
}

void Fields::operator()(Label label, Size& value)
{
    isReading ? archive.ReadSize(label, value) : archive.WriteSize(label, value);
}

void Fields::operator()(Label label, Rectangle& value)
{
    isReading ? archive.ReadRectangle(label, value) : archive.WriteRectangle(label, value);
}

void Fields::operator()(Label label, Quaternion& value)
{
    isReading ? archive.ReadQuaternion(label, value) : archive.WriteQuaternion(label, value);
}

void Fields::operator()(Label label, Matrix33& value)
{
    isReading ? archive.ReadMatrix33(label, value) : archive.WriteMatrix33(label, value);
}

void Fields::operator()(Label label, Matrix44& value)
{
    isReading ? archive.ReadMatrix44(label, value) : archive.WriteMatrix44(label, value);
}

void Fields::operator()(Label label, StringBuffer text)
{
    isReading ? archive.ReadString(label, text) : archive.WriteString(label, text);
}

void Fields::operator()(Label label, SingleLineArchivable& value)
{
    isReading ? archive.ReadSingleLineArchivable(label, value) : archive.WriteSingleLineArchivable(label, value);
}

void Fields::operator()(Label label, Archivable& record)
{
    isReading ? archive.ReadArchivable(label, record) : archive.WriteArchivable(label, record);
}

void Fields::String(Label label, DynamicString& text, int capacity)
{
    if (!isReading)
        return archive.WriteString(label, text);

    std::u16string units(capacity, 0);
    StringBuffer buffer(units);
    buffer.Assign(text);
    archive.ReadString(label, buffer);
    text = buffer.View();
}

void Fields::Bits(Label label, std::uint32_t& value, int bitCount)
{
    isReading ? archive.ReadBits(label, value, bitCount) : archive.WriteBits(label, value, bitCount);
}

void Fields::Degrees(Label label, float& radians, DegreesRead& read, float writtenDegreesPerRadian)
{
    if (sum)
        return SumOnly(radians);

    float degrees = read.GetDegrees(radians, writtenDegreesPerRadian);
    (*this)(label, degrees);
    if (!isReading)
        return;
    radians = degrees * radiansPerDegree;
    read.Remember(radians, degrees);
}

void Fields::Inline(Archivable& block)
{
    isReading ? block.Read(archive) : block.Write(archive);
}

int Fields::ReadName(Label label, NameTable names)
{
    NameText text;
    archive.ReadString(label, text);
    const int value = ConvertName(names, text);

    // It would be written back as Invalid. An empty name has nothing to lose, and is what a missing label gives.
    if (value < 0 && !text.IsEmpty() && !StringEquals(text, invalidEnumName))
        archive.NoteUnkeptValue(label);
    return value;
}

void Fields::WriteName(Label label, std::string_view name)
{
    NameText text;
    text.GetBuffer().AssignUtf8(name);
    archive.WriteString(label, text);
}

std::uint32_t CalculateCheckSumOfRecord(Record& record)
{
    CheckSumArchive sum;
    Fields fields = Fields::Summing(sum);
    record.Describe(fields);
    return sum.GetSum();
}

} // namespace Velk
