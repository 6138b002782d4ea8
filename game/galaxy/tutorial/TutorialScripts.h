#pragma once

#include "engine/foundation/containers/DynamicVector.h"

#include <memory>

namespace Velk
{

class Galaxy;
class GalaxyTutorial;
class GalaxyTutorialState;

/// The tutorial types, in the numbers that the game's setup keeps.
enum class TutorialType
{
    BasicGameplay,
    Resourcing,
    AdvancedResourcing,
    AdvancedInterface,
};

/// Appends the steps of the type's script, in their order, after setting the settings and the sky that the script
/// sets before its first step; a type outside 0 to 3 appends nothing.
void AppendTutorialScript(int type, GalaxyTutorial& tutorial, Galaxy& galaxy, int localPlayer,
                          DynamicVector<std::unique_ptr<GalaxyTutorialState>>& states);

} // namespace Velk
