#pragma once

#include "engine/foundation/records/Label.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/text/StringBuffer.h"

#include <cstdint>

namespace Velk
{

class File;
class KnownNames;
struct Color;
struct Matrix33;
struct Matrix44;
struct Point;
struct Quaternion;
struct Rectangle;
struct Size;
struct Vector3;

/// A sequence of labelled values in some encoding. Records seldom call it themselves: they describe themselves to
/// Fields. A read that does not find its value leaves the target as it was. A nested record is always handed
/// the archive that it is nested in, never another.
class Archive
{
public:
    Archive() = default;
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;
    virtual ~Archive() = default;

    /// Only the bit stream honours the count; to every other encoding the value is an int.
    virtual void ReadBits(Label label, std::uint32_t& value, int bitCount);
    virtual void ReadColor(Label label, Color& value) = 0;
    virtual void ReadRectangle(Label label, Rectangle& value) = 0;
    virtual void ReadSize(Label label, Size& value) = 0;
    virtual void ReadPoint(Label label, Point& value) = 0;
    virtual void ReadQuaternion(Label label, Quaternion& value) = 0;
    virtual void ReadMatrix44(Label label, Matrix44& value) = 0;
    virtual void ReadMatrix33(Label label, Matrix33& value) = 0;
    virtual void ReadVector3(Label label, Vector3& value) = 0;
    virtual void ReadString(Label label, StringBuffer value) = 0;
    virtual void ReadBool(Label label, bool& value) = 0;
    virtual void ReadDouble(Label label, double& value) = 0;
    virtual void ReadFloat(Label label, float& value) = 0;
    virtual void ReadUnsignedInt(Label label, std::uint32_t& value) = 0;
    virtual void ReadInt(Label label, int& value) = 0;
    void ReadSingleLineArchivable(Label label, SingleLineArchivable& value) { value.Read(label, *this); }
    virtual void ReadArchivable(Label label, Archivable& record) = 0;

    virtual void WriteBits(Label label, std::uint32_t value, int bitCount);
    virtual void WriteColor(Label label, const Color& value) = 0;
    virtual void WriteRectangle(Label label, const Rectangle& value) = 0;
    virtual void WriteSize(Label label, const Size& value) = 0;
    virtual void WritePoint(Label label, const Point& value) = 0;
    virtual void WriteQuaternion(Label label, const Quaternion& value) = 0;
    virtual void WriteMatrix44(Label label, const Matrix44& value) = 0;
    virtual void WriteMatrix33(Label label, const Matrix33& value) = 0;
    virtual void WriteVector3(Label label, const Vector3& value) = 0;
    virtual void WriteString(Label label, StringView value) = 0;
    virtual void WriteBool(Label label, bool value) = 0;
    virtual void WriteDouble(Label label, double value) = 0;
    virtual void WriteFloat(Label label, float value) = 0;
    virtual void WriteUnsignedInt(Label label, std::uint32_t value) = 0;
    virtual void WriteInt(Label label, int value) = 0;
    void WriteSingleLineArchivable(Label label, const SingleLineArchivable& value) { value.Write(label, *this); }
    virtual void WriteArchivable(Label label, const Archivable& record) = 0;

    /// A nested record that a reader may take in part, or not at all, and still read what follows it: the encodings
    /// of files frame it, and pass over what the reader leaves. A frame that holds nothing is not read, so that the
    /// record keeps what it holds. Every other encoding nests it as any record.
    virtual void ReadFramedArchivable(Label label, Archivable& record) { ReadArchivable(label, record); }
    virtual void WriteFramedArchivable(Label label, const Archivable& record) { WriteArchivable(label, record); }

    /// Only an archive that sums what is written to it has one.
    virtual std::uint32_t* GetSumTarget() { return nullptr; }

    /// False for an encoding that writes values without their labels, so that a writer need not make them.
    virtual bool WritesLabels() const { return true; }

    /// The file of an encoding that writes each value as the bytes that it has in memory (a bool as one byte, a
    /// compound value as its members in order, a string as its count of units and its units), a nested record as its
    /// own values and nothing between them, and that adds nothing to its sum when writing: `Fields` may put them
    /// there itself. Null for every other encoding.
    virtual File* GetRawOutput() { return nullptr; }

