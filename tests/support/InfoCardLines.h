#pragma once

#include <string>
#include <vector>

namespace Velk
{

struct InfoCardTranscript;

/// A card as lines of words: "title Name [number]", "row ID [value] [value]", "text Words", "gap".
std::vector<std::string> DescribeInfoCard(const InfoCardTranscript& transcript);

} // namespace Velk
