#pragma once

#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/records/Record.h"

#include <cstdint>

namespace Velk
{

class Entity;

/// Up to three ruin processes of a planet, each counting down; when one ends, the planet becomes a ruin of that kind.
class PlanetRuin : public Record
{
public:
    static constexpr int processCount = 3;

    struct ProgressInfo : Record
    {
        void Describe(Fields& fields) override;

        bool isStarted = false;
        float timeRemaining = 0.0f; ///< Seconds.
    };

    explicit PlanetRuin(Entity& planet) : planet(planet) {}

    /// Counts the started processes down, in index order; each that ends ruins the planet.
    void Update(float dt);

    int GetCurrentRuinType() const { return currRuinType; }
    ProgressInfo& GetProgress(int process) { return progressInfos[process]; }

    std::uint32_t GetCheckSum();

    /// "currRuinType" (-1 when a file lacks it), then the processes under "numProgressInfo".
    void Describe(Fields& fields) override;

private:
    Entity& planet;
    int currRuinType = 0; ///< The process that ended last.
    FixedArray<ProgressInfo, processCount> progressInfos;
};

} // namespace Velk
