#pragma once

#include "engine/foundation/text/StringView.h"
#include "engine/foundation/time/ArchivableTimer.h"
#include "game/entity/EntityInterface.h"
#include "game/player/records/Price.h"

namespace Velk
{

class Entity;
class Fields;

/// The countdown by which a player destroys one of its own ships, squads or modules, or gives up a planet. The
/// player starts and stops it; when it runs out, a ship or module is destroyed and refunds part of its price, a
/// planet loses its owner and anything else leaves the galaxy.
class IScuttle
{
public:
    /// How long a scuttle takes: the kind's own time, scaled by the owner's research.
    struct TimeInfo
    {
        float baseTime = 0.0f;   ///< Seconds.
        float rateFactor = 1.0f; ///< Multiplies the base time.
        float totalTime = 0.0f;  ///< Seconds.
    };

    /// The timer starts at the current game time, though no scuttle runs.
    explicit IScuttle(Entity& owner);
    virtual ~IScuttle() = default;

    // What each entity kind answers.

    /// The name that notices give the entity.
    virtual StringView GetScuttleName() const = 0;

    /// The countdown before research, in seconds.
    virtual float GetScuttleTime() const = 0;

    // The countdown.

    /// Starts a scuttle, or stops the one under way. An entity whose buffs forbid it, or that has no owner, does
    /// neither.
    void SetScuttleActive();
    bool IsScuttleActive() const { return active; }

    TimeInfo GetScuttleTimeInfo() const;

    /// Seconds; 0 at once while the developer's instant build times are on.
    float GetScuttleTimeRemaining() const;

    /// From 0 to 1; a scuttle that takes no time is complete.
    float GetScuttleProgress() const;

    /// Carries out a scuttle whose time has run out.
    void Update();

    // The refund.

    /// The price of the entity's kind that a scuttle refunds from; nothing for what has no price.
    static Price GetScuttleRefund(Entity& entity);

    /// How much of the entity was built: a module under construction is only partly.
    static float GetScuttleCompletedFraction(Entity& entity);

    /// What the owner would get back now; nothing for an entity without hull, one made for a limited time and one
    /// without an owner.
    Price GetScuttleRefundPreview() const;

    /// "IsScuttled", then "ScuttleTimer", which is summed as the time since it started.
    void DescribeState(Fields& fields);

private:
    void TellOwner(bool started) const;
    void Complete();

    Entity& owner;
    bool active = false;
    ArchivableTimer timer;
};

} // namespace Velk
