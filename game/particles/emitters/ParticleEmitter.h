#pragma once

#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/records/Enum.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/media/meshes/MeshRef.h"
#include "engine/media/textures/TextureAnimation.h"
#include "engine/media/textures/TextureRef.h"
#include "game/particles/emitters/ParticleEmitterSettings.h"

#include <cstdint>
#include <optional>

namespace Velk
{

struct Particle;
class ParticleSimulationDefinition;
class RandomStream;

/// Decides how many particles a simulation gets and how each starts; the kinds differ in where they put it and how it
/// moves off. All simulations of a definition share its emitters, so an emitter remembers nothing of any.
class ParticleEmitter : public Record
{
public:
    enum class Kind
    {
        Invalid = -1,
        Point,
        Sphere,
        Ring,
        MeshSurface, ///< Has no class.
        Count
    };

    friend constexpr EnumNames<Kind> NamesOf(Kind) { return {"Point", "Sphere", "Ring", "MeshSurface"}; }

    using Name = FixedString<64>;

    /// What a simulation remembers of the particles that it has had from an emitter.
    struct Progress
    {
        std::int64_t emittedCount = 0;
        int spawnFrame = 0; ///< Of the latest one.
    };

    ParticleEmitter(const ParticleEmitter&) = delete;
    ParticleEmitter& operator=(const ParticleEmitter&) = delete;

    void Describe(Fields& fields) final;

    Kind GetKind() const { return kind; }

    /// Affectors attach to an emitter by its name, and follow it to a new one.
    StringView GetName() const { return name; }
    void SetName(StringView newName);

    /// Takes over the other's values and loads what they name. It keeps its own name, whether it is enabled, and how
    /// its animation is played.
    void CopyFrom(const ParticleEmitter& other);

    /// Fetches the textures, the mesh and the animation. Particles are emitted even if these are missing.
    void LoadResources();
    void ReleaseResources();

    /// That of the animation if there is one, and otherwise the first.
    const TextureRef& GetTexture() const { return IsAnimated() ? textureAnimation.GetTexture() : textures[0]; }
    const TextureRef& GetSecondTexture() const { return textures[1]; }
    const MeshRef& GetMesh() const { return mesh; }
    const TextureAnimation& GetTextureAnimation() const { return textureAnimation; }
    bool IsAnimated() const { return textureAnimation.GetFrameCount() > 0; }

    bool IsEmitting(std::int64_t emittedCount, float time) const;

    /// How many particles are due in the update that begins at `time`. `limit` caps the total in a simulation's life.
    int GetSpawnCount(std::int64_t emittedCount, float deltaTime, float time, std::optional<int> limit = {}) const;

    /// Fills in a new particle of a simulation that stands at the basis, and counts it.
    void InitParticle(Particle& particle, Progress& progress, const GalaxyBasis& simulationBasis) const;

    /// The frame of the animation to show after this one. The emitter must be animated.
    int GetNextFrame(int frame, RandomStream& random) const;

    /// A frame of that many for a draw in [0, 1); the product is taken in double, so no draw rounds up a frame.
    static int GetRandomFrame(float draw, int frameCount);

    ParticleEmitterSettings settings;

protected:
    ParticleEmitter(Kind kind, ParticleSimulationDefinition& owner);

    float DrawStartSpeed(RandomStream& random) const;

    /// How far out a particle starts, as a share of the farthest that it could in its direction; 1 if that is nowhere.
    static float GetRadiusShare(const Vector3& offset, const Vector3& farthestOffset);

    /// Looks along the velocity, or else outward from the emitter. Both are in the emitter's frame.
    static Matrix33 FaceTravel(const Vector3& velocity, const Vector3& outward, const Matrix33& emitterRotation);

private:
    virtual void DescribeKindFields(Fields& fields) = 0;

    /// The other is of the same kind.
    virtual void CopyKindFields(const ParticleEmitter& other) = 0;

    /// Gives the particle its position, orientation and velocity, for an emitter that stands at the basis.
    virtual void InitParticleKind(Particle& particle, const GalaxyBasis& basis, std::int64_t emittedIndex,
                                  RandomStream& random) const = 0;

    GalaxyBasis GetSpawnBasis(const GalaxyBasis& simulationBasis) const;
    void InitSpin(Particle& particle, RandomStream& random) const;
    int GetSpawnFrame(int previousFrame, RandomStream& random) const;

    Kind kind = Kind::Invalid;
    ParticleSimulationDefinition& owner;
    Name name;

    FixedArray<TextureRef, ParticleEmitterSettings::textureCount> textures;
    TextureAnimation textureAnimation;
    MeshRef mesh;
};

} // namespace Velk
