#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/files/File.h"
#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/math/Vector3.h"
#include "engine/foundation/records/Archive.h"
#include "engine/foundation/records/CheckSumArchive.h"
#include "engine/foundation/records/DegreesRead.h"
#include "engine/foundation/records/Enum.h"
#include "engine/foundation/records/ListReader.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/records/ValueBounds.h"

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <span>

namespace Velk
{

/// The numbers that an enumeration stored by number holds: Invalid and each of its values.
template<CountedEnum Enum>
inline constexpr ValueBounds numbersOf = {.least = double(Enum::Invalid), .most = double(enumCount<Enum> - 1)};

/// A struct with a Describe but no base class: a record that stays an aggregate and carries no table pointer.
template<class T>
concept PlainRecord = !std::derived_from<T, Archivable> && requires(T & record, Fields& fields)
{
    record.Describe(fields);
};

/// A value that an encoding without labels writes as the bytes that it has in memory.
template<class T>
concept RawValue =
    std::same_as<T, int> || std::same_as<T, std::uint32_t> || std::same_as<T, float> || std::same_as<T, double>;

/// A container whose elements lie in a row and are each written as their bytes.
template<class Container>
concept RawValueRow =
    std::ranges::contiguous_range<Container> && RawValue<std::remove_cv_t<std::ranges::range_value_t<Container>>>;

/// An archive with a direction. A record lists its fields to it once, and that list reads them, writes them and, for
/// the state of the simulation, sums them for the checksums that peers compare. Into an archive that has a raw
/// output, the binary encoding, values are written straight into its file, and nested records straight to these
/// fields: a saved game is some millions of values.
class Fields
{
public:
    static Fields Reading(Archive& archive) { return Fields(archive, true); }

    /// Into a CheckSumArchive, this is summing.
    static Fields Writing(Archive& archive) { return Fields(archive, false); }

    /// Adds each value to the archive's sum by the rule of its type; labels and the counts of lists count for nothing.
    static Fields Summing(CheckSumArchive& archive) { return Fields(archive, false); }

    /// Hands every field to the archive as writing does, the fields of a record that writes nothing too, for an
    /// archive that looks at what a record holds rather than at its values.
    static Fields Visiting(Archive& archive) { return Fields(archive, false, true); }

    bool IsReading() const { return isReading; }

    /// Also while summing, which is writing to a sum; not while visiting.
    bool IsWriting() const { return !isReading && !isVisiting; }

    bool IsSumming() const { return sum != nullptr; }
    Archive& GetArchive() const { return archive; }

    // One value under a label.

    void operator()(Label label, bool& value)
    {
        if (sum)
            *sum += value ? 1 : 0;
        else if (raw)
            PutRaw(std::uint8_t(value ? 1 : 0));
        else
            isReading ? archive.ReadBool(label, value) : archive.WriteBool(label, value);
    }
    void operator()(Label label, int& value)
    {
        if (sum)
            *sum += std::uint32_t(value);
        else if (raw)
            PutRaw(value);
        else
            isReading ? archive.ReadInt(label, value) : archive.WriteInt(label, value);
    }
    void operator()(Label label, float& value)
    {
        if (sum)
            *sum += CalculateCheckSumOfFloat(value);
        else if (raw)
            PutRaw(value);
        else if (!isReading)
            archive.WriteFloat(label, value);
        else
        {
            archive.ReadFloat(label, value);
            CheckFinite(label, value);
        }
    }
    void operator()(Label label, Vector3& value)
    {
        if (raw)
            PutRaw(value);
        else if (!isReading)
            archive.WriteVector3(label, value);
        else
        {
            archive.ReadVector3(label, value);
            CheckFinite(label, value);
        }
    }
    /// A number that the game divides, builds or sizes by: a read that lies beyond the bounds, or that is not written
    /// as a number, is reported where it stands. Writing and summing are as for any number, and take no call: a saved
    /// game writes some hundred thousand of them.
    void operator()(Label label, float& value, const ValueBounds& bounds)
    {
        isReading ? ReadBounded(label, value, bounds) : (*this)(label, value);
    }
    void operator()(Label label, double& value, const ValueBounds& bounds)
    {
        isReading ? ReadBounded(label, value, bounds) : (*this)(label, value);
    }
    void operator()(Label label, int& value, const ValueBounds& bounds)
    {
        isReading ? ReadBounded(label, value, bounds) : (*this)(label, value);
    }

    /// As above, for each number of the value.
    void operator()(Label label, Vector3& value, const ValueBounds& bounds)
    {
        isReading ? ReadBounded(label, value, bounds) : (*this)(label, value);
    }
    void operator()(Label label, Matrix33& value, const ValueBounds& bounds)
    {
        isReading ? ReadBounded(label, value, bounds) : (*this)(label, value);
    }

