/*
 * Holds the records that make up a race's presentation data, gathered in PlayerDataDef, which
 * IPlayerDef holds as a member. They are plain data: each overrides Describe to name its fields
 * and has no other behaviour. Numbers start at 0, so a value that the data leaves out stays 0.
 * Arrays indexed by an enum have a slot for every value, whereas the fixed vectors cap how many
 * entries a race may list.
 */
#pragma once

// How a race looks and sounds, and the few rules of travel and shields that all of its ships share.

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/math/Color.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/media/sound/SoundID.h"
#include "engine/media/sound/SoundIDVector.h"
#include "engine/ui/brushes/BrushRef.h"
#include "game/particles/ParticleSimulationDefinitionRef.h"
#include "game/planets/records/PlanetElevatorType.h"
#include "game/player/race/records/HUDBrushId.h"
#include "game/player/race/records/PlayerResearchScreenData.h"
#include "game/rules/records/GameEventType.h"

namespace Velk
{

/// The meshes from which the wreckage of the race's units is picked.
struct PlayerDebrisData : Record
{
    using MeshNames = FixedVector<FixedString<256>, 10>;

    void Describe(Fields& fields) override;

    // At most 10 names for each size.
    MeshNames randomMeshNamesLarge;
    MeshNames randomMeshNamesSmall;
};

// Effects, sounds and numbers of a hyperspace jump, in its three stages: charging up, travelling
// and exiting. Charging and travelling have a separate effect for jumps between stars, while the
// exit effect and all the sounds serve both kinds of jump.
struct PlayerHyperspaceData : Record
{
    void Describe(Fields& fields) override;

    ParticleSimulationDefinitionRef chargeUpEffectName;
    ParticleSimulationDefinitionRef chargeUpEffectNameBetweenStars;
    SoundID chargeUpEffectSoundID;
    ParticleSimulationDefinitionRef travelEffectName;
    ParticleSimulationDefinitionRef travelEffectNameBetweenStars;
    SoundID travelEffectSoundID;
    ParticleSimulationDefinitionRef exitEffectName;
    SoundID exitEffectSoundID;
    float baseHyperspaceSpeed = 0.0f;
    // A neutral multiplier would be 1, but both start at 0, so the data has to give them even
    // where the speed should not change.
    float hyperspaceSpeedBetweenStarsMultiplier = 0.0f;
    float hyperspaceSpeedToFriendlyOrbitBodiesMultiplier = 0.0f;
    float baseHyperspaceAntiMatterCost = 0.0f;
    float baseHyperspaceChargeUpTime = 0.0f; ///< Seconds.
};

// Numbers for how the shields' absorption grows with damage and decays again, with the color of
// the shields.
struct PlayerShieldData : Record
{
    void Describe(Fields& fields) override;

    float shieldAbsorbGrowthPerDamage = 0.0f;
    float shieldAbsorbDecayRate = 0.0f;
    float shieldAbsorbBaseMin = 0.0f;
    // Every component starts at 0, alpha included.
    Color shieldColor = {0.0f, 0.0f, 0.0f, 0.0f};
};

struct PlayerGameEventData : Record
{
    void Describe(Fields& fields) override;

    // A new event type adds a slot here and a key in the data.
    EnumArray<GameEventType, SoundID> sounds;
};

struct PlayerPlanetElevatorData : Record
{
    void Describe(Fields& fields) override;

    EnumArray<PlanetElevatorType, FixedString<256>> meshNames;
};

// Music of the race in separate lists, so that scare themes and announcements are not mixed with
// the ordinary themes.
struct PlayerMusicThemeData : Record
{
    void Describe(Fields& fields) override;

    SoundIDVector themes;
    SoundIDVector scareThemes;
    SoundIDVector announcements;
};

// Brushes of the race's interface skin. The load screen's picture is a reference that loads on
// demand, unlike the icons and the brushes below it.
struct PlayerHUDSkinData : Record
{
    void Describe(Fields& fields) override;

    LoadOnDemandBrushRef loadScreenCharacterBrush;
    FixedVector<BrushRef, 10> fleetIcons;
    // Indexed by the same ids that IQuest::GetStatusIconId returns. Invalid is no index into it.
    EnumArray<HUDBrushId, BrushRef> brushes;
};

// Pictures and texts of the window at the end of a game, in one version for a win and one for a
// loss, over a shared backdrop. The texts are held as string ids, not as the wording itself.
struct PlayerGameOverWindowData : Record
{
    void Describe(Fields& fields) override;

    LoadOnDemandBrushRef hasWonPicture;
    LoadOnDemandBrushRef hasLostPicture;
    LoadOnDemandBrushRef themeBackdropBrush;
    FixedString<256> hasWonStatusFormatStringId;
    FixedString<256> hasLostStatusFormatStringId;
    FixedString<256> hasWonPhraseStringId;
    FixedString<256> hasLostPhraseStringId;
};

/// The names that computer players of the race are given.
struct PlayerAINameData : Record
{
    void Describe(Fields& fields) override;

    // Grows as needed, so a race may list any number of names.
    DynamicVector<FixedString<256>> names;
};

// Groups the parts in the order in which Describe names them.
struct PlayerDataDef : Record
{
    void Describe(Fields& fields) override;

    PlayerDebrisData debrisData;
    PlayerHyperspaceData hyperspaceData;
    PlayerShieldData shieldData;
    PlayerGameEventData gameEventData;
    PlayerPlanetElevatorData planetElevatorData;
    PlayerMusicThemeData musicThemeData;
    PlayerHUDSkinData hudSkinData;
    PlayerResearchScreenData researchScreenData;
    PlayerGameOverWindowData gameOverWindowData;
    PlayerAINameData aiNameData;
};

} // namespace Velk
