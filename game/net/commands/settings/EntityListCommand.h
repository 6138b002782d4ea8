#pragma once

#include "game/net/commands/Command.h"
#include "game/net/commands/EntityIdList.h"

namespace Velk
{

/// The shape of the toggles that carry no value, only the entities as "entityIDCount" and "entityID": every peer
/// derives the new value from the first of them when the command executes.
class EntityListCommand : public Command
{
public:
    void Describe(Fields& fields) override;

    EntityIdList& GetEntities() { return entities; }

protected:
    using Command::Command;

    EntityIdList entities;
};

} // namespace Velk