    /// With the bounds where the archive reads the state of a game, which requires finite numbers; as any value
    /// elsewhere, such as in a command, whose user checks what it takes.
    void BoundedInState(Label label, auto& value, const ValueBounds& bounds)
    {
        if (archive.AreFiniteNumbersRequired())
            (*this)(label, value, bounds);
        else
            (*this)(label, value);
    }

    void operator()(Label label, std::uint32_t& value);
    void operator()(Label label, double& value);
    void operator()(Label label, Color& value);
    void operator()(Label label, Point& value);
    void operator()(Label label, Size& value);
    void operator()(Label label, Rectangle& value);
    void operator()(Label label, Quaternion& value);
    void operator()(Label label, Matrix33& value);
    void operator()(Label label, Matrix44& value);
    void operator()(Label label, StringBuffer text);
    void operator()(Label label, SingleLineArchivable& value);
    void operator()(Label label, SingleLineArchivable&& value) { (*this)(label, value); }
    void operator()(Label label, Archivable& record);

    /// As every encoding would have it: the value lists its own fields under the label, to these fields.
    void operator()(Label label, SingleLineRecord& value) { value.Describe(label, *this); }
    void operator()(Label label, SingleLineRecord&& value) { value.Describe(label, *this); }

    /// An encoding without labels nests a record as its own values, and a sum as its own terms, so the record lists
    /// them to these fields; every other encoding is given the record.
    void operator()(Label label, Record& record)
    {
        if (raw || sum)
            record.Describe(*this);
        else
            isReading ? archive.ReadArchivable(label, record) : archive.WriteArchivable(label, record);
    }

    template<PlainRecord T>
    void operator()(Label label, T& record)
    {
        Nested(label, [&] { record.Describe(*this); });
    }

    /// By name. Reading always overwrites the value: a missing or unknown name is reported and gives Invalid. It sums
    /// as its number.
    template<NamedEnum Enum>
    void operator()(Label label, Enum& value)
    {
        if (sum)
            *sum += std::uint32_t(value);
        else if (isReading)
            value = Enum(ReadName(label, nameTable<Enum>));
        else
            WriteName(label, EnumName(value));
    }

    // Where the sum and the saved values part: each is marked at its field.

    /// Saved, but left out of the sum.
    void Unsummed(Label label, auto& value)
    {
        if (!sum)
            (*this)(label, value);
    }

    /// Summed, but not saved: a value derived from others, or counted in another way than it is stored.
    void SumOnly(auto... values)
    {
        if (sum)
            *sum += CalculateCheckSumOfValues(values...);
    }

    /// An enumeration by number. Whatever number is read is kept, so check it with IsValid where it is used.
    template<class Enum>
    void Number(Label label, Enum& value)
    {
        int number = int(value);
        (*this)(label, number);
        if (isReading)
            value = Enum(number);
    }

    /// As Number, but a missing label gives Invalid instead of leaving the value as it was.
    template<class Enum>
    void NumberOrInvalid(Label label, Enum& value)
    {
        if (isReading)
            value = Enum::Invalid;
        Number(label, value);
    }

    /// As Number, for an enumeration that the game tells apart: a number read beyond the bounds, such as
    /// `numbersOf<Enum>`, is reported where it stands.
    template<class Enum>
    void Number(Label label, Enum& value, const ValueBounds& bounds)
    {
        int number = int(value);
        (*this)(label, number, bounds);
        if (isReading)
            value = Enum(number);
    }

    template<class Enum>
    void NumberOrInvalid(Label label, Enum& value, const ValueBounds& bounds)
    {
        if (isReading)
            value = Enum::Invalid;
        Number(label, value, bounds);
    }

    /// A heap string, of which a read keeps at most capacity - 1 units.
    void String(Label label, DynamicString& text, int capacity);

    /// A number that takes only `bitCount` bits of a network message.
    void Bits(Label label, std::uint32_t& value, int bitCount);

    /// An angle that is held in radians and stored in degrees. It is written with the degrees that it was read with, or
    /// with the factor once it has changed in memory.
    void Degrees(Label label, float& radians, DegreesRead& read, float writtenDegreesPerRadian = degreesPerRadian);
    /// As above, for an angle that the game divides or turns by: the degrees read are held to the bounds.
    void Degrees(Label label, float& radians, DegreesRead& read, float writtenDegreesPerRadian,
                 const ValueBounds& bounds);

    // Groups of values.

    /// A block whose fields stand among its owner's, with no label of its own.
    void Inline(Archivable& block);

    /// A nested record that has no class: `describe()` lists its fields.
    void Nested(Label label, std::invocable auto describe)
    {
        if (raw || sum)
            return describe();
        NestedRecord record(describe);
        (*this)(label, record);
    }

