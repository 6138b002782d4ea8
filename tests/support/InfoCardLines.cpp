/*
 * Turns the transcript of an info card into one string per entry, in the entries' order, so that a
 * test can compare a whole card with a list of lines. The plain description writes the kind and
 * then shares one path for identifier and values, while the coloured one lays out each kind by
 * itself and asks MarkColour for the marks.
 */
#include "tests/support/InfoCardLines.h"

#include "engine/foundation/text/Utf.h"
#include "game/infocards/InfoCardTranscript.h"
#include "game/view/colors/HUDColor.h"

#include <sstream>

namespace Velk
{

std::vector<std::string> DescribeInfoCard(const InfoCardTranscript& transcript)
{
    std::vector<std::string> lines;
    for (const InfoCardTranscript::Entry& entry : transcript.entries)
    {
        std::ostringstream line;
        switch (entry.kind)
        {
        case InfoCardTranscript::EntryKind::Row:
            line << "row ";
            break;
        case InfoCardTranscript::EntryKind::Text:
            line << "text ";
            break;
        case InfoCardTranscript::EntryKind::Title:
            line << "title ";
            break;
        case InfoCardTranscript::EntryKind::Gap:
            line << "gap";
            break;
        }
        // This runs for every kind, so a gap reads as bare "gap" only while its identifier and
        // values are empty.
        line << ToUtf8(entry.id.View());
        for (const DynamicString& value : entry.values)
            line << " [" << ToUtf8(value.View()) << "]";
        lines.push_back(line.str());
    }
    return lines;
}

namespace
{

// Compares exactly and takes the first match, so a HUD colour at another alpha gets no mark, and
// of two equal HUD colours the earlier one here names the mark.
std::string MarkColour(const Color& colour)
{
    const HUDColor& colors = HUDColor::Get();
    if (colour == colors.GetPositiveColor(1.0f))
        return "+";
    if (colour == colors.GetNegativeColor(1.0f))
        return "-";
    if (colour == colors.GetSubValueColor(1.0f))
        return "~";
    if (colour == colors.GetHighlightColor(1.0f))
        return "!";
    return "";
}

} // namespace

std::vector<std::string> DescribeInfoCardInColours(const InfoCardTranscript& transcript)
{
    std::vector<std::string> lines;
    for (const InfoCardTranscript::Entry& entry : transcript.entries)
    {
        std::ostringstream line;
        switch (entry.kind)
        {
        case InfoCardTranscript::EntryKind::Row:
            line << "row " << ToUtf8(entry.id.View()) << MarkColour(entry.colour);
            // The colours are looked up by the value's index, so valueColours must be at least as
            // long as values. A highlighted row ID with a positive 5 reads "row ID! [5]+".
            for (std::size_t index = 0; index < entry.values.size(); ++index)
                line << " [" << ToUtf8(entry.values[index].View()) << "]" << MarkColour(entry.valueColours[index]);
            break;
        case InfoCardTranscript::EntryKind::Text:
            // The mark comes before the words, as in "text- Words", and values are left out,
            // though DescribeInfoCard would write them.
            line << "text" << MarkColour(entry.colour) << " " << ToUtf8(entry.id.View());
            break;
        case InfoCardTranscript::EntryKind::Title:
            line << "title " << ToUtf8(entry.id.View());
            break;
        case InfoCardTranscript::EntryKind::Gap:
            line << "gap";
            break;
        }
        lines.push_back(line.str());
    }
    return lines;
}

} // namespace Velk
