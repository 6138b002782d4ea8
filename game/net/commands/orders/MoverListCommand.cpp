/*
 * Hands the mover list to the shared id-list helper under its two labels.
 */
#include "game/net/commands/orders/MoverListCommand.h"

namespace Velk
{

void MoverListCommand::Describe(Fields& fields)
{
    DescribeEntityIdList(fields, "MoverIDCount", "MoverID", movers);
}

} // namespace Velk
