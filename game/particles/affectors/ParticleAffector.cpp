/*
 * Holds what all kinds share: their record fields, copying between kinds, and the choice of when
 * and on which particles to act. Apply sets the frame, narrows the particles by age and hands the
 * rest to the kind's AffectParticles. It does not ask IsActive, so that is left to the caller.
 */
#include "game/particles/affectors/ParticleAffector.h"

#include "engine/foundation/records/Fields.h"
#include "game/particles/Particle.h"

#include <algorithm>

namespace Velk
{
namespace
{

/// Files may hold a longer name than an emitter can have; it is cut as the emitter's own is.
void DescribeEmitterName(Fields& fields, ParticleAffector::Name& name)
{
    FixedString<256> storedName = name;
    fields("attachedEmitterName", storedName);
    if (fields.IsReading())
        name = storedName;
}

} // namespace

void ParticleAffector::Describe(Fields& fields)
{
    fields("Name", name);
    fields("Enabled", isEnabled);
    fields("StartTime", startTime);
    fields("HasInfiniteLifeTime", hasInfiniteLifeTime);
    fields("TotalLifeTime", totalLifeTime);
    fields("UseYoungParticleAffectThreshold", useYoungThreshold);
    fields("YoungParticleAffectThreshold", youngThreshold);
    fields("UseOldParticleAffectThreshold", useOldThreshold);
    fields("OldParticleAffectThreshold", oldThreshold);
    fields("AffectAttachedParticles", affectAttachedParticles);
    fields.List("numAttachedEmitters", attachedEmitterNames, [&](Name& item) { DescribeEmitterName(fields, item); });
    DescribeKindFields(fields);
}

void ParticleAffector::CopyFrom(const ParticleAffector& other)
{
    // The assignment overwrites the kind as well, but the object's class cannot change, so its own
    // kind is put back.
    const Kind ownKind = kind;
    *this = other;
    kind = ownKind;
}

void ParticleAffector::RenameAttachedEmitter(StringView oldName, StringView newName)
{
    // A name that is not in the list adds nothing.
    if (attachedEmitterNames.Remove(oldName))
        attachedEmitterNames.PushBack(newName);
}

bool ParticleAffector::IsActive(float time) const
{
    // The end is excluded: a start of 2 and a life of 3 act from 2 until just before 5.
    return isEnabled && startTime <= time && (hasInfiniteLifeTime || time < double(startTime) + totalLifeTime);
}

void ParticleAffector::Apply(std::span<Particle> particles, Context context) const
{
    // The context is a copy, so the caller's basis stays as it was for the next affector.
    if (affectAttachedParticles)
        context.basis = {};
    AffectParticles(SelectByAge(particles), context);
}

std::span<Particle> ParticleAffector::SelectByAge(std::span<Particle> particles) const
{
    const auto isTooOld = [&](float age) { return useYoungThreshold && !(age < youngThreshold); };
    const auto isOldEnough = [&](float age) { return !useOldThreshold || age > oldThreshold; };

    // The oldest come first, so both cuts can be searched for by halving. Ages 9, 6, 4, 1 with a
    // young threshold of 7 and an old one of 3 leave 6 and 4.
    const auto first = std::ranges::partition_point(particles, isTooOld, &Particle::age);
    const auto last = std::ranges::partition_point(first, particles.end(), isOldEnough, &Particle::age);
    return {first, last};
}

} // namespace Velk
