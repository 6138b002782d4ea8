/*
 * Ties the fields of a strike craft kind to their record names, handing the shared parts to their
 * own descriptions and naming the craft's own values directly.
 */
#include "game/entitytypes/ships/FighterDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void FighterDef::Describe(Fields& fields)
{
    fields.Inline(attacker);
    fields.Inline(damage);
    fields.Inline(hud);
    fields.Inline(userInterface);
    fields("nameStringID", nameStringId);
    fields("counterDescriptionStringID", counterDescriptionStringId);
    fields("statCountType", statCountType);
    fields.Inline(rigidBody);
    fields.Inline(shipPhysics);
    fields.Inline(weaponOwner);
    fields("meshName", meshName);
    fields("exhaustParticleSystemName", exhaustEffect);
    fields("ExplosionName", explosions);
    fields("exhaustTrailTextureName", exhaustTrailTextureName);
    fields("exhaustTrailWidth", exhaustTrailWidth);
    fields("engineSoundID", engineSound);
    // The one field in this list with a rule attached: the value has to pass positiveAmount, which
    // the other numbers are not asked to do.
    fields("maxHullPoints", maxHullPoints, positiveAmount);
    fields("hullPointRestoreRate", hullPointRestoreRate);
    fields("armorPoints", armorPoints);
    fields("maxMitigation", maxMitigation);
    fields("experiencePointsForDestroying", experiencePointsForDestroying);
    fields.Inline(render);
}

} // namespace Velk
