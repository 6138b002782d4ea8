#include "game/ai/build/BuildResearchAI.h"

namespace Velk
{

void BuildResearchAI::Describe(Fields&) {}

} // namespace Velk