    /// As Nested, but a reader may take the record in part or not at all, as one without the record's owner does:
    /// what it leaves is passed over. An empty one is not read, and its fields keep their values.
    void Framed(Label label, std::invocable auto describe)
    {
        NestedRecord record(describe);
        isReading ? archive.ReadFramedArchivable(label, record) : archive.WriteFramedArchivable(label, record);
    }

    /// Every element, with no count, each under a label made from its index: "ability:%d". A sum counts no label,
    /// and an encoding without labels writes none, so none is made for them.
    void Indexed(std::string_view labelFormat, auto& items)
    {
        if constexpr (RawValueRow<decltype(items)>)
        {
            if (raw)
                return PutRawRow(items);
        }
        int index = 0;
        for (auto& item : items)
        {
            if (!makesLabels)
                (*this)(labelFormat, item);
            else
                (*this)(FormattedLabel(labelFormat, index++), item);
        }
    }

    /// As above, for numbers that the game divides, builds or sizes by: each that is read is held to the bounds.
    void Indexed(std::string_view labelFormat, auto& items, const ValueBounds& bounds)
    {
        if (!isReading)
            return Indexed(labelFormat, items);
        int index = 0;
        for (auto& item : items)
            (*this)(FormattedLabel(labelFormat, index++), item, bounds);
    }

    /// Every element, with no count, each under a label made from its key's name: "DamagePerBank:%s". As with
    /// `Indexed`, no label is made for a sum or an encoding that writes none.
    template<NamedEnum Enum, class T>
    void Keyed(std::string_view labelFormat, EnumArray<Enum, T>& items)
    {
        if constexpr (RawValue<T>)
        {
            if (raw)
                return PutRawRow(items);
        }
        for (Enum key : EnumValues<Enum>())
        {
            if (!makesLabels)
                (*this)(labelFormat, items[key]);
            else
                (*this)(FormattedLabel(labelFormat, EnumName(key)), items[key]);
        }
    }

    /// As above, each number that is read held to the bounds.
    template<NamedEnum Enum, class T>
    void Keyed(std::string_view labelFormat, EnumArray<Enum, T>& items, const ValueBounds& bounds)
    {
        if (!isReading)
            return Keyed(labelFormat, items);
        for (Enum key : EnumValues<Enum>())
            (*this)(FormattedLabel(labelFormat, EnumName(key)), items[key], bounds);
    }

    // Counted lists: a count, then that many items. Items beyond a fixed capacity draw a warning and are read and
    // dropped. Instead of an item label, each form takes a function that describes one item.

    /// Reading replaces the contents. Each item is read where it will stay, so its address may be kept.
    void List(Label countLabel, Label itemLabel, auto& items)
    {
        if constexpr (RawValueRow<decltype(items)>)
        {
            if (raw)
                return PutRawCountedRow(items);
        }
        List(countLabel, items, [&](auto& item) { (*this)(itemLabel, item); });
    }

    template<class Container, std::invocable<typename Container::value_type&> DescribeItem>
    void List(Label countLabel, Container& items, DescribeItem describeItem)
    {
        if (isReading)
            ReadList(countLabel, items, describeItem);
        else
            WriteList(countLabel, items, describeItem);
    }

    /// An array of a fixed size, which is written whole. Elements beyond the count that is read keep their values.
    void Array(Label countLabel, Label itemLabel, auto& items)
    {
        if constexpr (RawValueRow<decltype(items)>)
        {
            if (raw)
                return PutRawCountedRow(items);
        }
        Array(countLabel, items, [&](auto& item) { (*this)(itemLabel, item); });
    }

    /// As above, each number that is read held to the bounds.
    void Array(Label countLabel, Label itemLabel, auto& items, const ValueBounds& bounds)
    {
        if (!isReading)
            return Array(countLabel, itemLabel, items);
        Array(countLabel, items, [&](auto& item) { (*this)(itemLabel, item, bounds); });
    }

    template<class Container, std::invocable<typename Container::value_type&> DescribeItem>
    void Array(Label countLabel, Container& items, DescribeItem describeItem)
    {
        if (isReading)
            ReadArray(countLabel, std::span<typename Container::value_type>(items), describeItem);
        else
            WriteList(countLabel, items, describeItem);
    }

private:
    template<class Describe>
    class NestedRecord final : public Archivable
    {
    public:
        explicit NestedRecord(Describe& describe) : describe(describe) {}
        void Read(Archive&) override { describe(); }
        void Write(Archive&) const override { describe(); }

    private:
        Describe& describe;
    };

    Fields(Archive& archive, bool isReading, bool isVisiting = false)
        : archive(archive), isReading(isReading), isVisiting(isVisiting),
          sum(isReading ? nullptr : archive.GetSumTarget()), raw(isReading ? nullptr : archive.GetRawOutput()),
          makesLabels(isReading || (!sum && archive.WritesLabels()))
    {}

