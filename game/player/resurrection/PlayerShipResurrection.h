#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/records/Record.h"
#include "game/entity/EntityDefName.h"

namespace Velk
{

class Entity;

/// What a player remembers of the capital ships it has lost: for each type, the highest level that a lost ship of it
/// had reached, which a buff may restore once to a ship of that type.
class PlayerShipResurrection : public Record
{
public:
    static constexpr int maxTypes = 9;

    struct DeadShipLevelInfo : Record
    {
        void Describe(Fields& fields) override;

        EntityDefName shipType;
        int level = 0;
    };

    explicit PlayerShipResurrection(Entity& owner) : owner(owner) {}

    /// A dead entity leaves the galaxy: a capital ship of this player raises the level kept for its type. A tenth
    /// type is not recorded.
    void OnCapitalShipDestroyed(Entity& entity);

    /// The entry of the type; null for none.
    DeadShipLevelInfo* FindDeadShipLevelInfo(const EntityDefName& definitionName);

    /// "deadShipLevelInfoCount" and the entries, all summed.
    void Describe(Fields& fields) override;

private:
    Entity& owner;
    FixedVector<DeadShipLevelInfo, maxTypes> deadShipLevelInfos;
};

} // namespace Velk
