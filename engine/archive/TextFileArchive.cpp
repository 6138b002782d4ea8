#include "engine/archive/TextFileArchive.h"

#include "engine/archive/text/ValuePrinter.h"
#include "engine/archive/text/ValueScanner.h"
#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/math/Matrix44.h"
#include "engine/foundation/math/Quaternion.h"
#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/math/Vector3.h"
#include "engine/foundation/text/StringUtilities.h"
#include "engine/foundation/text/Utf.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

namespace Velk
{
namespace
{

/// In UTF-16 units, with the indentation and the line end.
constexpr int maxLineLength = 1023;

std::array<float, 3> GetComponents(const Vector3& vector)
{
    return {vector.x, vector.y, vector.z};
}

Vector3 ToVector3(const std::array<float, 3>& components)
{
    return {components[0], components[1], components[2]};
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

/// Nothing but white space, which the line end is too.
bool IsBlank(std::string_view text)
{
    return SkipWhiteSpace(text).empty();
}

/// Whether the text is one word of hexadecimal digits, perhaps with their prefix.
bool IsHexWord(std::string_view text)
{
    return IsBlank(text.substr(std::min(text.find_first_not_of("0123456789abcdefABCDEFxX"), text.size())));
}

/// What follows the label, when the line begins with it as a whole word, and the label's own text in the line. The end
/// of the file ends a word too.
std::optional<std::string_view> MatchLabel(std::string_view line, Label label, std::string_view& labelInLine)
{
    std::string_view rest = SkipWhiteSpace(line);
    if (!rest.starts_with(label))
        return std::nullopt;

    labelInLine = rest.substr(0, label.size());
    rest.remove_prefix(label.size());
    if (!rest.empty() && !IsWhiteSpaceByte(rest.front()))
        return std::nullopt;
    return SkipWhiteSpace(rest);
}

/// Why a string would not read back from its line, if it would not. The format has no escapes.
std::optional<std::string_view> FindStringFault(StringView text, std::size_t lineLength)
{
    if (text.find(u'"') != StringView::npos)
        return "has a double quote";
    if (text.find_first_of(u"\r\n") != StringView::npos)
        return "has a line break";
    if (!IsWellFormed(text))
        return "has an unpaired surrogate";
    if (lineLength > maxLineLength)
        return "is too long for a line";
    return std::nullopt;
}

/// Whether the text lies within the other, by address.
bool IsWithin(std::string_view part, std::string_view whole)
{
    const std::less<const char*> isBefore;
    return !part.empty() && !isBefore(part.data(), whole.data()) && isBefore(part.data(), whole.data() + whole.size());
}

/// The tabs that begin the line: one for each block that it lies in.
std::size_t CountIndentation(std::string_view line)
{
    return std::min(line.find_first_not_of('\t'), line.size());
}

} // namespace

TextFileArchive::TextFileArchive(File file, FloatForm floatForm) : FileArchive(std::move(file)), floatForm(floatForm) {}

// Finding a value.

std::optional<std::string_view> TextFileArchive::ReadLabel(Label label)
{
    // The caller's label lives while it reads: reports made meanwhile may view it.
    readLabel = label;
    if (!isPushedBack)
        ReadLine();

    std::string_view labelInLine;
    const std::optional<std::string_view> valueText = MatchLabel(line, label, labelInLine);
    isPushedBack = !valueText;
    if (valueText)
    {
        isLineTaken = hasFoundLabel = true;
        // Reports made before the next read name the label as the line holds it, which lives as long as the line.
        readLabel = labelInLine;
        NoteLabelFound(label);
    }
    else
        KeepUnmatchedLine(label);
    return valueText;
}

void TextFileArchive::NoteLabelFound(Label label)
{
    endedLists.clear();
    if (openLists.empty() || !openLists.back().isItemAwaited)
        return;
    CountedList& list = openLists.back();
    list.isItemAwaited = false;
    if (list.itemLabel.empty())
        list.itemLabel = label;
}

/// The next read of the file may overwrite the line that the label of the latest read views: the label moves first.
void TextFileArchive::KeepLabelPastLine()
{
    if (!IsWithin(readLabel, line))
        return;
    keptLabel = readLabel;
    readLabel = keptLabel;
}

/// The label of the latest read must not view the line: ReadLabel has set it to its caller's. Every read past the end
/// stands where the input ended: on the line after the last whole one, or on the one that the end cut short.
void TextFileArchive::ReadLine()
{
    if (HasInputEnded())
        return;
    ++lineNumber;
    const std::string_view next = file.ReadLineOrPiece(maxLineLength);
    if (next.empty())
    {
        lineNumber -= isLineCut ? 1 : 0;
        return SetInputEnded();
    }
    line = next;
    isLineTaken = false;
    isLineCut = !line.ends_with('\n') && file.GetRemainingBytes() == 0;
    if (!line.ends_with('\n') && file.GetRemainingBytes() > 0)
        PassOverLongLine();
}

/// Its start stands for the whole line, so that the next line is read as the next.
void TextFileArchive::PassOverLongLine()
{
    ReportError("Text FileArchive line is too long: only its first %d characters are read.\n\nFile: %s\n"
                "Line Number:%d\n",
                maxLineLength, file.GetName(), lineNumber);
    NoteMisread(Format("line %d, which is too long", GetEditorLineNumber()), GetEditorLineNumber());
    misreadLineNumber = lineNumber;

    longLine = line;
    line = longLine;
    for (std::string_view piece = line; !piece.empty() && !piece.ends_with('\n');)
        piece = file.ReadLineOrPiece(maxLineLength);
}

void TextFileArchive::KeepUnmatchedLine(Label label)
{
    // The caller's label is gone after its read, and reports may come before the next.
    keptLabel = label;
    readLabel = keptLabel;
    if (!AreCountsChecked() || !BlameCountForLine())
    {
        ReportError("%s\n\nFile: %s\nLabel: %s\nLine Number:%d\nLine Contents:%s\n", missingLabelReport, file.GetName(),
                    label, lineNumber, line);
    }
    if (!HasFailed())
        stallBeforeFailure = lineNumber;

    // No read will ever take a blank line, so all that matters is whether anything is lost behind it.
    if (!SkipWhiteSpace(line).empty())
        return;
    blankLine = line;
    line = blankLine;
    if (!SkipBlankInput())
    {
        isLineTaken = true;
        SetInputEnded();
    }
}

/// Returns how many line ends it passed over before what follows, or nothing when nothing does.
std::optional<int> TextFileArchive::SkipBlankInput()
{
    KeepLabelPastLine();
    int lineEnds = 0;
    while (file.GetRemainingBytes() > 0)
    {
        const std::string_view next = file.Peek(1);
        if (!SkipWhiteSpace(next).empty())
            return lineEnds;
        lineEnds += next == "\n" ? 1 : 0;
        file.Skip(std::ssize(next));
    }
    return std::nullopt;
}

void TextFileArchive::OnListCounted(Label countLabel, int count, bool isReported)
{
    openLists.push_back({.countLabel = std::string(countLabel),
                         .count = count,
                         .countLine = GetEditorLineNumber(),
                         .countDepth = line.size() - SkipWhiteSpace(line).size(),
                         .isReported = isReported});
}

void TextFileArchive::OnListItem()
{
    if (openLists.empty())
        return;
    ++openLists.back().itemsBegun;
    openLists.back().isItemAwaited = true;
}

void TextFileArchive::OnListEnded()
{
    if (openLists.empty())
        return;
    endedLists.push_back(std::move(openLists.back()));
    openLists.pop_back();
}

/// A line that no read expects where the items of a list begin or end is most likely the count's fault: items that
/// it did not count, or the field after a list that has fewer items than it counted. Returns whether the line is the
/// count's to answer for; once one was, what every later read misses follows from it and is not told.
bool TextFileArchive::BlameCountForLine()
{
    if (hasBlamedCount)
        return true;
    // Past the end, or on a line that the end cut short, every read misses: the file is cut, whatever its counts say.
    if (HasInputEnded() || isLineCut)
        return false;
    const std::string_view lineText = SkipWhiteSpace(line);
    const std::string_view lineLabel = lineText.substr(0, std::min(lineText.find_first_of(" \t\r\n"), lineText.size()));
    const std::size_t lineDepth = line.size() - lineText.size();
    // An item that a list did not count begins with its items' label, or, of a list that read none, stands no less
    // deep than its count: a line less deep is a field of what holds the list.
    const auto ended = std::ranges::find_if(endedLists, [&](const CountedList& list) {
        return list.itemLabel.empty() ? lineDepth >= list.countDepth : list.itemLabel == lineLabel;
    });
    if (ended != endedLists.end())
    {
        ReportCount(*ended, Format("%s is %d, but more items follow it, from %s", ended->countLabel, ended->count,
                                   QuoteLine()));
    }
    else if (!openLists.empty() && openLists.back().isItemAwaited)
    {
        const CountedList& list = openLists.back();
        ReportCount(list, Format("%s is %d, but only %d of its items follow it, before %s", list.countLabel, list.count,
                                 list.itemsBegun - 1, QuoteLine()));
    }
    else
        return false;
    hasBlamedCount = true;
    return true;
}

/// Made where the count stands, and the reason why the file does not read whole.
void TextFileArchive::ReportCount(const CountedList& list, StringView fault)
{
    FailAsReported("its count on line %d: %s", list.countLine, fault);
    if (list.isReported)
        return;
    blamedList = &list;
    ReportError("%s.\n", fault);
    blamedList = nullptr;
}

std::int64_t TextFileArchive::GetRemainingInput() const
{
    return file.GetRemainingBytes() + (isLineTaken ? 0 : std::ssize(line));
}

DynamicString TextFileArchive::FinishReading()
{
    KeepLabelPastLine();
    if (HasInputEnded() && !hasFoundLabel)
        Fail("the file yields no object, as it holds nothing but its header");
    if (isLineTaken)
    {
        const std::optional<int> blankLines = SkipBlankInput();
        if (!blankLines)
            return {};
        const std::string_view rest = file.Peek(maxLineLength);
        return Format("line %d: %s", GetEditorLineNumber() + 1 + *blankLines,
                      rest.substr(0, rest.find_first_of("\r\n")));
    }

    // A list that finds no more items blames its count, when the cause is the line that stopped it.
    if (stallBeforeFailure == lineNumber)
        ClearStatus();

    DynamicString stalledOn = QuoteLine();
    Fail("reading stalled on %s", stalledOn);
    stalledLine = GetEditorLineNumber();
    return stalledOn;
}

/// A line holds one value, or one row of a matrix, so one mistake counts once.
void TextFileArchive::OnUnkeptValue(Label)
{
    if (std::exchange(misreadLineNumber, lineNumber) != lineNumber)
        NoteMisread(QuoteLine(), GetEditorLineNumber());
}

void TextFileArchive::DescribePlace(ReportDetails& details) const
{
    details.file = file.GetName();
    details.line = blamedList ? blamedList->countLine : GetEditorLineNumber();
    details.label = blamedList ? std::string_view(blamedList->countLabel) : readLabel;
}

/// For someone about to open the file in an editor, which counts the header too.
int TextFileArchive::GetEditorLineNumber() const
{
    return lineNumber + 1;
}

DynamicString TextFileArchive::QuoteLine() const
{
    const int editorLineNumber = GetEditorLineNumber();
    const std::string_view text = SkipWhiteSpace(line);
    if (text.empty())
        return Format("line %d, which is blank", editorLineNumber);
    return Format("line %d: %s", editorLineNumber, text.substr(0, text.find_first_of("\r\n")));
}

// Reading values.

void TextFileArchive::Scan(std::string_view text, auto& value)
{
    ValueScanner scanner(text, floatForm);
    scanner.Scan(value);
    if (scanner.HasMisread())
        NoteUnkeptValue(readLabel);
}

/// A number, or an array of numbers. Returns whether the label was found.
bool TextFileArchive::ReadValue(Label label, auto& value)
{
    const std::optional<std::string_view> text = ReadLabel(label);
    if (text)
        Scan(*text, value);
    return text.has_value();
}

/// A row of a matrix has no label: the next line is taken for it, whatever it holds.
void TextFileArchive::ReadRow(auto& row)
{
    KeepLabelPastLine();
    ReadLine();
    isLineTaken = true;
    Scan(line, row);
    for (float element : row)
        AddToCheckSum(element);
}

void TextFileArchive::ReadColor(Label label, Color& value)
{
    const std::optional<std::string_view> text = ReadLabel(label);
    if (!text)
        return;

    const std::optional<Color> color = Color::FromHexText(*text);
    value = color.value_or(value);
    if (!color || !IsHexWord(*text))
        NoteUnkeptValue(label);
}

void TextFileArchive::ReadRectangle(Label label, Rectangle& value)
{
    std::array numbers = {-1, -1, -1, -1};
    if (!ReadValue(label, numbers))
        return;
    value = Rectangle::FromPositionAndSize(Point{numbers[0], numbers[1]}, Size{numbers[2], numbers[3]});
    AddToCheckSum(value.left, value.top, value.right, value.bottom);
}

void TextFileArchive::ReadSize(Label label, Size& value)
{
    Point extent = {value.width, value.height};
    ReadPoint(label, extent);
    value = {extent.x, extent.y};
}

void TextFileArchive::ReadPoint(Label label, Point& value)
{
    std::array numbers = {value.x, value.y};
    if (!ReadValue(label, numbers))
        return;
    value = {numbers[0], numbers[1]};
    AddToCheckSum(value.x, value.y);
}

void TextFileArchive::ReadQuaternion(Label label, Quaternion& value)
{
    std::array components = {value.x, value.y, value.z, value.w};
    if (!ReadValue(label, components))
        return;
    value = {components[0], components[1], components[2], components[3]};
    AddToCheckSum(value.x, value.y, value.z, value.w);
}

void TextFileArchive::ReadMatrix44(Label label, Matrix44& value)
{
    if (!ReadLabel(label))
        return;
    for (Matrix44::Row& row : value.rows)
        ReadRow(row);
}

void TextFileArchive::ReadMatrix33(Label label, Matrix33& value)
{
    if (!ReadLabel(label))
        return;
    for (Vector3* row : {&value.right, &value.up, &value.forward})
    {
        std::array components = GetComponents(*row);
        ReadRow(components);
        *row = ToVector3(components);
    }
}

void TextFileArchive::ReadVector3(Label label, Vector3& value)
{
    std::array components = GetComponents(value);
    if (!ReadValue(label, components))
        return;
    value = ToVector3(components);
    AddToCheckSum(value.x, value.y, value.z);
}

void TextFileArchive::ReadString(Label label, StringBuffer value)
{
    const std::optional<std::string_view> text = ReadLabel(label);
    if (!text)
        return;

    const std::size_t openingQuote = text->find('"');
    if (openingQuote == std::string_view::npos)
    {
        ReportWarning("\" not found wrapping data string: %s\nFileName: %s\nLine #: %d\nLine Content: %s", *text,
                      file.GetName(), lineNumber, line);
        NoteUnkeptValue(label);
        return value.Clear();
    }

    const std::string_view rest = text->substr(openingQuote + 1);
    const std::string_view utf8 = rest.substr(0, rest.find('"'));
    if (!IsWellFormed(utf8))
    {
        ReportWarning("String is not valid UTF-8; its stray bytes are replaced.\nFileName: %s\nLine #: %d\n"
                      "Line Content: %s",
                      file.GetName(), lineNumber, line);
    }

    const bool isWhole = value.AssignUtf8(utf8) && utf8.find('\0') == std::string_view::npos && IsWellFormed(utf8);
    const bool isQuotedAlone = openingQuote == 0 && utf8.size() < rest.size() && IsBlank(rest.substr(utf8.size() + 1));
    if (!isWhole || !isQuotedAlone)
        NoteUnkeptValue(label);
}

void TextFileArchive::ReadBool(Label label, bool& value)
{
    const std::optional<std::string_view> text = ReadLabel(label);
    if (!text)
        return;
    if (Contains(*text, "TRUE"))
        value = true;
    else if (Contains(*text, "FALSE"))
        value = false;

    const std::string_view word = text->substr(0, text->find_first_of(" \t\r\n"));
    if ((word != "TRUE" && word != "FALSE") || !IsBlank(text->substr(word.size())))
        NoteUnkeptValue(label);
    AddToCheckSum(value);
}

void TextFileArchive::ReadDouble(Label label, double& value)
{
    if (ReadValue(label, value))
        AddToCheckSum(value);
}

void TextFileArchive::ReadFloat(Label label, float& value)
{
    if (ReadValue(label, value))
        AddToCheckSum(value);
}

void TextFileArchive::ReadUnsignedInt(Label label, std::uint32_t& value)
{
    if (ReadValue(label, value))
        AddToCheckSum(value);
}

void TextFileArchive::ReadInt(Label label, int& value)
{
    if (ReadValue(label, value))
        AddToCheckSum(value);
}

void TextFileArchive::ReadArchivable(Label label, Archivable& record)
{
    if (ReadLabel(label))
        record.Read(*this);
}

void TextFileArchive::ReadFramedArchivable(Label label, Archivable& record)
{
    if (!ReadLabel(label))
        return;
    const std::size_t depth = CountIndentation(line);
    if (IsNextLineIndentedBeyond(depth))
        record.Read(*this);
    PassOverLinesIndentedBeyond(depth);
}

/// Looks at the next line and leaves it for the next read.
bool TextFileArchive::IsNextLineIndentedBeyond(std::size_t depth)
{
    if (!isPushedBack)
    {
        if (file.GetRemainingBytes() == 0)
            return false;
        KeepLabelPastLine();
        ReadLine();
        isPushedBack = true;
    }
    return CountIndentation(line) > depth;
}

void TextFileArchive::PassOverLinesIndentedBeyond(std::size_t depth)
{
    while (IsNextLineIndentedBeyond(depth))
    {
        isPushedBack = false;
        isLineTaken = true;
    }
}

// Writing.

/// `rest` is all that follows the label, line end included.
void TextFileArchive::WriteLine(Label label, std::string_view rest)
{
    file.Write(indentation);
    file.Write(label);
    file.Write(rest);
}

/// A number, or an array of numbers.
void TextFileArchive::WriteValue(Label label, const auto& value)
{
    // Printed where the file's buffer has room, which is nearly always.
    const std::size_t longest = indentation.size() + label.size() + ValuePrinter::maxLength + 1;
    if (char* const room = file.GetRoom(int(std::min<std::size_t>(longest, File::blockSize))))
    {
        char* end = room;
        for (std::size_t tab = 0; tab < indentation.size(); ++tab)
            *end++ = '\t';
        end = std::copy(label.begin(), label.end(), end);
        ValuePrinter printer(end, floatForm);
        printer.Print(value);
        end = printer.GetEnd();
        *end++ = '\n';
        return file.Commit(end);
    }

    std::array<char, ValuePrinter::maxLength + 1> text;
    ValuePrinter printer(text.data(), floatForm);
    printer.Print(value);
    char* end = printer.GetEnd();
    *end++ = '\n';
    WriteLine(label, std::string_view(text.data(), end));
}

void TextFileArchive::OpenBlock(Label label)
{
    WriteLine(label, "\n");
    indentation.push_back('\t');
}

void TextFileArchive::CloseBlock()
{
    indentation.pop_back();
}

void TextFileArchive::WriteColor(Label label, const Color& value)
{
    WriteLine(label, ' ' + value.ToHexText() + '\n');
}

void TextFileArchive::WriteRectangle(Label label, const Rectangle& value)
{
    WriteValue(label, std::array{value.left, value.top, value.GetWidth(), value.GetHeight()});
}

void TextFileArchive::WriteSize(Label label, const Size& value)
{
    WriteValue(label, std::array{value.width, value.height});
}

void TextFileArchive::WritePoint(Label label, const Point& value)
{
    WriteValue(label, std::array{value.x, value.y});
}

void TextFileArchive::WriteQuaternion(Label label, const Quaternion& value)
{
    WriteValue(label, std::array{value.x, value.y, value.z, value.w});
}

void TextFileArchive::WriteMatrix44(Label label, const Matrix44& value)
{
    OpenBlock(label);
    for (const Matrix44::Row& row : value.rows)
        WriteValue({}, row);
    CloseBlock();
}

void TextFileArchive::WriteMatrix33(Label label, const Matrix33& value)
{
    OpenBlock(label);
    for (const Vector3& row : {value.right, value.up, value.forward})
        WriteVector3({}, row);
    CloseBlock();
}

void TextFileArchive::WriteVector3(Label label, const Vector3& value)
{
    WriteValue(label, GetComponents(value));
}

void TextFileArchive::WriteString(Label label, StringView value)
{
    constexpr std::string_view opening = " \"";
    constexpr std::string_view closing = "\"\n";

    const std::size_t lineLength = indentation.size() + label.size() + opening.size() + value.size() + closing.size();
    if (const std::optional<std::string_view> fault = FindStringFault(value, lineLength))
    {
        ReportError("Text FileArchive cannot hold a string that %s.\n\nFile: %s\nLabel: %s\nString:%s\n", *fault,
                    file.GetName(), label, value);
        Fail("text cannot hold the string of '%s', which %s", label, *fault);
        value = {};
    }

    stringText = opening;
    AppendUtf8(stringText, value);
    stringText += closing;
    WriteLine(label, stringText);
}

void TextFileArchive::WriteBool(Label label, bool value)
{
    WriteLine(label, value ? " TRUE\n" : " FALSE\n");
}

void TextFileArchive::WriteDouble(Label label, double value)
{
    WriteValue(label, value);
}

void TextFileArchive::WriteFloat(Label label, float value)
{
    WriteValue(label, value);
}

void TextFileArchive::WriteUnsignedInt(Label label, std::uint32_t value)
{
    WriteInt(label, int(value));
}

void TextFileArchive::WriteInt(Label label, int value)
{
    WriteValue(label, value);
}

void TextFileArchive::WriteArchivable(Label label, const Archivable& record)
{
    OpenBlock(label);
    record.Write(*this);
    CloseBlock();
}

} // namespace Velk
