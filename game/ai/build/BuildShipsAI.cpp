#include "game/ai/build/BuildShipsAI.h"

namespace Velk
{

void BuildShipsAI::Describe(Fields&) {}

} // namespace Velk
