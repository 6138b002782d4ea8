#include "tests/support/InfoCardLines.h"

#include "engine/foundation/text/Utf.h"
#include "game/infocards/InfoCardTranscript.h"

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
        line << ToUtf8(entry.id.View());
        for (const DynamicString& value : entry.values)
            line << " [" << ToUtf8(value.View()) << "]";
        lines.push_back(line.str());
    }
    return lines;
}

} // namespace Velk
