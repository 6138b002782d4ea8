/*
 * Checks how a unit picks the sound for an event: no repeat while there is a choice, silence for
 * an event without sounds, and draws from the presentation stream alone. Each test fills the
 * definition first and then makes a unit that plays from it.
 */
#include "engine/foundation/math/RandomStreams.h"
#include "game/units/interface/IUnitSound.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace Velk
{
namespace
{

using UnitSoundEvent = IUnitSoundDefinition::UnitSoundEvent;

class IUnitSoundTest : public EngineTest
{
protected:
    void GiveSounds(UnitSoundEvent event, int count)
    {
        // The entries share one ID, so the tests tell them apart by index.
        for (int index = 0; index < count; ++index)
            definition.sounds[event].PushBack(SoundID(u"Voice"));
    }

    IUnitSoundDefinition definition;
};

TEST_F(IUnitSoundTest, AnEventNeverRepeatsItsLastSoundWhileItHasAnother)
{
    GiveSounds(UnitSoundEvent::OnSelected, 2);
    GiveSounds(UnitSoundEvent::OnCreation, 1);
    IUnitSound unit(definition);

    // Matches no index, so the first play cannot fail.
    int previous = -1;
    for (int play = 0; play < 20; ++play)
    {
        unit.PlayEventSound(UnitSoundEvent::OnSelected);
        EXPECT_NE(unit.GetLastSoundIndex(), previous) << play;
        previous = unit.GetLastSoundIndex();
    }
    // A single sound has to be allowed to repeat, or the event would fall silent.
    for (int play = 0; play < 3; ++play)
    {
        unit.PlayEventSound(UnitSoundEvent::OnCreation);
        EXPECT_EQ(unit.GetLastSoundIndex(), 0);
        EXPECT_EQ(unit.GetLastEvent(), UnitSoundEvent::OnCreation);
    }
}

TEST_F(IUnitSoundTest, AnEventWithoutSoundsIsSilentAndOnlyThePresentationStreamIsDrawn)
{
    GiveSounds(UnitSoundEvent::OnAttackOrderIssued, 3);
    IUnitSound unit(definition);
    // Copies, not references, so they keep the state from before the plays.
    const RandomStream simulation = RandomStreams::Get().simulation;
    const RandomStream presentation = RandomStreams::Get().presentation;

    unit.PlayEventSound(UnitSoundEvent::OnSelected);
    EXPECT_EQ(unit.GetLastEvent(), UnitSoundEvent::Invalid);
    EXPECT_EQ(RandomStreams::Get().presentation, presentation);

    unit.PlayEventSound(UnitSoundEvent::OnAttackOrderIssued);
    EXPECT_EQ(unit.GetLastEvent(), UnitSoundEvent::OnAttackOrderIssued);
    EXPECT_NE(RandomStreams::Get().presentation, presentation);
    EXPECT_EQ(RandomStreams::Get().simulation, simulation);
}

} // namespace
} // namespace Velk
