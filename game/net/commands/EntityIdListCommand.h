#pragma once

#include "engine/foundation/records/Label.h"
#include "game/net/commands/Command.h"
#include "game/net/commands/EntityIdList.h"

namespace Velk
{

/// The shape of the commands that carry nothing but a group of entities, under the labels of their kind: the orders
/// that name only the ships that they go to, and the toggles whose new value every peer derives from the first entity.
class EntityIdListCommand : public Command
{
public:
    void Describe(Fields& fields) override;

    EntityIdList& GetEntities() { return entities; }

protected:
    EntityIdListCommand(CommandId id, Label countLabel, Label itemLabel)
        : Command(id), countLabel(countLabel), itemLabel(itemLabel)
    {}

    EntityIdList entities;

private:
    Label countLabel;
    Label itemLabel;
};

/// The labels of the orders that move ships, and of the unit toggles.
inline constexpr Label moverCountLabel = "MoverIDCount";
inline constexpr Label moverItemLabel = "MoverID";
inline constexpr Label entityCountLabel = "entityIDCount";
inline constexpr Label entityItemLabel = "entityID";

} // namespace Velk
