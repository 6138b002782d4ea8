/*
 * Describes the command's entities under the labels given at its construction.
 */
#include "game/net/commands/EntityIdListCommand.h"

namespace Velk
{

void EntityIdListCommand::Describe(Fields& fields)
{
    DescribeEntityIdList(fields, countLabel, itemLabel, entities);
}

} // namespace Velk
