#pragma once

#include "engine/foundation/records/Record.h"
#include "game/ai/diplomacy/records/AllyRequestType.h"

namespace Velk
{

class Entity;
class IMission;
class IPlayer;
enum class TauntKind;

/// What a computer player does for its allies' requests to attack or defend a planet: it agrees or refuses by its
/// happiness toward the requester and its relations with the planet's owner, answers the local player with a taunt,
/// and runs at most one ally-request mission at a time.
class AllyRequestManager final : public Record
{
public:
    /// `player` is the computer's own player entity.
    explicit AllyRequestManager(Entity& player) : player(player) {}

    /// A request of the requester about the target planet (null only for a cancel).
    void HandlePing(int requesterIndex, AllyRequestType type, Entity* target);

    /// The mission of the request in hand; null for none, and for an entity that is no mission, as the identifier of a
    /// damaged saved game may name.
    Entity* GetMission() const;

    /// The entity leaves the galaxy: when it is the mission, the request in hand is gone with it.
    void OnEntityRemoved(Entity& entity);

    /// "mission", by identifier (-1 for none).
    void Describe(Fields& fields) override;

private:
    IPlayer& GetPlayer() const;
    IMission* FindMission() const;
    bool ShouldAcceptRequest(int requesterIndex, AllyRequestType type, Entity* target);

    /// The answer to the requester, who hears it only when it is the local player.
    void Answer(int requesterIndex, TauntKind kind);

    Entity& player;
    Entity* mission = nullptr;
};

} // namespace Velk
