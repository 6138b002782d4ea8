/*
 * Describes the entity list for the commands that derive from it.
 */
#include "game/net/commands/settings/EntityListCommand.h"

namespace Velk
{

void EntityListCommand::Describe(Fields& fields)
{
    DescribeEntityIdList(fields, "entityIDCount", "entityID", entities);
}

} // namespace Velk
