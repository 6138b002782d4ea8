#pragma once

#include "engine/foundation/records/Record.h"
#include "game/galaxy/GalaxyTick.h"

namespace Velk
{

class Galaxy;

/// The capital ships' pass: each ship in list order carries out a scuttle whose time has run out and is granted a
/// bought level whose time has run out. It keeps no state; saved games hold it as an empty record.
class CapitalShipSystem final : public Record, public GalaxyPass
{
public:
    explicit CapitalShipSystem(Galaxy& galaxy) : galaxy(galaxy) {}

    void Update();
    void RunPass(GalaxyTickStep, int, float) override { Update(); }

    void Describe(Fields&) override {}

private:
    Galaxy& galaxy;
};

/// The frigates' pass: each frigate in list order carries out a scuttle whose time has run out. It keeps no state;
/// saved games hold it as an empty record.
class FrigateSystem final : public Record, public GalaxyPass
{
public:
    explicit FrigateSystem(Galaxy& galaxy) : galaxy(galaxy) {}

    void Update();
    void RunPass(GalaxyTickStep, int, float) override { Update(); }

    void Describe(Fields&) override {}

private:
    Galaxy& galaxy;
};

} // namespace Velk
