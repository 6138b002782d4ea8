#pragma once

#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"
#include "game/entity/EntityList.h"
#include "game/galaxy/GalaxyTick.h"
#include "game/rules/records/GameEventType.h"

#include <cstdint>

namespace Velk
{

class Entity;
class Galaxy;
struct PirateRaidDef;

/// What the pirates tell the players and the local user. Nothing behind it may change the simulation.
class PirateRaidNotices
{
public:
    virtual ~PirateRaidNotices() = default;

    /// A game event for the player of `playerIndex` with a title and details, whose click opens the pirate window.
    virtual void RaiseRaidEvent(int /*playerIndex*/, GameEventType /*type*/, StringView /*title*/,
                                StringView /*details*/)
    {}

    /// A raid is announced: the music turns to a theme of the raiding player's race, which the presentation draws from
    /// its own stream.
    virtual void PickPlayerTheme(int /*raidingPlayerIndex*/) {}
};

/// The pirates' raids: they choose the normal player with the highest bounty on it, warn everyone, and after a random
/// delay send a fleet, as strong as the galaxy is rich, from one of their planets against one of the target's.
class PirateRaidSystem final : public Record, public GalaxyPass
{
public:
    enum class State
    {
        Inactive = 0, ///< Final: pirates are off, absent or without a planet.
        CountingDown, ///< Towards the next warning.
        RaidImminent, ///< Warned, towards the launch.
    };

    /// The parts of a raid's strength, from the players' planets, the cargo ships and the bounties.
    struct RaidStrength
    {
        float planets = 0.0f;
        float cargo = 0.0f;
        float bounty = 0.0f;

        float GetTotal() const { return float(double(planets) + cargo + bounty); }
    };

    explicit PirateRaidSystem(Galaxy& galaxy) : galaxy(galaxy) {}

    /// Borrowed; null for none.
    void SetNotices(PirateRaidNotices* newNotices) { notices = newNotices ? newNotices : &inertNotices; }

    /// As a game starts: counting down to the first warning.
    void Start();

    /// Back to the state of a new galaxy.
    void Reset();

    /// Every 100 ticks, after the other passes of that period.
    void Update();
    void RunPass(GalaxyTickStep /*step*/, int /*tick*/, float /*dt*/) override { Update(); }

    /// The target becomes the valid player with the strictly greatest bounty, drawn among equals; a target stays
    /// until another has more. Also when a bounty changes. Nothing in the inactive state.
    void ChooseTargetPlayer();

    State GetState() const { return state; }
    bool IsRaidImminent() const { return state == State::RaidImminent; }
    Entity* GetTargetPlayer() const { return currentTargetPlayer; }
    const EntityList& GetRaidMissions() const { return currentRaidMissions; }

    /// Seconds to the next warning while counting down to it, otherwise 0; and the countdown's whole length.
    float GetTimeUntilRaid() const;
    float GetTotalWaitingTime() const { return totalWaitingTime; }

    /// The countdown is over: its next step comes at the next update.
    void EndCountdownNow() { finishWaitingTime = 0.0f; }

    RaidStrength ComputeRaidStrength() const;
    static int ChooseComposition(const RaidStrength& strength);

    /// Whether a raid mission under way has the player as its target.
    bool IsPlayerBeingRaided(int playerIndex) const;

    /// The raiding player's planet with the cheapest route to the target planet, the earlier on a tie; null for
    /// none.
    Entity* FindSourcePlanet(Entity& targetPlanet) const;

    /// The entity leaves the galaxy.
    void RemoveEntity(Entity& entity);

    /// "state", "finishWaitingTime", "totalWaitingTime", "currentTargetPlayer", "currentRaidMissions", all summed.
    void Describe(Fields& fields) override;
    std::uint32_t GetCheckSum() const;

    /// "CurrentRaidCount : %d", which the developer overlay draws at the middle of the screen's top.
    FixedString<64> GetDebugText() const;

private:
    struct RaidTarget
    {
        Entity* planet = nullptr;
        Entity* source = nullptr;
    };

    static const PirateRaidDef& GetDefinition();
    float GetNow() const;
    Entity* FindRaidingPlayer() const;
    bool IsValidTarget(Entity* player) const;
    void PostRaidImminentMessages();
    void LaunchRaid();
    RaidTarget ChooseTargetPlanet();
    void RaiseRaidEvent(GameEventType type, StringView titleId, StringView activeDetailsId, StringView otherDetailsId);

    Galaxy& galaxy;
    State state = State::Inactive;
    float finishWaitingTime = 0.0f; ///< Game seconds at which the countdown ends.
    float totalWaitingTime = 0.0f;  ///< Seconds of the countdown to a warning.
    Entity* currentTargetPlayer = nullptr;
    EntityList currentRaidMissions;

    PirateRaidNotices inertNotices;
    PirateRaidNotices* notices = &inertNotices;
};

} // namespace Velk
