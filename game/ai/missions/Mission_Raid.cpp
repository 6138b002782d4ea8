#include "game/ai/missions/Mission_Raid.h"

#include "engine/foundation/files/File.h"

namespace Velk
{

Mission_Raid::Mission_Raid(const Mission_RaidDef& definition)
    : Entity(definition), IMission(AsEntity(), definition.mission)
{}

void Mission_Raid::DescribeState(Fields& fields)
{
    DescribeMissionState(fields);
    IMissionRaid::DescribeState(fields);
}

void Mission_Raid::WriteSyncDump(File& file)
{
    file.Printf("Mission_Raid:%d\n", int(GetCheckSum()));
}

} // namespace Velk
