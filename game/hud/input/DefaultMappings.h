#pragma once

#include "game/hud/input/UserInputMappings.h"
#include "game/rules/records/UserInputID.h"

#include <span>

namespace Velk
{

struct DefaultMapping
{
    UserInputID input = UserInputID::Invalid;
    MappingInfo mapping;
};

/// The bindings of a player who has changed none. No two are the same.
std::span<const DefaultMapping> GetDefaultMappings();

} // namespace Velk