    template<class T>
    void PutRaw(const T& value)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        raw->Write(&value, int(sizeof(T)));
    }

    void PutRawRow(const auto& items)
    {
        // An empty container may hold no storage at all, which no copy may be given.
        if (!std::ranges::empty(items))
            raw->Write(std::ranges::data(items), int(sizeof(*std::ranges::data(items)) * std::ranges::size(items)));
    }

    void PutRawString(StringView text);

    void PutRawCountedRow(const auto& items)
    {
        PutRaw(int(std::ranges::size(items)));
        PutRawRow(items);
    }

    void ReadBounded(Label label, float& value, const ValueBounds& bounds);
    void ReadBounded(Label label, double& value, const ValueBounds& bounds);
    void ReadBounded(Label label, int& value, const ValueBounds& bounds);
    void ReadBounded(Label label, Vector3& value, const ValueBounds& bounds);
    void ReadBounded(Label label, Matrix33& value, const ValueBounds& bounds);
    void CheckBounds(Label label, double value, StringView valueText, const ValueBounds& bounds,
                     int unkeptValuesBefore);
    void CheckEachBounds(Label label, std::span<const float> numbers, const ValueBounds& bounds,
                         int unkeptValuesBefore);
    /// With no bounds, or with those that the degrees read must lie within.
    void DescribeDegrees(Label label, float& radians, DegreesRead& read, float writtenDegreesPerRadian,
                         const ValueBounds* bounds);

    /// Where the archive requires finite numbers: a value of floats that holds NaN or an infinity is reported.
    template<class T>
    void CheckFinite(Label label, const T& value)
    {
        if (archive.AreFiniteNumbersRequired())
            ReportIfNotFinite(label, std::bit_cast<std::array<float, sizeof(T) / sizeof(float)>>(value));
    }
    void ReportIfNotFinite(Label label, std::span<const float> numbers);
    void ReportIfNotFinite(Label label, double number);

    int ReadName(Label label, NameTable names);
    void WriteName(Label label, std::string_view name);

    template<class Container>
    static constexpr int GetCapacity()
    {
        if constexpr (requires { Container::capacity; })
            return Container::capacity;
        return ListReader::unlimited;
    }

    template<class T>
    static void DropItem(auto& describeItem)
    {
        T surplus = T();
        describeItem(surplus);
    }

    template<class Container>
    void ReadList(Label countLabel, Container& items, auto& describeItem)
    {
        using T = typename Container::value_type;

        ListReader list(archive, countLabel, GetCapacity<Container>(), sizeof(T));
        if constexpr (requires { items.Truncate(0); })
        {
            if (archive.IsReadingInPlace())
            {
                ReadListInPlace(list, items, describeItem);
                return;
            }
        }
        items.Clear();
        if constexpr (requires { items.Reserve(0); })
            items.Reserve(list.GetCount());

        while (list.Next())
            list.IsSurplus() ? DropItem<T>(describeItem) : describeItem(items.EmplaceBack());
    }

    /// The items that the list held come first, each read where it is; new ones follow, and the rest go.
    template<class Container>
    void ReadListInPlace(ListReader& list, Container& items, auto& describeItem)
    {
        using T = typename Container::value_type;

        const int heldCount = items.GetCount();
        if constexpr (requires { items.Reserve(0); })
            items.Reserve(heldCount > list.GetCount() ? heldCount : list.GetCount());

        int readCount = 0;
        while (list.Next())
        {
            if (list.IsSurplus())
                DropItem<T>(describeItem);
            else
                describeItem(readCount < heldCount ? items[readCount] : items.EmplaceBack());
            readCount += list.IsSurplus() ? 0 : 1;
        }
        items.Truncate(readCount);
    }

    template<class T>
    void ReadArray(Label countLabel, std::span<T> items, auto& describeItem)
    {
        ListReader list(archive, countLabel, int(items.size()), sizeof(T));
        while (list.Next())
            list.IsSurplus() ? DropItem<T>(describeItem) : describeItem(items[list.GetIndex()]);
    }

    void WriteList(Label countLabel, auto& items, auto& describeItem)
    {
        int count = int(std::distance(items.begin(), items.end()));
        if (!sum)
            (*this)(countLabel, count);
        for (auto& item : items)
            describeItem(item);
    }

    Archive& archive;
    bool isReading;
    bool isVisiting;
    std::uint32_t* sum = nullptr; ///< The archive's sum while summing, and null otherwise.
    File* raw = nullptr;          ///< The archive's raw output while writing, and null otherwise.
    /// Whether made labels reach anything: a read names them in its reports, and only a labelled encoding writes them.
    bool makesLabels = true;
};

/// A record's fields, each summed by the rule of its type, as `Fields::Summing` sums them.
std::uint32_t CalculateCheckSumOfRecord(Record& record);

} // namespace Velk
