/*
 * Turns a kind into a new object of the class that implements it, the one place here where the two
 * are paired. Each class passes its own kind to the base constructor, so GetKind on the result
 * gives back the kind that was asked for. CopyFrom relies on this pairing, as it casts to the
 * derived class on the strength of the kind alone.
 */
#include "game/particles/affectors/ParticleAffectorFactory.h"

#include "game/particles/affectors/ParticleAffector_ColorOscillator.h"
#include "game/particles/affectors/ParticleAffector_Drag.h"
#include "game/particles/affectors/ParticleAffector_Fade.h"
#include "game/particles/affectors/ParticleAffector_Jitter.h"
#include "game/particles/affectors/ParticleAffector_KillParticlesNearPoint.h"
#include "game/particles/affectors/ParticleAffector_LinearBoundedInflate.h"
#include "game/particles/affectors/ParticleAffector_LinearForceInDirection.h"
#include "game/particles/affectors/ParticleAffector_LinearForceToPoint.h"
#include "game/particles/affectors/ParticleAffector_LinearInflate.h"
#include "game/particles/affectors/ParticleAffector_RotateAboutAxis.h"
#include "game/particles/affectors/ParticleAffector_SizeOscillator.h"

namespace Velk
{

std::unique_ptr<ParticleAffector> MakeParticleAffector(ParticleAffector::Kind kind)
{
    switch (kind)
    {
    // A new kind needs a case here as well as its place in the enum and in the list of names,
    // which follow the same order.
    case ParticleAffector::Kind::ColorOscillator:
        return std::make_unique<ParticleAffector_ColorOscillator>();
    case ParticleAffector::Kind::Drag:
        return std::make_unique<ParticleAffector_Drag>();
    case ParticleAffector::Kind::Fade:
        return std::make_unique<ParticleAffector_Fade>();
    case ParticleAffector::Kind::Jitter:
        return std::make_unique<ParticleAffector_Jitter>();
    case ParticleAffector::Kind::KillParticlesNearPoint:
        return std::make_unique<ParticleAffector_KillParticlesNearPoint>();
    case ParticleAffector::Kind::LinearBoundedInflate:
        return std::make_unique<ParticleAffector_LinearBoundedInflate>();
    case ParticleAffector::Kind::LinearForceInDirection:
        return std::make_unique<ParticleAffector_LinearForceInDirection>();
    case ParticleAffector::Kind::LinearForceToPoint:
        return std::make_unique<ParticleAffector_LinearForceToPoint>();
    case ParticleAffector::Kind::LinearInflate:
        return std::make_unique<ParticleAffector_LinearInflate>();
    case ParticleAffector::Kind::RotateAboutAxis:
        return std::make_unique<ParticleAffector_RotateAboutAxis>();
    case ParticleAffector::Kind::SizeOscillator:
        return std::make_unique<ParticleAffector_SizeOscillator>();
    // Invalid, Count and ExposedByController end here, so a caller must check for null before use.
    // A kind whose case was forgotten ends here too.
    default:
        return nullptr;
    }
}

} // namespace Velk
