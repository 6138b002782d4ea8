#pragma once

#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/records/Enum.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"

#include <span>

namespace Velk
{

struct Particle;
class ParticleSimulationController;

/// Changes the living particles of chosen emitters at each update. Times are in seconds.
/// A force is multiplied by the length of the update here and again in the particle's motion; the files are tuned so.
class ParticleAffector : public Record
{
public:
    enum class Kind
    {
        Invalid = -1,
        ColorOscillator,
        Drag,
        Fade,
        Jitter,
        KillParticlesNearPoint,
        LinearBoundedInflate,
        LinearForceInDirection,
        LinearForceToPoint,
        LinearInflate,
        RotateAboutAxis,
        SizeOscillator,
        ExposedByController, ///< Comes from a simulation's controller, never from a file.
        Count
    };

    friend constexpr EnumNames<Kind> NamesOf(Kind)
    {
        return {"ColorOscillator",
                "Drag",
                "Fade",
                "Jitter",
                "KillParticlesNearPoint",
                "LinearBoundedInflate",
                "LinearForceInDirection",
                "LinearForceToPoint",
                "LinearInflate",
                "RotateAboutAxis",
                "SizeOscillator",
                "Exposed_By_Controller"};
    }

    static constexpr int maxEmitters = 10;

    using Name = FixedString<64>;

    /// The circumstances of one update of one emitter's particles.
    struct Context
    {
        /// The position as seen from the basis, along the axes of the galaxy.
        Vector3 Locate(const GalaxyPosition& position) const
        {
            return GalaxyPosition::GetVectorToAbsolute(basis.position, position);
        }

        const ParticleSimulationController& controller;
        GalaxyBasis basis; ///< The simulation's; a kind that affects attached particles is handed the identity.
        float deltaTime = 0.0f;
        float emitterAlpha = 1.0f; ///< Of the colour that the particles were born with.
    };

    void Describe(Fields& fields) final;

    Kind GetKind() const { return kind; }

    StringView GetName() const { return name; }
    void SetName(StringView newName) { name = newName; }

    /// From an affector of another kind, only what all kinds have.
    virtual void CopyFrom(const ParticleAffector& other);

    /// The place of the name among those of the emitters that it acts on, or -1.
    int FindAttachedEmitter(StringView emitterName) const { return attachedEmitterNames.IndexOf(emitterName); }

    /// The new name goes to the end of the list.
    void RenameAttachedEmitter(StringView oldName, StringView newName);

    // By the emitter's place in its definition, which works these out from the names.
    bool AffectsEmitter(int emitterIndex) const { return emitterFlags[emitterIndex]; }
    void SetAffectsEmitter(int emitterIndex, bool isAffected) { emitterFlags[emitterIndex] = isAffected; }

    bool IsActive(float time) const;

    /// Changes those of the particles that are of the right age. They must be in order of age, the oldest first.
    void Apply(std::span<Particle> particles, Context context) const;

    bool isEnabled = true;
    float startTime = 0.0f;
    bool hasInfiniteLifeTime = true;
    float totalLifeTime = 0.0f;
    bool useYoungThreshold = false; ///< Acts only on particles that are younger than the threshold.
    float youngThreshold = 0.0f;
    bool useOldThreshold = false; ///< Acts only on particles that are older than the threshold.
    float oldThreshold = 0.0f;
    bool affectAttachedParticles = true; ///< Works in the simulation's own frame, not in the galaxy.

protected:
    explicit ParticleAffector(Kind kind) : kind(kind) {}
    ParticleAffector(const ParticleAffector&) = default;
    ParticleAffector& operator=(const ParticleAffector&) = default;

private:
    virtual void DescribeKindFields(Fields&) {}

    /// Changes every one of them.
    virtual void AffectParticles(std::span<Particle> particles, const Context& context) const = 0;

    std::span<Particle> SelectByAge(std::span<Particle> particles) const;

    Kind kind = Kind::Invalid;
    Name name;
    FixedVector<Name, maxEmitters> attachedEmitterNames;
    FixedArray<bool, maxEmitters> emitterFlags = {};
};

/// Base of the kinds that have values of their own for CopyFrom to copy.
template<class Derived>
class CopyableParticleAffector : public ParticleAffector
{
public:
    void CopyFrom(const ParticleAffector& other) final
    {
        if (other.GetKind() == GetKind())
            static_cast<Derived&>(*this) = static_cast<const Derived&>(other);
        else
            ParticleAffector::CopyFrom(other);
    }

protected:
    using ParticleAffector::ParticleAffector;
};

} // namespace Velk
