#pragma once

#include "engine/archive/ArchiveResult.h"
#include "engine/archive/ArchiveType.h"
#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/files/FilePath.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/text/FixedString.h"
#include "game/particles/affectors/ParticleAffector.h"
#include "game/particles/emitters/ParticleEmitter.h"

#include <memory>
#include <span>

namespace Velk
{

/// The contents of a particle file: emitters, which create particles, and affectors, which change them.
/// Loading and saving touch no other file and need no device.
class ParticleSimulationDefinition final : public Record
{
public:
    static constexpr int maxEmitters = ParticleAffector::maxEmitters;
    static constexpr int maxAffectors = 15;

    /// How its simulations have fared. No part of the file.
    struct Usage
    {
        int instanceCount = 0;
        int maxInstances = 0;
        int maxParticleCount = 0;   ///< Of one simulation.
        float maxUpdateTime = 0.0f; ///< Seconds, for one simulation.
    };

    ParticleSimulationDefinition() = default;
    ParticleSimulationDefinition(const ParticleSimulationDefinition&) = delete;
    ParticleSimulationDefinition& operator=(const ParticleSimulationDefinition&) = delete;

    void Describe(Fields& fields) override;

    /// A file that cannot be opened leaves the definition as it was. An entry of a kind that has no class fails the
    /// load, since nothing tells where its contents end.
    ArchiveResult LoadFromFile(const FilePath& path);
    ArchiveResult SaveToFile(const FilePath& path, ArchiveType type);

    void SetNameFromPath(StringView path);

    /// The name of its file, without folder and extension.
    StringView GetName() const { return name; }
    StringView GetFilePath() const { return filePath; }

    std::span<const std::unique_ptr<ParticleEmitter>> GetEmitters() const { return emitters; }
    std::span<const std::unique_ptr<ParticleAffector>> GetAffectors() const { return affectors; }

    // These append one with its default values. Null when the kind has no class or there is no room.
    ParticleEmitter* CreateEmitter(ParticleEmitter::Kind kind);
    ParticleAffector* CreateAffector(ParticleAffector::Kind kind);

    /// Lets the affectors follow an emitter to its new name.
    void RenameAttachedEmitter(StringView oldName, StringView newName);

    /// Removes the emitters and affectors; the other values stay.
    void Clear();

    bool hasInfiniteLifeTime = false;
    float totalLifeTime = 10.0f; ///< Seconds.
    float length = 0.0f;         ///< Of the effect as a projectile.
    Usage usage;

private:
    void UpdateEmitterFlags();

    FixedString<256> name;
    DynamicString filePath;
    FixedVector<std::unique_ptr<ParticleEmitter>, maxEmitters> emitters;
    FixedVector<std::unique_ptr<ParticleAffector>, maxAffectors> affectors;
};

} // namespace Velk
