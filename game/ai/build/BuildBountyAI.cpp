#include "game/ai/build/BuildBountyAI.h"

namespace Velk
{

void BuildBountyAI::Describe(Fields&) {}

} // namespace Velk
