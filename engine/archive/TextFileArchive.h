#pragma once

#include "engine/archive/ArchiveType.h"
#include "engine/archive/FileArchive.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velk
{

/// The encoding of archive files that people edit: one labelled value a line, and nested records indented by tabs.
///
/// Only the order of the labels carries the structure, and the indentation only that of a framed record, whose lines a
/// reader that leaves them passes over. A read that meets another label reports it, leaves its target
/// alone and keeps the line for the next read. That fails the archive only if no read ever takes the line.
/// Writing a string that a line cannot hold is reported and fails the archive.
class TextFileArchive final : public FileArchive
{
public:
    /// The first line of the report of a read that met another label than its own, or none.
    static constexpr std::string_view missingLabelReport = "Text FileArchive missing Label.";

    TextFileArchive(File file, FloatForm floatForm);

    void ReadColor(Label label, Color& value) override;
    void ReadRectangle(Label label, Rectangle& value) override;
    void ReadSize(Label label, Size& value) override;
    void ReadPoint(Label label, Point& value) override;
    void ReadQuaternion(Label label, Quaternion& value) override;
    void ReadMatrix44(Label label, Matrix44& value) override;
    void ReadMatrix33(Label label, Matrix33& value) override;
    void ReadVector3(Label label, Vector3& value) override;
    void ReadString(Label label, StringBuffer value) override;
    void ReadBool(Label label, bool& value) override;
    void ReadDouble(Label label, double& value) override;
    void ReadFloat(Label label, float& value) override;
    void ReadUnsignedInt(Label label, std::uint32_t& value) override;
    void ReadInt(Label label, int& value) override;
    void ReadArchivable(Label label, Archivable& record) override;
    void ReadFramedArchivable(Label label, Archivable& record) override;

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
    void WriteFramedArchivable(Label label, const Archivable& record) override { WriteArchivable(label, record); }

    /// A line that no read has taken yet counts as unread.
    std::int64_t GetRemainingInput() const override;

private:
    /// A list read while counts are checked: where its count stands, and the label that its items begin with.
    struct CountedList
    {
        std::string countLabel;
        int count = 0;
        int countLine = 0;          ///< As an editor counts.
        std::size_t countDepth = 0; ///< The white space before the count, which stands before its items as well.
        int itemsBegun = 0;
        bool isItemAwaited = false; ///< An item has begun, and no read has found a label of it yet.
        bool isReported = false;    ///< Its count was reported as one that no list can have.
        std::string itemLabel;      ///< The label that its first item begins with, once found.
    };

    void OnUnkeptValue(Label label) override;
    void OnListCounted(Label countLabel, int count, bool isReported) override;
    void OnListItem() override;
    void OnListEnded() override;
    void DescribePlace(ReportDetails& details) const override;
    DynamicString FinishReading() override;

    std::optional<std::string_view> ReadLabel(Label label);
    void ReadLine();
    void KeepLabelPastLine();
    void PassOverLongLine();
    void KeepUnmatchedLine(Label label);
    void NoteLabelFound(Label label);
    bool BlameCountForLine();
    void ReportCount(const CountedList& list, StringView fault);
    bool IsNextLineIndentedBeyond(std::size_t depth);
    void PassOverLinesIndentedBeyond(std::size_t depth);
    std::optional<int> SkipBlankInput();
    int GetEditorLineNumber() const;
    DynamicString QuoteLine() const;
    void Scan(std::string_view text, auto& value);
    bool ReadValue(Label label, auto& value);
    void ReadRow(auto& row);

    void WriteValue(Label label, const auto& value);
    void WriteLine(Label label, std::string_view rest);
    void OpenBlock(Label label);
    void CloseBlock();

    FloatForm floatForm = FloatForm::Plain;
    std::string indentation; ///< For writing: a tab for each open block.
    std::string stringText;  ///< Kept between strings for its memory.

    std::string_view line;      ///< The latest one read, with its line end. It stays at the end of the file.
    std::string blankLine;      ///< What `line` views once the file has been searched beyond it.
    std::string longLine;       ///< What `line` views of a line that is too long, once the rest is passed over.
    std::string_view readLabel; ///< Of the latest read, for reports: the caller's, the line's, or `keptLabel`.
    std::string keptLabel;      ///< What `readLabel` views once neither the caller's nor the line's text stays.
    int lineNumber = 0;         ///< Of `line`, or where the input ended; the header does not count.
    bool isPushedBack = false;  ///< The next read examines `line` again.
    bool isLineTaken = true;    ///< Some read has used `line`.
    bool isLineCut = false;     ///< The input ends inside `line`, which has no line end.
    bool hasFoundLabel = false; ///< Some read has used any line.
    int stallBeforeFailure = 0; ///< The number of the latest line that was pushed back while nothing had failed.
    int misreadLineNumber = 0;  ///< The latest line that held a value not kept as it was written.

    std::vector<CountedList> openLists;      ///< The innermost last.
    std::vector<CountedList> endedLists;     ///< Those ended since a read last found its label, the innermost first.
    const CountedList* blamedList = nullptr; ///< The place of the report being made, while it is about a count.
    bool hasBlamedCount = false;             ///< What later reads miss follows from a count that was reported.
};

} // namespace Velk
