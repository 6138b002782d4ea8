#pragma once

#include "game/rules/records/GameOptions.h"
#include "game/session/devtools/ContextDebugMenuItem.h"

#include <string_view>

namespace Velk
{

class DebugMenuContext;

/// The raiding and insurgent factions lose every planet that they own.
class KillAllPiratesDebugMenuItem final : public ContextDebugMenuItem
{
public:
    using ContextDebugMenuItem::ContextDebugMenuItem;

    void Activate(bool isForward) override;
};

/// The pirates' countdown to their next raid ends now.
class SpawnPirateRaidDebugMenuItem final : public ContextDebugMenuItem
{
public:
    using ContextDebugMenuItem::ContextDebugMenuItem;

    void Activate(bool isForward) override;
};

class Galaxy;

/// One of the running game's options, stepped round its three values, its new value posted by name.
template<class Value>
class GameOptionDebugMenuItem : public DebugMenuItem2
{
public:
    void Activate(bool isForward) override;

protected:
    /// The message names the new value with "%s".
    GameOptionDebugMenuItem(DebugMenuContext& context, StringView label, Value GameOptions::*option,
                            std::string_view message)
        : DebugMenuItem2(label), context(context), option(option), message(message)
    {}

    /// Inside the tick, once the option has its new value.
    virtual void OnChanged(Galaxy& /*galaxy*/, Value /*value*/) {}

private:
    DebugMenuContext& context;
    Value GameOptions::*option = nullptr;
    std::string_view message;
};

extern template class GameOptionDebugMenuItem<GameSpeed>;
extern template class GameOptionDebugMenuItem<FleetSupply>;

class ChangeBuildSpeedDebugMenuItem final : public GameOptionDebugMenuItem<GameSpeed>
{
public:
    explicit ChangeBuildSpeedDebugMenuItem(DebugMenuContext& context)
        : GameOptionDebugMenuItem<GameSpeed>(context, u"Change Build Speed", &GameOptions::buildSpeed,
                                             "BuildSpeed changed to %s")
    {}
};

class ChangeCultureSpeedDebugMenuItem final : public GameOptionDebugMenuItem<GameSpeed>
{
public:
    explicit ChangeCultureSpeedDebugMenuItem(DebugMenuContext& context)
        : GameOptionDebugMenuItem<GameSpeed>(context, u"Change Culture Speed", &GameOptions::cultureSpeed,
                                             "CultureSpeed changed to %s")
    {}
};

class ChangeResearchSpeedDebugMenuItem final : public GameOptionDebugMenuItem<GameSpeed>
{
public:
    explicit ChangeResearchSpeedDebugMenuItem(DebugMenuContext& context)
        : GameOptionDebugMenuItem<GameSpeed>(context, u"Change Research Speed", &GameOptions::researchSpeed,
                                             "ResearchSpeed changed to %s")
    {}
};

class ChangeIncomeSpeedDebugMenuItem final : public GameOptionDebugMenuItem<GameSpeed>
{
public:
    explicit ChangeIncomeSpeedDebugMenuItem(DebugMenuContext& context)
        : GameOptionDebugMenuItem<GameSpeed>(context, u"Change Income Rate Speed", &GameOptions::incomeSpeed,
                                             "IncomeSpeed changed to %s")
    {}
};

class ChangeShipPhysicsSpeedDebugMenuItem final : public GameOptionDebugMenuItem<GameSpeed>
{
public:
    explicit ChangeShipPhysicsSpeedDebugMenuItem(DebugMenuContext& context)
        : GameOptionDebugMenuItem<GameSpeed>(context, u"Change Ship Physics Speed", &GameOptions::shipPhysicsSpeed,
                                             "ShipPhysicsSpeed changed to %s")
    {}

private:
    /// The ships' steering reads the galaxy's own copy of the pace.
    void OnChanged(Galaxy& galaxy, GameSpeed value) override;
};

class ChangeFleetSupplyScalarDebugMenuItem final : public GameOptionDebugMenuItem<FleetSupply>
{
public:
    explicit ChangeFleetSupplyScalarDebugMenuItem(DebugMenuContext& context)
        : GameOptionDebugMenuItem<FleetSupply>(context, u"Change Fleet Supply Scalar", &GameOptions::fleetSupplyScalar,
                                               "FleetSupplyScalar changed to %s")
    {}
};

} // namespace Velk
