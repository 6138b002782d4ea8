/*
 * Holds one record for each kind of game option, whose numbers become the option's effect once
 * they are looked up by the chosen setting. OptionData.cpp binds each member to its key and
 * bounds.
 */
#pragma once

// What each setting of a game option does to the rules. A "GameSpeedScalar" is a percentage modifier: 0 changes
// nothing.

#include "engine/foundation/records/Record.h"

namespace Velk
{

struct BuildSpeedData : Record
{
    void Describe(Fields& fields) override;

    float shipBuildRateGameSpeedScalar = 0.0f;
    float moduleBuildRateGameSpeedScalar = 0.0f;
};

struct CultureSpeedData : Record
{
    void Describe(Fields& fields) override;

    // A length rather than a modifier, so 0 is no neutral setting here.
    float cultureConnectionReferenceLength = 0.0f;
    float allegianceShiftRateScalar = 0.0f;
};

struct ResearchSpeedData : Record
{
    void Describe(Fields& fields) override;

    float researchRateGameSpeedScalar = 0.0f;
};

struct IncomeSpeedData : Record
{
    void Describe(Fields& fields) override;

    float incomeRateGameSpeedScalar = 0.0f;
};

struct FleetSupplyData : Record
{
    void Describe(Fields& fields) override;

    // A plain factor, unlike the GameSpeedScalar members: 1 keeps the researched supply as it is,
    // and the initial 0 leaves none.
    float fleetSupplyScalar = 0.0f;
};

struct ShipPhysicsSpeedData : Record
{
    void Describe(Fields& fields) override;

    float shipLinearMaxSpeedGameSpeedScalar = 0.0f;
    float shipLinearAccelerationGameSpeedScalar = 0.0f;
    float shipLinearDecelerationGameSpeedScalar = 0.0f;
};

} // namespace Velk
