/*
 * Ties the empire window's settings for pip clouds to their labels, from the offset of the first
 * cloud to the backdrops behind hovered and selected ones.
 */
#include "game/planets/pipclouds/PipCloudEmpireWindowRenderDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void PipCloudEmpireWindowRenderDef::Describe(Fields& fields)
{
    fields("pipRootOffset", pipRootOffset);
    fields("pipSize", pipSize);
    fields("pipSpacing", pipSpacing);
    fields("borderSize", borderSize);
    fields("minHPips", minHPips);
    fields("maxVPips", maxVPips);
    fields("cloudBackdropCursorOver", cloudBackdropCursorOver);
    fields("cloudBackdropSelected", cloudBackdropSelected);
}

} // namespace Velk