    /// Counts a value that was read but would not be written back as it stands, such as an unknown name. A file
    /// archive tells its loader of them; it reports nothing.
    void NoteUnkeptValue(Label label)
    {
        ++unkeptValueCount;
        OnUnkeptValue(label);
    }

    /// How many values were noted so far as not kept as they were written.
    int GetUnkeptValueCount() const { return unkeptValueCount; }

    /// How much input is unread, in units of which a value takes at least one: bytes of a file, bits of a message.
    virtual std::int64_t GetRemainingInput() const = 0;

    /// Whether a read has asked for more than the input holds.
    bool HasInputEnded() const { return hasInputEnded; }

    /// Whether what was read cannot be trusted, or what was written is not whole.
    bool HasFailed() const { return !failure.IsEmpty(); }

    /// Why the archive first failed, as a clause for the user: "the input ends early".
    StringView GetFailure() const { return failure; }

    /// Whether that was told where it stands, by a report of its own: a count that no list can have, or one that the
    /// items after it disagree with.
    bool IsFailureReported() const { return isFailureReported; }

    /// Marks the archive as failed. It reports nothing, and the first reason stays.
    template<class... Arguments>
    void Fail(FormatText reasonFormat, const Arguments&... arguments)
    {
        if (!HasFailed())
            failure.AppendFormat(reasonFormat, arguments...);
    }

    /// While it is on, a list is read over the items that it holds, so that an item keeps what it held for any field
    /// whose label the input lacks: a changed file read over what it was read into before.
    void SetReadingInPlace(bool isOn) { isReadingInPlace = isOn; }
    bool IsReadingInPlace() const { return isReadingInPlace; }

    /// While it is on, a number that is read as NaN or an infinity is reported where it stands: the state of a game
    /// holds none, and a step that took one would spread it to all that the step touches.
    void SetFiniteNumbersRequired(bool isOn) { areFiniteNumbersRequired = isOn; }
    bool AreFiniteNumbersRequired() const { return areFiniteNumbersRequired; }

    /// While it is on, a number read is held to being one rather than to the bounds of its use: a record that is kept
    /// but never used, such as a random scenario beside the scenario file that a game plays, holds what one made
    /// without a definition holds.
    void SetBoundsWaived(bool isOn) { areBoundsWaived = isOn; }
    bool AreBoundsWaived() const { return areBoundsWaived; }

    /// While they are set, a reference by name that takes none of them is reported where it is read. The names
    /// outlive the reading.
    void SetKnownNames(const KnownNames* names) { knownNames = names; }
    const KnownNames* GetKnownNames() const { return knownNames; }

    /// While it is on, a list's count must be one that the game can make its list of, as in the data that it plays
    /// on: a count that is not written as a number, is below none or lies beyond the list's room is reported where it
    /// stands, and so, by an encoding that can tell, is one that the items after it run past or fall short of.
    void SetCountsChecked(bool isOn) { areCountsChecked = isOn; }
    bool AreCountsChecked() const { return areCountsChecked; }

protected:
    /// Where an archive keeps account of what it did not keep.
    virtual void OnUnkeptValue(Label label);

    // While counts are checked, the list reader tells of each list: its count once read, with whether that was
    // reported already, each item as it begins, and the list's end.
    virtual void OnListCounted(Label countLabel, int count, bool isReported);
    virtual void OnListItem();
    virtual void OnListEnded();

    void SetInputEnded() { hasInputEnded = true; }

    /// Fail, for a reason that a report has told where it stands.
    template<class... Arguments>
    void FailAsReported(FormatText reasonFormat, const Arguments&... arguments)
    {
        if (!HasFailed())
            isFailureReported = true;
        Fail(reasonFormat, arguments...);
    }

    /// For an archive that is used again, or that has found a truer reason for its failure.
    void ClearStatus();

private:
    friend class ListReader;

    DynamicString failure;
    bool isFailureReported = false;
    bool hasInputEnded = false;
    int absentItemCount = 0;    ///< Items that a count promised and the input did not hold.
    bool hasBrokenList = false; ///< Once set, every list reads as empty.
    bool isReadingInPlace = false;
    bool areFiniteNumbersRequired = false;
    bool areCountsChecked = false;
    bool areBoundsWaived = false;
    const KnownNames* knownNames = nullptr;
    int unkeptValueCount = 0;
};

} // namespace Velk
