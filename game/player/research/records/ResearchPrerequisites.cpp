/*
 * Describes and checksums the research that something requires, and tells whether a subject is
 * among it. The list's sum is made of the entries' sums, so the order of the entries does not
 * affect it.
 */
#include "game/player/research/records/ResearchPrerequisites.h"

#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/records/Fields.h"

#include <algorithm>

namespace Velk
{

void ResearchPrerequisite::Describe(Fields& fields)
{
    fields("Subject", subject);
    fields("Level", level);
}

std::uint32_t ResearchPrerequisite::GetCheckSum() const
{
    // A level of -1 wraps to the largest unsigned value, which lowers the sum by 1.
    return CalculateCheckSumOfString(subject.GetName()) + std::uint32_t(level);
}

void ResearchPrerequisites::Describe(Fields& fields)
{
    fields.List("NumResearchPrerequisites", "ResearchPrerequisite", *this);
}

bool ResearchPrerequisites::ContainsSubject(const EntityDefName& subject) const
{
    return std::ranges::any_of(*this, [&](const ResearchPrerequisite& held) { return held.subject == subject; });
}

std::uint32_t ResearchPrerequisites::GetCheckSum() const
{
    std::uint32_t sum = 0;
    for (const ResearchPrerequisite& prerequisite : *this)
        sum += prerequisite.GetCheckSum();
    return sum;
}

} // namespace Velk
