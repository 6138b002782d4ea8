#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/records/Enum.h"
#include "engine/foundation/records/Record.h"
#include "game/ai/records/PlayerAIStyle.h"

namespace Velk
{

/// How computer players of each style divide their effort among the build planners.
struct PlayerAISharedDef : Record
{
    /// All are weights but the last, which is a count.
    enum class BuildKind
    {
        Invalid = -1,
        BuildShip,
        BuildModuleTactical,
        BuildModuleCivilian,
        BuildModuleResearch,
        UpgradeResearch,
        UpgradePlanetArtifactLevel,
        UpgradePlanetPopulation,
        UpgradePlanetInfrastructure,
        MaxBountyBidCount,
        Count
    };

    friend constexpr EnumNames<BuildKind> NamesOf(BuildKind)
    {
        return {
            "BuildShip",        "BuildModuleTactical",        "BuildModuleCivilian",     "BuildModuleResearch",
            "UpgradeResearch",  "UpgradePlanetArtifactLevel", "UpgradePlanetPopulation", "UpgradePlanetInfastructure",
            "MaxBountyBidCount"};
    }

    struct StyleTable : EnumArray<BuildKind, int>, Record
    {
        void Describe(Fields& fields) override;
    };

    void Describe(Fields& fields) override;

    EnumArray<PlayerAIStyle, StyleTable> tables; ///< That of Random is not in the file and stays zero.
};

} // namespace Velk
