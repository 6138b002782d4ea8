/*
 * Binds the fields of an asteroid definition to their keys in the data record; the mesh names go
 * in as a counted list with room for two.
 */
#include "game/planets/resources/IResourceAsteroidDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void IResourceAsteroidDef::Describe(Fields& fields)
{
    fields("resource", resource);
    fields("hudIcon", hudIcon);
    fields("smallHudIcon", smallHudIcon);
    fields("infoCardIcon", infoCardIcon);
    fields("mainViewIcon", mainViewIcon);
    fields("picture", picture);
    fields.List("meshNameCount", "meshName", meshNames);
    fields("nameStringID", nameStringID);
    fields("descStringID", descStringID);
}

} // namespace Velk
