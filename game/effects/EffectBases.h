#pragma once

#include "engine/foundation/containers/FixedVector.h"

#include <limits>

namespace Velk
{

class EffectWithReference;

/// Whoever keeps a pointer to an effect: the effect tells it when it goes, so that no pointer outlives it.
class ReferenceToEffect
{
public:
    virtual ~ReferenceToEffect() = default;

    /// Compare the kept pointers with the effect through the same base, and forget the one that matches.
    virtual void OnEffectDestroyed(EffectWithReference& effect) = 0;
};

/// An effect waits out its delay, is started once, and may be stopped by the owner that keeps it alive.
class EffectWithStartDelay
{
public:
    virtual ~EffectWithStartDelay() = default;

    virtual void Start() = 0;

    /// Seconds. It counts on after the start, so its negation is the time since the start.
    float startDelay = std::numeric_limits<float>::max();
    bool isStarted = false;
    bool isStopped = false;
};

class EffectParent;

/// An effect that another drives: its parent starts it, and the effect system leaves it alone until the parent goes.
class EffectChild
{
public:
    virtual ~EffectChild();

    void AttachTo(EffectParent& newParent);

    EffectParent* parent = nullptr;
};

/// An effect that starts others when it has done its part, such as a shot that starts its hit.
class EffectParent
{
public:
    static constexpr int maxChildren = 5;

    virtual ~EffectParent();

    /// A child beyond the last place stays top-level, so it still runs on its own delay.
    bool AddChild(EffectChild& child);
    void RemoveChild(EffectChild& child);

    FixedVector<EffectChild*, maxChildren> children;
};

/// Tells its reference, when it has one, that the effect goes.
class EffectWithReference
{
public:
    virtual ~EffectWithReference();

    ReferenceToEffect* reference = nullptr;
};

} // namespace Velk
