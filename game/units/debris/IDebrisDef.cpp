/*
 * Binds the ranges from which IDebris::Spawn draws, and the drag that IDebris::Update applies, to
 * the names under which they are stored.
 */
#include "game/units/debris/IDebrisDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void IDebrisDef::Describe(Fields& fields)
{
    fields("averageLifetime", averageLifetime);
    fields("lifetimeVariancePerc", lifetimeVariancePerc);
    fields("minLinearSpeed", minLinearSpeed);
    fields("maxLinearSpeed", maxLinearSpeed);
    fields("minAngularSpeed", minAngularSpeed);
    fields("maxAngularSpeed", maxAngularSpeed);
    fields("dragRate", dragRate);
}

} // namespace Velk
