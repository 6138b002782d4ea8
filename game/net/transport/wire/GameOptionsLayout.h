#pragma once

namespace Velk
{

class WireFields;
struct GameOptions;

/// The 32 bytes that the options take inside a wire record.
void DescribeGameOptions(WireFields& wire, GameOptions& options);

} // namespace Velk
