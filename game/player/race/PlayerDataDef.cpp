/*
 * Ties the parts of a race's look, sound and travel data to their field names. PlayerDataDef names
 * one group per part, and each part then describes its own fields. Lists come with a count field,
 * while arrays indexed by an enum get one key per enum value. A member that is added without a
 * line in its Describe is not part of the data and keeps its default.
 */
#include "game/player/race/PlayerDataDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void PlayerDebrisData::Describe(Fields& fields)
{
    // Both lists use the same name for their entries, so only the count's name tells large from
    // small.
    fields.List("numRandomMeshNamesLarge", "randomMeshName", randomMeshNamesLarge);
    fields.List("numRandomMeshNamesSmall", "randomMeshName", randomMeshNamesSmall);
}

void PlayerHyperspaceData::Describe(Fields& fields)
{
    fields("chargeUpEffectName", chargeUpEffectName);
    fields("chargeUpEffectNameBetweenStars", chargeUpEffectNameBetweenStars);
    fields("chargeUpEffectSoundID", chargeUpEffectSoundID);
    fields("travelEffectName", travelEffectName);
    fields("travelEffectNameBetweenStars", travelEffectNameBetweenStars);
    fields("travelEffectSoundID", travelEffectSoundID);
    fields("exitEffectName", exitEffectName);
    fields("exitEffectSoundID", exitEffectSoundID);
    fields("baseHyperspaceSpeed", baseHyperspaceSpeed);
    fields("hyperspaceSpeedBetweenStarsMultiplier", hyperspaceSpeedBetweenStarsMultiplier);
    fields("hyperspaceSpeedToFriendlyOrbitBodiesMultiplier", hyperspaceSpeedToFriendlyOrbitBodiesMultiplier);
    fields("baseHyperspaceAntiMatterCost", baseHyperspaceAntiMatterCost);
    fields("baseHyperspaceChargeUpTime", baseHyperspaceChargeUpTime);
}

void PlayerShieldData::Describe(Fields& fields)
{
    fields("shieldAbsorbGrowthPerDamage", shieldAbsorbGrowthPerDamage);
    fields("shieldAbsorbDecayRate", shieldAbsorbDecayRate);
    fields("shieldAbsorbBaseMin", shieldAbsorbBaseMin);
    fields("shieldColor", shieldColor);
}

void PlayerGameEventData::Describe(Fields& fields)
{
    // The key is built from the event type's name in place of %s, so renaming an event type
    // changes the key that the data must use.
    fields.Keyed("GameEventSound:%s", sounds);
}

void PlayerPlanetElevatorData::Describe(Fields& fields)
{
    // One mesh for each elevator type, keyed in the same way by the type's name.
    fields.Keyed("elevatorMeshName:%s", meshNames);
}

void PlayerMusicThemeData::Describe(Fields& fields)
{
    // All three lists name their entries "musicTheme", the announcements too. The count names are
    // what separates them.
    fields.List("musicThemeCount", "musicTheme", themes);
    fields.List("scareThemeCount", "musicTheme", scareThemes);
    fields.List("announcementCount", "musicTheme", announcements);
}

void PlayerHUDSkinData::Describe(Fields& fields)
{
    fields("loadScreenCharacterBrush", loadScreenCharacterBrush);
    fields.List("fleetIconCount", "fleetIcon", fleetIcons);
    // These keys are the bare names of the brush ids, without a prefix. An id must therefore not
    // be named like another field of this record.
    fields.Keyed("%s", brushes);
}

void PlayerGameOverWindowData::Describe(Fields& fields)
{
    fields("hasWonPicture", hasWonPicture);
    fields("hasLostPicture", hasLostPicture);
    fields("themeBackdropBrush", themeBackdropBrush);
    fields("hasWonStatusFormatStringId", hasWonStatusFormatStringId);
    fields("hasLostStatusFormatStringId", hasLostStatusFormatStringId);
    fields("hasWonPhraseStringId", hasWonPhraseStringId);
    fields("hasLostPhraseStringId", hasLostPhraseStringId);
}

void PlayerAINameData::Describe(Fields& fields)
{
    fields.List("nameCount", "name", names);
}

void PlayerDataDef::Describe(Fields& fields)
{
    fields("debrisData", debrisData);
    fields("hyperspaceData", hyperspaceData);
    fields("shieldData", shieldData);
    fields("gameEventData", gameEventData);
    fields("planetElevatorData", planetElevatorData);
    fields("musicThemeData", musicThemeData);
    fields("hudSkinData", hudSkinData);
    // This record has its own header and describes itself there.
    fields("researchScreenData", researchScreenData);
    fields("gameOverWindowData", gameOverWindowData);
    fields("aiNameData", aiNameData);
}

} // namespace Velk
