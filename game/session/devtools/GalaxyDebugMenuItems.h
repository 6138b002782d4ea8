#pragma once

#include "game/rules/records/GameOptions.h"
#include "game/session/devtools/ContextDebugMenuItem.h"

#include <string_view>

namespace Velk
{

class DebugMenuContext;

/// The raiding and insurgent factions lose every planet that they own.
void KillAllPirates(DebugMenuContext& context, bool isForward);

/// The pirates' countdown to their next raid ends now.
void SpawnPirateRaid(DebugMenuContext& context, bool isForward);

class Galaxy;

/// One of the running game's options, stepped round its three values, its new value posted by name.
template<class Value>
class GameOptionDebugMenuItem final : public DebugMenuItem2
{
public:
    /// Inside the tick, once the option has its new value.
    using OnChanged = void (*)(Galaxy& galaxy, Value value);

    /// The context and the label are borrowed; the message names the new value with "%s".
    GameOptionDebugMenuItem(DebugMenuContext& context, StringView label, Value GameOptions::*option,
                            std::string_view message, OnChanged onChanged = nullptr)
        : DebugMenuItem2(label), context(context), option(option), message(message), onChanged(onChanged)
    {}

    void Activate(bool isForward) override;

private:
    DebugMenuContext& context;
    Value GameOptions::*option = nullptr;
    std::string_view message;
    OnChanged onChanged = nullptr;
};

extern template class GameOptionDebugMenuItem<GameSpeed>;
extern template class GameOptionDebugMenuItem<FleetSupply>;

/// The ships' steering reads the galaxy's own copy of the pace of their physics.
void SetGalaxyShipPhysicsSpeed(Galaxy& galaxy, GameSpeed value);

} // namespace Velk
