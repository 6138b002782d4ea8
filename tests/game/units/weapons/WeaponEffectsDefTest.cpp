/*
 * Checks that weapon effects survive reading and writing for each kind of weapon tried here. The
 * fields shared by the kinds come first, and the weapon type decides which travel fields follow
 * them. ReadEffects joins both parts into one text, reads it and hands the result to the test.
 */
#include "game/units/weapons/WeaponEffectsDef.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

#include <string>

namespace Velk
{
namespace
{

using WeaponEffectsDefTest = EngineTest;

// The text is compared character by character after writing, so key order, tabs and the six
// decimals must be what the writer produces. A list without sounds still has its count of 0.
constexpr std::string_view commonFields = R"(burstCount 3
burstDelay 0.250000
muzzleEffectName "Flash"
muzzleSoundMinRespawnTime 0.500000
muzzleSounds
	soundCount 2
	sound "Zap1"
	sound "Zap2"
hitEffectName "Sparks"
hitHullEffectSounds
	soundCount 1
	sound "Clang"
hitShieldsEffectSounds
	soundCount 0
)";

/// Also checks that the block is written back as it was, from either encoding.
WeaponEffectsDef ReadEffects(const std::string& weaponType, std::string_view travelFields)
{
    const std::string text = ("weaponType \"" + weaponType + "\"\n").append(commonFields).append(travelFields);
    WeaponEffectsDef effects;
    ReadFromText(text, effects);

    EXPECT_EQ(WriteToText(effects), text);
    // The second pass goes through the binary form and back to text, so a field lost there shows
    // up as a difference.
    EXPECT_EQ(WriteToText(CopyThrough(ArchiveType::Binary, effects)), text);
    return effects;
}

TEST_F(WeaponEffectsDefTest, ABeamStoresItsSoundsTexturesAndColors)
{
    const WeaponEffectsDef effects = ReadEffects("Beam", R"(beamEffectSounds
	soundCount 1
	sound "Hum"
beamGlowTextureName "Glow"
beamCoreTextureName "Core"
beamWidth 40.000000
beamGlowColor ffff0000
beamCoreColor ff0000ff
beamTilingRate 4.000000
)");

    EXPECT_EQ(effects.beam.glowTexture.GetName(), u"Glow");
    // The text ffff0000 is alpha, red, green, blue, one byte each: opaque red.
    EXPECT_EQ(effects.beam.glowColor, Color(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(effects.beam.width, 40.0f);
}

TEST_F(WeaponEffectsDefTest, AMissileStoresHowItTurns)
{
    const WeaponEffectsDef effects = ReadEffects("Missile", R"(missileTravelEffectName "Smoke"
missileStartTurningDistance 200.000000
missileSlowTurnRate 1.500000
missileMaxSlowTurnTime 2.000000
)");

    EXPECT_EQ(effects.missile.travelEffect.GetName(), u"Smoke");
    EXPECT_EQ(effects.missile.slowTurnRate, 1.5f);
}

TEST_F(WeaponEffectsDefTest, AProjectileStoresOnlyItsTravelEffect)
{
    const WeaponEffectsDef effects = ReadEffects("Projectile", "projectileTravelEffectName \"Bolt\"\n");

    EXPECT_EQ(effects.projectileTravelEffect.GetName(), u"Bolt");
}

TEST_F(WeaponEffectsDefTest, WithoutATypeNothingFollowsTheHitSounds)
{
    const WeaponEffectsDef effects = ReadEffects("Invalid", "");

    // The shared fields list one hull sound and no shield sound.
    EXPECT_EQ(effects.hitHullSounds.GetCount(), 1);
    EXPECT_TRUE(effects.hitShieldsSounds.IsEmpty());
}

} // namespace
} // namespace Velk
