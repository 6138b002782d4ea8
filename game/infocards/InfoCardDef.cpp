/*
 * Names each field of the card layout to a Fields object, pairing a key string with the member it
 * stands for. The nested text position has its own Describe, so the outer one hands over the whole
 * array in a single call. The keys are the link to the definition's data, so changing one cuts its
 * member off from data written under the old key.
 */
#include "game/infocards/InfoCardDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void InfoCardDef::TextPositionInfo::Describe(Fields& fields)
{
    fields("offset", offset);
    fields("width", width);
}

void InfoCardDef::Describe(Fields& fields)
{
    fields("fontDefault", fontDefault);
    fields("fontEntityName", fontEntityName);
    fields("fontPlayerName", fontPlayerName);
    fields("fontPlayerRace", fontPlayerRace);
    fields("offsetFromBottomBarBottomRight", offsetFromBottomBarBottomRight);
    fields("offsetFromTopCenterWhenFullScreenDialogOpen", offsetFromTopCenterWhenFullScreenDialogOpen);
    fields("categoryGapHeight", categoryGapHeight);
    fields("minWidth", minWidth);
    fields("minWidthForMultiLineString", minWidthForMultiLineString);
    fields("entityIconOffsetFromLeft", entityIconOffsetFromLeft);
    fields("entityIconOffsetFromTopAndBottom", entityIconOffsetFromTopAndBottom);
    fields("entityIconSize", entityIconSize);
    fields("entityNameOffsetFromIcon", entityNameOffsetFromIcon);
    fields("entityNameTopTextOffsetFromCenter", entityNameTopTextOffsetFromCenter);
    fields("entityNameBottomTextOffsetFromCenter", entityNameBottomTextOffsetFromCenter);
    fields("bigNumberOffset", bigNumberOffset);
    // One key per text position, with its name from NamesOf in place of %s, such as
    // "textPosition-SubLabel". Renaming an enumerator's name there changes the key as well.
    fields.Keyed("textPosition-%s", textPositions);
    fields("iconOverlayDef", iconOverlayDef);
    fields("stringInfoIconSizeDefault", stringInfoIconSizeDefault);
    fields("stringInfoTextSizeCredits", stringInfoTextSizeCredits);
    fields("stringInfoTextSizeResource", stringInfoTextSizeResource);
    fields("maxIndividualPlanetIncomeItems", maxIndividualPlanetIncomeItems);
    fields("maxIndividualOrderItems", maxIndividualOrderItems);
    fields("maxIndividualCapitalShips", maxIndividualCapitalShips);
    fields("nextResearchValueIcon", nextResearchValueIcon);
}

} // namespace Velk
