/*
 * Names the fields of a race's research screen for the record system, from the whole screen down
 * to the tabs and their blocks.
 */
#include "game/player/race/records/PlayerResearchScreenData.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void PlayerResearchScreenData::BlockInfo::Describe(Fields& fields)
{
    fields("area", area);
    fields("backdrop", backdrop);
    fields("tierIndicatorBackdrop", tierIndicatorBackdrop);
    fields("title", title);
    fields("picture", picture);
}

void PlayerResearchScreenData::FieldInfo::Describe(Fields& fields)
{
    fields.List("blockCount", "block", blocks);
}

void PlayerResearchScreenData::Describe(Fields& fields)
{
    fields.Keyed("%s", fieldInfos);
    fields.Indexed("capitalShipSlotLevelPicture-%d", capitalShipSlotLevelPictures);
    fields.Indexed("shipSlotLevelPicture-%d", shipSlotLevelPictures);
    // Passes that do not read leave the flag alone, so they give the screen no reason to rebuild.
    if (fields.IsReading())
        hasChanged = true;
}

} // namespace Velk
