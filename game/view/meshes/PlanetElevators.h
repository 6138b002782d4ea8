#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/StringView.h"
#include "engine/media/sound/SoundID.h"
#include "engine/media/textures/TextureAnimation.h"
#include "game/particles/ParticleSimulationDefinitionRef.h"
#include "game/planets/elevators/PlanetElevatorState.h"

#include <optional>
#include <span>

namespace Velk
{

class RandomStream;

/// One of the cars' lanes along a connection: where on the connection it runs, which way, and how far behind the
/// others.
struct PlanetElevatorCarPath
{
    float startT = 0.0f;
    float endT = 0.0f;
    bool reverse = false;
    float travelTimeOffset = 0.0f; ///< Seconds.
};

/// The cars that travel between the buildings of planets, from "PlanetElevators.data", with their animation
/// "planetcars.texanim" and a hundred paths drawn from the presentation stream. It numbers the buildings and shows
/// the explosion of one that goes while it is watched.
class PlanetElevators : public GlobalSystem<PlanetElevators>, public Record, public PlanetElevatorView
{
public:
    static constexpr StringView fileName = u"PlanetElevators.data";
    static constexpr StringView animationFileName = u"planetcars.texanim";
    static constexpr int maxCarPaths = 100;

    /// The file's values, at its top level.
    void Describe(Fields& fields) override;

    /// Reads the file, then, with or without it, the animation, and adds a hundred paths drawn from `random`.
    void Load(RandomStream& random);

    /// Lets the animation and the paths go, then loads again.
    void Reload(RandomStream& random);

    void ExplodeBuilding(Entity& planet, const PlanetElevatorBuilding& building) override;

    /// Where a car's path puts it at the tick, as a share of its connection; none while it is off its path.
    std::optional<float> GetCarPosition(const PlanetElevatorCarPath& path, int tick) const;

    const TextureAnimation& GetCarAnimation() const { return carAnimation; }
    std::span<const PlanetElevatorCarPath> GetCarPaths() const { return carPaths; }
    float GetCarWidth() const { return carWidth; }
    float GetCarHeight() const { return carHeight; }
    int GetCarCount() const { return numCars; }
    float GetCarPathOffsetDistance() const { return carPathOffsetDist; }

private:
    void AddCarPaths(RandomStream& random);

    TextureAnimation carAnimation;
    float carWidth = 0.0f;
    float carHeight = 0.0f;
    int numCars = 0;
    float carPathMinTDelta = 0.0f;
    float carPathOffsetDist = 0.0f;
    float carPathMaxTravelTimeOffset = 0.0f; ///< Seconds.
    FixedVector<PlanetElevatorCarPath, maxCarPaths> carPaths;
    ParticleSimulationDefinitionRef explosionEffect;
    float maxTravelTime = 0.0f; ///< Seconds for a whole connection.
    SoundID explosionSound{u"EXPLOSION_PLANETMODULEDEATH"};
};

} // namespace Velk
